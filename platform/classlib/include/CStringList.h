/*
 * A linked list of CString; the constructor hands nBlockSize unchanged to CList.
 */
#pragma once
#include "CList.h"
#include "CString.h"

// List of strings.
class CStringList : public CList<CString, LPCTSTR>
{
public:
    explicit CStringList(INT_PTR nBlockSize = 10) : CList<CString, LPCTSTR>(nBlockSize) {}
};
