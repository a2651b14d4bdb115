// The queue's containers: first in, first out, whatever the mix of taking,
// putting in front and purging, and however long the queue stays non-empty.
#include "platform/user/internal/fifo.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

TEST(Fifo, KeepsTheOrderOfADequeThroughLongRunsThatNeverEmptyIt)
{
    plat::Fifo<int> fifo;
    std::deque<int> expected;
    int next = 0;
    // Two in, one out, for long enough that the taken part is dropped many
    // times; now and then one in front, and the multiples of 7 purged.
    for (int round = 0; round < 2000; ++round) {
        for (int i = 0; i < 2; ++i) {
            fifo.push_back(next);
            expected.push_back(next++);
        }
        fifo.pop_front();
        expected.pop_front();
        if (round % 50 == 0) {
            fifo.push_front(-round);
            expected.push_front(-round);
        }
        if (round % 300 == 0) {
            const auto seventh = [](int value) { return value % 7 == 0; };
            fifo.erase_if(seventh);
            std::erase_if(expected, seventh);
        }
        ASSERT_EQ(fifo.size(), expected.size()) << "round " << round;
        ASSERT_EQ(fifo.front(), expected.front()) << "round " << round;
    }
    EXPECT_TRUE(std::equal(fifo.begin(), fifo.end(), expected.begin(), expected.end()));
    while (!fifo.empty()) {
        ASSERT_EQ(fifo.front(), expected.front());
        fifo.pop_front();
        expected.pop_front();
    }
    EXPECT_TRUE(expected.empty());
    fifo.push_front(5);
    EXPECT_EQ(fifo.front(), 5) << "in front of an emptied queue";
}

}  // namespace
