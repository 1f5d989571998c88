#include "CTapeLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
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

void CTapeLayout::AppendMove(std::vector<TapeRecord>& records, long long dx, long long dy, TapeRecord::Kind kind)
{
    const long long nLongest = std::max(std::llabs(dx), std::llabs(dy));
    const long long nParts = std::max(1LL, (nLongest + CTapeCodec::MAX_MOVE - 1) / CTapeCodec::MAX_MOVE);
    long long nDoneX = 0, nDoneY = 0;
    for (long long i = 1; i <= nParts; ++i)
    {
        const long long nX = std::llround(static_cast<double>(dx) * i / nParts);
        const long long nY = std::llround(static_cast<double>(dy) * i / nParts);
        TapeRecord record;
        record.dx = static_cast<int>(nX - nDoneX);
        record.dy = static_cast<int>(nY - nDoneY);
        record.kind = i < nParts ? TapeRecord::JUMP : kind;
        records.push_back(record);
        nDoneX = nX;
        nDoneY = nY;
    }
}

std::vector<TapeRecord> CTapeLayout::FromStitches(const std::vector<STITCH_PT>& stitches, int nTrimJumps)
{
    std::vector<TapeRecord> records;
    records.reserve(stitches.size() + 1);
    const int nTrims = std::min(std::max(nTrimJumps, 1), static_cast<int>(MAX_TRIM_JUMPS));
    long long nX = 0, nY = 0;
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        const STITCH_PT& stitch = stitches[i];
        const long long nNewX = RoundUnit(stitch.x), nNewY = -RoundUnit(stitch.y);
        if (i > 0)
        {
            if (get_pos_big(stitch) == CODE_COLOR_BIG)
                records.push_back(TapeRecord{0, 0, TapeRecord::COLOR});
            AppendMove(records, nNewX - nX, nNewY - nY, IsJump(stitch) ? TapeRecord::JUMP : TapeRecord::STITCH);
        }
        nX = nNewX;
        nY = nNewY;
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
    int nColor = 0;
    bool bColorPending = false;
    for (const TapeRecord& record : records)
    {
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
            set_pos_small(stitches.back(), CODE_TRIM_SMALL);
            continue;
        }
        if (bJump && !bColorPending && stitches.size() > 1 && IsJump(stitches.back()) &&
            get_pos_small(stitches.back()) != CODE_TRIM_SMALL)
        {
            stitches.back().x += record.dx;  // the needle stays up: the jumps make one move
            stitches.back().y -= record.dy;
            continue;
        }
        STITCH_PT stitch;
        OffSetData(stitch);
        stitch.x = stitches.back().x + record.dx;
        stitch.y = stitches.back().y - record.dy;
        if (bJump)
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
