/*
 * Converts between a stitch list in logical units and a flat list of relative tape records.
 * FromStitches rounds each stitch, writes colour and trim markers around the move to it, and
 * closes the list with END. ToStitches replays the records from an origin and turns the markers
 * back into stitch flags. AppendMove does all splitting of long moves. SplitMoveLength runs
 * AppendMove again on candidate runs of records, so only runs that AppendMove itself would produce
 * are merged back into one move.
 */
#include "CTapeLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// These codes are read and written through the get_pos_ and set_pos_ helpers; both directions use
// the same values, so flags survive a round trip.
const int CODE_JUMP_RUN = 1;
const int CODE_TRIM_SMALL = 4;
const int CODE_COLOR_BIG = 3;

long long RoundUnit(double dValue)
{
    return std::llround(dValue);
}

bool IsJump(const STITCH_PT& stitch)
{
    return get_pos_run(stitch) == CODE_JUMP_RUN;
}
}  // namespace

// Parts are differences of rounded cumulative positions, so they add up exactly to dx and dy. With
// nParts 3 and dx 10 the positions are 3, 7 and 10, and the parts are 3, 4 and 3.
void CTapeLayout::AppendMove(std::vector<TapeRecord>& records, long long dx, long long dy, TapeRecord::Kind kind)
{
    const long long nLongest = std::max(std::llabs(dx), std::llabs(dy));
    // This is a ceiling division. A zero-length move still yields one record, so the move's kind
    // is always written.
    const long long nParts = std::max(1LL, (nLongest + CTapeCodec::MAX_MOVE - 1) / CTapeCodec::MAX_MOVE);
    long long nDoneX = 0, nDoneY = 0;
    for (long long i = 1; i <= nParts; ++i)
    {
        const long long nX = std::llround(static_cast<double>(dx) * i / nParts);
        const long long nY = std::llround(static_cast<double>(dy) * i / nParts);
        TapeRecord record;
        record.dx = static_cast<int>(nX - nDoneX);
        record.dy = static_cast<int>(nY - nDoneY);
        // Only the last part carries the requested kind; the earlier parts are jumps, which is the
        // shape SplitMoveLength looks for.
        record.kind = i < nParts ? TapeRecord::JUMP : kind;
        records.push_back(record);
        nDoneX = nX;
        nDoneY = nY;
    }
}

// The first stitch only sets the start position and produces no record, so every record is
// relative to it; ToStitches restores that position from ptOrigin.
std::vector<TapeRecord> CTapeLayout::FromStitches(const std::vector<STITCH_PT>& stitches, int nTrimJumps)
{
    std::vector<TapeRecord> records;
    records.reserve(stitches.size() + 1);
    // The count is clamped to 1..MAX_TRIM_JUMPS, so 0 gives one jump and 20 gives eight.
    const int nTrims = std::min(std::max(nTrimJumps, 1), static_cast<int>(MAX_TRIM_JUMPS));
    long long nX = 0, nY = 0;
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        const STITCH_PT& stitch = stitches[i];
        const long long nNewX = RoundUnit(stitch.x), nNewY = -RoundUnit(stitch.y);
        if (i > 0)
        {
            // The colour record comes before the move, so the reader gives the new colour to the
            // stitch this move reaches.
            if (get_pos_big(stitch) == CODE_COLOR_BIG)
                records.push_back(TapeRecord{0, 0, TapeRecord::COLOR});
            AppendMove(records, nNewX - nX, nNewY - nY, IsJump(stitch) ? TapeRecord::JUMP : TapeRecord::STITCH);
        }
        nX = nNewX;
        nY = nNewY;
        // Trim jumps follow the stitch that carries the trim code, the first stitch included, and
        // leave the position unchanged.
        if (get_pos_small(stitch) == CODE_TRIM_SMALL)
            records.insert(records.end(), nTrims, TapeRecord{0, 0, TapeRecord::JUMP});
    }
    records.push_back(TapeRecord{0, 0, TapeRecord::END});
    return records;
}

