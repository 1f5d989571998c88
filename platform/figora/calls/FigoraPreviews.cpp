/*
 * Paints previews into a rectangle of a caller's device context, given as left, top, width and
 * height. A preview comes either from a picture buffer held in a file head, or from a pattern file
 * read from disk into objects and painted. Each exported call catches every exception and answers
 * false. The edd call falls back to a frame when the pattern file beside it cannot be painted.
 */
#include "Figora.h"

#include "CPreviewPainter.h"
#include "ClassLib.h"
#include "CTstImport.h"
#include "FixedText.h"
#include "PatternFiles.h"

namespace
{
HDC TargetOf(CDC* pDC)
{
    return pDC != nullptr ? pDC->GetSafeHdc() : nullptr;
}

RECT TargetRect(int nLeft, int nTop, int nWidth, int nHeight)
{
    return RECT{nLeft, nTop, nLeft + nWidth, nTop + nHeight};
}

// Reads a pattern file into objects for a picture; nothing of it is kept.
bool PaintPatternFile(const CPreviewPainter& painter, const CString& strPath)
{
    CList<EDD_STRUCT*> records;
    ObjectList objects;
    MYCDC scratch;
    const bool bRead = LoadTstFile(strPath, records) && CTstImport::ToObjects(records, scratch, objects);
    // Released before painting, whether or not the read succeeded, so the records never outlive
    // the call.
    ReleaseEddStructList(records);
    return bRead && painter.Objects(objects);
}

CString PatternBeside(const CString& strPath)
{
    const int nDot = strPath.ReverseFind(L'.');
    const int nSlash = strPath.ReverseFind(L'\\');
    // Example: C:\a.b\x.edd gives C:\a.b\x.tst; with no dot after the last backslash, as in
    // C:\a.b\x, .tst is appended to the whole path.
    return (nDot > nSlash ? strPath.Left(nDot) : strPath) + L".tst";
}
}  // namespace

bool DrawBitmapFromBuff_Draw(CDC* pDC, int nLeft, int nTop, int nWidth, int nHeight, TSF_FILEHEAD& head)
{
    try
    {
        return CPreviewPainter(TargetOf(pDC), TargetRect(nLeft, nTop, nWidth, nHeight))
            .Picture(head.pPreview, head.nPreviewSize);
    }
    catch (...)
    {
        return false;
    }
}

bool DrawTstBitmapFromBuff_Draw(CDC* pDC, int nLeft, int nTop, int nWidth, int nHeight, SHARE_DATA& job)
{
    try
    {
        const CPreviewPainter painter(TargetOf(pDC), TargetRect(nLeft, nTop, nWidth, nHeight));
        return PaintPatternFile(painter, FixedText(job.szFileName));
    }
    catch (...)
    {
        return false;
    }
}

bool DrawEddBitmapFromBuff_Draw(CDC* pDC, int nLeft, int nTop, int nWidth, int nHeight, SHARE_DATA& job)
{
    try
    {
        const CPreviewPainter painter(TargetOf(pDC), TargetRect(nLeft, nTop, nWidth, nHeight));
        if (PaintPatternFile(painter, PatternBeside(FixedText(job.szFileName))))
            return true;
        // Without a readable pattern the rectangle gets only a frame, and the call still answers
        // false.
        painter.Frame();
        return false;
    }
    catch (...)
    {
        return false;
    }
}
