#pragma once
// A class-library list of pointers that owns what they point at: destroying it deletes them, copying it
// copies them. Pass it wherever the plain list of pointers is expected.
#include "ReleasePointerList.h"

template <class T>
class COwningList : public CList<T*>
{
public:
    COwningList() = default;
    COwningList(const COwningList& other) : CList<T*>() { AppendCopies(other); }
    ~COwningList() { ReleaseAll(); }

    COwningList& operator=(const COwningList& other)
    {
        if (this != &other)
        {
            ReleaseAll();
            AppendCopies(other);
        }
        return *this;
    }

    // Deletes every entry and empties the list.
    void ReleaseAll() { ReleasePointerList<T>(*this); }

private:
    void AppendCopies(const CList<T*>& other)
    {
        for (POSITION pos = other.GetHeadPosition(); pos != nullptr;)
            this->AddTail(new T(*other.GetNext(pos)));
    }
};
