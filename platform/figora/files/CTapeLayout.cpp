#include "CTapeLayout.h"

#include "CTapeColours.h"
#include "MYCDC.h"
#include "RoundHalfAway.h"
#include "StitchFlags.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
const int SCHEME_UNKNOWN = 1;

long long RoundUnit(double dValue)
{
    return RoundHalfAway(dValue);
}

bool IsJump(const STITCH_PT& stitch)
{
    return get_pos_run(stitch) == StitchFlags::RUN_JUMP;
}

bool IsMove(const TapeRecord& record)
{
    return (record.kind == TapeRecord::STITCH || record.kind == TapeRecord::JUMP) && (record.dx != 0 || record.dy != 0);
}

// A stop on a zero-length stitch after a stitch with a stop or a colour change (the second stop of the two-stops
// code): its stop record stands for it, as the reader makes it again from a stop that comes when the stitch before
// has a code of that kind, which every format keeps.
bool IsSecondStop(const std::vector<STITCH_PT>& stitches, size_t i, long long dx, long long dy)
{
    const int nBefore = i > 0 ? get_pos_big(stitches[i - 1]) : StitchFlags::BIG_NONE;
    return dx == 0 && dy == 0 && get_pos_big(stitches[i]) == StitchFlags::BIG_STOP &&
           (nBefore == StitchFlags::BIG_STOP || nBefore == StitchFlags::BIG_COLOR_CHANGE) &&
           get_pos_small(stitches[i]) == StitchFlags::SMALL_NONE && !IsJump(stitches[i]);
}

// The shares q of a full part on the other axis of a split that agree with how the writer rounds: after k full
// parts the other axis lies at llround(q x k) (halves away from zero), so records whose cumulative positions
// there are C_1, C_2, ... fit only when llround(q x k) == C_k for every k. Each condition is an interval of q;
// their intersection shrinks with every record, in constant time, which keeps the search for splits linear.
class PartRange
{
public:
    // Takes the condition llround(q * k) == nPosition.
    void Add(long long nPosition, long long k)
    {
        // llround rounds halves away from zero: the closed end is the one nearer zero.
        const Bound low = {2 * nPosition - 1, 2 * k, nPosition > 0};
        const Bound high = {2 * nPosition + 1, 2 * k, nPosition < 0};
        if (!m_bAny || TighterLow(low, m_low))
            m_low = low;
        if (!m_bAny || TighterHigh(high, m_high))
            m_high = high;
        m_bAny = true;
    }
    bool Empty() const { return m_bAny && !Inside(m_low, m_high.nNum, m_high.nDen, m_high.bClosed); }
    // Whether q = nSum / n meets every condition taken so far.
    bool Admits(long long nSum, long long n) const
    {
        return !m_bAny || (Inside(m_low, nSum, n, true) && Below(m_high, nSum, n));
    }

private:
    struct Bound
    {
        long long nNum, nDen;  // nNum / nDen, nDen > 0
        bool bClosed;
    };

