#pragma once
// Pagora: prints the production work sheet of a design from a print template, and computes the work-sheet
// statistics for the design-properties sheet. All state lives in the caller's Print_Para.
#include "DesignModel.h"

struct CPrintInfo;

#ifdef PAGORA_BUILD
#define PAGORA_API __declspec(dllexport)
#else
#define PAGORA_API __declspec(dllimport)
#endif

// The statistics pass and the block pictures; sets the page count. Returns 1.
PAGORA_API int MyPreparePrinting(CDC* pDC, CPrintInfo* pInfo, Print_Para* pPara);
// Scale, template, filled keys, design picture and colour table.
PAGORA_API void MyBeginPrinting(CDC* pDC, CPrintInfo* pInfo, Print_Para* pPara);
// Draws page m_nCurPage.
PAGORA_API void MyPrint(CDC* pDC, CPrintInfo* pInfo, Print_Para* pPara);
// Frees what the job made; harmless at any time.
PAGORA_API void MyEndPrinting(Print_Para* pPara);
PAGORA_API void ReadPrintData(Print_Para* pPara);
