/*
 * Test helpers that write and read temporary files, build DXF and stitch-file bytes, flatten the
 * reader's linked lists into indexed outlines, and turn preview bitmaps into pixel arrays.
 * TempPath records each name it hands out in a static list whose destructor deletes those files at
 * program exit. Snapshot maps each list POSITION to its index, so group ends given as positions
 * become point indices that GroupsTileThePoints and Outline::Kinds can use. ReadImage and ScreenDC
 * both take the screen device context: ReadImage only for one GetDIBits call, ScreenDC for its own
 * lifetime, attached to a CDC.
 */
#include "PeekoraTestSupport.h"

#include "CReadDXF.h"
#include "Peekora.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>

namespace
{
// Deletes the program's temporary files when it ends.
struct TempFiles
{
    std::vector<CString> paths;
    ~TempFiles()
    {
        for (const CString& path : paths)
            DeleteFileW(path);
    }
};
// Namespace-scope static, so it is destroyed, and its files deleted, when the program ends.
TempFiles s_tempFiles;
} // namespace

CString TempPath(const wchar_t* extension)
{
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    CString path;
    // Names are unique per process and call: the third call in process 1234 gives peekora_1234_2
    // plus the extension in the temp folder. No file is created, so a path that is never written
    // stays missing.
    path.Format(L"%speekora_%lu_%d%s", folder, GetCurrentProcessId(), static_cast<int>(s_tempFiles.paths.size()),
                extension);
    s_tempFiles.paths.push_back(path);
    return path;
}

void WriteBytes(const CString& path, const std::string& bytes)
{
    FILE* file = _wfopen(path, L"wb");
    // Throws rather than returning, so a test cannot go on to read a file that was not written.
    if (file == nullptr)
        throw std::runtime_error("cannot write a test file");
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
}

std::string ReadBytes(const CString& path)
{
    std::string bytes;
    FILE* file = _wfopen(path, L"rb");
    // A missing file reads as an empty string.
    if (file == nullptr)
        return bytes;
    char buffer[4096];
    size_t got;
    // Reads in 4096-byte chunks until fread returns 0, at end of file or on an error.
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    fclose(file);
    return bytes;
}

CString FixturePath(const wchar_t* name)
{
    return CString(PEEKORA_FIXTURES) + L"/" + name;
}

std::vector<CString> FixtureNames()
{
    return {L"shapes_r12.dxf", L"shapes_r2000.dxf", L"extras_r2000.dxf", L"open_polyline_r12.dxf"};
}

std::string DxfEntitiesFromLines(const std::vector<std::string>& lines)
{
    // Wraps the lines in a SECTION named ENTITIES, then ends with ENDSEC and EOF.
    std::string text = "  0\nSECTION\n  2\nENTITIES\n";
    for (const std::string& line : lines)
        text += line + "\n";
    return text + "  0\nENDSEC\n  0\nEOF\n";
}

std::string DxfEntities(const std::string& pairs)
{
    std::istringstream tokens(pairs);
    std::vector<std::string> lines;
    std::string code, value;
    // Tokens are taken in pairs; an odd last token is dropped.
    while (tokens >> code >> value)
    {
        char padded[16];
        // "%3s" right-aligns a code in three columns: "0" becomes "  0" and "10" becomes " 10".
        snprintf(padded, sizeof padded, "%3s", code.c_str());
        lines.push_back(padded);
        lines.push_back(value);
    }
    return DxfEntitiesFromLines(lines);
}

