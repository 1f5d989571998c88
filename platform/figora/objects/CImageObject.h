#pragma once
// A picture placed as the design's backdrop: a rectangle in logical units showing the picture stretched over
// it. Image objects are kept apart from the design's objects: never sewn, never in the stitch or object lists,
// machine files or the work sheet; they take part in undo and in the design file.
#include "CImagePicture.h"
#include "CPolyline.h"
#include "MYCDC.h"

#include <memory>
#include <vector>

class CImageObject
{
public:
    enum { BACKDROP_SWITCH = 7 };

    std::shared_ptr<const CImagePicture> picture;
    int nType = 0;  // the picture type code the view chose by the file's extension (CImageImport)
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    bool bSelected = false;

    // The backdrop display switch (index 7 of the nine, "底图") shows the pictures.
    static bool AreShown(MYCDC& context) { return context.DisplaySwitch(BACKDROP_SWITCH) != 0; }
    // The rectangle of the picture's size at its resolution, centred on the point.
    void Place(const DPoint& centre);
    // Within dTolerance of the rectangle or inside it.
    bool Touches(const DPoint& point, double dTolerance) const;
    void Widen(double& dMinX, double& dMinY, double& dMaxX, double& dMaxY, bool& bAny) const;
};

typedef std::vector<CImageObject> ImageList;
