/*
 * The exported entry point loads a metafile's enhanced-metafile bytes and shows the raster message
 * if the load dropped raster records. It then walks the records into pPara's lists.
 */
#include "Shapora.h"

#include "EmfRecordConvert.h"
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
        bool rasterDropped = false;
        if (!LoadEnhMetaFileBytes(pPara->m_strPathName, bytes, rasterDropped))
        {
            return 0;
        }
        bool rasterReported = false;
        if (rasterDropped)
        {
            ReportRasterPicture(rasterReported);
        }
        // Passing rasterReported on keeps a later stretch-DIB record from showing the message a
        // second time.
        WalkEmfRecords(bytes.data(), bytes.size(), pPara, rasterReported);
        return 1;
    }
    catch (CException* e)
    {
        // MFC exceptions arrive as pointers, and the catcher must delete them.
        e->Delete();
    }
    catch (...)
    {
    }
    return 0;
}
