#include "Figora.h"

#include "CFigoraEngine.h"
#include "CTapeFile.h"
#include "CTapeLayout.h"

#include <algorithm>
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
    for (int nIndex = nCount; nIndex <= nHighestColor; ++nIndex)
    {
        COLOR_SELPAL entry = pPalette->GetAt(pPalette->FindIndex(nIndex % nCount));
        entry.byPosIndex = entry.byDispIndex = static_cast<BYTE>(nIndex);
        pPalette->AddTail(entry);
    }
}

// A file's stitches that reach beyond the design area with the first on the design zero point are moved in by the
// least amount that brings them inside; false for stitches too far apart to fit in it at all.
bool PlaceInArea(std::vector<STITCH_PT>& stitches)
{
    double dLeft = stitches.front().x, dRight = dLeft, dTop = stitches.front().y, dBottom = dTop;
    for (const STITCH_PT& stitch : stitches)
    {
        dLeft = std::min(dLeft, stitch.x);
        dRight = std::max(dRight, stitch.x);
        dTop = std::min(dTop, stitch.y);
        dBottom = std::max(dBottom, stitch.y);
    }
    const double AREA = MYCDC::DESIGN_AREA;
    if (dRight - dLeft > AREA || dBottom - dTop > AREA)
        return false;
    const double dx = dLeft < 0.0 ? -dLeft : std::min(0.0, AREA - dRight);
    const double dy = dTop < 0.0 ? -dTop : std::min(0.0, AREA - dBottom);
    if (dx != 0.0 || dy != 0.0)
        for (STITCH_PT& stitch : stitches)
        {
            stitch.x += dx;
            stitch.y += dy;
        }
    return true;
}

su_dPOINT DesignZero(const MYCDC& context)
{
    su_dPOINT point;
    point.x = context.ptDesignZero.x;
    point.y = context.ptDesignZero.y;
    return point;
}

// A machine file's stitches as opening takes them, the first on ptOrigin and moved into the design area; false
// with the reason in damage (part NONE when there is none to give) for a file that cannot be opened.
bool ReadStitches(const std::wstring& strPath, int nTape, const su_dPOINT& ptOrigin, CTapeLayout::Reading& reading,
                  FILE_DAMAGE& damage)
{
    std::vector<TapeRecord> records;
    if (!CTapeFile::Read(strPath, nTape, records, damage))
        return false;
    reading = CTapeLayout::ToStitches(records, ptOrigin, static_cast<CTapeCodec::Tape>(nTape));
    if (PlaceInArea(reading.stitches))
        return true;
    damage.nPart = FILE_DAMAGE::STITCH_EXTENT;
    return false;
}
}  // namespace

bool ReadTapeFile_Draw(MYCDC* pContext, wchar_t* pszPath, int nLength, int nTape, BYTE byToOutlines)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    std::wstring strPath;
    if (pEngine == nullptr || !PathOf(pszPath, nLength, strPath))
        return false;
    pEngine->fileDamage = FILE_DAMAGE();
    pEngine->bTapeColoursReused = false;
    try
    {
        CTapeLayout::Reading reading;
        if (!ReadStitches(strPath, nTape, DesignZero(*pContext), reading, pEngine->fileDamage))
            return false;
        pEngine->LoadStitches(reading.stitches, byToOutlines != 0, *pContext);
        AddThreadsUpTo(pContext->pSelPalList, reading.nHighestColor);
        pEngine->bTapeColoursReused = reading.bColoursReused;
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

bool CheckTapeFile_Draw(wchar_t* pszPath, int nLength, int nTape, FILE_DAMAGE& damage)
{
    damage = FILE_DAMAGE();
    std::wstring strPath;
    if (!PathOf(pszPath, nLength, strPath))
        return false;
    try
    {
        CTapeLayout::Reading reading;
        return ReadStitches(strPath, nTape, su_dPOINT(), reading, damage);
    }
    catch (...)
    {
        return false;
    }
}

bool GetTapeColoursReused_Draw(MYCDC* pContext)
{
    const CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    return pEngine != nullptr && pEngine->bTapeColoursReused;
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
        const int nTrimJumps = pContext->nStopRun > 0 ? pContext->nStopRun : MYCDC::DEFAULT_TRIM_JUMPS;
        return CTapeFile::Write(
            strPath, nTape,
            CTapeLayout::FromStitches(pEngine->DesignStitches(), nTrimJumps, static_cast<CTapeCodec::Tape>(nTape)));
    }
    catch (...)
    {
        return false;
    }
}

bool GetTapeLosses_Draw(MYCDC* pContext, int nTape, int& nDrops, int& nStones)
{
    const CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    nDrops = nStones = 0;
    if (pEngine == nullptr || nTape < CTapeCodec::TAPE_DST || nTape > CTapeCodec::TAPE_DSZ)
        return false;
    const CTapeLayout::Losses losses =
        CTapeLayout::Lost(pEngine->DesignStitches(), static_cast<CTapeCodec::Tape>(nTape));
    nDrops = losses.nDrops;
    nStones = losses.nStones;
    return nDrops > 0 || nStones > 0;
}
