/*
 * Checks that CPtrList keeps its order, its count and its links in both directions through
 * insertions, removals and searches. The items are small integers cast to pointers, so they are
 * compared but not dereferenced. Most tests edit a list and hand it to ExpectContents, which walks
 * it from each end and compares both walks with one expected order. Fixed cases cover the ends,
 * the middle and null positions, and a last test repeats random edits on the list and on a
 * std::list side by side.
 */
#include "platform/afx/ptrlist.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <list>
#include <random>
#include <vector>

namespace {

// Item(0) is a null pointer and is stored like any other value.
void* Item(std::intptr_t n) { return reinterpret_cast<void*>(n); }

std::vector<void*> Forward(const CPtrList& list)
{
    std::vector<void*> items;
    // GetNext returns the item at pos and then moves pos on, so pos turns null after the last
    // item. The loop tests the position and not the item, because an item may itself be null.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        items.push_back(list.GetNext(pos));
    }
    return items;
}

std::vector<void*> Backward(const CPtrList& list)
{
    std::vector<void*> items;
    for (POSITION pos = list.GetTailPosition(); pos != nullptr;) {
        items.push_back(list.GetPrev(pos));
    }
    return items;
}

// Both directions, the count and the ends must agree with the expected order.
void ExpectContents(const CPtrList& list, const std::vector<void*>& expected)
{
    // A wrong count ends only this helper, not the test that called it.
    ASSERT_EQ(list.GetCount(), static_cast<INT_PTR>(expected.size()));
    EXPECT_EQ(list.IsEmpty(), expected.empty());
    EXPECT_EQ(Forward(list), expected);
    EXPECT_EQ(Backward(list), std::vector<void*>(expected.rbegin(), expected.rend()));
    // An empty list has no head or tail item to return, so the ends are read only when something
    // is expected.
    if (!expected.empty()) {
        EXPECT_EQ(list.GetHead(), expected.front());
        EXPECT_EQ(list.GetTail(), expected.back());
    }
}

TEST(PtrList, EmptyListHasNoPlaces)
{
    const CPtrList list;
    ExpectContents(list, {});
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_EQ(list.GetTailPosition(), nullptr);
    // Searches for a null item; the null result means that no position holds one.
    EXPECT_EQ(list.Find(nullptr), nullptr);
    EXPECT_EQ(list.FindIndex(0), nullptr);
}

TEST(PtrList, AddHeadRunsFromNewestToOldest)
{
    CPtrList list;
    for (std::intptr_t n = 1; n <= 3; ++n) {
        list.AddHead(Item(n));
    }
    list.AddTail(Item(0));
    ExpectContents(list, {Item(3), Item(2), Item(1), Item(0)});
    EXPECT_EQ(list.RemoveTail(), Item(0));
    EXPECT_EQ(list.RemoveHead(), Item(3));
    ExpectContents(list, {Item(2), Item(1)});
}

TEST(PtrList, WalkGivesReferencesToTheStoredPointers)
{
    CPtrList list;
    list.AddTail(Item(1));
    list.AddTail(Item(2));
    POSITION pos = list.GetHeadPosition();
    // GetNext hands back a reference to the first item while pos already moves to the second. The
    // 10 therefore lands in the first node and the 20 in the second.
    list.GetNext(pos) = Item(10);
    list.GetAt(pos) = Item(20);
    EXPECT_EQ(pos, list.GetTailPosition());
    list.GetPrev(pos);
    EXPECT_EQ(pos, list.GetHeadPosition());
    // Stepping back from the head leaves a null position, just as stepping on from the tail does.
    list.GetPrev(pos);
    EXPECT_EQ(pos, nullptr);
    ExpectContents(list, {Item(10), Item(20)});
}

