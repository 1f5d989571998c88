#pragma once
// The auto-spacing table "自动间距" of the satin page: eleven stitch lengths with a spacing each, and a spacing
// offset for each of the thread types A to D. The page holds it and keeps the table between openings.
#include "CBaseDlg.h"
#include "CFieldTable.h"
#include "STITCH_FILL.h"

class CAutoSpace : public CBaseDlg
{
    DECLARE_DYNAMIC(CAutoSpace)
public:
    enum { ROWS = STITCH_SATIN::AUTO_ROWS, OFFSETS = STITCH_SATIN::THREAD_TYPES };

    explicit CAutoSpace(CWnd* pParent = nullptr);
    ~CAutoSpace() override;

    // The table of the satin sub-record (+24, +112, +200), lengths in the display unit while the dialog holds it.
    void SetTable(const STITCH_SATIN& para);
    void GetTable(STITCH_SATIN& para) const;

    // The field of a row's stitch length and spacing: rows 5 and 6 have their ids swapped.
    static UINT LengthId(int nRow);
    static UINT SpacingId(int nRow);

    CFieldTable<STITCH_SATIN> m_fields;

protected:
    DECLARE_MESSAGE_MAP()
};
