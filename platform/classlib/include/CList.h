/*
 * Keeps elements in nodes carved from CPlex blocks. Nodes not in use sit on a singly linked free
 * list through pNext. NewNode takes from that list and FreeNode returns to it, so a removed
 * element's node is reused by the next insertion. Each live node records its list in pOwner, which
 * NodeAt checks before any position is used. When the count drops to zero, RemoveAll releases
 * every block.
 */
#pragma once
#include "CInvalidArgException.h"
#include "CObject.h"
#include "CPlex.h"
#include <new>

// Doubly linked list. Nodes come from blocks of nBlockSize and are recycled, so a POSITION stays
// valid while the list grows and until its own element is removed. A null or foreign POSITION
// given where an element is expected fails fast.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject
{
protected:
    // pOwner is the only mark of a live node: NodeAt rejects a position whose pOwner is not this
    // list, and a free node's pOwner is NULL.
    struct CNode
    {
        CNode* pNext;
        CNode* pPrev;
        const CList* pOwner;  // NULL while the node is free
        TYPE data;
    };

public:
    // A block size of zero or less falls back to 10 nodes per block.
    explicit CList(INT_PTR nBlockSize = 10) : m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}
    ~CList() { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { return NonEmpty(m_pNodeHead, "CList::GetHead: empty list")->data; }
    const TYPE& GetHead() const { return NonEmpty(m_pNodeHead, "CList::GetHead: empty list")->data; }
    TYPE& GetTail() { return NonEmpty(m_pNodeTail, "CList::GetTail: empty list")->data; }
    const TYPE& GetTail() const { return NonEmpty(m_pNodeTail, "CList::GetTail: empty list")->data; }

    // The value is copied out before RemoveAt runs, because RemoveAt destroys the node's data.
    TYPE RemoveHead()
    {
        CNode* pNode = NonEmpty(m_pNodeHead, "CList::RemoveHead: empty list");
        TYPE value = pNode->data;
        RemoveAt(reinterpret_cast<POSITION>(pNode));
        return value;
    }
    TYPE RemoveTail()
    {
        CNode* pNode = NonEmpty(m_pNodeTail, "CList::RemoveTail: empty list");
        TYPE value = pNode->data;
        RemoveAt(reinterpret_cast<POSITION>(pNode));
        return value;
    }

    POSITION AddHead(ARG_TYPE newElement) { return Link(NewNode(newElement), NULL, m_pNodeHead); }
    POSITION AddTail(ARG_TYPE newElement) { return Link(NewNode(newElement), m_pNodeTail, NULL); }
    // Walks the other list from its tail, so its order is kept: adding [a,b] to the head of [c]
    // gives [a,b,c].
    void AddHead(CList* pNewList)
    {
        for (POSITION pos = pNewList->GetTailPosition(); pos != NULL;)
            AddHead(pNewList->GetPrev(pos));
    }
    void AddTail(CList* pNewList)
    {
        for (POSITION pos = pNewList->GetHeadPosition(); pos != NULL;)
            AddTail(pNewList->GetNext(pos));
    }

    // Destroys every live element first, then frees all blocks in one go. Free nodes hold no
    // constructed data, so they are not destroyed. Every position into this list is invalid
    // afterwards.
    void RemoveAll()
    {
        for (CNode* pNode = m_pNodeHead; pNode != NULL; pNode = pNode->pNext)
            pNode->data.~TYPE();
        m_nCount = 0;
        m_pNodeHead = m_pNodeTail = m_pNodeFree = NULL;
        if (m_pBlocks != NULL)
            m_pBlocks->FreeDataChain();
        m_pBlocks = NULL;
    }

    POSITION GetHeadPosition() const { return reinterpret_cast<POSITION>(m_pNodeHead); }
    POSITION GetTailPosition() const { return reinterpret_cast<POSITION>(m_pNodeTail); }

    // Returns the element at rPosition and moves rPosition to the next node; after the tail it
    // becomes NULL, which ends a forward loop.
    TYPE& GetNext(POSITION& rPosition)
    {
        CNode* pNode = NodeAt(rPosition, "CList::GetNext");
        rPosition = reinterpret_cast<POSITION>(pNode->pNext);
        return pNode->data;
    }
    const TYPE& GetNext(POSITION& rPosition) const
    {
        CNode* pNode = NodeAt(rPosition, "CList::GetNext");
        rPosition = reinterpret_cast<POSITION>(pNode->pNext);
        return pNode->data;
    }
    TYPE& GetPrev(POSITION& rPosition)
    {
        CNode* pNode = NodeAt(rPosition, "CList::GetPrev");
        rPosition = reinterpret_cast<POSITION>(pNode->pPrev);
        return pNode->data;
    }
    const TYPE& GetPrev(POSITION& rPosition) const
    {
        CNode* pNode = NodeAt(rPosition, "CList::GetPrev");
        rPosition = reinterpret_cast<POSITION>(pNode->pPrev);
        return pNode->data;
    }

    TYPE& GetAt(POSITION position) { return NodeAt(position, "CList::GetAt")->data; }
    const TYPE& GetAt(POSITION position) const { return NodeAt(position, "CList::GetAt")->data; }
    void SetAt(POSITION position, ARG_TYPE newElement) { NodeAt(position, "CList::SetAt")->data = newElement; }

    // A node with no predecessor is the head, so the head pointer takes its successor; the tail is
    // handled the same way.
    void RemoveAt(POSITION position)
    {
        CNode* pNode = NodeAt(position, "CList::RemoveAt");
        (pNode->pPrev ? pNode->pPrev->pNext : m_pNodeHead) = pNode->pNext;
        (pNode->pNext ? pNode->pNext->pPrev : m_pNodeTail) = pNode->pPrev;
        FreeNode(pNode);
    }

    // A NULL position inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        if (position == NULL)
            return AddHead(newElement);
        CNode* pOld = NodeAt(position, "CList::InsertBefore");
        return Link(NewNode(newElement), pOld->pPrev, pOld);
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement)
    {
        if (position == NULL)
            return AddTail(newElement);
        CNode* pOld = NodeAt(position, "CList::InsertAfter");
        return Link(NewNode(newElement), pOld, pOld->pNext);
    }

    // The first element equal to searchValue after startAfter (from the head when NULL), or NULL.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = NULL) const
    {
        // A given startAfter must belong to this list; the search begins at the node after it.
        CNode* pNode = startAfter ? NodeAt(startAfter, "CList::Find")->pNext : m_pNodeHead;
        for (; pNode != NULL; pNode = pNode->pNext)
            if (pNode->data == searchValue)
                return reinterpret_cast<POSITION>(pNode);
        return NULL;
    }
    // The position of the zero-based index, or NULL when the index is outside the list.
    POSITION FindIndex(INT_PTR nIndex) const
    {
        // An index outside 0..count-1 gives NULL without walking. Otherwise the walk is linear
        // from the head: index 2 takes two steps.
        if (nIndex < 0 || nIndex >= m_nCount)
            return NULL;
        CNode* pNode = m_pNodeHead;
        while (nIndex-- > 0)
            pNode = pNode->pNext;
        return reinterpret_cast<POSITION>(pNode);
    }

