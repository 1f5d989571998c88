#pragma once
// Turns a design's stitch list into machine records and back. Machine units equal logical units (0.1 mm);
// the machine's y axis points up. Positions are rounded first and each record is the difference of rounded
// positions, so long designs do not drift; moves over MAX_MOVE units are split into equal jumps.
#include "Needlora.h"
#include "CTapeCodec.h"

#include <vector>

class CTapeLayout
{
public:
    enum { DEFAULT_TRIM_JUMPS = 3, MAX_TRIM_JUMPS = 8 };

    // A trim becomes nTrimJumps zero-length jumps.
    static std::vector<TapeRecord> FromStitches(const std::vector<STITCH_PT>& stitches, int nTrimJumps);
    // The first stitch lands on ptOrigin. Records that are exactly how FromStitches splits one long move
    // become that one stitch again; every other record is a stitch of its own, so designs come back with
    // their stitch counts. Zero-length jumps mark a trim on the stitch before them, and every colour change
    // starts the next colour index on the stitch after it.
    static std::vector<STITCH_PT> ToStitches(const std::vector<TapeRecord>& records, const su_dPOINT& ptOrigin);

private:
    static void AppendMove(std::vector<TapeRecord>& records, long long dx, long long dy, TapeRecord::Kind kind);
    // How many records from nFirst on are one split move (1 when they are not).
    static size_t SplitMoveLength(const std::vector<TapeRecord>& records, size_t nFirst);
};
