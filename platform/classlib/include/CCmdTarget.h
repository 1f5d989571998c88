#pragma once
// Objects that receive commands and messages through message maps.
//
// A map entry carries a small thunk made by the entry macro for the handler's own class: the thunk
// casts the target to that class and calls the member with the decoded arguments, so handlers keep
// their exact signatures and no member-function pointer is ever cast to an unrelated type.
#include "ClassLibCore.h"
#include <commctrl.h>

class CCmdTarget;
class CCmdUI;

#ifndef afx_msg
#define afx_msg
#endif

// Command codes besides the controls' own notification codes.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))

// pExtra of OnCmdMsg for a WM_NOTIFY (nCode = MAKELONG(notification code, WM_NOTIFY)).
struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

struct AFX_MSGMAP_ENTRY;

// Filled by OnCmdMsg instead of calling the handler: who would handle the command.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget;
    const AFX_MSGMAP_ENTRY* pEntry;
};

// What a thunk decodes: the window message, or the command id and its extra data.
struct AFX_DISPATCH
{
    UINT nMessage;
    WPARAM wParam;
    LPARAM lParam;
    UINT nID;
    void* pExtra;
    LRESULT* pResult;
};

// Returns FALSE when the handler declined (the _EX entries), so the search goes on.
typedef BOOL (*AFX_PTHUNK)(CCmdTarget* pTarget, const AFX_DISPATCH& dispatch);

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;  // window message; WM_COMMAND and WM_NOTIFY for commands and notifications
    UINT nCode;     // control notification code, or CN_UPDATE_COMMAND_UI
    UINT nID;       // first control or command id
    UINT nLastID;   // last id of a range (nID otherwise)
    AFX_PTHUNK pfnThunk;
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (PASCAL* pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Messages of the layer itself.
#define WM_IDLEUPDATECMDUI 0x0363  // wParam: disable commands without a handler
#define WM_KICKIDLE 0x036A         // sent to a modal window when its loop goes idle
#define WM_REFLECT_BASE 0xBC00     // a notification reflected back to the control that sent it
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019         // map key of all WM_CTLCOLORxxx messages
#endif

class CLASSLIB_API CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();
    virtual ~CCmdTarget();

    // Looks the command up in this object's map chain. nCode is the control notification code,
    // CN_UPDATE_COMMAND_UI (pExtra = CCmdUI*) or MAKELONG(code, WM_NOTIFY) (pExtra = AFX_NOTIFY*).
    // With pHandlerInfo the handler is only reported, not called.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

protected:
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
    // Calls the matching entries of the map chain, most derived first, until one accepts; TRUE when
    // one did. With pHandlerInfo the first match is only reported.
    BOOL DispatchToMap(UINT nMessage, UINT nCode, UINT nID, const AFX_DISPATCH& dispatch,
                       AFX_CMDHANDLERINFO* pHandlerInfo = NULL);
};

#define DECLARE_MESSAGE_MAP()                               \
protected:                                                  \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();    \
    virtual const AFX_MSGMAP* GetMessageMap() const;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                   \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }            \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap()                                       \
    {                                                                                            \
        using ThisClass [[maybe_unused]] = theClass;                                             \
        using TheBaseClass = baseClass;                                                          \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                        \
            {0, 0, 0, 0, nullptr}};                                                              \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
        return &messageMap;                                                                      \
    }

// The thunks behind the entry macros. Each pins the handler's signature, so a handler of the wrong
// type does not compile.
namespace AfxThunk
{
template <class T, auto F>
BOOL Command(CCmdTarget* p, const AFX_DISPATCH&)
{
    void (T::*f)() = F;
    (static_cast<T*>(p)->*f)();
    return TRUE;
}
template <class T, auto F>
BOOL CommandEx(CCmdTarget* p, const AFX_DISPATCH& d)
{
    BOOL (T::*f)(UINT) = F;
    return (static_cast<T*>(p)->*f)(d.nID);
}
template <class T, auto F>
BOOL CommandRange(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(UINT) = F;
    (static_cast<T*>(p)->*f)(d.nID);
    return TRUE;
}
template <class T, auto F>
BOOL UpdateCommandUI(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(CCmdUI*) = F;
    (static_cast<T*>(p)->*f)(static_cast<CCmdUI*>(d.pExtra));
    return TRUE;
}
template <class T, auto F>
BOOL Notify(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(NMHDR*, LRESULT*) = F;
    AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(d.pExtra);
    (static_cast<T*>(p)->*f)(n->pNMHDR, n->pResult);
    return TRUE;
}
template <class T, auto F>
BOOL NotifyRange(CCmdTarget* p, const AFX_DISPATCH& d)
{
    void (T::*f)(UINT, NMHDR*, LRESULT*) = F;
    AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(d.pExtra);
    (static_cast<T*>(p)->*f)(d.nID, n->pNMHDR, n->pResult);
    return TRUE;
}
template <class T, auto F>
BOOL NotifyEx(CCmdTarget* p, const AFX_DISPATCH& d)
{
    BOOL (T::*f)(UINT, NMHDR*, LRESULT*) = F;
    AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(d.pExtra);
    return (static_cast<T*>(p)->*f)(d.nID, n->pNMHDR, n->pResult);
}
template <class T, auto F>
BOOL Message(CCmdTarget* p, const AFX_DISPATCH& d)
{
    LRESULT (T::*f)(WPARAM, LPARAM) = F;
    *d.pResult = (static_cast<T*>(p)->*f)(d.wParam, d.lParam);
    return TRUE;
}
template <class T, auto F>
BOOL ReflectEx(CCmdTarget* p, const AFX_DISPATCH&)
{
    BOOL (T::*f)() = F;
    return (static_cast<T*>(p)->*f)();
}
template <class T, auto F>
BOOL NotifyReflectEx(CCmdTarget* p, const AFX_DISPATCH& d)
{
    BOOL (T::*f)(NMHDR*, LRESULT*) = F;
    AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(d.pExtra);
    return (static_cast<T*>(p)->*f)(n->pNMHDR, n->pResult);
}
}  // namespace AfxThunk

