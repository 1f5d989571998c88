#pragma once
// Turns a design's stitch list into machine records and back. Machine units equal logical units (0.1 mm);
// the machine's y axis points up. Positions are rounded first and each record is the difference of rounded
// positions, so long designs do not drift; a move over MAX_MOVE units on an axis, and a jump of MAX_MOVE, is split
// along its line into jumps of a full part on its longer axis (MAX_MOVE units, or one or two less where that divides
// the move) and a last, shorter part of the rest.
#include "Needlora.h"
#include "CTapeCodec.h"

#include <vector>

class CTapeLayout
{
public:
    enum
    {
        // A trim written as jumps by other programs: two or three jumps of at most this many units an axis
        // that start a run of jumps and return to where they started.
        TRIM_RUN_STEP = 5,
        // Most parts of one split move that reading joins again: more than any move across the largest header
        // extents (99,999 units each way) takes.
        MAX_SPLIT_PARTS = 2048,
        // A split's full part is the reach less at most this many units.
        MAX_PART_SHORTFALL = 2
    };

    // What a format cannot hold of a design: sequin drops written as plain stitches (all but those in DST's
    // sequin parts) and stones written as the jumps they are (in every format).
    struct Losses
    {
        int nDrops = 0;
        int nStones = 0;
    };

    struct Reading
    {
        std::vector<STITCH_PT> stitches;
        int nUnknown = 0;      // records whose control byte no rule knows (their moves applied)
        int nHighestColor = 0;
        bool bColoursReused = false;  // more colour changes than a design has colours: colours taken again
    };

    // A trim becomes the format's trim record (DSB), else nTrimJumps zero-length jumps; a stop (big 15) the
    // format's stop record after the stitch and its trim (DST has none: a colour change, at which machines stop),
    // the second of two stops at one place (the two-stops code) no move record of its own. In DST the colour change
    // that follows the last stop of a run over jumps alone is written right after it, so the stops read back as
    // stops. A colour change to the colour of the change before it keeps the needle in use
    // (TapeRecord::NEEDLE_IN_USE).
    // A jump of no length is a jump record in DSB and a zero-length stitch elsewhere, where a zero-length jump is
    // a trim.
    // In DST the sequin part, from the stitch with big 16 to the one with big 17, is written in the sequin mode: a
    // toggle record before it and after it, each drop (small 11) as a jump; whatever else would be a jump inside
    // the mode (long-move parts, trims, jumps) leaves the mode and enters it again after. Elsewhere drops are
    // plain stitches.
    static std::vector<TapeRecord> FromStitches(const std::vector<STITCH_PT>& stitches, int nTrimJumps,
                                                CTapeCodec::Tape tape = CTapeCodec::TAPE_DST);
    static Losses Lost(const std::vector<STITCH_PT>& stitches, CTapeCodec::Tape tape);
    // The first stitch lands on ptOrigin. Records that are exactly how FromStitches splits one long move (jumps
    // of the full part it takes for the move's length on the longer axis, all on the move's line, then its shorter
    // last part) become that one stitch again; every other stitch or jump record is a stitch of its own, and so is
    // the move of a colour change, stop, trim or unknown record (a jump after it), so designs come back stitch for
    // stitch. Trims (records, zero-length jumps, or a short jump run back to its start that no stop or colour change
    // comes right before) and stops mark the stitch before them; entering the sequin mode marks the next stitch
    // with big 16, leaving it (or the file's end in it) the stitch before with big 17, and a jump in the mode is a
    // drop (small 11, scheme 1: the file holds none), a leave and return around nothing but jumps adding no codes;
    // colour change records become colour changes and stops as CTapeColours says. A zero-length jump is a trim, but
    // in DSB, whose trims are records of their own, a jump. Time and memory are linear in the number of records.
    static Reading ToStitches(const std::vector<TapeRecord>& records, const su_dPOINT& ptOrigin,
                              CTapeCodec::Tape tape = CTapeCodec::TAPE_DST);

private:
    // The stitch whose colour change follows the stop at nStop over jumps without codes, 0 for none.
    static size_t ColourAfterStop(const std::vector<STITCH_PT>& stitches, size_t nStop);
    // A stop, or the end of a sequin part, read: the big code on the last stitch, or on a zero-length stitch after it
    // when that one carries a big code already.
    static void AddBig(std::vector<STITCH_PT>& stitches, int nBig);
    // The records with the toggles that only take jumps out of the sequin mode removed, and for each whether it
    // lies in the mode.
    static void SequinModes(const std::vector<TapeRecord>& records, std::vector<TapeRecord>& kept,
                            std::vector<char>& inMode);
    static void AppendMove(std::vector<TapeRecord>& records, long long dx, long long dy, TapeRecord::Kind kind);
    // The full part of a split of a move nLength units long on its longer axis.
    static long long PartSize(long long nLength);
    // nTotal x nAt / nLength rounded half away from zero: where a split puts the other axis after nAt units.
    static long long RoundedShare(long long nTotal, long long nAt, long long nLength);
    // How many records from nFirst on are one split move (1 when they are not).
    static size_t SplitMoveLength(const std::vector<TapeRecord>& records, size_t nFirst);
    // The same for a split whose longer axis is x (bAlongX) or y.
    static size_t SplitAlong(const std::vector<TapeRecord>& records, size_t nFirst, bool bAlongX);
    // How many jumps from nFirst on are a trim written as jumps (0 when they are not).
    static size_t TrimRunLength(const std::vector<TapeRecord>& records, size_t nFirst);
};
