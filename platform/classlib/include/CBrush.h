/*
 * Wraps a GDI brush handle: FromHandle casts the shared CGdiObject lookup to a CBrush, and the
 * HBRUSH conversion hands the held handle back.
 */
#pragma once
#include "CGdiObject.h"

class CLASSLIB_API CBrush : public CGdiObject
{
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush();
    // A solid brush; throws CResourceException when it cannot be made.
    explicit CBrush(COLORREF crColor);

    static CBrush* PASCAL FromHandle(HBRUSH hBrush)
    {
        return static_cast<CBrush*>(CGdiObject::FromHandle(hBrush));
    }
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }

    BOOL CreateSolidBrush(COLORREF crColor);
    // Fills pLogBrush with the brush's description through GetObject, sized for one LOGBRUSH.
    int GetLogBrush(LOGBRUSH* pLogBrush) const { return GetObject(sizeof(LOGBRUSH), pLogBrush); }
};
