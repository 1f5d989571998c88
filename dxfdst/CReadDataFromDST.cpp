/*
 * Turns DST, DSB and DSZ stitch files into positions and previews. The whole file is read into
 * memory, the bytes after a 512-byte header are taken as 3-byte records, and the path's last three
 * letters pick the decoder. ReadAndDraw walks the records once for the extents and for the records
 * where a colour starts; DrawToBitmap then walks them again, scales each position into the bitmap
 * and changes pen at those records. The Decode calls copy each decoded record into the array
 * instead. ReadFileData must run before any walk, and FindDszTrims before a DSZ walk.
 */
#include "CReadDataFromDST.h"

#include "CPreviewCanvas.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace
{
const int kHeaderSize = 512;
const int kRecordSize = 3;
const COLORREF kPreviewColours[] = {0x00FF00, 0xFF0000, 0x0000FF, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x66CC33,
                                    0x337DB4, 0x336600, 0x6633CC, 0x3399FF, 0xCC0099, 0x993300, 0x000000,
                                    0xFFFFFF, 0xCC7EFF, 0xFF7E7E, 0xFF0000, 0x33CCCC, 0x3366CC};
const int kColourCount = sizeof(kPreviewColours) / sizeof(kPreviewColours[0]);

// A DSB or DSZ move byte is a magnitude from 0 to 255, and its sign is one bit of the control
// byte: magnitude 5 with that bit set gives -5.
int Signed(BYTE magnitude, BYTE control, BYTE negativeBit)
{
    return (control & negativeBit) ? -magnitude : magnitude;
}

bool SamePoint(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

// The polylines of one colour: pieces of steps longer than a pixel, drawn in one call.
struct Pieces
{
    std::vector<POINT> points;
    std::vector<DWORD> counts;
    size_t start = 0;  // where the open piece begins in points
    bool open = false;

    // Closes the open piece by recording how many points it holds: a piece begun at index 3 with 7
    // points stored counts 4. Each piece has at least two points, since it opens with the previous
    // point and then adds its first step.
    void End()
    {
        if (open)
            counts.push_back(static_cast<DWORD>(points.size() - start));
        open = false;
    }
    void Flush(CPreviewCanvas& canvas)
    {
        End();
        if (!counts.empty())
            ::PolyPolyline(canvas.DC().GetSafeHdc(), points.data(), counts.data(), static_cast<DWORD>(counts.size()));
        canvas.Sync();
        points.clear();
        counts.clear();
    }
};
} // namespace

CReadDataFromDST::CReadDataFromDST()
    : m_pRecords(nullptr), m_nFileLength(0), m_pFileData(nullptr), m_pFirstRecord(nullptr), m_nColourChanges(0),
      m_nRecordCount(0), m_format(FORMAT_NONE), m_bDszOtherTrims(false)
{
}

CReadDataFromDST::~CReadDataFromDST()
{
    ReleaseData();
}

// The length and count are reset with the buffers, so a ReadFileData that returns early leaves a
// length of zero for ReadAndDraw to stop on.
void CReadDataFromDST::ReleaseData()
{
    delete[] m_pRecords;
    delete[] m_pFileData;
    m_pRecords = nullptr;
    m_pFileData = nullptr;
    m_pFirstRecord = nullptr;
    m_nFileLength = 0;
    m_nRecordCount = 0;
}

void CReadDataFromDST::ReadAndDraw(CDC* pDC, CString path, CSize size, CBitmap** ppBitmap, CRect* rect, int* colours,
                                   long* stitches)
{
    ReadFileData(path);
    m_format = FormatOf(path);
    // An unreadable or empty file, or an unknown extension, returns with the caller's outputs
    // untouched.
    if (m_nFileLength == 0 || m_format == FORMAT_NONE)
        return;
    // Must come before Walk, which picks the DSZ decoder by the flag this sets.
    FindDszTrims();
    // The records are walked straight from the file's bytes, once for the extents and the colour changes and
    // once for the picture: decoding them again costs less than storing a million of them.
    CRect extents(0, 0, 0, 0);
    CTapeColours changes;
    m_colourStarts.clear();
    bool bFirst = true;
    int nRecord = 0;
    Walk([&](const TAPE_POINT& record, const Move& move) {
        // The first record seeds the box, so a design far from the origin gets no corner at (0,
        // 0); skipped and end records widen the box too.
        if (bFirst)
            extents.SetRect(record.x, record.y, record.x, record.y);
        bFirst = false;
        extents.left = record.x < extents.left ? record.x : extents.left;
        extents.right = record.x > extents.right ? record.x : extents.right;
        extents.top = record.y < extents.top ? record.y : extents.top;
        extents.bottom = record.y > extents.bottom ? record.y : extents.bottom;
        int nColour = 0;
        // A colour record gives the tracker the needle it names; when changes.Stitch reports a new
        // colour at a record that makes a stitch, that record's index is kept for the drawing
        // walk.
        if (record.type == TYPE_COLOUR)
            changes.Change(move.nNeedle);
        if (move.bStitch && changes.Stitch(nColour))  // a change that moves starts its colour with its own jump
            m_colourStarts.push_back(nRecord);
        ++nRecord;
    });
    *rect = extents;
    // A box of zero height stops here with only rect written, before DrawToBitmap divides by the
    // height.
    if (extents.bottom == extents.top)
        return;
    m_nColourChanges = static_cast<int>(m_colourStarts.size());
    DrawToBitmap(pDC, &extents, size.cx, size.cy, ppBitmap);
    *colours = m_nColourChanges;
    *stitches = m_nRecordCount;
}

void CReadDataFromDST::ReadFileData(CString path)
{
    ReleaseData();
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return;
    ULONGLONG length = file.GetLength();
    if (length == 0 || length > INT_MAX)
        return;
    m_pFileData = new (std::nothrow) BYTE[static_cast<size_t>(length)];
    if (m_pFileData == nullptr)
        return;
    UINT read = 0;
    // Read may return fewer bytes than asked, so the loop keeps reading until a zero return;
    // m_nFileLength is what was actually read.
    while (read < length)
    {
        UINT got = file.Read(m_pFileData + read, static_cast<UINT>(length - read));
        if (got == 0)
            break;
        read += got;
    }
    m_nFileLength = static_cast<int>(read);
    m_nRecordCount = GetRecordCount();
    m_pRecords = new (std::nothrow) TAPE_POINT[m_nRecordCount > 0 ? m_nRecordCount : 1];
    if (m_pRecords == nullptr)
    {
        ReleaseData();
        return;
    }
    // Records start right after the header; a file of 512 bytes or fewer has no records and no
    // record pointer.
    m_pFirstRecord = m_nRecordCount > 0 ? m_pFileData + kHeaderSize : nullptr;
}

int CReadDataFromDST::GetRecordCount()
{
    // Whole records only: a file of 520 bytes holds (520 - 512) / 3 = 2 records, and its last 2
    // bytes are ignored.
    return m_nFileLength > kHeaderSize ? (m_nFileLength - kHeaderSize) / kRecordSize : 0;
}

CReadDataFromDST::Format CReadDataFromDST::FormatOf(const CString& path)
{
    if (path.GetLength() < 3)
        return FORMAT_NONE;
    CString extension = path.Right(3);
    extension.MakeLower();
    if (extension == L"dst")
        return FORMAT_DST;
    if (extension == L"dsb")
        return FORMAT_DSB;
    if (extension == L"dsz")
        return FORMAT_DSZ;
    return FORMAT_NONE;
}

void CReadDataFromDST::DecodeDst()
{
    DecodeInto(FORMAT_DST);
}

void CReadDataFromDST::DecodeDsb()
{
    DecodeInto(FORMAT_DSB);
}

void CReadDataFromDST::DecodeDsz()
{
    DecodeInto(FORMAT_DSZ);
}

void CReadDataFromDST::DecodeInto(Format format)
{
    m_format = format;
    FindDszTrims();
    int i = 0;
    // Walk visits exactly m_nRecordCount records, and the array holds at least that many, so i
    // stays in range.
    Walk([&](const TAPE_POINT& record, const Move&) { m_pRecords[i++] = record; });
}

void CReadDataFromDST::FindDszTrims()
{
    m_bDszOtherTrims = m_format == FORMAT_DSZ && m_pFirstRecord != nullptr &&
                       CTapeControl::DszOtherTrims(m_pFirstRecord, static_cast<size_t>(m_nRecordCount));
}

// The preview type of a record the control table classified; zero-move stitches and jumps keep the types
// the zero-move codes of each format give them.
int CReadDataFromDST::TypeOf(CTapeControl::Code code, bool bZeroMove)
{
    switch (code.kind)
    {
    // A stitch that moves is TYPE_PLAIN; a stitch or jump whose move bytes are both zero becomes
    // TYPE_STITCH.
    case CTapeControl::STITCH: return bZeroMove ? TYPE_STITCH : TYPE_PLAIN;
    case CTapeControl::JUMP: return bZeroMove ? TYPE_STITCH : TYPE_JUMP;
    case CTapeControl::COLOR: return TYPE_COLOUR;
    case CTapeControl::END: return TYPE_END;
    default:
        return bZeroMove ? TYPE_SKIPPED : TYPE_JUMP;  // trims, stops and unknown codes: their moves are jumps
    }
}

// The zero-move records first, as the format's own codes; the rest by the control table, the move decoded once.
inline CReadDataFromDST::Move CReadDataFromDST::DstMove(const BYTE* record)
{
    const BYTE b2 = record[2];
    // A record with both move bytes zero and one of these four third bytes takes a fixed type
    // before the control table is asked; only the first two of them make a stitch.
    if (record[0] == 0 && record[1] == 0)
    {
        switch (b2)
        {
        case 0x00:
            return {TYPE_SKIPPED, 0, 0, true, 0};
        case 0x03:
            return {TYPE_CODE, 0, 0, true, 0};
        case 0x43:
            return {TYPE_PLAIN, 0, 0, false, 0};
        case 0x83:
            return {TYPE_CODE_HIGH, 0, 0, false, 0};
        default: break;
        }
    }
    const CTapeControl::Kind kind = CTapeControl::Dst(b2).kind;
    if (kind == CTapeControl::END)
        return {TYPE_END, 0, 0, false, 0};
    // Colour records and jumps keep their kinds; every other kind but end is typed TYPE_STITCH
    // here.
    Move move = {kind == CTapeControl::COLOR ? TYPE_COLOUR : (kind == CTapeControl::JUMP ? TYPE_JUMP : TYPE_STITCH), 0,
                 0, false, 0};
    CTapeControl::DstMove(record, move.dx, move.dy);
    move.bStitch = CTapeControl::MakesStitch(kind, (move.dx | move.dy) != 0, false);
    return move;
}

inline CReadDataFromDST::Move CReadDataFromDST::DsbMove(const BYTE* record)
{
    const BYTE control = record[0];
    const bool bZeroMove = record[1] == 0 && record[2] == 0;
    const CTapeControl::Code code = CTapeControl::Dsb(control);
    Move move = {TypeOf(code, bZeroMove), Signed(record[2], control, CTapeControl::DSB_X_NEGATIVE),
                 Signed(record[1], control, CTapeControl::DSB_Y_NEGATIVE),
                 CTapeControl::MakesStitch(code.kind, !bZeroMove, true), code.nNeedle};
    // A DSB record is control, y magnitude, x magnitude. Three zero-move control bytes override
    // the table's type; the move and the stitch flag stay as computed.
    if (bZeroMove && control == 0x00)
        move.type = TYPE_SKIPPED;
    else if (bZeroMove && control == 0xE0)
        move.type = TYPE_CODE;
    else if (bZeroMove && control == 0xE1)
        move.type = TYPE_CODE_HIGH;
    return move;
}

inline CReadDataFromDST::Move CReadDataFromDST::DszMove(const BYTE* record)
{
    return DszMoveBy(record, CTapeControl::Dsz(record[2]));
}

inline CReadDataFromDST::Move CReadDataFromDST::DszTrimmingMove(const BYTE* record)
{
    return DszMoveBy(record, CTapeControl::DszTrimming(record[2]));
}

inline CReadDataFromDST::Move CReadDataFromDST::DszMoveBy(const BYTE* record, CTapeControl::Code code)
{
    // A DSZ record is y magnitude, x magnitude, then control; the caller chooses which table
    // classifies the control byte.
    const BYTE control = record[2];
    const bool bZeroMove = record[0] == 0 && record[1] == 0;
    return {TypeOf(code, bZeroMove), Signed(record[1], control, CTapeControl::DSZ_X_NEGATIVE),
            Signed(record[0], control, CTapeControl::DSZ_Y_NEGATIVE),
            CTapeControl::MakesStitch(code.kind, !bZeroMove, false), code.nNeedle};
}

void CReadDataFromDST::DrawToBitmap(CDC* pDC, const CRect* rect, int cx, int cy, CBitmap** ppBitmap)
{
    const double w = static_cast<double>(rect->right) - rect->left;
    const double h = static_cast<double>(rect->bottom) - rect->top;
    // One scale for both axes keeps the shape, and taking the smaller fits the whole box; the
    // offsets centre it. A 1000 x 500 box in 280 x 200 gives s = 0.28, offX = -1 and offY = 30 - 1
    // = 29. The record at the box's left and least y then lands at (-1, 200 - 29 = 171).
    const double sx = cx / w, sy = cy / h;
    const double s = sx < sy ? sx : sy;
    const int offX = static_cast<int>(std::trunc((cx - w * s) * 0.5)) - 1;
    const int offY = static_cast<int>(std::trunc((cy - h * s) * 0.5)) - 1;

    CPreviewCanvas canvas;
    if (!canvas.Open(pDC, cx, cy, ppBitmap))
        return;
    int colourIndex = 0;
    canvas.SelectPen(kPreviewColours[colourIndex]);
    // A step to a neighbouring pixel sets just the pixel it starts from, so it is written directly; longer
    // steps of one colour go out as one PolyPolyline. The pixels are those of one line per record.
    Pieces pieces;
    bool started = false;
    POINT last = {0, 0};
    int nRecord = 0;
    size_t nNextStart = 0;
    bool bNewColour = false;  // a colour begins at this record or at a skipped one before it
    Walk([&](const TAPE_POINT& record, const Move&) {
        // Colour starts are record indices from ReadAndDraw's walk, so the index is counted before
        // skipped and end records return. A start that falls on a skipped record stays pending
        // until the next drawn record.
        if (nNextStart < m_colourStarts.size() && m_colourStarts[nNextStart] == nRecord)
        {
            bNewColour = true;
            ++nNextStart;
        }
        ++nRecord;
        if (record.type == TYPE_SKIPPED || record.type == TYPE_END)
            return;
        // The products lie within the box, so the cast truncates toward zero as trunc does, without a call.
        POINT p;
        p.x = static_cast<int>((static_cast<double>(record.x) - rect->left) * s) + offX;
        p.y = cy - (static_cast<int>((static_cast<double>(record.y) - rect->top) * s) + offY);
        // The old colour's pieces are drawn with the old pen before it changes; the pen index
        // advances once per colour start and wraps after twenty.
        if (bNewColour)
        {
            bNewColour = false;
            pieces.Flush(canvas);
            colourIndex = (colourIndex + 1) % kColourCount;
            canvas.SelectPen(kPreviewColours[colourIndex]);
        }
        if (started && !SamePoint(p, last))
        {
            // From (10, 10), a step to (11, 11) ends any open piece and sets (10, 10); a step to
            // (14, 10) opens the piece [(10, 10), (14, 10)] or extends the open one.
            if (std::abs(p.x - last.x) <= 1 && std::abs(p.y - last.y) <= 1)
            {
                pieces.End();
                canvas.Pixel(last.x, last.y);
            }
            else
            {
                if (!pieces.open)
                {
                    pieces.start = pieces.points.size();
                    pieces.points.push_back(last);
                    pieces.open = true;
                }
                pieces.points.push_back(p);
            }
        }
        started = true;
        last = p;
    });
    pieces.Flush(canvas);
}
