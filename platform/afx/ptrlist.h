// CPtrList: a doubly linked list of untyped pointers, walked with POSITION
// values. Nodes are carved from blocks of a fixed number of nodes and
// recycled through a free list, so adding and removing rarely allocate and a
// walk stays within a few contiguous blocks. All blocks are released when the
// list becomes empty or is destroyed.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/types.h"

// An opaque place in a list; null means "no place" (before the head, after the tail).
struct PositionTag;
using POSITION = PositionTag*;

class CPtrList {
public:
    // A block size below 1 is taken as 1.
    explicit CPtrList(INT_PTR nBlockSize = 10);
    ~CPtrList();
    CPtrList(const CPtrList&) = delete;
    CPtrList& operator=(const CPtrList&) = delete;

    INT_PTR GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // The head and tail of a non-empty list.
    void*& GetHead() { return m_pNodeHead->data; }
    void* GetHead() const { return m_pNodeHead->data; }
    void*& GetTail() { return m_pNodeTail->data; }
    void* GetTail() const { return m_pNodeTail->data; }

    POSITION AddHead(void* newElement);
    POSITION AddTail(void* newElement);
    // Both remove from a non-empty list and return the removed element.
    void* RemoveHead();
    void* RemoveTail();
    void RemoveAll();

    POSITION GetHeadPosition() const { return ToPosition(m_pNodeHead); }
    POSITION GetTailPosition() const { return ToPosition(m_pNodeTail); }

    // The element at rPosition; rPosition moves to the next (or previous)
    // place, null past the end. Inline: they are the inner step of every walk.
    void*& GetNext(POSITION& rPosition) { return Advance(rPosition, &CNode::pNext); }
    void* GetNext(POSITION& rPosition) const { return Advance(rPosition, &CNode::pNext); }
    void*& GetPrev(POSITION& rPosition) { return Advance(rPosition, &CNode::pPrev); }
    void* GetPrev(POSITION& rPosition) const { return Advance(rPosition, &CNode::pPrev); }

    void*& GetAt(POSITION position) { return ToNode(position)->data; }
    void* GetAt(POSITION position) const { return ToNode(position)->data; }
    void SetAt(POSITION position, void* newElement) { ToNode(position)->data = newElement; }
    void RemoveAt(POSITION position);

    // A null position inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, void* newElement);
    POSITION InsertAfter(POSITION position, void* newElement);

    // The first place holding searchValue after startAfter (from the head
    // when null), or null.
    POSITION Find(void* searchValue, POSITION startAfter = nullptr) const;
    // The place of the zero-based index, or null when out of range.
    POSITION FindIndex(INT_PTR nIndex) const;

private:
    struct CNode {
        CNode* pNext;
        CNode* pPrev;
        void* data;
    };

    static CNode* ToNode(POSITION position) { return reinterpret_cast<CNode*>(position); }
    static POSITION ToPosition(CNode* pNode) { return reinterpret_cast<POSITION>(pNode); }
    static void*& Advance(POSITION& rPosition, CNode* CNode::*pLink)
    {
        CNode* pNode = ToNode(rPosition);
        rPosition = ToPosition(pNode->*pLink);
        return pNode->data;
    }

    CNode* NewNode(CNode* pPrev, CNode* pNext, void* newElement);
    void FreeNode(CNode* pNode);

    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    CNode* m_pNodeFree = nullptr;
    INT_PTR m_nCount = 0;
    INT_PTR m_nBlockSize;
    // The storage of every node, in use or free; the pointers above only refer into it.
    std::vector<std::unique_ptr<CNode[]>> m_blocks;
};
