/*
 * Storage is one block from AfxAllocBlock with m_nMaxSize slots; only the first m_nSize hold live
 * objects, the rest is raw memory. SetSize constructs or destroys elements at that boundary, and
 * SetCapacity is the one place that reallocates, moving live elements into the new block.
 * Insertion and removal first resize, then shift elements by move assignment inside the live
 * range.
 */
#pragma once
#include "AfxCore.h"
#include "CInvalidArgException.h"
#include "CMemoryException.h"
#include "CObject.h"
#include <new>
#include <utility>

// Growable array. Elements are properly constructed, moved and destroyed, so class types such as
// CString are safe. Without a grow-by the capacity grows geometrically. Indexes out of range fail fast.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject
{
public:
    CArray() = default;
    ~CArray() { SetCapacity(0, 0); }

    INT_PTR GetSize() const { return m_nSize; }
    INT_PTR GetCount() const { return m_nSize; }
    BOOL IsEmpty() const { return m_nSize == 0; }
    INT_PTR GetUpperBound() const { return m_nSize - 1; }

    // nGrowBy > 0 grows the capacity by that step; -1 keeps the current rule; 0 grows geometrically.
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1)
    {
        if (nNewSize < 0)
            AfxFailInvalidArg("CArray::SetSize: negative size");
        if (nGrowBy >= 0)
            m_nGrowBy = nGrowBy;
        // Examples: capacity 0 without a grow-by gives a step of 4, so 1 needed gives 4; capacity
        // 10 gives a step of 5, so 12 needed gives 15 and 20 needed gives 20; with a grow-by of 3,
        // capacity 4 and 5 needed give 7.
        if (nNewSize > m_nMaxSize)
            SetCapacity(GrownCapacity(nNewSize), m_nSize);
        // New elements are value-initialized, so an int comes out as 0.
        for (INT_PTR i = m_nSize; i < nNewSize; ++i)
            ::new (static_cast<void*>(m_pData + i)) TYPE();
        // Shrinking destroys the tail but keeps the block; only FreeExtra and RemoveAll give
        // memory back.
        for (INT_PTR i = nNewSize; i < m_nSize; ++i)
            m_pData[i].~TYPE();
        m_nSize = nNewSize;
    }
    void FreeExtra() { SetCapacity(m_nSize, m_nSize); }
    void RemoveAll() { SetCapacity(0, 0); }

    const TYPE& GetAt(INT_PTR nIndex) const { return m_pData[Checked(nIndex, "CArray::GetAt")]; }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_pData[Checked(nIndex, "CArray::SetAt")] = newElement; }
    TYPE& ElementAt(INT_PTR nIndex) { return m_pData[Checked(nIndex, "CArray::ElementAt")]; }
    const TYPE& ElementAt(INT_PTR nIndex) const { return m_pData[Checked(nIndex, "CArray::ElementAt")]; }
    TYPE& operator[](INT_PTR nIndex) { return m_pData[Checked(nIndex, "CArray::operator[]")]; }
    const TYPE& operator[](INT_PTR nIndex) const { return m_pData[Checked(nIndex, "CArray::operator[]")]; }
    TYPE* GetData() { return m_pData; }
    const TYPE* GetData() const { return m_pData; }

    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement)
    {
        if (nIndex < 0)
            AfxFailInvalidArg("CArray::SetAtGrow: negative index");
        if (nIndex >= m_nSize)
        {
            TYPE value(newElement);  // newElement may live in this array
            SetSize(nIndex + 1);
            m_pData[nIndex] = std::move(value);
            return;
        }
        m_pData[nIndex] = newElement;
    }
    INT_PTR Add(ARG_TYPE newElement)
    {
        INT_PTR nIndex = m_nSize;
        SetAtGrow(nIndex, newElement);
        return nIndex;
    }
    INT_PTR Append(const CArray& src)
    {
        INT_PTR nOldSize = m_nSize;
        INT_PTR nCount = src.m_nSize;  // src may be this array
        SetSize(m_nSize + nCount);
        // src.m_pData is read after SetSize, so when src is this array the loop reads the new
        // block and copies its first nCount elements onto the new tail.
        for (INT_PTR i = 0; i < nCount; ++i)
            m_pData[nOldSize + i] = src.m_pData[i];
        return nOldSize;
    }
    void Copy(const CArray& src)
    {
        if (&src == this)
            return;
        SetSize(src.m_nSize);
        for (INT_PTR i = 0; i < m_nSize; ++i)
            m_pData[i] = src.m_pData[i];
    }

    // Inserts nCount copies at nIndex; an index past the end extends the array first.
    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount < 0)
            AfxFailInvalidArg("CArray::InsertAt: negative index or count");
        if (nCount == 0)
            return;
        TYPE value(newElement);  // newElement may live in this array
        INT_PTR nOldSize = m_nSize;
        // Size 3, InsertAt(5, x, 2): size becomes 7, slots 3 and 4 stay default, nothing moves,
        // slots 5 and 6 get x. Size 3, InsertAt(1, x, 2): size 5, slot 2 moves to 4 and slot 1 to
        // 3, then slots 1 and 2 get x.
        SetSize((nIndex > m_nSize ? nIndex : m_nSize) + nCount);
        // Runs backwards so that each element is moved before its slot is overwritten.
        for (INT_PTR i = nOldSize - 1; i >= nIndex; --i)
            m_pData[i + nCount] = std::move(m_pData[i]);
        for (INT_PTR i = nIndex; i < nIndex + nCount; ++i)
            m_pData[i] = value;
    }
    void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray)
    {
        if (pNewArray == NULL || nStartIndex < 0)
            AfxFailInvalidArg("CArray::InsertAt: bad array or index");
        CArray copy;
        copy.Copy(*pNewArray);  // pNewArray may be this array
        if (copy.m_nSize == 0)
            return;
        // Opens the gap filled with copies of the first element, then overwrites the rest with
        // their own elements.
        InsertAt(nStartIndex, copy.m_pData[0], copy.m_nSize);
        for (INT_PTR i = 1; i < copy.m_nSize; ++i)
            m_pData[nStartIndex + i] = copy.m_pData[i];
    }
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1)
    {
        // Comparing with m_nSize - nIndex avoids overflowing nIndex + nCount: in a size of 5,
        // RemoveAt(3, 2) passes and RemoveAt(3, 3) fails.
        if (nIndex < 0 || nCount < 0 || nCount > m_nSize - nIndex)
            AfxFailInvalidArg("CArray::RemoveAt: range outside the array");
        // Moves the tail down over the removed range; SetSize then destroys the last nCount, now
        // moved-from, elements.
        for (INT_PTR i = nIndex + nCount; i < m_nSize; ++i)
            m_pData[i - nCount] = std::move(m_pData[i]);
        SetSize(m_nSize - nCount);
    }

