#pragma once
// Resource ids of the program, one header per part.
#include "AppIds.h"
#include "MessageBoxIds.h"
#include "FileDialogIds.h"
#include "DocumentIds.h"
#include "ToolbarIds.h"
#include "BarIds.h"
#include "ViewIds.h"
