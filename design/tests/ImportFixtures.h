#pragma once
// A scratch folder of files to import, made as a user's files would be: pictures through GDI+, DXF as text,
// metafiles recorded through GDI. GDI+ runs while it lives, for the engine's pictures as well, so it must
// outlive every design that holds one.
#include "TestSupport.h"

#include <string>
#include <vector>

class CImportFixtures
{
public:
    // The pictures' colour inside their blue frame.
    static const COLORREF PICTURE_RED;

    explicit CImportFixtures(LPCTSTR pszFolder);
    ~CImportFixtures();
    CImportFixtures(const CImportFixtures&) = delete;
    CImportFixtures& operator=(const CImportFixtures&) = delete;

    std::wstring PathOf(LPCTSTR pszName) const;

    // A red picture with a blue frame, at the resolution given, through the GDI+ encoder of the MIME type.
    void Picture(LPCTSTR pszName, const wchar_t* pszMime, int nWidth, int nHeight, float fDpi);
    // The same look as a GIF written byte by byte: Wine's GDI+ saves GIF files it cannot read back.
    void Gif(LPCTSTR pszName, int nWidth, int nHeight);
    // A DXF of the given entities.
    void Dxf(LPCTSTR pszName, const std::string& strEntities);
    // A closed polygon of 400 x 200 and an ellipse, recorded as an enhanced metafile.
    void Emf(LPCTSTR pszName);
    // A rectangle and an ellipse as a Windows metafile behind its 22-byte placeable header.
    void PlaceableWmf(LPCTSTR pszName);
    // Any other file, byte for byte.
    void Bytes(LPCTSTR pszName, const std::string& strBytes);

    // DXF entities: a circle, and the pair r.DXF holds (a closed LWPOLYLINE of 1000 x 500 and a circle of
    // radius 200 beside it).
    static std::string Circle(int x, int y, int nRadius);
    static std::string RectangleAndCircle();

    static bool IsPictureRed(COLORREF colour);

private:
    ULONG_PTR m_nGdiplus = 0;
    CScratchFolder m_folder;
};
