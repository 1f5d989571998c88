/*
 * Records sample drawings through GDI into enhanced or standard metafile bytes, plays enhanced
 * bytes back into a path to see where GDI itself puts each figure, and wraps standard bits in a
 * placeable header. Each recorder creates its own metafile device context, draws, closes it and
 * hands the handle to a copy step that deletes it, so callers get only bytes. RecordArcsEmf and
 * PlayIntoPath are meant as a pair: the frame set at recording and the screen rectangle used at
 * playback line up logical and device units. RecordsOfType, LongAt and ShortAt read the recorded
 * bytes back by offset.
 */
#include "RecordedMetafiles.h"

#include <cstring>
#include <stdexcept>

using namespace RecordedSample;

namespace
{
// Asks for the size with a null buffer, then copies; it deletes the handle, so the caller gives up
// the metafile and must not use it afterwards.
std::vector<BYTE> BitsOf(HENHMETAFILE emf)
{
    const UINT size = GetEnhMetaFileBits(emf, 0, nullptr);
    std::vector<BYTE> bytes(size);
    GetEnhMetaFileBits(emf, size, bytes.data());
    DeleteEnhMetaFile(emf);
    return bytes;
}

// A 2 x 2, 32-bit DIB with positive height (bottom-up rows), stretched to 40 x 40 at (500, 300),
// so the metafile holds a bitmap record.
void DrawBitmap(HDC dc)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 2;
    info.bmiHeader.biHeight = 2;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const DWORD pixels[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    StretchDIBits(dc, 500, 300, 40, 40, 0, 0, 2, 2, pixels, &info, DIB_RGB_COLORS, SRCCOPY);
}

void DrawShapes(HDC dc)
{
    Rectangle(dc, 10, 10, 110, 60);
    Ellipse(dc, 200, 10, 300, 90);
    RoundRect(dc, 10, 100, 110, 160, 20, 10);
    const POINT line[3] = {{10, 200}, {60, 250}, {110, 200}};
    Polyline(dc, line, 3);
    const POINT polygon[4] = {{200, 200}, {260, 200}, {260, 260}, {200, 260}};
    Polygon(dc, polygon, 4);
    const INT counts[2] = {3, 3};
    PolyPolygon(dc, kPolyPolygon, counts, 2);
    // Start in the upper right quarter; ends in the upper left, lower left and lower right.
    Arc(dc, 400, 10, 600, 210, 590, 40, 410, 40);
    Chord(dc, 400, 10, 600, 210, 590, 40, 410, 180);
    Pie(dc, 400, 10, 600, 210, 590, 40, 590, 180);
}
} // namespace

std::vector<BYTE> RecordSampleEmf()
{
    // A null reference context records against the display, and a null frame lets GDI size the
    // picture from what is drawn.
    HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    if (!dc)
    {
        throw std::runtime_error("no metafile device context");
    }
    HPEN pen = CreatePen(PS_SOLID, 1, kPen);
    HBRUSH brush = CreateSolidBrush(kBrush);
    // Only this first selection's previous objects are kept; they are put back before closing, so
    // no created pen or brush is still selected when it is deleted.
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    DrawShapes(dc);

    HPEN pathPen = CreatePen(PS_SOLID, 1, kPathPen);
    HBRUSH pathBrush = CreateSolidBrush(kPathBrush);
    SelectObject(dc, pathPen);
    SelectObject(dc, pathBrush);
    // The move, the line and the three Bezier points become one figure of the path, which FillPath
    // fills with the path brush, closing the figure as it fills.
    BeginPath(dc);
    MoveToEx(dc, 700, 100, nullptr);
    LineTo(dc, 800, 100);
    const POINT curve[3] = {{850, 120}, {850, 180}, {800, 200}};
    PolyBezierTo(dc, curve, 3);
    EndPath(dc);
    FillPath(dc);

    TextOutW(dc, 10, 300, L"文字", 2);
    DrawBitmap(dc);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);

    // The pens and brushes are deleted only after the metafile is closed; the records already
    // describe them.
    HENHMETAFILE emf = CloseEnhMetaFile(dc);
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteObject(pathPen);
    DeleteObject(pathBrush);
    return BitsOf(emf);
}

std::vector<BYTE> RecordArcsEmf(const std::vector<DrawnArc>& arcs)
{
    HDC screen = GetDC(nullptr);
    // HORZSIZE and VERTSIZE are millimetres, so times 100 gives the frame in the hundredths of a
    // millimetre it takes; for example a screen of 1920 pixels over 508 mm gives a width of 50800,
    // and playing into 1920 pixels maps one logical unit to one pixel.
    const RECT frame = {0, 0, GetDeviceCaps(screen, HORZSIZE) * 100, GetDeviceCaps(screen, VERTSIZE) * 100};
    HDC dc = CreateEnhMetaFileW(screen, nullptr, &frame, nullptr);
    // The screen context is needed only while the metafile context is created.
    ReleaseDC(nullptr, screen);
    if (!dc)
    {
        throw std::runtime_error("no metafile device context");
    }
    // Any type other than EMR_CHORD or EMR_PIE is drawn as an Arc.
    for (const DrawnArc& a : arcs)
    {
        const RECT& b = a.box;
        if (a.type == EMR_CHORD)
        {
            Chord(dc, b.left, b.top, b.right, b.bottom, a.start.x, a.start.y, a.end.x, a.end.y);
        }
        else if (a.type == EMR_PIE)
        {
            Pie(dc, b.left, b.top, b.right, b.bottom, a.start.x, a.start.y, a.end.x, a.end.y);
        }
        else
        {
            Arc(dc, b.left, b.top, b.right, b.bottom, a.start.x, a.start.y, a.end.x, a.end.y);
        }
    }
    return BitsOf(CloseEnhMetaFile(dc));
}

