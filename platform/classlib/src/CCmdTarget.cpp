/*
 * Base for objects that receive commands through static message maps. Each class's map lists
 * entries and links to its base class's map. DispatchToMap walks from the most derived map down,
 * matching message, notification code and an ID range; it then either calls a handler or, when
 * asked, only reports where the handler is. OnCmdMsg turns a command, an update request or a
 * WM_NOTIFY into that lookup.
 */
#include "ClassLibWin.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget()
{
}

CCmdTarget::~CCmdTarget()
{
}

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap()
{
    // Only the terminator; an entry with a null thunk ends every scan.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CCmdTarget::DispatchToMap(UINT nMessage, UINT nCode, UINT nID, const AFX_DISPATCH& dispatch,
                               AFX_CMDHANDLERINFO* pHandlerInfo)
{
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != nullptr;
         pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr)
    {
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->pfnThunk != nullptr; pEntry++)
        {
            // IDs match inclusively: an entry for 100..110 takes 105.
            if (pEntry->nMessage != nMessage || pEntry->nCode != nCode || nID < pEntry->nID || nID > pEntry->nLastID)
                continue;
            // A probe finds the handler without calling it; CCmdUI::DoUpdate relies on this.
            if (pHandlerInfo != NULL)
            {
                pHandlerInfo->pTarget = this;
                pHandlerInfo->pEntry = pEntry;
                return TRUE;
            }
            // A thunk returning FALSE declines, and the search goes on, into base maps as well.
            if (pEntry->pfnThunk(this, dispatch))
                return TRUE;
        }
    }
    return FALSE;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    LRESULT lResult = 0;
    AFX_DISPATCH dispatch{WM_COMMAND, 0, 0, nID, pExtra, &lResult};
    if (nCode == (int)CN_UPDATE_COMMAND_UI)
        return DispatchToMap(WM_COMMAND, CN_UPDATE_COMMAND_UI, nID, dispatch, pHandlerInfo);
    // WM_NOTIFY arrives with the message in the high word and pExtra pointing to an AFX_NOTIFY.
    if (HIWORD(nCode) == WM_NOTIFY)
    {
        // The full notification code: the packed one keeps only its low word.
        dispatch.nMessage = WM_NOTIFY;
        UINT nNotifyCode = static_cast<AFX_NOTIFY*>(pExtra)->pNMHDR->code;
        return DispatchToMap(WM_NOTIFY, nNotifyCode, nID, dispatch, pHandlerInfo);
    }
    // Other commands match on the low word only.
    return DispatchToMap(WM_COMMAND, LOWORD(nCode), nID, dispatch, pHandlerInfo);
}

void CCmdTarget::BeginWaitCursor()
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->DoWaitCursor(1);
}

void CCmdTarget::EndWaitCursor()
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->DoWaitCursor(-1);
}

void CCmdTarget::RestoreWaitCursor()
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->DoWaitCursor(0);
}
