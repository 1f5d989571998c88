#pragma once
// A class-library list with value semantics: copying it copies every element, so records that hold such
// lists copy whole. Pass it wherever the plain list is expected.
#include "ClassLibCore.h"

template <class TList>
class CValueList : public TList
{
public:
    CValueList() = default;
    CValueList(const CValueList& other) : TList() { AppendFrom(other); }

    CValueList& operator=(const CValueList& other)
    {
        if (this != &other)
        {
            this->RemoveAll();
            AppendFrom(other);
        }
        return *this;
    }

private:
    void AppendFrom(const TList& other)
    {
        for (POSITION pos = other.GetHeadPosition(); pos != nullptr;)
            this->AddTail(other.GetNext(pos));
    }
};
