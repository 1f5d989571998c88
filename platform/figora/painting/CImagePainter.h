#pragma once
// Paints the image objects into the painter's bitmap: each picture stretched over its rectangle (only the part
// inside the view is blended), and in backdrop editing a dotted frame round each shown picture.
#include "CDesignPainter.h"
#include "CImageObject.h"

class CImagePainter
{
public:
    CImagePainter(const ImageList& images, const CDesignPainter::View& view) : m_images(images), m_view(view) {}

    void Pictures(HDC hDC) const;
    void Frames(HDC hDC, HGDIOBJ hPen) const;

private:
    void Picture(HDC hDC, HDC hSource, const CImageObject& image) const;

    const ImageList& m_images;
    const CDesignPainter::View& m_view;
};