protected:
    // A null position, or a node owned by another list, fails fast through AfxFailInvalidArg,
    // which does not return.
    CNode* NodeAt(POSITION position, const char* pszCaller) const
    {
        CNode* pNode = reinterpret_cast<CNode*>(position);
        if (pNode == NULL || pNode->pOwner != this)
            AfxFailInvalidArg(pszCaller);
        return pNode;
    }
    static CNode* NonEmpty(CNode* pNode, const char* pszWhat)
    {
        if (pNode == NULL)
            AfxFailInvalidArg(pszWhat);
        return pNode;
    }

    // When no free node is left, a new block of m_nBlockSize nodes is threaded onto the free list
    // from its last slot to its first. With a block of 3 the free list becomes slot0, slot1,
    // slot2, so slots are used in memory order.
    CNode* NewNode(ARG_TYPE newElement)
    {
        if (m_pNodeFree == NULL)
        {
            CPlex* pBlock = CPlex::Create(m_pBlocks, UINT_PTR(m_nBlockSize), sizeof(CNode));
            CNode* pNode = static_cast<CNode*>(pBlock->data()) + m_nBlockSize - 1;
            for (INT_PTR i = m_nBlockSize - 1; i >= 0; --i, --pNode)
            {
                pNode->pNext = m_pNodeFree;
                pNode->pOwner = NULL;
                m_pNodeFree = pNode;
            }
        }
        CNode* pNode = m_pNodeFree;
        ::new (static_cast<void*>(&pNode->data)) TYPE(newElement);
        m_pNodeFree = pNode->pNext;
        pNode->pOwner = this;
        ++m_nCount;
        return pNode;
    }
    // Destroys the data and returns the node to the free list. When this was the last element,
    // RemoveAll frees every block, so an emptied list holds no node memory.
    void FreeNode(CNode* pNode)
    {
        pNode->data.~TYPE();
        pNode->pOwner = NULL;
        pNode->pNext = m_pNodeFree;
        m_pNodeFree = pNode;
        if (--m_nCount == 0)
            RemoveAll();
    }
    // A NULL pPrev makes the node the new head and a NULL pNext the new tail. Otherwise it is
    // linked between the two given neighbours.
    POSITION Link(CNode* pNode, CNode* pPrev, CNode* pNext)
    {
        pNode->pPrev = pPrev;
        pNode->pNext = pNext;
        (pPrev ? pPrev->pNext : m_pNodeHead) = pNode;
        (pNext ? pNext->pPrev : m_pNodeTail) = pNode;
        return reinterpret_cast<POSITION>(pNode);
    }

    CNode* m_pNodeHead = NULL;
    CNode* m_pNodeTail = NULL;
    INT_PTR m_nCount = 0;
    // The head of the free list, linked through pNext.
    CNode* m_pNodeFree = NULL;
    // The chain of allocated blocks, released together by FreeDataChain.
    CPlex* m_pBlocks = NULL;
    INT_PTR m_nBlockSize;
};
