/*
 * Loads string nID through CString::LoadString; empty when nID is missing.
 */
#include "BuiltInString.h"

CString BuiltInString(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}
