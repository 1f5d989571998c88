#pragma once
// One library file: named items in library order, each an opaque byte buffer with a spacing value (used by
// standard patterns), and the name of the current item. Names are compared ordinally and are only data.
#include "ClassLibCore.h"

#include <vector>

class CItemLibrary
{
public:
    struct Item
    {
        CString strName;
        std::vector<BYTE> data;
        double dSpacing = 0.0;
    };

    // A missing file is an empty library; false for a damaged file (set aside) or an unreadable one.
    bool Load(const CString& strPath);
    bool Save(const CString& strPath);

    const Item* Find(const CString& strName) const;
    // Adds a new item at nAt (appended when past the end); false when the name exists.
    bool Add(const Item& item, size_t nAt = size_t(-1));
    // The item's place in library order, -1 without one.
    int IndexOf(const CString& strName) const;
    // Replaces the item of that name in place, or appends it.
    void Put(const Item& item);
    bool Remove(const CString& strName);
    void AppendNames(CStringList& names) const;
    INT_PTR GetCount() const { return INT_PTR(m_items.size()); }
    const std::vector<Item>& Items() const { return m_items; }

    // The current item as set; an empty name clears it.
    void SetCurrent(const CString& strName) { m_strCurrent = strName; }
    // The current name when it still names an item (bAllowSuffix: also an item name followed by "_#n"), the
    // first item's name when the current item is gone, false with an empty name when there is none.
    bool GetCurrent(CString& strName, bool bAllowSuffix) const;
    bool NamesItem(const CString& strName, bool bAllowSuffix) const;

private:
    void Serialize(CArchive& ar);

    std::vector<Item> m_items;
    CString m_strCurrent;
};
