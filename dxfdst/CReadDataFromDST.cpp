#include "CReadDataFromDST.h"

#include "CPreviewCanvas.h"

#include <climits>
#include <cmath>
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

int Saturate(long long value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

int Signed(BYTE magnitude, BYTE control, BYTE negativeBit)
{
    return (control & negativeBit) ? -magnitude : magnitude;
}

bool SamePoint(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

void FlushRun(CDC& dc, std::vector<POINT>& run)
{
    if (!run.empty())
        ::PolylineTo(dc.GetSafeHdc(), run.data(), static_cast<DWORD>(run.size()));
    run.clear();
}
} // namespace

CReadDataFromDST::CReadDataFromDST()
    : m_pRecords(nullptr), m_nFileLength(0), m_pFileData(nullptr), m_pFirstRecord(nullptr), m_nColourChanges(0),
      m_nRecordCount(0)
{
}

CReadDataFromDST::~CReadDataFromDST()
{
    ReleaseData();
}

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
    Decoder decode = DecoderFor(path);
    if (m_nFileLength == 0 || decode == nullptr)
        return;
    (this->*decode)();
    CRect extents;
    GetExtents(m_pRecords, &extents, m_nRecordCount);
    *rect = extents;
    if (extents.bottom == extents.top)
        return;
    m_nColourChanges = CountColourChanges();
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
    m_pFirstRecord = m_nRecordCount > 0 ? m_pFileData + kHeaderSize : nullptr;
}

int CReadDataFromDST::GetRecordCount()
{
    return m_nFileLength > kHeaderSize ? (m_nFileLength - kHeaderSize) / kRecordSize : 0;
}

CReadDataFromDST::Decoder CReadDataFromDST::DecoderFor(const CString& path)
{
    if (path.GetLength() < 3)
        return nullptr;
    CString extension = path.Right(3);
    extension.MakeLower();
    if (extension == L"dst")
        return &CReadDataFromDST::DecodeDst;
    if (extension == L"dsb")
        return &CReadDataFromDST::DecodeDsb;
    if (extension == L"dsz")
        return &CReadDataFromDST::DecodeDsz;
    return nullptr;
}

void CReadDataFromDST::DecodeDst()
{
    DecodeWith(&CReadDataFromDST::DstMove);
}

void CReadDataFromDST::DecodeDsb()
{
    DecodeWith(&CReadDataFromDST::DsbMove);
}

void CReadDataFromDST::DecodeDsz()
{
    DecodeWith(&CReadDataFromDST::DszMove);
}

void CReadDataFromDST::DecodeWith(Move (*decode)(const BYTE*))
{
    // Positions run in 64 bits so that no file of maximum moves can overflow them.
    long long x = 0, y = 0;
    for (int i = 0; i < m_nRecordCount; ++i)
    {
        Move move = decode(m_pFirstRecord + i * kRecordSize);
        x += move.dx;
        y += move.dy;
        m_pRecords[i] = {Saturate(x), Saturate(y), move.type};
    }
}

// The preview type of a record the control table classified; zero-move stitches and jumps keep the types
// the zero-move codes of each format give them.
int CReadDataFromDST::TypeOf(CTapeControl::Code code, bool bZeroMove)
{
    switch (code.kind)
    {
    case CTapeControl::STITCH: return bZeroMove ? TYPE_STITCH : TYPE_PLAIN;
    case CTapeControl::JUMP: return bZeroMove ? TYPE_STITCH : TYPE_JUMP;
    case CTapeControl::COLOR: return TYPE_COLOUR;
    case CTapeControl::END: return TYPE_END;
    default: return TYPE_SKIPPED;  // trims, stops and unknown codes draw nothing; their moves still count
    }
}

CReadDataFromDST::Move CReadDataFromDST::DstMove(const BYTE* record)
{
    const BYTE b2 = record[2];
    if (record[0] == 0 && record[1] == 0)
    {
        switch (b2)
        {
        case 0x00: return {TYPE_SKIPPED, 0, 0};
        case 0x03: return {TYPE_CODE, 0, 0};
        case 0x43: return {TYPE_PLAIN, 0, 0};
        case 0x83: return {TYPE_CODE_HIGH, 0, 0};
        default: break;
        }
    }
    const CTapeControl::Code code = CTapeControl::Dst(b2);
    if (code.kind == CTapeControl::END)
        return {TYPE_END, 0, 0};
    Move move = {code.kind == CTapeControl::COLOR ? TYPE_COLOUR : (code.kind == CTapeControl::JUMP ? TYPE_JUMP : TYPE_STITCH),
                 0, 0};
    CTapeControl::DstMove(record, move.dx, move.dy);
    return move;
}

