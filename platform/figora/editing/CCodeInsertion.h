#pragma once
// Function codes at one stitch, as the stitch editor hands them over: records before the function entry, the
// function itself and records after it, put before, on or after the current stitch. Empty stitches and empty
// jumps are stitches of their own without length; so is a function put before or after. Normal and blank on the
// stitch clear its codes, jump included; other codes keep a jump a jump. A colour change with argument -1 takes
// the next colour.
#include "CODE_OBJ.h"
#include "CDesignObject.h"
#include "FunctionCode.h"

class CCodeInsertion
{
public:
    enum { MAX_COUNT = 1000 };  // copies of one record

    // nWhere is a FunctionCode::Where; nColor is the thread sewing at the current stitch, nColors the palette's
    // size (0 when unknown).
    CCodeInsertion(const CList<CODE_OBJ>& records, int nWhere, int nColor, int nColors);

    bool IsValid() const { return m_nWhere >= FunctionCode::BEFORE && m_nWhere <= FunctionCode::AFTER; }
    // Changes the object's stitches around stitch nAt; previous is where the stitch before it lies. Returns how
    // many stitches went in before stitch nAt.
    size_t Apply(std::vector<STITCH_PT>& stitches, size_t nAt, const STITCH_PT& previous) const;

private:
    int Argument(const CODE_OBJ& record) const;
    // The function's code replaces the stitch's; a jump stays a jump unless the code clears it.
    void PutOn(STITCH_PT& stitch, const CODE_OBJ& record) const;
    void Append(const CODE_OBJ& record, const STITCH_PT& at, std::vector<STITCH_PT>& out) const;
    void Append(int nPart, const STITCH_PT& at, std::vector<STITCH_PT>& out) const;
    static bool IsInserted(int nCode)
    {
        return nCode == FunctionCode::EMPTY_STITCH || nCode == FunctionCode::EMPTY_JUMP;
    }

    std::vector<CODE_OBJ> m_records;
    int m_nWhere;
    int m_nNextColor;
};
