#pragma once
// The numeric field of every page and dialog: an edit with optional bounds, a step and 0-2 decimals. It filters
// what is typed, checks the value when the user leaves it and, when its owner created it in place of a
// placeholder (CreateInPlaceOf), has a spin button that moves the value by the step.
#include "CGeneralSpin.h"
#include "ClassLib.h"

// While set, no field checks its value on being left (a field that is showing its bound message sets it).
extern int g_bRangeCheckActive;

class CGeneralEdit : public CEdit
{
    DECLARE_DYNCREATE(CGeneralEdit)
public:
    // Every spin button of the program has this id; owners never address it.
    enum { SPIN_ID = 203 };

    CGeneralEdit();
    ~CGeneralEdit() override;

    // Bounds, step and decimals do not reformat the text: owners set them first and the value last.
    void SetMax(double dMax);
    void SetMin(double dMin);
    void SetStep(double dStep) { m_dStep = dStep; }
    void SetDecimals(int nDecimals) { m_nDecimals = nDecimals; }
    // Clamps, formats and shows the value; the field remembers it with its text (see Exchange).
    void SetValue(const double& dValue);
    void SetValue(const int& nValue);
    // The text's value, clamped; an out-of-range text is rewritten with the bound.
    double GetValue();
    // The value with the field's decimals; empty for decimals other than 0-2.
    CString FormatValue(double dValue) const;

    int GetDecimals() const { return m_nDecimals; }
    // The stored bounds lie 0.000001 outside the given ones, so the given bounds are inside the range.
    double GetMax() const { return m_dMax; }
    double GetMin() const { return m_dMin; }
    double GetStep() const { return m_dStep; }
    int HasMin() const { return m_bHasMin; }
    int HasMax() const { return m_bHasMax; }

    // The window, with its spin button, in place of the owner's placeholder control nID: same id, same
    // rectangle (the spin button takes its right end), same place in the tab order.
    BOOL CreateInPlaceOf(CWnd* pOwner, UINT nID);
    // The data exchange of the field's text with a value. Storing parses the text, except that a text left as
    // SetValue wrote it gives back the value it was given: a visit changes nothing. A text on its way to a number
    // ("", "-", ".") leaves the value as it was, without a message.
    void Exchange(CDataExchange* pDX, double& dValue);
    // The value the field stands for while its text is the one it last wrote itself.
    double GetShownValue() const { return m_dShown; }
    // While held, a load of the data exchange leaves the text alone: the field the user is typing in keeps what
    // was typed while its page rewrites the others.
    void HoldText(bool bHeld) { m_bHeld = bHeld; }

    // Tells in the program's message box that the field takes values only within its range, naming the field,
    // and gives it the focus back.
    void Refuse();

    // The text a spin step writes: ten significant digits, cut (not rounded) after nDecimals decimals.
    static CString SpinText(double dValue, int nDecimals);

protected:
    // Refusing a typed character; the tests count the beeps.
    virtual void Beep();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnEnKillfocus();
    DECLARE_MESSAGE_MAP()

private:
    enum Typed { PASS, REFUSE, DROP };
    Typed FilterPositive(UINT nChar) const;
    Typed FilterSigned(UINT nChar);
    CString CurrentText() const;
    bool IsOutOfRange(double dValue) const;
    // The violated bound written with the field's decimals; empty when the value is in range.
    CString BoundText(double dValue) const;
    void CheckInPage(class CBasePage& page, const CString& strBound);
    void CheckInDialog(double dValue);
    // The text's value: the value SetValue was given while the text is the one it wrote, else the parsed text.
    double TextValue() const;
    // The given bound nearest to a value outside them, else the value.
    double WithinGivenBounds(double dValue) const;
    // Shows text and remembers the value it stands for.
    void Show(const CString& strText, double dValue);

public:
    CGeneralSpin m_Spin;

private:
    double m_dStep = 100.0;
    double m_dMax = 0.0;
    double m_dMin = 0.0;
    int m_nDecimals = 0;
    int m_bHasMin = 0;
    int m_bHasMax = 0;
    UDACCEL m_Accel[4];
    // The bounds as given; the stored ones lie 0.000001 outside them.
    double m_dGivenMax = 0.0;
    double m_dGivenMin = 0.0;
    // What the field last showed itself, and the value that text stands for: a bound or a value the display
    // rounds (0.28 for 7 mm in inches) comes back exactly, and is never taken for a value out of range.
    CString m_strShown;
    double m_dShown = 0.0;
    bool m_bHeld = false;
};

