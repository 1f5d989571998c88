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
    strPath.assign(pszPath, wcsnlen(pszPath, static_cast<size_t>(nLength)));
    return !strPath.empty();
}

// Colour indexes beyond the palette get threads of their own, each starting as the colour the index shows
// now (the entry it wraps to), so nothing changes on screen and every needle can be given its own colour.
void AddThreadsUpTo(CList<COLOR_SELPAL>* pPalette, int nHighestColor)
{
    if (pPalette == nullptr || pPalette->IsEmpty())
        return;
    const int nCount = static_cast<int>(pPalette->GetCount());
    for (int nIndex = nCount; nIndex <= nHighestColor && nIndex <= CTapeLayout::MAX_COLOR_INDEX; ++nIndex)
    {
        COLOR_SELPAL entry = pPalette->GetAt(pPalette->FindIndex(nIndex % nCount));
        entry.byPosIndex = entry.byDispIndex = static_cast<BYTE>(nIndex);
        pPalette->AddTail(entry);
    }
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
        const CTapeLayout::Reading reading = CTapeLayout::ToStitches(records, DesignZero(*pContext));
        pEngine->LoadStitches(reading.stitches, byToOutlines != 0, *pContext);
        AddThreadsUpTo(pContext->pSelPalList, reading.nHighestColor);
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
        if (nTape < CTapeCodec::TAPE_DST || nTape > CTapeCodec::TAPE_DSZ)
            return false;
        const int nTrimJumps = pContext->nStopRun > 0 ? pContext->nStopRun : CTapeLayout::DEFAULT_TRIM_JUMPS;
        return CTapeFile::Write(
            strPath, nTape,
            CTapeLayout::FromStitches(pEngine->DesignStitches(), nTrimJumps, static_cast<CTapeCodec::Tape>(nTape)));
    }
    catch (...)
    {
        return false;
    }
}
