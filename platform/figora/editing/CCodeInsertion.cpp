/*
 * Puts function-code records in around one stitch of an object's stitch list. The constructor
 * copies the records and works out the next colour once. Apply gathers the new stitches for before
 * and after into two vectors, changes the current stitch in place for codes put on it, then
 * splices both vectors in. Each record's byWhere gives its part, and m_nWhere decides where the
 * parts land.
 */
#include "CCodeInsertion.h"

#include "CFunctionCode.h"
#include "Needlora.h"
#include "StitchFlags.h"

#include <algorithm>

namespace
{
const int NEXT_COLOR = -1;
}  // namespace

CCodeInsertion::CCodeInsertion(const CList<CODE_OBJ>& records, int nWhere, int nColor, int nColors)
    : m_nWhere(nWhere), m_nNextColor(nColors > 0 ? (nColor + 1) % nColors : nColor + 1)
{
    for (POSITION pos = records.GetHeadPosition(); pos != nullptr;)
        m_records.push_back(records.GetNext(pos));
}

int CCodeInsertion::Argument(const CODE_OBJ& record) const
{
    return record.nCode == FunctionCode::COLOR_CHANGE && record.nArg == NEXT_COLOR ? m_nNextColor : record.nArg;
}

void CCodeInsertion::PutOn(STITCH_PT& stitch, const CODE_OBJ& record) const
{
    // The run type is read before the code is applied, so that a jump can be restored afterwards.
    const bool bMove = get_pos_run(stitch) == StitchFlags::RUN_JUMP;
    CFunctionCode::Apply(stitch, record.nCode, Argument(record));
    if (bMove && record.nCode != FunctionCode::NORMAL &&
        record.nCode != FunctionCode::BLANK)  // only clearing sews a move
        set_pos_run(stitch, StitchFlags::RUN_JUMP);
}

void CCodeInsertion::Append(const CODE_OBJ& record, const STITCH_PT& at, std::vector<STITCH_PT>& out) const
{
    STITCH_PT stitch;
    // Empty stitches and jumps use AddedStitch when it supplies a stitch; otherwise, and for every
    // other code, a fresh stitch at the given point carries the code.
    if (!IsInserted(record.nCode) || !CFunctionCode::AddedStitch(record.nCode, at, stitch))
    {
        OffSetData(stitch);
        stitch.x = at.x;
        stitch.y = at.y;
        CFunctionCode::Apply(stitch, record.nCode, Argument(record));
    }
    // The count is clamped to 1..MAX_COUNT, so a record with count 0 still adds one stitch.
    const int nCount = std::min(std::max(record.nCount, 1), static_cast<int>(MAX_COUNT));
    out.insert(out.end(), static_cast<size_t>(nCount), stitch);
}

void CCodeInsertion::Append(int nPart, const STITCH_PT& at, std::vector<STITCH_PT>& out) const
{
    for (const CODE_OBJ& record : m_records)
        if (record.byWhere == nPart)
            Append(record, at, out);
}

size_t CCodeInsertion::Apply(std::vector<STITCH_PT>& stitches, size_t nAt, const STITCH_PT& previous) const
{
    if (!IsValid() || nAt >= stitches.size())
        return 0;
    std::vector<STITCH_PT> before, after;
    const STITCH_PT current = stitches[nAt];
    if (m_nWhere == FunctionCode::ON)
    {
        // Records put before the stitch lie at the previous stitch's position; inserted records
        // and records put after lie at the current stitch.
        Append(FunctionCode::BEFORE, previous, before);
        for (const CODE_OBJ& record : m_records)
        {
            if (record.byWhere != FunctionCode::ON)
                continue;
            if (IsInserted(record.nCode))
                Append(record, current, after);
            else
                PutOn(stitches[nAt], record);
        }
        Append(FunctionCode::AFTER, current, after);
    }
    else
    {
        // When the function goes before or after, every record becomes a stitch of its own, in
        // part order, on that one side.
        std::vector<STITCH_PT>& out = m_nWhere == FunctionCode::BEFORE ? before : after;
        const STITCH_PT& at = m_nWhere == FunctionCode::BEFORE ? previous : current;
        for (int nPart = FunctionCode::BEFORE; nPart <= FunctionCode::AFTER; ++nPart)
            Append(nPart, at, out);
    }
    // The after stitches go in first: inserting at nAt+1 keeps index nAt on the current stitch, so
    // the before stitches still land right in front of it.
    stitches.insert(stitches.begin() + static_cast<std::ptrdiff_t>(nAt) + 1, after.begin(), after.end());
    stitches.insert(stitches.begin() + static_cast<std::ptrdiff_t>(nAt), before.begin(), before.end());
    // The caller can add this count to nAt to find the current stitch again.
    return before.size();
}
