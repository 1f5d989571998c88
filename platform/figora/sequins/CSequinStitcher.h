#pragma once
// Sequins sewn along a path: drops at the repeat list's spacings (drop k takes entry k mod n), running stitches
// between them through the path's corners, and at each drop the stitch that drops it (small 11, the scheme's
// number as argument) followed by the wrap over the sequin. The part opens with big 16 and closes with big 17.
// Also the pieces rhinestones share: the drop positions with their fill modes and the form sizes of the devices.
// Lengths in logical units (0.1 mm).
#include "CPolyline.h"
#include "MYCDC.h"
#include "STITCH_EFFECT.h"
#include "STITCH_PT.h"

#include <vector>

// The devices' form widths (0 for a device without a form) and the catalogues' first schemes, which an empty repeat
// list uses.
struct SequinForms
{
    double dSequin[MYCDC::SEQUIN_DEVICES] = {};
    double dRhinestone[MYCDC::RHINESTONE_DEVICES] = {};
    SEQUIN_SCHEME sequinScheme;
    RHINESTONE_SCHEME rhinestoneScheme;

    SequinForms();
    SequinForms(const SequinForms&) = delete;
    SequinForms& operator=(const SequinForms&) = delete;
    void TakeFrom(const MYCDC& context);
};

class CSequinStitcher
{
public:
    // A scheme whose devices hold no form sews 3 mm forms.
    static constexpr double DEFAULT_FORM = 30.0;
    // At most one drop per logical unit of path.
    static constexpr double MIN_SPACING = 1.0;
    enum { FILL_STANDARD = 0, FILL_EXPAND = 1, FILL_SHRINK = 2 };
    enum { WRAP_NONE = 0, WRAP_FORWARD = 1, WRAP_REVERSE = 2 };

    // The widest form among the devices of the mask (bit i device i); DEFAULT_FORM when none holds one.
    static double FormSize(int nMask, const double* pSizes, int nDevices);
    static bool HasForm(const DEVICE_DRAW& device);
    // A device's form width in logical units (0 without a form), at most the machine page's largest size.
    static double FormWidth(const DEVICE_DRAW& device);
    // The form a drop or stone of the scheme shows: the width (logical units) and colour of its widest device
    // with a form; DEFAULT_FORM in the colour of its first device when none holds one.
    static void WidestForm(const DEVICE_DRAW* pDevices, int nDevices, int nMask, double& dWidth, COLORREF& crColor);
    // Arc positions of the drops on a path of the length: the first at 0, drop k + 1 spacings[k mod n] after drop
    // k. Standard leaves the remainder at the end; expand stretches all spacings by one factor so that the last
    // drop lands on the end, shrink squeezes them so that one more drop fits and lands on it.
    static std::vector<double> Drops(double dLength, const std::vector<double>& spacings, int nFillMode);
    // The sequin part along the path.
    static std::vector<STITCH_PT> AlongPath(const CPolyline& path, const FILL_PARA_SEQUIN& record,
                                            const SequinForms& forms);
    // The sequin part of a manual object with manual fill: a drop on each point.
    static std::vector<STITCH_PT> AtPoints(const std::vector<DPoint>& points, const FILL_PARA_SEQUIN& record,
                                           const SequinForms& forms);
    // The repeat list as values, the catalogue's first scheme for an empty one.
    static std::vector<const SEQUIN_SCHEME*> Schemes(const FILL_PARA_SEQUIN& record, const SequinForms& forms);

private:
    struct Steps
    {
        double dMin, dFlat, dMax;
        // The equal stitches of a stretch: at most the flat length each, fewer while they would be shorter than
        // the minimum and fewer stay within the maximum.
        int Pieces(double dStretch) const;
    };
    static Steps StepsOf(const FILL_PARA_SEQUIN& record);
    // Running stitches from arc position dFrom to dTo, both ends excluded, corner to corner.
    static void Run(const CPolyline& path, double dFrom, double dTo, const Steps& steps, std::vector<STITCH_PT>& out);
    // The drop stitch at the point and the wrap after it, the path going in direction (dx, dy).
    static void Drop(const DPoint& at, double dx, double dy, const SEQUIN_SCHEME& scheme, const SequinForms& forms,
                     std::vector<STITCH_PT>& out);
    static void MarkPart(std::vector<STITCH_PT>& part, int nBigOn, int nBigOff);

    friend class CRhinestoneStitcher;
};
