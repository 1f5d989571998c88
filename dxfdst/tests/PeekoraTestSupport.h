#pragma once
// Files, fixtures, outlines and pixels for the reader tests.
#include "ClassLib.h"
#include "GROUP_INFO.h"
#include "su_dPOINT.h"

#include <string>
#include <vector>

// A fresh path in the temporary folder with the given extension (".dxf", ".dst" ...).
CString TempPath(const wchar_t* extension);
void WriteBytes(const CString& path, const std::string& bytes);
std::string ReadBytes(const CString& path);
CString FixturePath(const wchar_t* name);
std::vector<CString> FixtureNames();

// A DXF text with one ENTITIES section. pairs holds code and value tokens separated by white space,
// e.g. "0 LINE 10 0 20 0"; codes are written right-aligned as real files have them.
std::string DxfEntities(const std::string& pairs);
std::string DxfEntitiesFromLines(const std::vector<std::string>& lines);
std::string ToCrLf(const std::string& text);

// A stitch file: a 512-byte header, then the records.
std::string StitchFile(const std::vector<std::vector<BYTE>>& records);

// Groups as point indices, for comparing what a reader appended.
struct GroupSpan
{
    int first;
    int last;
    int closed;
    int colour;
};

struct Outline
{
    std::vector<su_dPOINT> points;
    std::vector<GroupSpan> groups;

    std::string Kinds(size_t group) const;  // "1331" for an arc piece
};

Outline Snapshot(CList<GROUP_INFO>& groups, CList<su_dPOINT>& points);
// Groups name points of the list in order, each range right after the one before, without overlap.
bool GroupsTileThePoints(const Outline& outline);
Outline ReadRaw(const CString& path);
Outline Import(const CString& path);

// The pixels of a preview bitmap as COLORREFs, row by row from the top.
struct PreviewImage
{
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;

    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    int Count(COLORREF colour) const;
    // The box of the pixels of this colour: left, top, right, bottom (inclusive); empty when none.
    RECT BoxOf(COLORREF colour) const;
};

PreviewImage ReadImage(CBitmap& bitmap);

// A device context of the screen, as the file dialog passes its own.
class ScreenDC
{
public:
    ScreenDC();
    ~ScreenDC();
    CDC* Get() { return &m_dc; }

private:
    HDC m_hdc;
    CDC m_dc;
};
