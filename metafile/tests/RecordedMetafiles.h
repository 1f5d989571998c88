#pragma once
// Metafiles recorded through the platform's GDI, as the drawing programs that users import from
// write them.
#include <windows.h>

#include <vector>

namespace RecordedSample
{
// Pen and brush of the shapes, then those of the path.
const COLORREF kPen = RGB(200, 0, 0);
const COLORREF kBrush = RGB(0, 0, 200);
const COLORREF kPathPen = RGB(0, 150, 0);
const COLORREF kPathBrush = RGB(150, 150, 0);
// The two triangles of the poly-polygon.
const POINT kPolyPolygon[6] = {{300, 200}, {340, 200}, {320, 240}, {360, 200}, {400, 200}, {380, 240}};
} // namespace RecordedSample

// Created pens and brushes; rectangle, ellipse, round rectangle, polyline, polygon and
// poly-polygon; arc, chord and pie with radial points away from the axes; a path of a move, a
// line and a Bezier curve, filled; a text and one device-independent bitmap. The bytes of the file.
std::vector<BYTE> RecordSampleEmf();

// An Arc, Chord or Pie call (by the record type it leaves).
struct DrawnArc
{
    DWORD type;
    RECT box;
    POINT start;
    POINT end;
};

// The calls recorded at one logical unit per device unit of PlayIntoPath.
std::vector<BYTE> RecordArcsEmf(const std::vector<DrawnArc>& arcs);

// The figures of a path, each from its move on.
struct PathFigure
{
    std::vector<POINT> points;
    std::vector<BYTE> types;
};

// Where GDI itself draws the metafile: played into a path at one device unit per logical unit of
// a metafile recorded against the screen with the screen's size as its frame.
std::vector<PathFigure> PlayIntoPath(const std::vector<BYTE>& emf);

// Rectangle, ellipse, polyline and polygon, each with the pen and brush created before it: the
// bits of a standard Windows metafile, without a placeable header.
std::vector<BYTE> RecordSampleWmfBits();

// The 22-byte placeable header: key, bounding box, 1440 units per inch and the checksum (the XOR
// of the first ten 16-bit words), followed by the bits.
std::vector<BYTE> WithPlaceableHeader(const std::vector<BYTE>& wmfBits, SHORT left, SHORT top, SHORT right,
                                      SHORT bottom);

// The records of an enhanced metafile's bytes, in order, as (offset of the record) for a type.
std::vector<size_t> RecordsOfType(const std::vector<BYTE>& emf, DWORD type);
LONG LongAt(const std::vector<BYTE>& bytes, size_t offset);
SHORT ShortAt(const std::vector<BYTE>& bytes, size_t offset);
