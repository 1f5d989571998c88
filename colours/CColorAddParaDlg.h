#pragma once
// The add-thread dialog "加线" of the thread-management window: code, type, thickness and card colour of a new
// thread (the card colour becomes the thread's colour), and a design colour shown beside it but not stored. OK
// checks every field, then asks the owner whether the code is free and to store the thread; only then it
// closes. The window keeps one instance, so the fields show the previous entries.
#include "CBaseDlg.h"
#include "CFieldTable.h"
#include "ColoursIds.h"
#include "THREAD_PARA.h"

class CColorAddParaDlg : public CBaseDlg
{
    DECLARE_DYNAMIC(CColorAddParaDlg)
public:
    enum { IDD = IDD_COLORADD };

    explicit CColorAddParaDlg(CWnd* pParent = NULL);
    virtual ~CColorAddParaDlg();

    // Code, type (at most 30 characters), thickness and card colour into the record; nothing else changes.
    void GetThreadPara(THREAD_PARA* pThread) const;

    int m_nCode;
    CString m_strType;
    double m_dThickness;
    int m_nCardRGB[3];
    int m_nDesignRGB[3];

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnCardColor();
    afx_msg void OnDesignColor();
    afx_msg void OnChangeCode();
    afx_msg void OnChangeType();
    afx_msg void OnChangeThickness();
    afx_msg void OnChangeCardChannel(UINT nID);
    afx_msg void OnChangeDesignChannel(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    // One colour swatch: its brush, made again when its colour changes, released when the dialog closes.
    struct Swatch
    {
        UINT nID;
        int* pRGB;
        CBrush brush;
        COLORREF crBrush = CLR_INVALID;
    };
    static COLORREF ColorOf(const int* pRGB);
    HBRUSH SwatchBrush(Swatch& swatch);
    void RepaintSwatch(const Swatch& swatch);
    // The system colour dialog, black at first; the chosen colour into the channels and their fields.
    void ChooseColor(Swatch& swatch, UINT nFirstField);
    CWnd* Owner() const;
    bool Refuse(UINT nMessage, UINT nField);

    Swatch m_card;
    Swatch m_design;
    // The colours' channels over their members; code, type and thickness are the store's to refuse.
    CFieldTable<CColorAddParaDlg> m_fields;
};