    static int Compare(long long nNumA, long long nDenA, long long nNumB, long long nDenB)
    {
        const long long a = nNumA * nDenB, b = nNumB * nDenA;
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    static bool TighterLow(const Bound& a, const Bound& b)
    {
        const int nOrder = Compare(a.nNum, a.nDen, b.nNum, b.nDen);
        return nOrder > 0 || (nOrder == 0 && !a.bClosed && b.bClosed);
    }
    static bool TighterHigh(const Bound& a, const Bound& b)
    {
        const int nOrder = Compare(a.nNum, a.nDen, b.nNum, b.nDen);
        return nOrder < 0 || (nOrder == 0 && !a.bClosed && b.bClosed);
    }
    // nNum / nDen lies on the allowed side of the lower bound (bValueClosed false: the value is itself an
    // open end and must lie strictly above).
    static bool Inside(const Bound& low, long long nNum, long long nDen, bool bValueClosed)
    {
        const int nOrder = Compare(nNum, nDen, low.nNum, low.nDen);
        return nOrder > 0 || (nOrder == 0 && low.bClosed && bValueClosed);
    }
    static bool Below(const Bound& high, long long nNum, long long nDen)
    {
        const int nOrder = Compare(nNum, nDen, high.nNum, high.nDen);
        return nOrder < 0 || (nOrder == 0 && high.bClosed);
    }

    bool m_bAny = false;
    Bound m_low = {}, m_high = {};
};

// Writes records, toggling the sequin mode where a record needs it and the mode written differs.
class CSequinWriter
{
public:
    explicit CSequinWriter(std::vector<TapeRecord>& records) : m_records(records) {}
    // bInside: the record belongs in the sequin mode; jumps that drop nothing never do.
    void Put(const TapeRecord& record, bool bInside)
    {
        if (bInside != m_bWritten)
        {
            m_records.push_back(TapeRecord{0, 0, TapeRecord::SEQUIN});
            m_bWritten = bInside;
        }
        m_records.push_back(record);
    }
    void Leave()
    {
        if (m_bWritten)
            m_records.push_back(TapeRecord{0, 0, TapeRecord::SEQUIN});
        m_bWritten = false;
    }

private:
    std::vector<TapeRecord>& m_records;
    bool m_bWritten = false;
};
}  // namespace

long long CTapeLayout::RoundedShare(long long nTotal, long long nAt, long long nLength)
{
    // nTotal x nAt / nLength rounded half away from zero, in whole numbers: the reader checks it exactly.
    const long long nNum = nTotal * nAt;
    const long long nRounded = (2 * std::llabs(nNum) + nLength) / (2 * nLength);
    return nNum < 0 ? -nRounded : nRounded;
}

long long CTapeLayout::PartSize(long long nLength)
{
    // The reach, or one or two units less where the reach divides the move: the last part is always shorter
    // than the others, so a split never runs on into the move after it.
    long long nPart = CTapeCodec::MAX_MOVE;
    while (nLength % nPart == 0 && nPart > CTapeCodec::MAX_MOVE - MAX_PART_SHORTFALL)
        --nPart;
    return nPart;
}

void CTapeLayout::AppendMove(std::vector<TapeRecord>& records, long long dx, long long dy, TapeRecord::Kind kind)
{
    // A jump of the whole reach would read as the first part of a split move with a shorter move after it on its line:
    // it is split too, into a part a unit short and the rest.
    const long long nReach = std::max(std::llabs(dx), std::llabs(dy));
    if (nReach < CTapeCodec::MAX_MOVE || (nReach == CTapeCodec::MAX_MOVE && kind != TapeRecord::JUMP))
    {
        records.push_back(TapeRecord{static_cast<int>(dx), static_cast<int>(dy), kind});
        return;
    }
    // Along the longer axis every part but the last is a full part; the other axis follows the line.
    const bool bAlongX = std::llabs(dx) >= std::llabs(dy);
    const long long nLong = bAlongX ? dx : dy, nOther = bAlongX ? dy : dx;
    const long long nLength = std::llabs(nLong), nSign = nLong < 0 ? -1 : 1;
    const long long nPart = PartSize(nLength);
    const long long nParts = (nLength + nPart - 1) / nPart;
    long long nDoneLong = 0, nDoneOther = 0;
    for (long long i = 1; i <= nParts; ++i)
    {
        const long long nAt = i < nParts ? nPart * i : nLength;
        const long long nLongAt = nSign * nAt, nOtherAt = RoundedShare(nOther, nAt, nLength);
        const int nStepLong = static_cast<int>(nLongAt - nDoneLong),
                  nStepOther = static_cast<int>(nOtherAt - nDoneOther);
        records.push_back(TapeRecord{bAlongX ? nStepLong : nStepOther, bAlongX ? nStepOther : nStepLong,
                                     i < nParts ? TapeRecord::JUMP : kind});
        nDoneLong = nLongAt;
        nDoneOther = nOtherAt;
    }
}