std::string ToCrLf(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        // Puts \r before every \n, so text that already has \r\n gets \r\r\n.
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

std::string StitchFile(const std::vector<std::vector<BYTE>>& records)
{
    // The header is 512 spaces; the records are appended after it unchanged.
    std::string bytes(512, ' ');
    for (const std::vector<BYTE>& record : records)
        bytes.append(record.begin(), record.end());
    return bytes;
}

std::string Outline::Kinds(size_t group) const
{
    std::string kinds;
    // Concatenates the byKind digits of points first to last inclusive; it needs a group whose
    // indices are not -1.
    for (int i = groups[group].first; i <= groups[group].last; ++i)
        kinds += std::to_string(points[static_cast<size_t>(i)].byKind);
    return kinds;
}

Outline Snapshot(CList<GROUP_INFO>& groups, CList<su_dPOINT>& points)
{
    Outline outline;
    std::map<POSITION, int> index;
    for (POSITION pos = points.GetHeadPosition(); pos != nullptr;)
    {
        index[pos] = static_cast<int>(outline.points.size());
        outline.points.push_back(points.GetNext(pos));
    }
    for (POSITION pos = groups.GetHeadPosition(); pos != nullptr;)
    {
        const GROUP_INFO& group = groups.GetNext(pos);
        // A group end that is not in the point list becomes -1, which GroupsTileThePoints then
        // rejects.
        const int first = index.count(group.posFirst) ? index[group.posFirst] : -1;
        const int last = index.count(group.posLast) ? index[group.posLast] : -1;
        outline.groups.push_back({first, last, group.byClosed, group.nValue});
    }
    return outline;
}

bool GroupsTileThePoints(const Outline& outline)
{
    int next = 0;
    for (const GroupSpan& group : outline.groups)
    {
        // Groups (0, 3) and (4, 4) over five points pass; (0, 3) followed by (5, 6) fails on the
        // gap.
        if (group.first != next || group.last < group.first)
            return false;
        next = group.last + 1;
    }
    // Also false when the groups stop short of the last point; no groups over no points gives
    // true.
    return next == static_cast<int>(outline.points.size());
}

Outline ReadRaw(const CString& path)
{
    CReadDXF reader;
    CList<GROUP_INFO> groups;
    CList<su_dPOINT> points;
    reader.ReadDxfFile(path, &groups, &points);
    return Snapshot(groups, points);
}

Outline Import(const CString& path)
{
    CList<GROUP_INFO> groups;
    CList<su_dPOINT> points;
    GetInfoFromDxfFile(path, &groups, &points);
    return Snapshot(groups, points);
}

int PreviewImage::Count(COLORREF colour) const
{
    int count = 0;
    for (COLORREF pixel : pixels)
        count += pixel == colour;
    return count;
}

RECT PreviewImage::BoxOf(COLORREF colour) const
{
    // Starts inverted, so when no pixel has the colour the box stays {width, height, -1, -1}, with
    // right less than left.
    RECT box = {width, height, -1, -1};
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            if (At(x, y) != colour)
                continue;
            box.left = x < box.left ? x : box.left;
            box.top = y < box.top ? y : box.top;
            box.right = x > box.right ? x : box.right;
            box.bottom = y > box.bottom ? y : box.bottom;
        }
    }
    return box;
}

PreviewImage ReadImage(CBitmap& bitmap)
{
    PreviewImage image;
    BITMAP info;
    if (::GetObjectW(bitmap.GetSafeHandle(), sizeof info, &info) == 0)
        return image;
    image.width = info.bmWidth;
    image.height = info.bmHeight;
    BITMAPINFO header = {};
    header.bmiHeader.biSize = sizeof header.bmiHeader;
    header.bmiHeader.biWidth = info.bmWidth;
    // A negative height asks GetDIBits for top-down rows, matching At(x, y) with y from the top.
    header.bmiHeader.biHeight = -info.bmHeight; // top row first
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    // 32-bit rows need no padding, so exactly width times height DWORDs hold the image.
    std::vector<DWORD> raw(static_cast<size_t>(info.bmWidth) * info.bmHeight);
    HDC screen = ::GetDC(nullptr);
    ::GetDIBits(screen, static_cast<HBITMAP>(bitmap.GetSafeHandle()), 0, info.bmHeight, raw.data(), &header,
                DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    image.pixels.reserve(raw.size());
    for (DWORD bgr : raw)
        image.pixels.push_back(RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF));
    return image;
}

ScreenDC::ScreenDC() : m_hdc(::GetDC(nullptr))
{
    m_dc.Attach(m_hdc);
}

ScreenDC::~ScreenDC()
{
    // Detaching first keeps the CDC from closing the handle itself; ReleaseDC then returns it to
    // the screen.
    m_dc.Detach();
    ::ReleaseDC(nullptr, m_hdc);
}
