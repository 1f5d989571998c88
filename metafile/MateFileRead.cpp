#include "Shapora.h"

#include "EmfWalk.h"
#include "MetafileLoad.h"

#include <vector>

int MateFileRead(MateFile_Para* pPara)
{
    if (pPara == nullptr)
    {
        return 0;
    }
    // Nothing may leave across the module boundary: the caller catches nothing.
    try
    {
        std::vector<BYTE> bytes;
        if (!LoadEnhMetaFileBytes(pPara->m_strPathName, bytes))
        {
            return 0;
        }
        WalkEmfRecords(bytes.data(), bytes.size(), pPara);
        return 1;
    }
    catch (CException* e)
    {
        e->Delete();
    }
    catch (...)
    {
    }
    return 0;
}