std::vector<STITCH_PT> CTapeLayout::ToStitches(const std::vector<TapeRecord>& records, const su_dPOINT& ptOrigin)
{
    std::vector<STITCH_PT> stitches;
    stitches.reserve(records.size() + 1);
    STITCH_PT first;
    OffSetData(first);
    first.x = ptOrigin.x;
    first.y = ptOrigin.y;
    stitches.push_back(first);
    // FromStitches writes no colour index, so indices here start at 1 and grow by one with each
    // colour change.
    int nColor = 0;
    // Several COLOR records in a row still make only one change, applied to the next stitch.
    bool bColorPending = false;
    for (size_t i = 0; i < records.size(); ++i)
    {
        TapeRecord record = records[i];
        // Records after END are ignored.
        if (record.kind == TapeRecord::END)
            break;
        if (record.kind == TapeRecord::COLOR)
        {
            bColorPending = true;
            continue;
        }
        const bool bJump = record.kind == TapeRecord::JUMP;
        if (bJump && record.dx == 0 && record.dy == 0)
        {
            // A previous stitch always exists because the origin stitch is pushed first. A
            // zero-length STITCH record is not a trim and becomes a stitch.
            set_pos_small(stitches.back(), CODE_TRIM_SMALL);
            continue;
        }
        // i is advanced past the merged parts so that they are not read again as stitches of their
        // own.
        const size_t nParts = SplitMoveLength(records, i);
        for (size_t k = 1; k < nParts; ++k)
        {
            record.dx += records[i + k].dx;
            record.dy += records[i + k].dy;
        }
        record.kind = records[i + nParts - 1].kind;
        i += nParts - 1;
        const bool bJumpMove = record.kind == TapeRecord::JUMP;
        STITCH_PT stitch;
        OffSetData(stitch);
        stitch.x = stitches.back().x + record.dx;
        // Machine y points up, so dy is subtracted here, mirroring the negation in FromStitches.
        stitch.y = stitches.back().y - record.dy;
        if (bJumpMove)
            set_pos_run(stitch, CODE_JUMP_RUN);
        if (bColorPending)
        {
            set_pos_big(stitch, CODE_COLOR_BIG);
            set_pos_color(stitch, ++nColor);
            bColorPending = false;
        }
        stitches.push_back(stitch);
    }
    return stitches;
}

// Candidates are tried from the longest down to two records. A count is accepted only when
// AppendMove, given the summed move, reproduces those records exactly. Example: a jump of MAX_MOVE
// followed by a stitch of MAX_MOVE along x sums to 2·MAX_MOVE; AppendMove splits that into the
// same two records, so 2 is returned.
size_t CTapeLayout::SplitMoveLength(const std::vector<TapeRecord>& records, size_t nFirst)
{
    // A split is jumps, all but the last of them moving, ending in the move's own kind (stitch or jump).
    size_t nRun = 0;
    // Zero-length jumps are trims, so they end the run.
    while (nFirst + nRun < records.size() && records[nFirst + nRun].kind == TapeRecord::JUMP &&
           (records[nFirst + nRun].dx != 0 || records[nFirst + nRun].dy != 0))
        ++nRun;
    // A split ends in at most one stitch record; a run of jumps with no stitch after it can still
    // be a split long jump.
    if (nFirst + nRun < records.size() && records[nFirst + nRun].kind == TapeRecord::STITCH)
        ++nRun;
    for (size_t nCount = nRun; nCount >= 2; --nCount)
    {
        long long dx = 0, dy = 0;
        for (size_t k = 0; k < nCount; ++k)
        {
            dx += records[nFirst + k].dx;
            dy += records[nFirst + k].dy;
        }
        std::vector<TapeRecord> expected;
        AppendMove(expected, dx, dy, records[nFirst + nCount - 1].kind);
        if (std::equal(expected.begin(), expected.end(), records.begin() + nFirst, records.begin() + nFirst + nCount) &&
            expected.size() == nCount)
            return nCount;
    }
    return 1;
}