size_t CTapeLayout::ColourAfterStop(const std::vector<STITCH_PT>& stitches, size_t nStop)
{
    for (size_t i = nStop + 1; i < stitches.size(); ++i)
    {
        const int nBig = get_pos_big(stitches[i]);
        if (nBig == StitchFlags::BIG_COLOR_CHANGE)
            return i;
        if (nBig != StitchFlags::BIG_NONE || !IsJump(stitches[i]))
            return 0;
    }
    return 0;
}

std::vector<TapeRecord> CTapeLayout::FromStitches(const std::vector<STITCH_PT>& stitches, int nTrimJumps,
                                                  CTapeCodec::Tape tape)
{
    const bool bDst = tape == CTapeCodec::TAPE_DST;
    const TapeRecord::Kind stopKind = bDst ? TapeRecord::COLOR : TapeRecord::STOP;
    // Only DSB reads a zero-length jump as a jump; elsewhere it is a trim, and a zero-length stitch keeps the place.
    const TapeRecord::Kind zeroJumpKind = tape == CTapeCodec::TAPE_DSB ? TapeRecord::JUMP : TapeRecord::STITCH;
    std::vector<TapeRecord> records;
    records.reserve(2 * stitches.size() + 1);  // room for long moves' jumps; pages never written cost nothing
    const int nTrims = std::min(std::max(nTrimJumps, 1), static_cast<int>(MYCDC::MAX_TRIM_JUMPS));
    CSequinWriter writer(records);
    std::vector<TapeRecord> parts;
    bool bInSequins = false;
    size_t nColourWritten = 0;  // a colour change already written with the stops before it
    int nColourInUse = -1;      // the colour of the last change written
    const auto change = [&](const STITCH_PT& stitch) {
        const int nColour = get_pos_color(stitch);
        const int nNeedle = nColour == nColourInUse ? TapeRecord::NEEDLE_IN_USE : 0;
        nColourInUse = nColour;
        return TapeRecord{0, 0, TapeRecord::COLOR, nNeedle};
    };
    long long nX = 0, nY = 0;
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        const STITCH_PT& stitch = stitches[i];
        const long long nNewX = RoundUnit(stitch.x), nNewY = -RoundUnit(stitch.y);
        const long long dx = nNewX - nX, dy = nNewY - nY;
        bInSequins = bInSequins || (bDst && get_pos_big(stitch) == StitchFlags::BIG_SEQUIN_ON);
        if (i > 0)
        {
            if (get_pos_big(stitch) == StitchFlags::BIG_COLOR_CHANGE && i != nColourWritten)
                writer.Put(change(stitch), bInSequins);
            const bool bDrop = bInSequins && get_pos_small(stitch) == StitchFlags::SMALL_SEQUIN;
            const bool bZeroJump = dx == 0 && dy == 0 && IsJump(stitch) && !bDrop;
            parts.clear();
            if (!IsSecondStop(stitches, i, dx, dy))
                AppendMove(parts, dx, dy,
                           bZeroJump ? zeroJumpKind
                                     : (bDrop || IsJump(stitch) ? TapeRecord::JUMP : TapeRecord::STITCH));
            for (size_t k = 0; k < parts.size(); ++k)
            {
                // Only the drop's own record jumps inside the mode.
                const bool bLast = k + 1 == parts.size();
                writer.Put(parts[k], bInSequins && ((bLast && bDrop) || parts[k].kind != TapeRecord::JUMP));
            }
        }
        nX = nNewX;
        nY = nNewY;
        if (get_pos_small(stitch) == StitchFlags::SMALL_TRIM && tape == CTapeCodec::TAPE_DSB)
            writer.Put(TapeRecord{0, 0, TapeRecord::TRIM}, false);
        else if (get_pos_small(stitch) == StitchFlags::SMALL_TRIM)
            for (int k = 0; k < nTrims; ++k)
                writer.Put(TapeRecord{0, 0, TapeRecord::JUMP}, false);
        if (get_pos_big(stitch) == StitchFlags::BIG_STOP)
        {
            writer.Put(TapeRecord{0, 0, stopKind}, bInSequins);
            // A DST stop is a colour change that another one follows at once: the change after the last stop of a
            // run moves up to it over the jumps between them, which sew nothing in either colour.
            const bool bLastStop =
                i + 1 == stitches.size() ||
                !IsSecondStop(stitches, i + 1, RoundUnit(stitches[i + 1].x) - nX, -RoundUnit(stitches[i + 1].y) - nY);
            if (bDst && bLastStop)
            {
                nColourWritten = ColourAfterStop(stitches, i);
                if (nColourWritten > 0)
                    writer.Put(change(stitches[nColourWritten]), bInSequins);
            }
        }
        if (bInSequins && get_pos_big(stitch) == StitchFlags::BIG_SEQUIN_OFF)
        {
            writer.Leave();
            bInSequins = false;
        }
    }
    writer.Leave();
    records.push_back(TapeRecord{0, 0, TapeRecord::END});
    return records;
}