std::vector<PathFigure> PlayIntoPath(const std::vector<BYTE>& emf)
{
    HENHMETAFILE picture = SetEnhMetaFileBits(static_cast<UINT>(emf.size()), emf.data());
    HDC screen = GetDC(nullptr);
    // A memory context compatible with the screen takes the playback; between BeginPath and
    // EndPath the drawing calls build the path instead of painting.
    HDC dc = CreateCompatibleDC(screen);
    const RECT device = {0, 0, GetDeviceCaps(screen, HORZRES), GetDeviceCaps(screen, VERTRES)};
    ReleaseDC(nullptr, screen);
    BeginPath(dc);
    // Played into the full screen rectangle, which matches the frame RecordArcsEmf records, so
    // points come back at one unit per recorded unit.
    PlayEnhMetaFile(dc, picture, &device);
    EndPath(dc);
    DeleteEnhMetaFile(picture);
    // A null buffer returns the point count; a failure returns -1, which the next line turns into
    // an empty result with no figures.
    const int count = GetPath(dc, nullptr, nullptr, 0);
    std::vector<POINT> points(count > 0 ? count : 0);
    std::vector<BYTE> types(points.size());
    GetPath(dc, points.data(), types.data(), count);
    DeleteDC(dc);

    std::vector<PathFigure> figures;
    for (size_t i = 0; i < points.size(); ++i)
    {
        // A new figure starts at each exact PT_MOVETO; line and curve types may carry
        // PT_CLOSEFIGURE, and a path that does not start with a move still gets a first figure.
        if (types[i] == PT_MOVETO || figures.empty())
        {
            figures.emplace_back();
        }
        figures.back().points.push_back(points[i]);
        figures.back().types.push_back(types[i]);
    }
    return figures;
}

std::vector<BYTE> RecordSampleWmfBits()
{
    // A null file name records the metafile in memory.
    HDC dc = CreateMetaFileW(nullptr);
    if (!dc)
    {
        throw std::runtime_error("no metafile device context");
    }
    HPEN pen = CreatePen(PS_SOLID, 1, kPen);
    HBRUSH brush = CreateSolidBrush(kBrush);
    SelectObject(dc, pen);
    SelectObject(dc, brush);
    Rectangle(dc, 10, 10, 110, 60);
    Ellipse(dc, 200, 10, 300, 90);
    const POINT line[3] = {{10, 200}, {60, 250}, {110, 200}};
    Polyline(dc, line, 3);
    const POINT polygon[4] = {{200, 200}, {260, 200}, {260, 260}, {200, 260}};
    Polygon(dc, polygon, 4);
    HMETAFILE wmf = CloseMetaFile(dc);
    DeleteObject(pen);
    DeleteObject(brush);
    // Size first with a null buffer, then the copy; the handle is deleted only after.
    const UINT size = GetMetaFileBitsEx(wmf, 0, nullptr);
    std::vector<BYTE> bits(size);
    GetMetaFileBitsEx(wmf, size, bits.data());
    DeleteMetaFile(wmf);
    return bits;
}

std::vector<BYTE> WithPlaceableHeader(const std::vector<BYTE>& wmfBits, SHORT left, SHORT top, SHORT right,
                                      SHORT bottom)
{
    // Ten words: the key, a zero handle, the bounding box, 1440 units per inch and a reserved
    // doubleword; each goes out low byte first, so the header is 20 bytes plus the 2-byte
    // checksum.
    const WORD words[10] = {0xCDD7, 0x9AC6, 0, static_cast<WORD>(left), static_cast<WORD>(top),
                            static_cast<WORD>(right), static_cast<WORD>(bottom), 1440, 0, 0};
    WORD checksum = 0;
    std::vector<BYTE> file;
    for (WORD w : words)
    {
        checksum ^= w;
        file.push_back(static_cast<BYTE>(w));
        file.push_back(static_cast<BYTE>(w >> 8));
    }
    file.push_back(static_cast<BYTE>(checksum));
    file.push_back(static_cast<BYTE>(checksum >> 8));
    file.insert(file.end(), wmfBits.begin(), wmfBits.end());
    return file;
}

LONG LongAt(const std::vector<BYTE>& bytes, size_t offset)
{
    LONG value;
    // memcpy reads the bytes at any offset, aligned or not, in the machine's byte order; the
    // caller keeps offset plus the value's size within the bytes.
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

SHORT ShortAt(const std::vector<BYTE>& bytes, size_t offset)
{
    SHORT value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

std::vector<size_t> RecordsOfType(const std::vector<BYTE>& emf, DWORD type)
{
    std::vector<size_t> found;
    // Each record starts with its type and then its size in bytes, so the walk steps from the
    // header record by each size; offset + 8 <= size keeps both reads inside.
    for (size_t offset = 0; offset + 8 <= emf.size();)
    {
        const DWORD recordType = static_cast<DWORD>(LongAt(emf, offset));
        const DWORD size = static_cast<DWORD>(LongAt(emf, offset + 4));
        if (recordType == type)
        {
            found.push_back(offset);
        }
        // A matching EOF record is reported before the walk stops. A size under 8 would stall the
        // walk (size 0 never advances) and a size past the remaining bytes would leave the buffer;
        // both end it, keeping the offsets found so far. The subtraction cannot wrap, as offset +
        // 8 is at most the size.
        if (recordType == EMR_EOF || size < 8 || size > emf.size() - offset)
        {
            break;
        }
        offset += size;
    }
    return found;
}
