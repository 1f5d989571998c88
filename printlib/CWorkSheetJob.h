#pragma once
// One print job of the work sheet: the template, its filled keys, the colour table and the pages.
#include "DesignModel.h"

class CToolObject;

class CWorkSheetJob
{
public:
    enum { FIRST_PAGE_BLOCKS = 8, PAGE_BLOCKS = 28, COLUMNS = 4, ROWS = 7, LATER_PAGE_SHIFT = 665 };

    struct DATE_PARTS
    {
        int nYear;
        int nMonth;
        int nDay;
    };

    static int PageCount(int nBlocks);
    static float ScaleFor(int nDeviceWidth, int nDeviceHeight);
    // Appends the objects of the template file; a missing file says so and loads nothing. A damaged file
    // says so, naming it, loads nothing and gives false: the job must end without printing.
    static bool LoadTemplate(Print_Para& para);
    static void FillKeys(Print_Para& para, CDC* pRefDC, const DATE_PARTS& today);
    static void BuildColorTable(Print_Para& para);
    static void PrintPage(Print_Para& para, CDC* pDC);
    // Frees everything the job made; safe at any time, also twice.
    static void EndPrinting(Print_Para& para);
    static DATE_PARTS Today();

private:
    static void FillKindOne(Print_Para& para, CToolObject* pObject, const CString& strKey, const DATE_PARTS& today);
    static void FillKindFour(Print_Para& para, CToolObject* pObject, const CString& strKey);
    static void BuildCells(Print_Para& para, const CToolObject* pPrototype, const CString& strKey);
    static void SetCellContent(Print_Para& para, CToolObject* pCell, const CString& strKey, int nBlock);
    static CObList* ColumnList(Print_Para& para, const CString& strKey);
    static void DeleteObjects(CObList& list);
};
