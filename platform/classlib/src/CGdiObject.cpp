/*
 * Wraps GDI handles in CGdiObject objects and keeps them in one process-wide handle map. Attach
 * records an object as the permanent owner of a handle, and Detach removes that entry again.
 * FromHandle returns the permanent owner, or else a temporary wrapper of the handle's real class,
 * which DeleteTempMap later releases and frees.
 */
#include "CGdiObject.h"
#include "CBitmap.h"
#include "CBrush.h"
#include "CFont.h"
#include "CPen.h"
#include "CGdiHandleMap.h"
#include "NullObjectCheck.h"

IMPLEMENT_DYNCREATE(CGdiObject, CObject)

namespace {
CGdiHandleMap<CGdiObject, HGDIOBJ>& Map()
{
    // Never destroyed: the idle clean-up may still run while the process shuts down.
    static auto* map = new CGdiHandleMap<CGdiObject, HGDIOBJ>(&CGdiObject::DeleteTempMap);
    return *map;
}
}

CGdiObject::CGdiObject() : m_hObject(nullptr) {}

CGdiObject::~CGdiObject()
{
    // A destroyed object deletes any handle it still holds.
    DeleteObject();
}

HGDIOBJ CGdiObject::GetSafeHandle() const
{
    return IsNullObject(this) ? nullptr : m_hObject;
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject)
{
    return Map().FromHandle(hObject);
}

void PASCAL CGdiObject::DeleteTempMap()
{
    Map().DeleteTemp();
}

// Typed wrappers let CPen::FromHandle and its siblings return an object of the real class.
CGdiObject* CGdiObject::NewTemporary(HGDIOBJ hObject)
{
    CGdiObject* object;
    // Unlisted handle types get a plain CGdiObject.
    switch (::GetObjectType(hObject)) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
        object = new CPen;
        break;
    case OBJ_BRUSH:
        object = new CBrush;
        break;
    case OBJ_FONT:
        object = new CFont;
        break;
    case OBJ_BITMAP:
        object = new CBitmap;
        break;
    default:
        object = new CGdiObject;
        break;
    }
    // Set directly rather than through Attach, so a temporary never enters the permanent map.
    object->m_hObject = hObject;
    return object;
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    // Fails on a null handle or when this object already holds one; it never replaces a handle.
    if (hObject == nullptr || m_hObject != nullptr)
        return FALSE;
    m_hObject = hObject;
    Map().SetPermanent(hObject, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    if (hObject != nullptr)
        Map().RemovePermanent(hObject, this);
    m_hObject = nullptr;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == nullptr)
        return FALSE;
    // Detach first drops the map entry and clears m_hObject; the result is ::DeleteObject's.
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const
{
    return ::GetObjectW(m_hObject, nCount, lpObject);
}

BOOL CGdiObject::AttachCreated(HGDIOBJ hObject)
{
    // On failure the handle is deleted so a newly created one does not leak, for example when this
    // object already holds a handle.
    if (Attach(hObject))
        return TRUE;
    if (hObject != nullptr)
        ::DeleteObject(hObject);
    return FALSE;
}