TEST(PtrList, RemoveAtAndInsertKeepBothDirectionsLinked)
{
    struct Case {
        const char* pszWhat;
        // The edit receives the positions of items 1, 2 and 3 in that order. The lambdas in the
        // table capture nothing, so they convert to this plain function pointer.
        void (*pfnEdit)(CPtrList& list, POSITION aPos[3]);
        std::vector<std::intptr_t> expected;
    };
    // A null position is allowed for insertion: before null means at the head, after null means at
    // the tail. Removal is tried at both ends and in the middle, since each place has different
    // neighbours to relink.
    const Case aCases[] = {
        {"remove head", [](CPtrList& l, POSITION p[3]) { l.RemoveAt(p[0]); }, {2, 3}},
        {"remove middle", [](CPtrList& l, POSITION p[3]) { l.RemoveAt(p[1]); }, {1, 3}},
        {"remove tail", [](CPtrList& l, POSITION p[3]) { l.RemoveAt(p[2]); }, {1, 2}},
        {"before head", [](CPtrList& l, POSITION p[3]) { l.InsertBefore(p[0], Item(9)); }, {9, 1, 2, 3}},
        {"before middle", [](CPtrList& l, POSITION p[3]) { l.InsertBefore(p[1], Item(9)); }, {1, 9, 2, 3}},
        {"before null", [](CPtrList& l, POSITION*) { l.InsertBefore(nullptr, Item(9)); }, {9, 1, 2, 3}},
        {"after middle", [](CPtrList& l, POSITION p[3]) { l.InsertAfter(p[1], Item(9)); }, {1, 2, 9, 3}},
        {"after tail", [](CPtrList& l, POSITION p[3]) { l.InsertAfter(p[2], Item(9)); }, {1, 2, 3, 9}},
        {"after null", [](CPtrList& l, POSITION*) { l.InsertAfter(nullptr, Item(9)); }, {1, 2, 3, 9}},
        {"set middle", [](CPtrList& l, POSITION p[3]) { l.SetAt(p[1], Item(9)); }, {1, 9, 3}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        CPtrList list;
        POSITION aPos[3];
        for (std::intptr_t n = 1; n <= 3; ++n) {
            aPos[n - 1] = list.AddTail(Item(n));
        }
        c.pfnEdit(list, aPos);
        std::vector<void*> expected;
        for (std::intptr_t n : c.expected) {
            expected.push_back(Item(n));
        }
        ExpectContents(list, expected);
    }
}

TEST(PtrList, FindAndFindIndex)
{
    CPtrList list;
    const POSITION first = list.AddTail(Item(7));
    const POSITION middle = list.AddTail(Item(8));
    const POSITION last = list.AddTail(Item(7));
    EXPECT_EQ(list.Find(Item(7)), first);
    // The search begins after the given position, not at it. Passing the last hit therefore moves
    // on to the next one, and from the tail it finds nothing.
    EXPECT_EQ(list.Find(Item(7), first), last);
    EXPECT_EQ(list.Find(Item(7), last), nullptr);
    EXPECT_EQ(list.Find(Item(8)), middle);
    EXPECT_EQ(list.Find(Item(9)), nullptr);
    EXPECT_EQ(list.FindIndex(0), first);
    EXPECT_EQ(list.FindIndex(2), last);
    // With three items the valid indexes are 0 to 2; 3 and -1 both give null.
    EXPECT_EQ(list.FindIndex(3), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
}

TEST(PtrList, NodesComeFromContiguousBlocksAndAreReused)
{
    // With a block size of 4, the four nodes added below fit in one block.
    CPtrList list(4);
    std::vector<POSITION> positions;
    for (std::intptr_t n = 0; n < 4; ++n) {
        // AddHead makes the list order the reverse of the order of creation, so the address checks
        // below follow the order in which nodes were handed out, not their places in the list.
        positions.push_back(list.AddHead(Item(n)));
    }
    const auto* pFirst = reinterpret_cast<const char*>(positions[0]);
    const std::ptrdiff_t nStride = reinterpret_cast<const char*>(positions[1]) - pFirst;
    EXPECT_GT(nStride, 0);
    for (std::size_t i = 2; i < positions.size(); ++i) {
        // Node i must lie exactly i strides after the first, which holds only if the nodes sit
        // side by side at rising addresses.
        EXPECT_EQ(reinterpret_cast<const char*>(positions[i]) - pFirst, nStride * std::ptrdiff_t(i));
    }
    // A removed node is the next one handed out.
    list.RemoveAt(positions[2]);
    EXPECT_EQ(list.AddTail(Item(9)), positions[2]);
}

// A long scripted mix of every editing call, checked against std::list after
// each step, for block sizes that make blocks fill, empty and recycle often.
class PtrListAgainstModel : public testing::TestWithParam<INT_PTR> {};

TEST_P(PtrListAgainstModel, MatchesStdList)
{
    CPtrList list(GetParam());
    std::list<void*> model;
    // The fixed seed replays the same random numbers on each run, so a failure can be reproduced
    // at the same step.
    std::mt19937 random(12345);
    auto below = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    for (std::intptr_t step = 1; step <= 2000; ++step) {
        // An empty list allows only the two additions. Otherwise operations 0 to 7 hold four that
        // add and four that remove, so the length drifts without a steady trend. Above 30 items
        // operation 8, RemoveAll, joins in as one chance in nine.
        const std::size_t nOperation = model.empty() ? below(2) : below(model.size() > 30 ? 9 : 8);
        const std::size_t nIndex = model.empty() ? 0 : below(model.size());
        // The iterator and the position are both looked up before the edit, from the same index,
        // so both containers change at the same place. On an empty list neither refers to an item,
        // and the two possible operations don't use them.
        auto modelAt = std::next(model.begin(), static_cast<std::ptrdiff_t>(nIndex));
        const POSITION pos = list.FindIndex(static_cast<INT_PTR>(nIndex));
        switch (nOperation) {
        case 0: list.AddHead(Item(step)); model.push_front(Item(step)); break;
        case 1: list.AddTail(Item(step)); model.push_back(Item(step)); break;
        case 2: EXPECT_EQ(list.RemoveHead(), model.front()); model.pop_front(); break;
        case 3: EXPECT_EQ(list.RemoveTail(), model.back()); model.pop_back(); break;
        case 4: case 5: list.RemoveAt(pos); model.erase(modelAt); break;
        case 6: list.InsertBefore(pos, Item(step)); model.insert(modelAt, Item(step)); break;
        case 7: list.InsertAfter(pos, Item(step)); model.insert(std::next(modelAt), Item(step)); break;
        default: list.RemoveAll(); model.clear(); break;
        }
        ExpectContents(list, std::vector<void*>(model.begin(), model.end()));
        // Stops at the first step that differs, since later steps would only repeat the damage,
        // and names the step and operation to look at.
        if (testing::Test::HasFailure()) {
            FAIL() << "after step " << step << ", operation " << nOperation;
        }
    }
}

// With a size of 1 or 3, a list of some 30 items needs many blocks; 10 needs few. The constructor
// must also cope with 0.
INSTANTIATE_TEST_SUITE_P(BlockSizes, PtrListAgainstModel, testing::Values(0, 1, 3, 10));

}  // namespace
