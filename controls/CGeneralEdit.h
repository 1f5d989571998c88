#pragma once
// The numeric field of every page and dialog: an edit with optional bounds, a step and 0-2 decimals. It filters
// what is typed, and is checked when its dialog is confirmed (OK, Enter, leaving a page): a text that is no number
// or one out of range is refused, naming the field, and the field keeps it, selected, with the focus. When its
// owner created it in place of a placeholder (CreateInPlaceOf), it has a spin button that moves the value by the
// step.
#include "CGeneralSpin.h"
#include "ClassLib.h"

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
    // The shown bound nearest to a value beyond the bounds, else the value: what the field stands for when it
    // shows the value.
    double WithinBounds(double dValue) const;

    int GetDecimals() const { return m_nDecimals; }
    // The stored bounds lie 0.000001 outside the shown ones, so the shown bounds are inside the range. The shown
    // bounds are the given ones rounded inwards to the decimals (a minimum up, a maximum down): a bound the field
    // shows is one it takes.
    double GetMax() const { return HighBound() + BOUND_MARGIN; }
    double GetMin() const { return LowBound() - BOUND_MARGIN; }
    double GetStep() const { return m_dStep; }
    int HasMin() const { return m_bHasMin; }
    int HasMax() const { return m_bHasMax; }

    // The window, with its spin button, in place of the owner's placeholder control nID: same id, same
    // rectangle (the spin button takes its right end), same place in the tab order.
    BOOL CreateInPlaceOf(CWnd* pOwner, UINT nID);
    // How loading shows a value beyond the bounds: one a record gave at the bound it stands for; one worked out from
    // what the user typed in another field as it is, so that confirming refuses it as it refuses a typed one.
    enum class Beyond { AT_BOUND, AS_IS };
    // The data exchange of the field's text with a value. Storing parses the text, except that a text left as
    // SetValue wrote it gives back the value it was given: a visit changes nothing. A text on its way to a number
    // ("", "-", ".") leaves the value as it was, without a message. Loading leaves a typed text beyond the bounds
    // that stands for the value loaded, so that confirming refuses it.
    void Exchange(CDataExchange* pDX, double& dValue, Beyond beyond = Beyond::AT_BOUND);
    // While held, a load of the data exchange leaves the text alone: the field the user is typing in keeps what
    // was typed while its page rewrites the others.
    void HoldText(bool bHeld) { m_bHeld = bHeld; }

    // The field's name in its refusals; without one, the label its dialog's template gives it.
    void SetLabel(const CString& strLabel) { m_strLabel = strLabel; }
    // An empty text stands for 0: it is confirmed, and exchanged as 0.
    void SetEmptyIsZero(bool bEmptyIsZero) { m_bEmptyIsZero = bEmptyIsZero; }
    CString GetLabel() const;

    // Without a word: true when the text is a number within the range (what Confirm takes), with its value.
    bool Holds(double& dValue) const;
    // Confirming the dialog: true when the text is a number within the range. Otherwise the program's message box
    // tells why, naming the field, and the field takes the focus with its text, as typed, selected.
    bool Confirm();
    // Confirms every field that the user can reach within owner (shown and enabled there; the fields of a page held
    // inside it too) up to the first that is refused: those holding what the user typed first, then those showing
    // what their dialog wrote (worked out from the typing), each group in tab order.
    static bool ConfirmAllIn(CWnd& owner);
    // After the fields are confirmed: true when the typed value lies within the values the field's command can
    // take (known only when the dialog opens, and never held against the typing: a size that keeps the selection
    // inside the design area). Otherwise the message box names the field, says why (strReason) and which values
    // fit, rounded inwards to the decimals, and the field takes the focus with its text, as typed, selected.
    bool ConfirmWithin(double dMin, double dMax, const CString& strReason);

    // A bound rounded inwards to 0-2 decimals (a minimum up, a maximum down), so that it shows as a number it
    // allows.
    static double RoundedInwards(double dBound, int nDecimals, bool bUp);
    // The text a spin step writes: ten significant digits, cut (not rounded) after nDecimals decimals.
    static CString SpinText(double dValue, int nDecimals);

protected:
    // Refusing a typed character; the tests count the beeps.
    virtual void Beep();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnEnable(BOOL bEnable);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr double BOUND_MARGIN = 0.000001;

    enum Typed { PASS, REFUSE, DROP };
    Typed FilterPositive(UINT nChar) const;
    Typed FilterSigned(UINT nChar);
    CString CurrentText() const;
    bool IsEmptyZero() const;
    // The text is the user's, not what the field last showed itself.
    bool IsTyped() const;
    // The text, as the user typed it, is a number beyond the bounds that stands for dValue.
    bool IsTypedBeyondBounds(double dValue) const;
    double LowBound() const;
    double HighBound() const;
    bool IsOutOfRange(double dValue) const;
    // What the user can change: shown and enabled within owner, and not read-only.
    bool IsOpenWithin(const CWnd& owner) const;
    // The text's value: the value SetValue was given while the text is the one it wrote, else the parsed text.
    double TextValue() const;
    // Shows text and remembers the value it stands for.
    void Show(const CString& strText, double dValue);
    // Tells why the field is refused and gives it the focus with its text selected; false.
    bool Refuse(const CString& strRefusal);

public:
    CGeneralSpin m_Spin;

private:
    double m_dStep = 100.0;
    int m_nDecimals = 0;
    int m_bHasMin = 0;
    int m_bHasMax = 0;
    UDACCEL m_Accel[4];
    // The bounds as given.
    double m_dGivenMax = 0.0;
    double m_dGivenMin = 0.0;
    CString m_strLabel;
    // What the field last showed itself, and the value that text stands for: a bound or a value the display
    // rounds (0.20 for 5 mm in inches) comes back exactly, and is never taken for a value out of range.
    CString m_strShown;
    double m_dShown = 0.0;
    bool m_bHeld = false;
    bool m_bEmptyIsZero = false;
};

