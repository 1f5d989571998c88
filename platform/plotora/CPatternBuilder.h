#pragma once
// Turns the shapes of an ".edd" file into the objects of a ".tst" pattern file, in the form agreed with the
// engine (EDD_STRUCT.h): outline in logical units, one group, run stitches along it, copies of the default
// records with the stitch-type code set.
#include "CEddFile.h"
#include "EDD_STRUCT.h"

class CPatternBuilder
{
public:
    CPatternBuilder(const STITCH_FILL& fill, const STITCH_EFFECT& effect) : m_fill(fill), m_effect(effect) {}

    // No real drawing makes more stitches; the engine stitches the fills of a pattern file again on reading.
    enum : size_t { MAX_STITCHES = 2000000 };
    // Nor a larger pattern file than the largest ".edd" file read: a few bytes of a long run line would
    // otherwise write megabytes of run stitches.
    enum : size_t { MAX_PATTERN_BYTES = 16 * 1024 * 1024 };

    struct Cost
    {
        // The run stitches the converter makes, and for each fill as many tatami stitches as the rows across its
        // bounding box's diagonal at the fill's spacing and length can hold (0.1 mm at least, as the engine takes
        // them): a bound on the engine's fill of the shape.
        double dStitches = 0.0;
        // The bytes of the objects in the pattern file, exactly as they will be written.
        double dBytes = 0.0;
    };

    // Appends one object per shape; the list owns them. False, appending nothing, when the shapes cost more than
    // MAX_STITCHES stitches or MAX_PATTERN_BYTES bytes.
    bool Build(const std::vector<CEddFile::Shape>& shapes, CList<EDD_STRUCT*>& objects) const;
    Cost CostOf(const std::vector<CEddFile::Shape>& shapes) const;

private:
    EDD_STRUCT* NewObject(const CEddFile::Shape& shape) const;
    // Run stitches along the outline (closed for a fill), the first one a jump.
    void AddRunStitches(EDD_STRUCT& object, bool bClosed, int nColor) const;
    // How many run stitches a segment of this length in logical units gets.
    int RunSteps(double dx, double dy) const;
    double StitchLength() const;
    // The archived bytes of an object of these records with so many points and stitches.
    double ObjectBytes(size_t nPoints, size_t nStitches) const;

    const STITCH_FILL& m_fill;
    const STITCH_EFFECT& m_effect;
};
