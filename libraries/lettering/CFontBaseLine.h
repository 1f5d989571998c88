#pragma once
// "布局": the baseline the text follows, with the parameters of the chosen type (slant, length, radii, alignment
// and arc angles), the text's position against the line and the letters' direction. A private copy of the
// lettering record keeps every type's parameters while the user switches types.
#include "CBaseDlg.h"
#include "CFieldTable.h"
#include "FONT_INFO.h"

class CFontBaseLine : public CBaseDlg
{
public:
    enum { FIELD_SLANT, FIELD_LENGTH, FIELD_RADIUS_X, FIELD_RADIUS_Y, FIELD_ALIGN, FIELD_SWEEP, FIELDS };
    enum { TYPES = 9 };

    explicit CFontBaseLine(CWnd* pParent = nullptr);

    void SetFontInfo(const FONT_INFO* pInfo);
    void GetFontInfo(FONT_INFO* pInfo);
    // The parameters of the type the fields show, from the record and back.
    void LoadTypeParams(const FONT_INFO* pInfo);
    void StoreTypeParams(FONT_INFO* pInfo);
    void EnableTypeFields();

    // What the controls show, in the record's terms: a field the chosen type has no value for keeps what it
    // showed. nType is the type whose parameters the fields show.
    struct SHOWN
    {
        double dValue[FIELDS];
        double dDirAngle;
        int nType;
        int nPosition;
        int nDirection;
    };
    SHOWN m_shown = {{0.0, 0.0, 50.0, 50.0, 90.0, 180.0}, 0.0, 0, 0, 0};
    CFieldTable<SHOWN> m_fields;
    FONT_INFO m_info;
    CComboBoxEx m_listType;
    CImageList m_images;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSelchangeType();
    DECLARE_MESSAGE_MAP()

private:
    // The record's members behind the fields for a type; null where the type has none.
    static void Members(FONT_INFO& info, int nType, double* (&members)[FIELDS]);
    void StoreTypeParams(FONT_INFO& info, int nType) const;
    CBitmap m_bmpPosition[3];
};
