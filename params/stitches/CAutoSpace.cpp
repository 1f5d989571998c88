/*
 * Builds the field table behind the satin auto-spacing dialog and moves a STITCH_SATIN record in
 * and out of it. Rows() makes one row per array element: the stitch lengths first, then the
 * spacings, then the thread offsets. Each row reads and writes its element through a member-array
 * pointer and an index. The constructor loads the default record's satin table, so the dialog
 * holds values before any SetTable call.
 */
#include "CAutoSpace.h"

#include "Localisation.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"
#include "UnitScale.h"

IMPLEMENT_DYNAMIC(CAutoSpace, CBaseDlg)

BEGIN_MESSAGE_MAP(CAutoSpace, CBaseDlg)
END_MESSAGE_MAP()

namespace
{
const int SWAPPED_ROW = 5;  // rows 5 and 6 hold each other's ids
const double TABLE_MIN = 0.01;  // in the display unit
using Fields = CFieldTable<STITCH_SATIN>;

template <size_t N>
Fields::Row Entry(UINT nID, double (STITCH_SATIN::*pTable)[N], int k, const ValueRange& range)
{
    // Both lambdas capture only the member-array pointer and the index, so one row reads and
    // writes the same element k of any record passed in; k is not checked against N.
    auto get = [pTable, k](const STITCH_SATIN& para) { return (para.*pTable)[k]; };
    auto set = [pTable, k](STITCH_SATIN& para, double dValue) { (para.*pTable)[k] = dValue; };
    return Fields::Value(nID, get, set, FieldUnit::Length, range, 0.01, 2);
}

// Lengths and spacings start at 0.01 in the display unit.
Fields::Row FromSmallestShown(Fields::Row row)
{
    // The upper bound is computed inside the lambda, from the record bound converted by
    // ToUserUnit, so it is given in the display unit like the lower one.
    return std::move(row).ShownWithin([] { return ValueRange{TABLE_MIN, ToUserUnit(RecordBounds::SATIN_TABLE.dMax)}; });
}

std::vector<Fields::Row> Rows()
{
    // The rows are named by their place from the top, as the dialog shows them.
    std::vector<Fields::Row> rows;
    // Names use nRow + 1, so the top row is shown as row 1. The field id comes from LengthId, so
    // rows 5 and 6 bind to each other's controls.
    for (int nRow = 0; nRow < CAutoSpace::ROWS; ++nRow)
        rows.push_back(FromSmallestShown(Entry(CAutoSpace::LengthId(nRow), &STITCH_SATIN::dAutoLength, nRow,
                                               RecordBounds::SATIN_TABLE))
                           .Named(LoadLanguageStringWith(IDS_AUTO_LENGTH_ROW, nRow + 1)));
    for (int nRow = 0; nRow < CAutoSpace::ROWS; ++nRow)
        rows.push_back(FromSmallestShown(Entry(CAutoSpace::SpacingId(nRow), &STITCH_SATIN::dAutoSpacing, nRow,
                                               RecordBounds::SATIN_TABLE))
                           .Named(LoadLanguageStringWith(IDS_AUTO_SPACING_ROW, nRow + 1)));
    // Offsets are not narrowed by FromSmallestShown and keep the full thread-offset bounds.
    for (int k = 0; k < CAutoSpace::OFFSETS; ++k)
        rows.push_back(
            Entry(IDC_AUTO_OFFSET_FIRST + k, &STITCH_SATIN::dThreadOffset, k, RecordBounds::SATIN_THREAD_OFFSET));
    return rows;
}
}  // namespace

CAutoSpace::CAutoSpace(CWnd* pParent) : CBaseDlg(IDD_AUTO_SPACE, pParent, &m_fields), m_fields(Rows())
{
    SetTable(DefaultRecord<STITCH_FILL>().satin);
}

CAutoSpace::~CAutoSpace() = default;

UINT CAutoSpace::LengthId(int nRow)
{
    // Row 5 gives slot 6 and row 6 gives slot 5; every other row maps to itself, e.g. row 4 gives
    // IDC_AUTO_LENGTH_FIRST + 4.
    const int nSlot = nRow == SWAPPED_ROW ? nRow + 1 : nRow == SWAPPED_ROW + 1 ? nRow - 1 : nRow;
    return IDC_AUTO_LENGTH_FIRST + nSlot;
}

UINT CAutoSpace::SpacingId(int nRow)
{
    // Reuses the swapped slot, e.g. row 6 gives slot 5 and so IDC_AUTO_SPACING_FIRST + 5.
    return LengthId(nRow) - IDC_AUTO_LENGTH_FIRST + IDC_AUTO_SPACING_FIRST;
}

void CAutoSpace::SetTable(const STITCH_SATIN& para)
{
    m_fields.Load(para);
}

void CAutoSpace::GetTable(STITCH_SATIN& para) const
{
    m_fields.Store(para);
}
