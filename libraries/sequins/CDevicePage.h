#pragma once
// The base of the machine sheet's device pages: one device at a time chosen in the type box, its form from the
// library, its size and its colour, edited on copies of the context's devices. The view writes the changed copies
// back after the sheet's OK. A size typed stays text until then; leaving the page or the device checks it.
#include "CBasePage.h"
#include "DEVICE_DRAW.h"
#include "FormLibraries.h"
#include "MYCDC.h"
#include "RecordBounds.h"

class CFormChooser;

class CDevicePage : public CBasePage
{
public:
    void SetDrawContext(MYCDC* pDC) { m_pDC = pDC; }
    // Writes every copy that differs from the context's device back and takes it into use; nothing for a page
    // never shown. Called by the view after the sheet closed with OK.
    void OnBnClickedOk();
    // After OnBnClickedOk: a device was written.
    bool HasChanged() const { return m_bChanged != 0; }

    // Sizes a user may give, millimetres.
    static constexpr double MIN_SIZE = RecordBounds::DEVICE_SIZE.dMin;
    static constexpr double MAX_SIZE = RecordBounds::DEVICE_SIZE.dMax;

protected:
    struct Controls
    {
        UINT nTemplate;
        UINT nTitle;
        UINT nDeviceWord;
        UINT nType;
        UINT nName;
        UINT nSize;
        UINT nColor;
        FormLibrary library;
        int nDevices;
    };

    explicit CDevicePage(const Controls& controls);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnSelChangeType();
    afx_msg void OnChangeSize();
    afx_msg void OnChooseForm();
    afx_msg void OnChooseColor();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    // The copies of the derived page's device records.
    virtual DEVICE_DRAW& Copy(int nDevice) = 0;
    virtual void TakeCopies() = 0;
    // Copy nDevice, when it differs from the context's device, written into the context and taken into use.
    virtual bool WriteBack(int nDevice) = 0;
    // The library's chooser over the whole library; the name chosen with OK.
    virtual bool ChooseFormName(CString& strChosen) = 0;
    bool RunFormChooser(CFormChooser& chooser, CString& strChosen);

    MYCDC* m_pDC = nullptr;

private:
    // The current device's name, colour and size text into the page's members.
    void ShowDevice();
    void RedrawSwatch();
    CString SizeText(double dMillimetres) const;

    Controls m_controls;
    BYTE m_bChanged = 0;
    CString m_strName;
    CString m_strSize;
    COLORREF m_crColor = RGB(0xC0, 0xC0, 0xC0);
    CComboBox m_boxType;
    int m_nDevice = 0;
    CString m_strSizes[MYCDC::SEQUIN_DEVICES];
    CBrush m_brushSwatch;
};
