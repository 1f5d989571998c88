/*
 * Reads and writes machine stitch files for the engine. A read decodes the tape into records, lays
 * them out as stitches from the context's design zero, loads them (optionally as outlines) and
 * publishes. An exception leaves a cleared, published design. A write lays out the engine's
 * stitches with the context's stop-run count, or the default when it is not positive.
 */
#include "Figora.h"

#include "CFigoraEngine.h"
#include "CTapeFile.h"
#include "CTapeLayout.h"

#include <cwchar>

namespace
{
bool PathOf(const wchar_t* pszPath, int nLength, std::wstring& strPath)
{
    if (pszPath == nullptr || nLength <= 0)
        return false;
    // wcsnlen stops at the first null within nLength, so a longer buffer yields just its string;
    // an empty result fails.
    strPath.assign(pszPath, wcsnlen(pszPath, static_cast<size_t>(nLength)));
    return !strPath.empty();
}

su_dPOINT DesignZero(const MYCDC& context)
{
    su_dPOINT point;
    point.x = context.ptDesignZero.x;
    point.y = context.ptDesignZero.y;
    return point;
}
}  // namespace

bool ReadTapeFile_Draw(MYCDC* pContext, wchar_t* pszPath, int nLength, int nTape, BYTE byToOutlines)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    std::wstring strPath;
    if (pEngine == nullptr || !PathOf(pszPath, nLength, strPath))
        return false;
    try
    {
        std::vector<TapeRecord> records;
        if (!CTapeFile::Read(strPath, nTape, records))
            return false;
        const std::vector<STITCH_PT> stitches = CTapeLayout::ToStitches(records, DesignZero(*pContext));
        pEngine->LoadStitches(stitches, byToOutlines != 0, *pContext);
        // A freshly read file counts as unmodified, and the current stitch returns to the first.
        pEngine->bModified = false;
        pContext->nCurStitch = 0;
        pEngine->Publish(*pContext);
        return true;
    }
    catch (...)
    {
        pEngine->Clear();
        pEngine->Publish(*pContext);
        return false;
    }
}

bool WriteTapeFile_Draw(MYCDC* pContext, wchar_t* pszPath, int nLength, int nTape)
{
    const CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    std::wstring strPath;
    if (pEngine == nullptr || !PathOf(pszPath, nLength, strPath))
        return false;
    try
    {
        const int nTrimJumps = pContext->nStopRun > 0 ? pContext->nStopRun : CTapeLayout::DEFAULT_TRIM_JUMPS;
        return CTapeFile::Write(strPath, nTape, CTapeLayout::FromStitches(pEngine->DesignStitches(), nTrimJumps));
    }
    catch (...)
    {
        return false;
    }
}
