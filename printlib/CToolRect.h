#pragma once
// A rectangle of a template: a frame holding a text, a picture, a colour swatch or nothing.
#include "CToolObject.h"

class CToolRect : public CToolObject
{
    DECLARE_SERIAL(CToolRect)
public:
    enum
    {
        FILL_TEXT = 0,
        FILL_BITMAP = 1,
        FILL_DESIGN = 2,
        FILL_NO_FRAME = 3,
        FILL_COLOR = 4,
        FILL_PICTURE_FILE = 5
    };

    CToolRect();
    // A cell copy: rectangle, locked flag, tag, text, font, kind, key and fill style; not the pen, the user
    // value, the bitmap, the fill colour nor the picture path.
    CToolRect(const CToolRect& src);
    CToolRect& operator=(const CToolRect& src);
    bool operator==(const CToolRect& other) const;
    ~CToolRect() override;

    void Serialize(CArchive& ar) override;
    void SetText(const CString& strText) override { m_strText = strText; }
    CString GetText() const override { return m_strText; }
    void SetFillStyle(int nStyle) override { m_nFillStyle = nStyle; }
    int GetFillStyle() const override { return m_nFillStyle; }
    void SetBitmap(CBitmap* pBitmap) override { m_pBitmap = pBitmap; }
    COLORREF GetFillColor() const override { return m_crFill; }
    void SetFillColor(COLORREF crFill) override { m_crFill = crFill; }
    CString GetPicturePath() const override { return m_strPicture; }
    void SetPicturePath(const CString& strPath) override { m_strPicture = strPath; }
    void SetKey(const CString& strKey) override { m_strKey = strKey; }
    CString GetKey() const override { return m_strKey; }
    int GetTag() const override { return m_nTag; }
    void SetTag(int nTag) override { m_nTag = nTag; }
    CRect GetRect() const override { return m_rect; }
    void SetRect(const CRect& rect) override { m_rect = rect; }
    int GetKind() const override { return m_nKind; }
    void SetKind(int nKind) override { m_nKind = nKind; }
    bool IsDegenerate() const override;
    void SetAnchor(int x, int y) override { m_ptAnchor = CPoint(x, y); }
    void SaveRecord(CFile& file, ULONGLONG& position) override;
    void LoadRecord(CFile& file, ULONGLONG& position) override;
    int IsInside(CRect& rect) override;
    void SetDisplayMode(int nMode) override { m_nDisplayMode = nMode; }
    int GetDisplayMode() const override { return m_nDisplayMode; }
    void SetLocked(int bLocked) override { m_bLocked = bLocked; }
    int GetLocked() const override { return m_bLocked; }
    void GetFont(TOOL_FONT& font) const override { font = m_font; }
    void SetFont(const TOOL_FONT& font) override { m_font = font; }
    void Draw(CDC* pDC, float fScale) override;
    int StartAt(int x, int y) override;
    int HitTest(int x, int y) override;
    void DrawHandles(CDC* pDC) override;

    // The picture loaded from the picture file, owned by this object; null until a draw loads it.
    CBitmap* GetOwnedPicture() const { return m_pPicture; }

protected:
    void Offset(int dx, int dy) override { m_rect.OffsetRect(dx, dy); }
    bool IsLockedForDrag() const override { return m_bLocked != 0; }
    void DrawOutline(CDC* pDC) const override;
    void ApplyDrag(int nPart, int x, int y) override;

private:
    void CopyCellFields(const CToolRect& src);
    void DrawFrame(CDC* pDC, const CRect& device) const;
    void DrawBitmap(CDC* pDC, const CRect& device, float fScale) const;
    void DrawPictureFile(CDC* pDC, const CRect& device);
    void DrawText(CDC* pDC, const CRect& device, float fScale) const;

    CRect m_rect{0, 0, 0, 0};
    CPoint m_ptAnchor{0, 0};
    int m_nDisplayMode = 1;
    int m_bLocked = 0;
    int m_nTag = 0;
    CString m_strText;
    TOOL_FONT m_font;
    int m_nKind = 0;
    CString m_strKey;
    int m_nUserValue = 0;
    int m_nFillStyle = -1;
    CBitmap* m_pBitmap = nullptr;   // not owned
    COLORREF m_crFill = 0;
    CString m_strPicture;
    CBitmap* m_pPicture = nullptr;  // loaded from m_strPicture; owned
    CString m_strPictureLoaded;     // the path m_pPicture came from
};
