#pragma once
// A rectangle of a template: a frame holding a text, a picture, a colour swatch or nothing.
#include "CToolCell.h"

class CToolRect : public CToolCell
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
    void SetFillStyle(int nStyle) override { m_nFillStyle = nStyle; }
    int GetFillStyle() const override { return m_nFillStyle; }
    void SetBitmap(CBitmap* pBitmap) override { m_pBitmap = pBitmap; }
    COLORREF GetFillColor() const override { return m_crFill; }
    void SetFillColor(COLORREF crFill) override { m_crFill = crFill; }
    CString GetPicturePath() const override { return m_strPicture; }
    void SetPicturePath(const CString& strPath) override { m_strPicture = strPath; }
    bool IsDegenerate() const override;
    void SaveRecord(CFile& file, ULONGLONG& position) override;
    void LoadRecord(CFile& file, ULONGLONG& position) override;
    void Draw(CDC* pDC, float fScale) override;
    int HitTest(int x, int y) override;
    void DrawHandles(CDC* pDC) override;

    // The picture loaded from the picture file, owned by this object; null until a draw loads it.
    CBitmap* GetOwnedPicture() const { return m_pPicture; }

protected:
    void DrawOutline(CDC* pDC) const override;
    void ApplyDrag(int nPart, int x, int y) override;

private:
    void DrawFrame(CDC* pDC, const CRect& device) const;
    void DrawBitmap(CDC* pDC, const CRect& device, float fScale) const;
    void DrawPictureFile(CDC* pDC, const CRect& device);
    void DrawText(CDC* pDC, const CRect& device, float fScale) const;

    int m_nFillStyle = -1;
    CBitmap* m_pBitmap = nullptr;   // not owned
    COLORREF m_crFill = 0;
    CString m_strPicture;
    CBitmap* m_pPicture = nullptr;  // loaded from m_strPicture; owned
    CString m_strPictureLoaded;     // the path m_pPicture came from
};
