/*
 * Keeps a doubly linked list whose nodes live in blocks owned by m_blocks. Insertions take a node
 * from NewNode, which also counts it, and then join the neighbours to it. Removal goes the other
 * way: RemoveAt unlinks the node, then FreeNode recycles it. A POSITION is the node's own address,
 * so it holds until that node is removed or the list is emptied. The elements pointed to are not
 * deleted here.
 */
#include "platform/afx/ptrlist.h"

#include <algorithm>

CPtrList::CPtrList(INT_PTR nBlockSize) : m_nBlockSize(std::max<INT_PTR>(nBlockSize, 1)) {}

CPtrList::~CPtrList() = default;

CPtrList::CNode* CPtrList::NewNode(CNode* pPrev, CNode* pNext, void* newElement)
{
    // Runs only when no free node is left: with a block size of 10, the 11th element of a growing
    // list allocates the second block.
    if (m_pNodeFree == nullptr) {
        auto block = std::make_unique<CNode[]>(static_cast<std::size_t>(m_nBlockSize));
        // Chained so that the block's nodes are handed out in address order.
        for (INT_PTR i = m_nBlockSize - 1; i >= 0; --i) {
            block[i].pNext = m_pNodeFree;
            m_pNodeFree = &block[i];
        }
        m_blocks.push_back(std::move(block));
    }
    CNode* pNode = m_pNodeFree;
    m_pNodeFree = pNode->pNext;
    pNode->pPrev = pPrev;
    pNode->pNext = pNext;
    pNode->data = newElement;
    ++m_nCount;
    return pNode;
}

void CPtrList::FreeNode(CNode* pNode)
{
    pNode->pNext = m_pNodeFree;
    m_pNodeFree = pNode;
    if (--m_nCount == 0) {
        RemoveAll();
    }
}

void CPtrList::RemoveAll()
{
    m_pNodeHead = nullptr;
    m_pNodeTail = nullptr;
    // The free list points into the blocks too, so it must be reset with them, or NewNode would
    // hand out released memory.
    m_pNodeFree = nullptr;
    m_nCount = 0;
    m_blocks.clear();
}

POSITION CPtrList::AddHead(void* newElement)
{
    CNode* pNode = NewNode(nullptr, m_pNodeHead, newElement);
    if (m_pNodeHead != nullptr) {
        m_pNodeHead->pPrev = pNode;
    } else {
        m_pNodeTail = pNode;
    }
    m_pNodeHead = pNode;
    return ToPosition(pNode);
}

POSITION CPtrList::AddTail(void* newElement)
{
    CNode* pNode = NewNode(m_pNodeTail, nullptr, newElement);
    if (m_pNodeTail != nullptr) {
        m_pNodeTail->pNext = pNode;
    } else {
        m_pNodeHead = pNode;
    }
    m_pNodeTail = pNode;
    return ToPosition(pNode);
}

void* CPtrList::RemoveHead()
{
    // Read before RemoveAt, which releases the node's block when this was the last element.
    void* pElement = m_pNodeHead->data;
    RemoveAt(GetHeadPosition());
    return pElement;
}

void* CPtrList::RemoveTail()
{
    void* pElement = m_pNodeTail->data;
    RemoveAt(GetTailPosition());
    return pElement;
}

void CPtrList::RemoveAt(POSITION position)
{
    CNode* pNode = ToNode(position);
    // An end node has no neighbour on one side, so the head or tail pointer moves instead; for a
    // sole node both become null.
    if (pNode == m_pNodeHead) {
        m_pNodeHead = pNode->pNext;
    } else {
        pNode->pPrev->pNext = pNode->pNext;
    }
    if (pNode == m_pNodeTail) {
        m_pNodeTail = pNode->pPrev;
    } else {
        pNode->pNext->pPrev = pNode->pPrev;
    }
    FreeNode(pNode);
}

POSITION CPtrList::InsertBefore(POSITION position, void* newElement)
{
    CNode* pOld = ToNode(position);
    if (pOld == nullptr || pOld == m_pNodeHead) {
        return AddHead(newElement);
    }
    CNode* pNode = NewNode(pOld->pPrev, pOld, newElement);
    // This must come before pOld->pPrev changes, or the new node would be linked to itself.
    pOld->pPrev->pNext = pNode;
    pOld->pPrev = pNode;
    return ToPosition(pNode);
}

POSITION CPtrList::InsertAfter(POSITION position, void* newElement)
{
    CNode* pOld = ToNode(position);
    if (pOld == nullptr || pOld == m_pNodeTail) {
        return AddTail(newElement);
    }
    CNode* pNode = NewNode(pOld, pOld->pNext, newElement);
    pOld->pNext->pPrev = pNode;
    pOld->pNext = pNode;
    return ToPosition(pNode);
}

POSITION CPtrList::Find(void* searchValue, POSITION startAfter) const
{
    CNode* pNode = startAfter != nullptr ? ToNode(startAfter)->pNext : m_pNodeHead;
    while (pNode != nullptr && pNode->data != searchValue) {
        pNode = pNode->pNext;
    }
    return ToPosition(pNode);
}

POSITION CPtrList::FindIndex(INT_PTR nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nCount) {
        return nullptr;
    }
    CNode* pNode = m_pNodeHead;
    while (nIndex-- > 0) {
        pNode = pNode->pNext;
    }
    return ToPosition(pNode);
}
