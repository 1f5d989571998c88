#pragma once
// Owner of one GDI object handle: deleting the wrapper deletes the handle it holds.
#include "ClassLibCore.h"

template <class T, class H>
class CGdiHandleMap;

class CLASSLIB_API CGdiObject : public CObject
{
    DECLARE_DYNCREATE(CGdiObject)
public:
    HGDIOBJ m_hObject;

    CGdiObject();
    virtual ~CGdiObject();

    operator HGDIOBJ() const { return m_hObject; }
    // NULL also when called through a null pointer.
    HGDIOBJ GetSafeHandle() const;

    // The object attached to the handle, else a temporary one of the handle's kind (a CPen for a pen, ...).
    // Temporary objects live until DeleteTempMap, which CWinApp::OnIdle calls.
    static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
    static void PASCAL DeleteTempMap();

    // Takes ownership; FALSE for a null handle or when this object already holds one.
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    int GetObject(int nCount, LPVOID lpObject) const;

protected:
    // Attach for a handle just created by this object: on failure the new handle is deleted.
    BOOL AttachCreated(HGDIOBJ hObject);

private:
    friend class CGdiHandleMap<CGdiObject, HGDIOBJ>;
    static CGdiObject* NewTemporary(HGDIOBJ hObject);
    void ReleaseTemporary() { m_hObject = nullptr; }
};
