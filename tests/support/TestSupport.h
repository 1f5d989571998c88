#pragma once
// Everything the GUI tests share, in one include.
#include "CLoopbackHttpServer.h"
#include "CMenuDismisser.h"
#include "CMessageRecorder.h"
#include "CPictureDC.h"
#include "CScratchFolder.h"
#include "CScriptHook.h"
#include "ExplorerDialogs.h"
#include "FrameClass.h"
#include "MessagePump.h"
#include "RealInput.h"
#include "Screenshots.h"
#include "TempFiles.h"
