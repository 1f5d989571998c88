// Every numeric field of every dialog and page names itself when it refuses a value: the label its template gives
// it, or its field table's name where the template has none of its own (a grid's cell, a second field after one
// label). Each dialog is made as the program makes it; each field is emptied and confirmed, and the message read.
#include "CACParaDlg.h"
#include "CAutoSpace.h"
#include "CCenterPage.h"
#include "CCutDlg.h"
#include "CDesignerDlg.h"
#include "CDoShortDlg.h"
#include "CEffectAngle.h"
#include "CEffectAutoJump.h"
#include "CEffectCompensate.h"
#include "CEffectDegrade.h"
#include "CEffectSawtooth.h"
#include "CEffectSequin.h"
#include "CEffectShort.h"
#include "CEffectTexture.h"
#include "CEffectTowel.h"
#include "CEffectUnderlay.h"
#include "CEnchaseDlg.h"
#include "CFillHoleDlg.h"
#include "CFontBaseLine.h"
#include "CFontConvert.h"
#include "CFontDlg.h"
#include "CGeneralDlg.h"
#include "CGeneralEdit.h"
#include "CGridSettingDlg.h"
#include "CLinkLineDlg.h"
#include "CMatrixCopyDlg.h"
#include "CMotifDlg.h"
#include "CMoveDlg.h"
#include "COBJReSortDlg.h"
#include "COffsetDlg.h"
#include "COptionSysDlg.h"
#include "CPatterndlg.h"
#include "CRecordingApp.h"
#include "CRepeatRunDlg.h"
#include "CResizeGRDlg.h"
#include "CStarDlg.h"
#include "CStitchContourDlg.h"
#include "CStitchECharDlg.h"
#include "CStitchGridDlg.h"
#include "CStitchLineDlg.h"
#include "CStitchMove.h"
#include "CStitchSatinDlg.h"
#include "CStitchTatamiDlg.h"
#include "CStitchTextureDlg.h"
#include "CStitchTowelDlg.h"
#include "CommandDialogsIds.h"
#include "EffectsIds.h"
#include "LetteringIds.h"
#include "MotifsIds.h"
#include "ObjListIds.h"
#include "OptionsIds.h"
#include "SequinsIds.h"
#include "SheetsIds.h"
#include "StitchEditIds.h"
#include "StitchesIds.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Labels = std::map<UINT, std::wstring>;

struct Dialog
{
    const char* pszName;
    std::function<std::unique_ptr<CDialog>()> make;
    Labels labels;  // every numeric field, by control id
};

template <class T>
std::function<std::unique_ptr<CDialog>()> Make()
{
    return [] { return std::unique_ptr<CDialog>(new T()); };
}

BOOL CALLBACK CollectField(HWND hWnd, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CGeneralEdit)))
        reinterpret_cast<std::vector<CGeneralEdit*>*>(lParam)->push_back(static_cast<CGeneralEdit*>(pWnd));
    return TRUE;
}

std::vector<CGeneralEdit*> FieldsOf(CWnd& owner)
{
    std::vector<CGeneralEdit*> fields;
    ::EnumChildWindows(owner.m_hWnd, CollectField, reinterpret_cast<LPARAM>(&fields));
    return fields;
}

// A name a user reads as one: some letter or ideograph, not a lone number, unit or sign.
bool IsSensible(const std::wstring& strLabel)
{
    for (wchar_t ch : strLabel)
        if (iswalpha(ch) || (ch >= 0x4E00 && ch <= 0x9FFF))
            return true;
    return false;
}

class FieldLabelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApp().m_messages.clear();
        m_host.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0);
    }
    void TearDown() override { m_host.DestroyWindow(); }

    CWnd m_host;  // the parent of pages, which live in a sheet or a host page
};
}  // namespace