CTapeLayout::Losses CTapeLayout::Lost(const std::vector<STITCH_PT>& stitches, CTapeCodec::Tape tape)
{
    Losses losses;
    bool bInSequins = false;
    for (const STITCH_PT& stitch : stitches)
    {
        bInSequins = bInSequins || (tape == CTapeCodec::TAPE_DST && get_pos_big(stitch) == StitchFlags::BIG_SEQUIN_ON);
        losses.nDrops += get_pos_small(stitch) == StitchFlags::SMALL_SEQUIN && !bInSequins ? 1 : 0;
        losses.nStones += get_pos_small(stitch) == StitchFlags::SMALL_RHINESTONE ? 1 : 0;
        bInSequins = bInSequins && get_pos_big(stitch) != StitchFlags::BIG_SEQUIN_OFF;
    }
    return losses;
}

void CTapeLayout::SequinModes(const std::vector<TapeRecord>& records, std::vector<TapeRecord>& kept,
                              std::vector<char>& inMode)
{
    kept.reserve(records.size());
    inMode.reserve(records.size());
    bool bMode = false;
    for (size_t i = 0; i < records.size(); ++i)
    {
        const TapeRecord& record = records[i];
        if (record.kind == TapeRecord::SEQUIN && bMode && record.dx == 0 && record.dy == 0)
        {
            size_t j = i + 1;
            while (j < records.size() && records[j].kind == TapeRecord::JUMP)
                ++j;
            if (j < records.size() && records[j].kind == TapeRecord::SEQUIN && records[j].dx == 0 && records[j].dy == 0)
            {
                kept.insert(kept.end(), records.begin() + i + 1, records.begin() + j);
                inMode.insert(inMode.end(), j - i - 1, 0);
                i = j;
                continue;
            }
        }
        bMode = record.kind == TapeRecord::SEQUIN ? !bMode : bMode;
        kept.push_back(record);
        inMode.push_back(bMode ? 1 : 0);
    }
}

