#pragma once
// A report-view list whose owner declares its columns: row numbers, a text per row, or a picture per row that
// the control renders itself from an outline, a stitch list, a wrap-line pattern or a plain colour. Every
// picture lives in the control's own image list, the list view's small image list, so the rows are as tall as
// the pictures.
#include "ClassLib.h"
#include "GROUP_INFO.h"
#include "STITCH_PT.h"
#include "su_dPOINT.h"

// One declared column. Kinds: 0 the row number, 1 a text per row, 2 a picture per row, 3 a picture of the
// column's set chosen per row. The record owns its lists and pictures.
struct LISTCTRL_COLUMN
{
    enum Kind { ROW_NUMBER = 0, TEXT = 1, PICTURE = 2, CHOSEN_PICTURE = 3 };

    LISTCTRL_COLUMN(int kind, int key, const CString& title, int width)
        : nKind(kind), nKey(key), nWidth(width), strTitle(title)
    {
    }

    int nKind;
    int nKey;              // the column's identity and its index in the list view
    int nFirstImage = -1;  // in the image list, from its last build
    int nLastImage = -1;
    int nWidth;
    CString strTitle;
    CStringList* pTexts = nullptr;
    CList<int>* pIndexes = nullptr;
    CList<CBitmap*>* pBitmaps = nullptr;
};

class CTessaloomListCtrl : public CListCtrl
{
public:
    CTessaloomListCtrl();
    ~CTessaloomListCtrl() override;
    CTessaloomListCtrl(const CTessaloomListCtrl&) = delete;
    CTessaloomListCtrl& operator=(const CTessaloomListCtrl&) = delete;

    // A column declared again with a used key replaces the old one, which is cleared; the new one comes last.
    void AddColumn(LISTCTRL_COLUMN column);
    // Once, after all columns are declared.
    void InsertColumns();

    // Each does nothing when no column of the needed kind has the key. The caller's lists are left as they
    // were.
    void AddItemText(int nKey, const CString& strText);
    void AddOutlineBitmap(int nKey, const CList<su_dPOINT>* pPoints, const CList<GROUP_INFO>* pGroups);
    void AddStitchBitmap(int nKey, const CList<STITCH_PT>* pStitches, const CList<GROUP_INFO>* pGroups);
    void AddWrapLineBitmap(int nKey, const CList<double>* pAngles);
    // Picture nRow of the column becomes the new pattern; nothing when the column has no such picture. Then
    // BuildImageList shows it.
    void ReplaceWrapLineBitmap(int nRow, int nKey, const CList<double>* pAngles);
    void AddColorBitmap(int nKey, COLORREF crColor);
    // Takes the picture over; a null one is ignored.
    void AddImageBitmap(int nKey, CBitmap* pBitmap);
    // Relative to the column's first image: call after BuildImageList.
    void AddImageIndexes(int nKey, const CList<int>* pIndexes);

    void SetBitmapSize(int cx, int cy) { m_sizeBitmap = CSize(cx, cy); }
    void SetRowCount(int nRows) { m_nRowCount = nRows; }
    // Numbers every picture of the picture columns in column order; without pictures the list view is left
    // without an image list.
    void BuildImageList();
    void FillRows();
    // Removes entry nRow of every column and fills the rows again; the row count and the image list are the
    // caller's.
    void DeleteRow(int nRow);
    void ClearAllColumns();

    // Without stretch the whole picture at its own size centred in the rectangle, else scaled to it.
    static void DrawBitmap(CBitmap* pBitmap, CDC* pDC, CRect rect, BYTE bStretch);

    const CList<LISTCTRL_COLUMN*>& Columns() const { return m_Columns; }
    CImageList& ImageList() { return m_imageList; }

private:
    LISTCTRL_COLUMN* FindColumn(int nKey, int nKind) const;
    void AppendBitmap(LISTCTRL_COLUMN& column, CBitmap* pBitmap);
    static void ClearColumn(LISTCTRL_COLUMN& column);
    void DeleteAllColumns();

    // A white picture of the bitmap size painted by paint, compatible with the control's window.
    template <class Paint>
    CBitmap* Render(Paint paint);
    CBitmap* BuildOutlineBitmap(const CList<su_dPOINT>* pPoints, const CList<GROUP_INFO>* pGroups);
    CBitmap* BuildStitchBitmap(const CList<STITCH_PT>* pStitches, const CList<GROUP_INFO>* pGroups);
    CBitmap* BuildWrapLineBitmap(const CList<double>* pAngles);

    CImageList m_imageList;
    int m_nRowCount = 0;
    CSize m_sizeBitmap{40, 40};
    CList<LISTCTRL_COLUMN*> m_Columns;
};
