#pragma once
// Shapora.dll: reads an enhanced metafile (".emf") or a placeable Windows metafile (".wmf") into
// outline points and figures. Exported by its plain name (Shapora.def).
#include "MateFile_Para.h"

#ifdef SHAPORA_BUILD
#define SHAPORA_API
#else
#define SHAPORA_API __declspec(dllimport)
#endif

// Appends the figures of the file named by m_strPathName to m_lstPoints and m_lstGroups. Result
// 1 when a metafile was walked, even one with nothing drawable; 0, with nothing converted, when
// the file cannot be opened, a ".wmf" file has no placeable header, the platform makes no
// metafile of it, or memory fails. No exception leaves the library. A picture with raster images
// shows one message.
extern "C" SHAPORA_API int MateFileRead(MateFile_Para* pPara);