CTapeLayout::Reading CTapeLayout::ToStitches(const std::vector<TapeRecord>& fileRecords, const su_dPOINT& ptOrigin,
                                             CTapeCodec::Tape tape)
{
    const bool bZeroJumpIsJump = tape == CTapeCodec::TAPE_DSB;
    std::vector<TapeRecord> records;
    std::vector<char> inMode;
    SequinModes(fileRecords, records, inMode);
    Reading reading;
    std::vector<STITCH_PT>& stitches = reading.stitches;
    stitches.reserve(records.size() + 1);
    STITCH_PT first;
    OffSetData(first);
    first.x = ptOrigin.x;
    first.y = ptOrigin.y;
    stitches.push_back(first);
    CTapeColours colours;
    bool bSequinPending = false;
    bool bInMode = false;
    long long nPendingX = 0, nPendingY = 0;  // moves of records that make no stitch
    for (size_t i = 0; i < records.size(); ++i)
    {
        const TapeRecord& record = records[i];
        if (record.kind == TapeRecord::END)
            break;
        bInMode = inMode[i] != 0;
        const bool bDrop = record.kind == TapeRecord::JUMP && inMode[i] != 0;
        const CTapeControl::Kind kind = static_cast<CTapeControl::Kind>(record.kind);
        const bool bMoves = record.dx != 0 || record.dy != 0;
        if (!bDrop && kind != CTapeControl::STITCH && kind != CTapeControl::JUMP)
        {
            if (record.kind == TapeRecord::SEQUIN && inMode[i] != 0)
                bSequinPending = true;
            else if (record.kind == TapeRecord::SEQUIN)
                AddBig(stitches, StitchFlags::BIG_SEQUIN_OFF);
            else if (record.kind == TapeRecord::COLOR)
                for (int nStops = colours.Change(record.nNeedle); nStops > 0; --nStops)
                    AddBig(stitches, StitchFlags::BIG_STOP);
            else if (record.kind == TapeRecord::TRIM)
                set_pos_small(stitches.back(), StitchFlags::SMALL_TRIM);
            else if (record.kind == TapeRecord::STOP)
                AddBig(stitches, StitchFlags::BIG_STOP);
            reading.nUnknown += record.kind == TapeRecord::UNKNOWN ? 1 : 0;
        }
        if (!bDrop && !CTapeControl::MakesStitch(kind, bMoves, bZeroJumpIsJump))
        {
            if (record.kind == TapeRecord::JUMP)  // a zero-length jump where the format has no trim record
                set_pos_small(stitches.back(), StitchFlags::SMALL_TRIM);
            nPendingX += record.dx;
            nPendingY += record.dy;
            continue;
        }
        if (const size_t nTrim = bDrop ? 0 : TrimRunLength(records, i))
        {
            set_pos_small(stitches.back(), StitchFlags::SMALL_TRIM);
            i += nTrim - 1;
            continue;
        }
        const size_t nParts = SplitMoveLength(records, i);
        long long dx = nPendingX, dy = nPendingY;
        for (size_t k = 0; k < nParts; ++k)
        {
            dx += records[i + k].dx;
            dy += records[i + k].dy;
        }
        const TapeRecord::Kind lastKind = records[i + nParts - 1].kind;
        // A jump, or the move of a colour change, stop, trim or unknown code.
        const bool bJump = lastKind != TapeRecord::STITCH;
        const bool bDropped = lastKind == TapeRecord::JUMP && inMode[i + nParts - 1] != 0;
        i += nParts - 1;
        nPendingX = nPendingY = 0;
        STITCH_PT stitch;
        OffSetData(stitch);
        stitch.x = stitches.back().x + static_cast<double>(dx);
        stitch.y = stitches.back().y - static_cast<double>(dy);
        if (bDropped)
        {
            set_pos_small(stitch, StitchFlags::SMALL_SEQUIN);
            set_pos_color(stitch, SCHEME_UNKNOWN);
        }
        else if (bJump)
            set_pos_run(stitch, StitchFlags::RUN_JUMP);
        if (bSequinPending)
        {
            set_pos_big(stitch, StitchFlags::BIG_SEQUIN_ON);
            bSequinPending = false;
        }
        int nColor = 0;
        if (colours.Stitch(nColor))
        {
            set_pos_big(stitch, StitchFlags::BIG_COLOR_CHANGE);
            set_pos_color(stitch, nColor);
            reading.nHighestColor = std::max(reading.nHighestColor, nColor);
        }
        stitches.push_back(stitch);
    }
    if (colours.Left() && stitches.size() > 1)
        AddBig(stitches, StitchFlags::BIG_STOP);
    if (bInMode && !bSequinPending && stitches.size() > 1)  // a sequin part the file leaves open ends with it
        AddBig(stitches, StitchFlags::BIG_SEQUIN_OFF);
    reading.bColoursReused = colours.Reused();
    return reading;
}