CReadDataFromDST::Move CReadDataFromDST::DsbMove(const BYTE* record)
{
    const BYTE control = record[0];
    const bool bZeroMove = record[1] == 0 && record[2] == 0;
    if (bZeroMove && control == 0x00)
        return {TYPE_SKIPPED, 0, 0};
    if (bZeroMove && control == 0xE0)
        return {TYPE_CODE, 0, 0};
    if (bZeroMove && control == 0xE1)
        return {TYPE_CODE_HIGH, 0, 0};
    return {TypeOf(CTapeControl::Dsb(control), bZeroMove), Signed(record[2], control, CTapeControl::DSB_X_NEGATIVE),
            Signed(record[1], control, CTapeControl::DSB_Y_NEGATIVE)};
}

CReadDataFromDST::Move CReadDataFromDST::DszMove(const BYTE* record)
{
    const BYTE control = record[2];
    const bool bZeroMove = record[0] == 0 && record[1] == 0;
    return {TypeOf(CTapeControl::Dsz(control), bZeroMove), Signed(record[1], control, CTapeControl::DSZ_X_NEGATIVE),
            Signed(record[0], control, CTapeControl::DSZ_Y_NEGATIVE)};
}

void CReadDataFromDST::GetExtents(const TAPE_POINT* records, CRect* rect, int count)
{
    if (count <= 0)
    {
        rect->SetRect(0, 0, 0, 0);
        return;
    }
    rect->SetRect(records[0].x, records[0].y, records[0].x, records[0].y);
    for (int i = 1; i < count; ++i)
    {
        const TAPE_POINT& r = records[i];
        if (r.x < rect->left)
            rect->left = r.x;
        if (r.x > rect->right)
            rect->right = r.x;
        if (r.y < rect->top)
            rect->top = r.y;
        if (r.y > rect->bottom)
            rect->bottom = r.y;
    }
}

int CReadDataFromDST::CountColourChanges() const
{
    int count = 0;
    for (int i = 0; i < m_nRecordCount; ++i)
    {
        if (m_pRecords[i].type == TYPE_COLOUR)
            ++count;
    }
    return count;
}

void CReadDataFromDST::DrawToBitmap(CDC* pDC, const CRect* rect, int cx, int cy, CBitmap** ppBitmap)
{
    const double w = static_cast<double>(rect->right) - rect->left;
    const double h = static_cast<double>(rect->bottom) - rect->top;
    const double sx = cx / w, sy = cy / h;
    const double s = sx < sy ? sx : sy;
    const int offX = static_cast<int>(std::trunc((cx - w * s) * 0.5)) - 1;
    const int offY = static_cast<int>(std::trunc((cy - h * s) * 0.5)) - 1;

    CPreviewCanvas canvas;
    if (!canvas.Open(pDC, cx, cy, ppBitmap))
        return;
    CDC& dc = canvas.DC();
    int colourIndex = 0;
    canvas.SelectPen(kPreviewColours[colourIndex]);
    // Runs of one colour go out as one polyline: the same pixels as one line per record, far fewer calls.
    std::vector<POINT> run;
    bool started = false;
    POINT last = {0, 0};
    for (int i = 0; i < m_nRecordCount; ++i)
    {
        const TAPE_POINT& record = m_pRecords[i];
        if (record.type == TYPE_SKIPPED || record.type == TYPE_END)
            continue;
        POINT p;
        p.x = static_cast<int>(std::trunc((static_cast<double>(record.x) - rect->left) * s)) + offX;
        p.y = cy - (static_cast<int>(std::trunc((static_cast<double>(record.y) - rect->top) * s)) + offY);
        if (record.type == TYPE_COLOUR)
        {
            FlushRun(dc, run);
            colourIndex = (colourIndex + 1) % kColourCount;
            canvas.SelectPen(kPreviewColours[colourIndex]);
        }
        if (!started)
            dc.MoveTo(p);
        else if (!SamePoint(p, last))
            run.push_back(p);
        started = true;
        last = p;
    }
    FlushRun(dc, run);
}