private:
    INT_PTR Checked(INT_PTR nIndex, const char* pszCaller) const
    {
        if (nIndex < 0 || nIndex >= m_nSize)
            AfxFailInvalidArg(pszCaller);
        return nIndex;
    }
    INT_PTR GrownCapacity(INT_PTR nNeeded) const
    {
        INT_PTR nStep = m_nGrowBy > 0 ? m_nGrowBy : (m_nMaxSize / 2 > 4 ? m_nMaxSize / 2 : 4);
        return nNeeded > m_nMaxSize + nStep ? nNeeded : m_nMaxSize + nStep;
    }
    // Moves the first nKeep elements into a block of nCapacity and destroys the rest.
    void SetCapacity(INT_PTR nCapacity, INT_PTR nKeep)
    {
        TYPE* pNew = NULL;
        if (nCapacity > 0)
        {
            // Throws instead of letting the byte count wrap to a small block.
            if (UINT_PTR(nCapacity) > SIZE_MAX / sizeof(TYPE))
                AfxThrowMemoryException();
            pNew = static_cast<TYPE*>(AfxAllocBlock(size_t(nCapacity) * sizeof(TYPE)));
        }
        // Every live element is destroyed after the first nKeep are moved out, so nKeep must not
        // exceed m_nSize.
        for (INT_PTR i = 0; i < m_nSize; ++i)
        {
            if (i < nKeep)
                ::new (static_cast<void*>(pNew + i)) TYPE(std::move(m_pData[i]));
            m_pData[i].~TYPE();
        }
        AfxFreeBlock(m_pData);
        m_pData = pNew;
        m_nMaxSize = nCapacity;
        m_nSize = nKeep;
    }

    TYPE* m_pData = NULL;
    INT_PTR m_nSize = 0;
    INT_PTR m_nMaxSize = 0;
    // 0 means geometric growth (see GrownCapacity).
    INT_PTR m_nGrowBy = 0;
};
