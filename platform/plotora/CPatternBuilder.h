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

    // Appends one object per shape; the list owns them.
    void Build(const std::vector<CEddFile::Shape>& shapes, CList<EDD_STRUCT*>& objects) const;

private:
    EDD_STRUCT* NewObject(const CEddFile::Shape& shape) const;
    // Run stitches along the outline (closed for a fill), the first one a jump.
    void AddRunStitches(EDD_STRUCT& object, bool bClosed, int nColor) const;
    double StitchLength() const;

    const STITCH_FILL& m_fill;
    const STITCH_EFFECT& m_effect;
};
