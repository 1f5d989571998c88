#pragma once
// Window half of the class-library layer: application, message maps, windows, dialogs, data
// exchange, property sheets, the mouse held through a drag and the modal test seam.
#include "CCmdTarget.h"
#include "CCmdUI.h"
#include "CWnd.h"
#include "CScrollBar.h"
#include "CWinApp.h"
#include "CWaitCursor.h"
#include "CDragCapture.h"
#include "CDialog.h"
#include "CDataExchange.h"
#include "AfxDDX.h"
#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "AfxModalHook.h"
