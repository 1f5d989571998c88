/*
 * Maps a stitch's big, small and run codes to language strings through three lookup tables, each
 * searched entry by entry. Big and run codes carry two string ids, one for the status bar and one
 * for the stitch list, and CodeTextPlace picks between them. Small codes carry one id that serves
 * both places. A code missing from its table, or an id of NO_TEXT, gives an empty CString, so
 * callers test the text for emptiness. A colour change also gets its colour number, counted from
 * 1, appended.
 */
#include "StitchCodeText.h"

#include "FunctionCode.h"
#include "Localisation.h"
#include "PropBarIds.h"
#include "SharedStringIds.h"
#include "StitchEditIds.h"
#include "StitchFlags.h"

namespace
{
// Zero marks a place that shows no name, and Loaded turns it into an empty string without calling
// LoadLanguageStringCopy.
const UINT NO_TEXT = 0;

// The code menus' texts, which the stitch's codes share.
constexpr UINT MenuText(FunctionCode::Code code)
{
    // Each code's id is IDS_FUNCCODE_FIRST offset by the code's value, so FAST maps to
    // IDS_FUNCCODE_FIRST + FunctionCode::FAST.
    return IDS_FUNCCODE_FIRST + code;
}

struct CodeTexts
{
    int nCode;
    UINT nStatusBar;
    UINT nStitchList;
};
// Where both ids are equal the two places show the same text; the colour change, start, end and
// stop use different strings in each place.
const CodeTexts BIG_CODES[] = {
    {StitchFlags::BIG_COLOR_CHANGE, MenuText(FunctionCode::COLOR_CHANGE), IDS_CODE_COLOR_CHANGE},
    {StitchFlags::BIG_FAST, MenuText(FunctionCode::FAST), MenuText(FunctionCode::FAST)},
    {StitchFlags::BIG_SLOW, MenuText(FunctionCode::SLOW), MenuText(FunctionCode::SLOW)},
    {StitchFlags::BIG_START, IDS_CODE_START_POINT, IDS_CODE_EMBROIDERY_START},
    {StitchFlags::BIG_END, IDS_CODE_END_POINT, IDS_CODE_EMBROIDERY_END},
    {StitchFlags::BIG_STOP, MenuText(FunctionCode::STOP), IDS_CODE_STOP},
    {StitchFlags::BIG_SEQUIN_ON, IDS_CODE_SEQUIN_ON, IDS_CODE_SEQUIN_ON},
    {StitchFlags::BIG_SEQUIN_OFF, IDS_CODE_SEQUIN_OFF, IDS_CODE_SEQUIN_OFF},
    {StitchFlags::BIG_RHINESTONE_ON, IDS_CODE_RHINESTONE_ON, IDS_CODE_RHINESTONE_ON},
    {StitchFlags::BIG_RHINESTONE_OFF, IDS_CODE_RHINESTONE_OFF, IDS_CODE_RHINESTONE_OFF},
    {StitchFlags::BIG_CUTTER_ON, IDS_CODE_CUTTER_ON, IDS_CODE_CUTTER_ON},
    {StitchFlags::BIG_CUTTER_OFF, IDS_CODE_CUTTER_OFF, IDS_CODE_CUTTER_OFF},
    {StitchFlags::BIG_TOWEL_ON, IDS_CODE_TOWEL_ON, IDS_CODE_TOWEL_ON},
    {StitchFlags::BIG_TOWEL_OFF, IDS_CODE_TOWEL_OFF, IDS_CODE_TOWEL_OFF},
    {StitchFlags::BIG_LASER_ON, IDS_CODE_LASER_ON, IDS_CODE_LASER_ON},
    {StitchFlags::BIG_LASER_OFF, IDS_CODE_LASER_OFF, IDS_CODE_LASER_OFF},
};
struct CodeText
{
    int nCode;
    UINT nText;
};
// Small codes are named alike in both places.
const CodeText SMALL_CODES[] = {
    {StitchFlags::SMALL_NEEDLE_IN, IDS_CODE_NEEDLE_IN},   {StitchFlags::SMALL_TRIM, IDS_CODE_TRIM},
    {StitchFlags::SMALL_TRIM_UPPER, IDS_CODE_TRIM_UPPER}, {StitchFlags::SMALL_RHINESTONE, IDS_CODE_RHINESTONE},
    {StitchFlags::SMALL_SEQUIN, IDS_CODE_SEQUIN},         {StitchFlags::SMALL_CUTTER, IDS_CODE_CUTTER},
};
// Sewn and empty stitches have NO_TEXT in the stitch-list column, so RunCodeText returns an empty
// name there and a name only for the status bar.
const CodeTexts RUN_CODES[] = {
    {StitchFlags::RUN_SEWN, IDS_CODE_RUN, NO_TEXT},
    {StitchFlags::RUN_JUMP, MenuText(FunctionCode::JUMP), MenuText(FunctionCode::JUMP)},
    {StitchFlags::RUN_EMPTY_STITCH, MenuText(FunctionCode::EMPTY_STITCH), NO_TEXT},
    {StitchFlags::RUN_EMPTY_JUMP, MenuText(FunctionCode::EMPTY_JUMP), MenuText(FunctionCode::EMPTY_JUMP)},
};

// Returns the first entry whose nCode matches, or nullptr; if a code appeared twice the earlier
// entry would win.
template <class Entry, size_t N>
const Entry* Find(const Entry (&table)[N], int nCode)
{
    for (const Entry& entry : table)
        if (entry.nCode == nCode)
            return &entry;
    return nullptr;
}

CString Loaded(UINT nText)
{
    return nText != NO_TEXT ? LoadLanguageStringCopy(nText) : CString();
}

// An unknown code and a NO_TEXT id both end as an empty CString.
template <size_t N>
CString TextOf(const CodeTexts (&table)[N], int nCode, CodeTextPlace place)
{
    const CodeTexts* pEntry = Find(table, nCode);
    if (pEntry == nullptr)
        return CString();
    return Loaded(place == CodeTextPlace::STATUS_BAR ? pEntry->nStatusBar : pEntry->nStitchList);
}
}  // namespace

CString BigCodeText(int nCode, int nColourIndex, CodeTextPlace place)
{
    CString strText = TextOf(BIG_CODES, nCode, place);
    // Colour index 0 appends "(1)" and index 4 appends "(5)", after whichever colour-change text
    // the place selects.
    if (nCode == StitchFlags::BIG_COLOR_CHANGE)
    {
        CString strNumber;
        strNumber.Format(L"(%d)", nColourIndex + 1);
        strText += strNumber;
    }
    return strText;
}

CString SmallCodeText(int nCode)
{
    const CodeText* pEntry = Find(SMALL_CODES, nCode);
    return pEntry != nullptr ? Loaded(pEntry->nText) : CString();
}

CString RunCodeText(int nRun, CodeTextPlace place)
{
    return TextOf(RUN_CODES, nRun, place);
}