void CTapeLayout::AddBig(std::vector<STITCH_PT>& stitches, int nBig)
{
    if (get_pos_big(stitches.back()) != StitchFlags::BIG_NONE)
    {
        STITCH_PT stop;
        OffSetData(stop);
        stop.x = stitches.back().x;
        stop.y = stitches.back().y;
        stitches.push_back(stop);
    }
    set_pos_big(stitches.back(), nBig);
}

size_t CTapeLayout::TrimRunLength(const std::vector<TapeRecord>& records, size_t nFirst)
{
    // Writers put the trim first, before the jumps that move on, and before a stop or colour change: jumps out and
    // back after one are a move (an applique's frame-out).
    const TapeRecord::Kind before = nFirst > 0 ? records[nFirst - 1].kind : TapeRecord::STITCH;
    if (!IsMove(records[nFirst]) || before == TapeRecord::JUMP || before == TapeRecord::COLOR ||
        before == TapeRecord::STOP)
        return 0;
    int nX = 0, nY = 0;
    for (size_t n = 1; n <= 3 && nFirst + n <= records.size(); ++n)
    {
        const TapeRecord& record = records[nFirst + n - 1];
        if (record.kind != TapeRecord::JUMP || std::abs(record.dx) > TRIM_RUN_STEP ||
            std::abs(record.dy) > TRIM_RUN_STEP)
            return 0;
        nX += record.dx;
        nY += record.dy;
        if (n >= 2 && nX == 0 && nY == 0)
            return n;
    }
    return 0;
}

size_t CTapeLayout::SplitAlong(const std::vector<TapeRecord>& records, size_t nFirst, bool bAlongX)
{
    auto along = [bAlongX](const TapeRecord& record) { return bAlongX ? record.dx : record.dy; };
    auto across = [bAlongX](const TapeRecord& record) { return bAlongX ? record.dy : record.dx; };
    const int nSign = along(records[nFirst]) < 0 ? -1 : 1;
    const int nPart = nSign * along(records[nFirst]);
    if (nPart > CTapeCodec::MAX_MOVE || nPart < CTapeCodec::MAX_MOVE - MAX_PART_SHORTFALL)
        return 1;
    PartRange range;  // the other axis: llround(q x k) after k full parts, q its share of a full part
    long long nAcross = 0;
    size_t k = 0;
    for (; k + 1 < MAX_SPLIT_PARTS && nFirst + k < records.size(); ++k)
    {
        const TapeRecord& full = records[nFirst + k];
        if (full.kind != TapeRecord::JUMP || along(full) != nSign * nPart || std::abs(across(full)) > nPart)
            break;
        nAcross += across(full);
        range.Add(nAcross, static_cast<long long>(k + 1));
        if (range.Empty())
            return 1;
    }
    // The first record after the full parts is the last part: the rest of the move, shorter, on its line.
    if (k == 0 || nFirst + k >= records.size())
        return 1;
    const TapeRecord& last = records[nFirst + k];
    const long long nLength = static_cast<long long>(nPart) * static_cast<long long>(k) + nSign * along(last);
    const long long nOther = nAcross + across(last);
    const bool bLonger = bAlongX ? std::llabs(nOther) <= nLength : std::llabs(nOther) < nLength;
    const bool bFits = IsMove(last) && nSign * along(last) > 0 && nSign * along(last) < nPart &&
                       nPart == PartSize(nLength) && std::abs(across(last)) <= CTapeCodec::MAX_MOVE && bLonger &&
                       range.Admits(nOther * nPart, nLength);
    return bFits ? k + 1 : 1;
}

size_t CTapeLayout::SplitMoveLength(const std::vector<TapeRecord>& records, size_t nFirst)
{
    return std::max(SplitAlong(records, nFirst, true), SplitAlong(records, nFirst, false));
}
