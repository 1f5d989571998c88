#pragma once
// The resource ids every part of the program shares: the commands and the toolbars. Each folder's own ids
// are in its ids header beside its classes (AppIds.h, ViewIds.h, ColoursIds.h, ...).
#include "CommandIds.h"
#include "ToolbarIds.h"