#define AFX_MAP_ENTRY(msg, code, id, lastId, thunk) {(UINT)(msg), (UINT)(code), (UINT)(id), (UINT)(lastId), thunk},

// Commands from menus, accelerators and buttons, and their user-interface updates.
#define ON_COMMAND(id, memberFxn) \
    AFX_MAP_ENTRY(WM_COMMAND, CN_COMMAND, id, id, (&AfxThunk::Command<ThisClass, memberFxn>))
#define ON_COMMAND_EX(id, memberFxn) \
    AFX_MAP_ENTRY(WM_COMMAND, CN_COMMAND, id, id, (&AfxThunk::CommandEx<ThisClass, memberFxn>))
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    AFX_MAP_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, (&AfxThunk::CommandRange<ThisClass, memberFxn>))
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    AFX_MAP_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, (&AfxThunk::UpdateCommandUI<ThisClass, memberFxn>))
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
    AFX_MAP_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, idLast, (&AfxThunk::UpdateCommandUI<ThisClass, memberFxn>))

// Control notifications carried by WM_COMMAND.
#define ON_CONTROL(code, id, memberFxn) \
    AFX_MAP_ENTRY(WM_COMMAND, code, id, id, (&AfxThunk::Command<ThisClass, memberFxn>))
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn) \
    AFX_MAP_ENTRY(WM_COMMAND, code, id, idLast, (&AfxThunk::CommandRange<ThisClass, memberFxn>))
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)

// Notifications carried by WM_NOTIFY.
#define ON_NOTIFY(code, id, memberFxn) \
    AFX_MAP_ENTRY(WM_NOTIFY, code, id, id, (&AfxThunk::Notify<ThisClass, memberFxn>))
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn) \
    AFX_MAP_ENTRY(WM_NOTIFY, code, id, idLast, (&AfxThunk::NotifyRange<ThisClass, memberFxn>))
#define ON_NOTIFY_EX(code, id, memberFxn) \
    AFX_MAP_ENTRY(WM_NOTIFY, code, id, id, (&AfxThunk::NotifyEx<ThisClass, memberFxn>))
#define ON_NOTIFY_EX_RANGE(code, id, idLast, memberFxn) \
    AFX_MAP_ENTRY(WM_NOTIFY, code, id, idLast, (&AfxThunk::NotifyEx<ThisClass, memberFxn>))

// Any window message, raw: LRESULT handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) \
    AFX_MAP_ENTRY(message, 0, 0, 0, (&AfxThunk::Message<ThisClass, memberFxn>))

// Notifications a control handles itself when its parent reflects them back; handled ones do not
// reach the parent's map. The _EX forms return FALSE to let the parent see the notification too.
#define ON_CONTROL_REFLECT(code, memberFxn) \
    AFX_MAP_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, (&AfxThunk::Command<ThisClass, memberFxn>))
#define ON_CONTROL_REFLECT_EX(code, memberFxn) \
    AFX_MAP_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, (&AfxThunk::ReflectEx<ThisClass, memberFxn>))
#define ON_NOTIFY_REFLECT(code, memberFxn) \
    AFX_MAP_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, (&AfxThunk::Notify<ThisClass, memberFxn>))
#define ON_NOTIFY_REFLECT_EX(code, memberFxn) \
    AFX_MAP_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, (&AfxThunk::NotifyReflectEx<ThisClass, memberFxn>))
