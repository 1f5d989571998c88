// The store as shipped: its program folder is the DLL's, and nothing interferes with a write.
#include "StoreSeams.h"

CString StoreSeams::ProgramFolder(bool&)
{
    return CString();
}

DWORD StoreSeams::BytesToWrite(DWORD nBytes)
{
    return nBytes;
}

void StoreSeams::BeforeRename()
{
}