TEST_F(FieldLabelsTest, EveryRefusalNamesItsField)
{
    const Dialog dialogs[] = {
        {"CACParaDlg", Make<CACParaDlg>(), {{IDC_MULTI_ROWS, L"行数"}, {IDC_MULTI_COLUMNS, L"列数"}}},
        {"CAutoSpace",
         Make<CAutoSpace>(),
         {{IDC_AUTO_LENGTH_FIRST, L"第1行长度"},       {IDC_AUTO_LENGTH_FIRST + 1, L"第2行长度"},
          {IDC_AUTO_LENGTH_FIRST + 2, L"第3行长度"},   {IDC_AUTO_LENGTH_FIRST + 3, L"第4行长度"},
          {IDC_AUTO_LENGTH_FIRST + 4, L"第5行长度"},   {IDC_AUTO_LENGTH_FIRST + 5, L"第7行长度"},
          {IDC_AUTO_LENGTH_FIRST + 6, L"第6行长度"},   {IDC_AUTO_LENGTH_FIRST + 7, L"第8行长度"},
          {IDC_AUTO_LENGTH_FIRST + 8, L"第9行长度"},   {IDC_AUTO_LENGTH_FIRST + 9, L"第10行长度"},
          {IDC_AUTO_LENGTH_FIRST + 10, L"第11行长度"}, {IDC_AUTO_SPACING_FIRST, L"第1行间距"},
          {IDC_AUTO_SPACING_FIRST + 1, L"第2行间距"},  {IDC_AUTO_SPACING_FIRST + 2, L"第3行间距"},
          {IDC_AUTO_SPACING_FIRST + 3, L"第4行间距"},  {IDC_AUTO_SPACING_FIRST + 4, L"第5行间距"},
          {IDC_AUTO_SPACING_FIRST + 5, L"第7行间距"},  {IDC_AUTO_SPACING_FIRST + 6, L"第6行间距"},
          {IDC_AUTO_SPACING_FIRST + 7, L"第8行间距"},  {IDC_AUTO_SPACING_FIRST + 8, L"第9行间距"},
          {IDC_AUTO_SPACING_FIRST + 9, L"第10行间距"}, {IDC_AUTO_SPACING_FIRST + 10, L"第11行间距"},
          {IDC_AUTO_OFFSET_FIRST, L"绣线类型A"},       {IDC_AUTO_OFFSET_FIRST + 1, L"绣线类型B"},
          {IDC_AUTO_OFFSET_FIRST + 2, L"绣线类型C"},   {IDC_AUTO_OFFSET_FIRST + 3, L"绣线类型D"}}},
        {"CDoShortDlg", Make<CDoShortDlg>(), {{IDC_SHORT_MINIMUM, L"最小针迹"}}},
        {"CFillHoleDlg", Make<CFillHoleDlg>(), {{IDC_FILL_HOLE_OFFSET, L"偏移"}}},
        {"CMatrixCopyDlg",
         Make<CMatrixCopyDlg>(),
         {{IDC_MATRIX_ROWS, L"行 数"},
          {IDC_MATRIX_COLUMNS, L"列 数"},
          {IDC_MATRIX_ROW_SPACING, L"行间距"},
          {IDC_MATRIX_COLUMN_SPACING, L"列间距"}}},
        {"CMoveDlg", Make<CMoveDlg>(), {{IDC_MOVE_X, L"X轴"}, {IDC_MOVE_Y, L"Y轴"}}},
        {"COffsetDlg",
         Make<COffsetDlg>(),
         {{IDC_OFFSET_A, L"A边偏移尺寸"},
          {IDC_OFFSET_B, L"B边偏移尺寸"},
          {IDC_OFFSET_COUNT_A, L"A边偏移数"},
          {IDC_OFFSET_COUNT_B, L"B边偏移数"},
          {IDC_OFFSET_FACTOR, L"圆滑斜边系数"}}},
        {"CResizeGRDlg",
         Make<CResizeGRDlg>(),
         {{IDC_RESIZE_WIDTH, L"宽度"},
          {IDC_RESIZE_HEIGHT, L"高度"},
          {IDC_RESIZE_WIDTH_PERCENT, L"宽度(%)"},
          {IDC_RESIZE_HEIGHT_PERCENT, L"高度(%)"}}},
        {"CGridSettingDlg", Make<CGridSettingDlg>(), {{IDC_GRID_X, L"x间距"}, {IDC_GRID_Y, L"y间距"}}},
        {"CFontBaseLine",
         Make<CFontBaseLine>(),
         {{IDC_BASELINE_SLANT, L"倾斜角度"},
          {IDC_BASELINE_LENGTH, L"长度"},
          {IDC_BASELINE_RADIUS_X, L"X半径"},
          {IDC_BASELINE_RADIUS_Y, L"Y半径"},
          {IDC_BASELINE_ALIGN, L"对齐角"},
          {IDC_BASELINE_SWEEP, L"圆弧角"},
          {IDC_BASELINE_DIR_ANGLE, L"方向角度"}}},
        {"CFontConvert",
         Make<CFontConvert>(),
         {{IDC_CONVERT_CORNER_ANGLE, L"拐角的检测角"},
          {IDC_CONVERT_CORNER_FACTOR, L"拐角系数"},
          {IDC_CONVERT_BREAK_ANGLE, L"折断角度"},
          {IDC_CONVERT_JOIN_T, L"\"T\"型连接"},
          {IDC_CONVERT_JOIN_O, L"\"O\"型连接"},
          {IDC_CONVERT_FILL_ANGLE, L"角度"}}},
        {"CCutDlg", Make<CCutDlg>(), {{IDC_CUT_JUMPS, L"把\"剪线\"格式化为跳针"}}},
        {"CDesignerDlg", Make<CDesignerDlg>(), {{IDC_DESIGNER_LAST, L"辅料厚度"}}},
        {"CPatterndlg", Make<CPatterndlg>(),
         {{IDC_PATTERN_COUNT, L"偏移数目"}, {IDC_PATTERN_MODIFY, L"修改值"}, {IDC_PATTERN_SPACING, L"针迹间距"}}},
        {"CEffectAngle",
         Make<CEffectAngle>(),
         {{IDC_ANGLE_BEVEL_ANGLE, L"斜角拐角角度"},
          {IDC_ANGLE_BEVEL_OVERLAP, L"斜角拐角重叠尺寸"},
          {IDC_ANGLE_CAP_ANGLE, L"帽状拐角角度"},
          {IDC_ANGLE_CAP_OVERLAP, L"帽状拐角重叠尺寸"},
          {IDC_ANGLE_MAX_LENGTH, L"最大长度"}}},
        {"CEffectAutoJump",
         Make<CEffectAutoJump>(),
         {{IDC_AUTOJUMP_JUMP, L"跳针长度"}, {IDC_AUTOJUMP_MAX, L"最大长度"}}},
        {"CEffectCompensate", Make<CEffectCompensate>(), {{IDC_COMPENSATE_VALUE, L"补偿值"}}},
        {"CEffectDegrade", Make<CEffectDegrade>(), {{IDC_DEGRADE_MAX, L"最大间距"}, {IDC_DEGRADE_MIN, L"最小间距"}}},
        {"CEffectSawtooth",
         Make<CEffectSawtooth>(),
         {{IDC_SAWTOOTH_LEVEL, L"凹凸等级"}, {IDC_SAWTOOTH_RANGE, L"范围"}}},
        {"CEffectSequin",
         Make<CEffectSequin>(),
         {{IDC_SEQUIN_MIN, L"最小值"}, {IDC_SEQUIN_FLAT, L"平针"}, {IDC_SEQUIN_MAX, L"最大值"}}},
        {"CEffectShort",
         Make<CEffectShort>(),
         {{IDC_SHORT_RATIO, L"临界比率"},
          {IDC_SHORT_FIRST, L"ID 1 第1针迹"},
          {IDC_SHORT_FIRST + 1, L"ID 2 第1针迹"},
          {IDC_SHORT_FIRST + 2, L"ID 2 第2针迹"},
          {IDC_SHORT_FIRST + 3, L"ID 3 第1针迹"},
          {IDC_SHORT_FIRST + 4, L"ID 3 第2针迹"},
          {IDC_SHORT_FIRST + 5, L"ID 3 第3针迹"},
          {IDC_SHORT_FIRST + 6, L"ID 4 第1针迹"},
          {IDC_SHORT_FIRST + 7, L"ID 4 第2针迹"},
          {IDC_SHORT_FIRST + 8, L"ID 4 第3针迹"},
          {IDC_SHORT_FIRST + 9, L"ID 4 第4针迹"},
          {IDC_SHORT_FIRST + 10, L"ID 5 第1针迹"},
          {IDC_SHORT_FIRST + 11, L"ID 5 第2针迹"},
          {IDC_SHORT_FIRST + 12, L"ID 5 第3针迹"},
          {IDC_SHORT_FIRST + 13, L"ID 5 第4针迹"},
          {IDC_SHORT_LAST, L"ID 5 第5针迹"}}},
        {"CEffectTexture",
         Make<CEffectTexture>(),
         {{IDC_SPLIT_SIZE_X, L"X 方向尺寸"},
          {IDC_SPLIT_SIZE_Y, L"Y 方向尺寸"},
          {IDC_SPLIT_ROTATION, L"形状旋转(°)"},
          {IDC_SPLIT_INDENT, L"形状缩进"},
          {IDC_SPLIT_ROW_SPACING, L"行间距"},
          {IDC_SPLIT_ROW_OFFSET, L"行偏移"},
          {IDC_SPLIT_COL_SPACING, L"列间距"},
          {IDC_SPLIT_COL_OFFSET, L"列偏移"}}},
        {"CEffectTowel",
         Make<CEffectTowel>(),
         {{IDC_TOWEL_FILL_OFFSET, L"填针偏移值(mm)"},
          {IDC_TOWEL_LOOP_STEP, L"毛巾绣步长(mm)"},
          {IDC_TOWEL_CHAIN_STEP, L"链目绣步长(mm)"},
          {IDC_TOWEL_OFFSET1, L"偏移1的偏移值(mm)"},
          {IDC_TOWEL_OFFSET2, L"偏移2的偏移值(mm)"},
          {IDC_TOWEL_OFFSET3, L"偏移3的偏移值(mm)"}}},
        {"CEffectUnderlay",
         Make<CEffectUnderlay>(),
         {{IDC_UNDERLAY_MARGIN, L"X边距线"},
          {IDC_UNDERLAY_EDGE_LENGTH, L"周线针长度"},
          {IDC_UNDERLAY_EDGE_INSET, L"边距线凹进"},
          {IDC_UNDERLAY_TATAMI_ANGLE, L"偏 角(°)"},
          {IDC_UNDERLAY_TATAMI_LENGTH, L"榻榻米长度"},
          {IDC_UNDERLAY_TATAMI_SPACING, L"间距"},
          {IDC_UNDERLAY_ZIGZAG_SPACING, L"锯齿间距"},
          {IDC_UNDERLAY_ZIGZAG_LENGTH, L"锯齿长度"},
          {IDC_UNDERLAY_GRID_ANGLE, L"第2线角(°)"},
          {IDC_UNDERLAY_GRID_SPACING, L"网格间距"},
          {IDC_UNDERLAY_VERTICAL_LENGTH, L"垂直线针长度"},
          {IDC_UNDERLAY_VERTICAL_COUNT, L"条数"}}},
        {"CCenterPage",
         Make<CCenterPage>(),
         {{IDC_CENTER_WIDTH, L"宽度"},
          {IDC_CENTER_OFFSET, L"偏移比率"},
          {IDC_CENTER_CORNER, L"拐角系数"},
          {IDC_CENTER_TIP, L"尖端同化(°)"}}},
        {"CEnchaseDlg",
         Make<CEnchaseDlg>(),
         {{IDC_ENCHASE_PLACE_LENGTH, L"针迹长度"},
          {IDC_ENCHASE_PLACE_OFFSET, L"偏移"},
          {IDC_ENCHASE_VALUE1, L"间距"},
          {IDC_ENCHASE_VALUE2, L"记数"},
          {IDC_ENCHASE_WIDTH, L"宽度"},
          {IDC_ENCHASE_INNER, L"内部比例"},
          {IDC_ENCHASE_OUTER, L"外部比例"},
          {IDC_ENCHASE_COVER_WIDTH, L"覆盖宽度"},
          {IDC_ENCHASE_COVER_INWARD, L"内向比例"},
          {IDC_ENCHASE_COVER_OUTWARD, L"外向比例"},
          {IDC_ENCHASE_FRAME_X, L"框架移出 X"},
          {IDC_ENCHASE_FRAME_Y, L"框架移出 Y"}}},
        {"CGeneralDlg",
         Make<CGeneralDlg>(),
         {{IDC_GENERAL_WIDTH, L"宽度"},
          {IDC_GENERAL_WIDTH_PERCENT, L"宽度(%)"},
          {IDC_GENERAL_HEIGHT, L"高度"},
          {IDC_GENERAL_HEIGHT_PERCENT, L"高度(%)"},
          {IDC_GENERAL_X, L"X"},
          {IDC_GENERAL_Y, L"Y"},
          {IDC_GENERAL_ROTATE, L"旋转角度"},
          {IDC_GENERAL_MIRROR, L"镜像角度"},
          {IDC_GENERAL_SKEW, L"倾斜角度"}}},
        {"CLinkLineDlg",
         Make<CLinkLineDlg>(),
         {{IDC_INNER_RUN_LENGTH, L"运针"},
          {IDC_INNER_JUMP_LENGTH, L"跳针"},
          {IDC_INNER_TRIM_LENGTH, L"剪线长度"},
          {IDC_INNER_START_LENGTH, L"开始锁针长度"},
          {IDC_INNER_END_LENGTH, L"结束锁针长度"},
          {IDC_OUTER_RUN_LENGTH, L"运针"},
          {IDC_OUTER_JUMP_LENGTH, L"跳针"},
          {IDC_OUTER_TRIM_LENGTH, L"剪线长度"},
          {IDC_OUTER_START_LENGTH, L"开始锁针长度"},
          {IDC_OUTER_END_LENGTH, L"结束锁针长度"}}},
        {"CStarDlg", Make<CStarDlg>(), {{IDC_STAR_SPACING, L"间距"}}},
        {"COptionSysDlg", Make<COptionSysDlg>(), {{IDC_OPTSYS_RESOLUTION, L"分辨率"}}},
        {"CFontDlg",
         Make<CFontDlg>(),
         {{IDC_FONT_HEIGHT, L"高度"},
          {IDC_FONT_WIDTH, L"宽度"},
          {IDC_FONT_ITALIC, L"斜体"},
          {IDC_FONT_CHAR_PERCENT, L"字间距(%)"},
          {IDC_FONT_CHAR_LENGTH, L"字间距"},
          {IDC_FONT_LINE_PERCENT, L"行间距(%)"},
          {IDC_FONT_LINE_LENGTH, L"行间距"}}},
        {"CMotifDlg",
         Make<CMotifDlg>(),
         {{IDC_MOTIF_WIDTH, L"X轴尺寸"},
          {IDC_MOTIF_HEIGHT, L"Y轴尺寸"},
          {IDC_MOTIF_COL_OFFSET, L"列偏移"},
          {IDC_MOTIF_COL_SPACING, L"列间距"},
          {IDC_MOTIF_ROW_OFFSET, L"行偏移"},
          {IDC_MOTIF_ROW_SPACING, L"行间距"}}},
        {"CRepeatRunDlg",
         Make<CRepeatRunDlg>(),
         {{IDC_RUN_LENGTH, L"长度"},
          {IDC_RUN_MIN_STEP, L"最小步长"},
          {IDC_RUN_CHORD, L"弦高限制"},
          {IDC_RUN_INTERVAL, L"间隔重复数"},
          {IDC_RUN_SWING, L"往返摆动"},
          {IDC_RUN_SPACING, L"往返间距"}}},
        {"CStitchContourDlg",
         Make<CStitchContourDlg>(),
         {{IDC_CONTOUR_LENGTH, L"针迹长度"},
          {IDC_CONTOUR_SPACING, L"针迹间距"},
          {IDC_CONTOUR_OFFSET, L"偏移系数"},
          {IDC_CONTOUR_RANDOM, L"随机系数"},
          {IDC_CONTOUR_CHORD_LENGTH, L"长度"},
          {IDC_CONTOUR_CHORD_HEIGHT, L"弦高"}}},
        {"CStitchECharDlg", Make<CStitchECharDlg>(), {{IDC_ECHAR_SPACING, L"间距"}, {IDC_ECHAR_COUNT, L"运行针数"}}},
        {"CStitchGridDlg",
         Make<CStitchGridDlg>(),
         {{IDC_GRID_SPACING, L"针迹间距"}, {IDC_GRID_LENGTH, L"针迹长度"}, {IDC_GRID_ANGLE, L"第二层角度"}}},
        {"CStitchLineDlg", Make<CStitchLineDlg>(), {{IDC_LINE_SPACING, L"针迹间距"}, {IDC_LINE_EDGE, L"边缘针迹长度"}}},
        {"CStitchSatinDlg",
         Make<CStitchSatinDlg>(),
         {{IDC_SATIN_SPACING, L"间距"},
          {IDC_SATIN_OVERLAP, L"交叠数(出口)"},
          {IDC_SATIN_INTERVAL, L"间隔数"},
          {IDC_SATIN_SPLIT_LENGTH, L"长度"},
          {IDC_SATIN_SPLIT_RANDOM, L"随机(%)"}}},
        {"CStitchTatamiDlg",
         Make<CStitchTatamiDlg>(),
         {{IDC_TATAMI_SPACING, L"针迹间距"},
          {IDC_TATAMI_LENGTH, L"针迹长度"},
          {IDC_TATAMI_MIN_SPACING, L"最小间距"},
          {IDC_TATAMI_RANDOM, L"随机(%)"},
          {IDC_TATAMI_OFFSET_A, L"偏移参数 A"},
          {IDC_TATAMI_OFFSET_B, L"偏移参数 B"},
          {IDC_TATAMI_SPLIT_ANGLE, L"分割线角度(°)"}}},
        {"CStitchTextureDlg",
         Make<CStitchTextureDlg>(),
         {{IDC_TEXTURE_SIZE_X, L"X尺寸"},
          {IDC_TEXTURE_SIZE_Y, L"Y尺寸"},
          {IDC_TEXTURE_STITCH_SPACING, L"针迹间距"},
          {IDC_TEXTURE_STITCH_LENGTH, L"针迹长度"},
          {IDC_TEXTURE_MIN_STEP, L"最小步长"},
          {IDC_TEXTURE_ROW_SPACING, L"行间距"},
          {IDC_TEXTURE_COL_SPACING, L"列间距"},
          {IDC_TEXTURE_ROW_OFFSET, L"行偏移"},
          {IDC_TEXTURE_COL_OFFSET, L"列偏移"},
          {IDC_TEXTURE_OFFSET, L"偏移"},
          {IDC_TEXTURE_RANDOM, L"随机(%)"}}},
        {"CStitchTowelDlg",
         Make<CStitchTowelDlg>(),
         {{IDC_TOWEL_SPACING, L"间距"}, {IDC_TOWEL_LENGTH, L"长度"}, {IDC_TOWEL_RUN, L"毛巾运针长度"}}},
        {"CStitchMove",
         [] { return std::unique_ptr<CDialog>(new CStitchMove(nullptr)); },
         {{IDC_STITCHMOVE_X, L"X"}, {IDC_STITCHMOVE_Y, L"Y"}}},
        {"COBJReSortDlg",
         [] { return std::unique_ptr<CDialog>(new COBJReSortDlg(nullptr)); },
         {{IDC_RESORT_NUMBER, L"对象#"}}},
    };
    for (const Dialog& dialog : dialogs)
    {
        SCOPED_TRACE(dialog.pszName);
        std::unique_ptr<CDialog> pDialog = dialog.make();
        const bool bPage = pDialog->IsKindOf(RUNTIME_CLASS(CPropertyPage));
        ASSERT_TRUE(pDialog->Create(pDialog->m_lpszTemplateName, bPage ? &m_host : nullptr));
        Labels found;
        for (CGeneralEdit* pField : FieldsOf(*pDialog))
        {
            const std::wstring strLabel = pField->GetLabel().GetString();
            found[static_cast<UINT>(pField->GetDlgCtrlID())] = strLabel;
            EXPECT_TRUE(IsSensible(strLabel)) << pField->GetDlgCtrlID() << " \"" << CStringA(strLabel.c_str()) << "\"";
            TestApp().m_messages.clear();
            // No number (an empty field may stand for 0).
            pField->SetWindowText(L"x");
            EXPECT_FALSE(pField->Confirm());
            EXPECT_EQ(std::vector<std::wstring>{strLabel + L"：请输入一个数字。"}, TestApp().m_messages);
        }
        EXPECT_EQ(dialog.labels, found);
        pDialog->DestroyWindow();
    }
}
