#include "COBJReSortDlg.h"

#include "ObjListIds.h"

IMPLEMENT_DYNAMIC(COBJReSortDlg, CDialog)

const wchar_t COBJReSortDlg::BEFORE[] = L"Before";
const wchar_t COBJReSortDlg::AFTER[] = L"After";

namespace
{
// The side's buttons in their group's order.
enum SideButton { BUTTON_BEFORE, BUTTON_AFTER };
using Fields = CFieldTable<COBJReSortDlg>;

std::vector<Fields::Row> Rows(const COBJReSortDlg& dlg)
{
    auto side = [](const COBJReSortDlg& record) {
        return record.m_strPosition == COBJReSortDlg::BEFORE ? BUTTON_BEFORE : BUTTON_AFTER;
    };
    auto setSide = [](COBJReSortDlg& record, double dButton) {
        record.m_strPosition = dButton == BUTTON_BEFORE ? COBJReSortDlg::BEFORE : COBJReSortDlg::AFTER;
    };
    // The caller sets the count after the dialog is made: the field asks for it when it is set up.
    auto numbers = [&dlg] { return ValueRange{1.0, static_cast<double>(dlg.m_nMaxNumber)}; };
    return {Fields::Member(IDC_RESORT_NUMBER, &COBJReSortDlg::m_nNumber, FieldUnit::Count, {1.0, HUGE_VAL}, 1.0, 0)
                .ShownWithin(numbers),
            Fields::Option(OptionKind::Radio, IDC_RESORT_BEFORE, side, setSide)};
}
}  // namespace

COBJReSortDlg::COBJReSortDlg(CWnd* pParent)
    : CBaseDlg(IDD_OBJ_RESORT, pParent, &m_fields), m_strPosition(AFTER), m_fields(Rows(*this), this)
{
}
