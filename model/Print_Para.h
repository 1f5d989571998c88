#pragma once
// The print job record shared by the program and the work-sheet printing library. The program builds and
// destroys it; the library fills its lists and frees what it allocated in MyEndPrinting.
#include "OBJ_COLOR.h"
#include "STITCH_PT.h"

class CBitmap;
class CObList;
struct MYCDC;

struct Print_Para
{
    CString m_strName;
    CString m_strDesigner;
    CString m_strCompany;
    CString m_strAddress;
    CString m_strTel;
    CString m_strWeb;
    CString m_strIcon;               // logo bitmap path
    CString m_strMachine;
    CString m_strTemplatePath;
    double m_dThreadAllowance = 0.0; // millimetres
    CObList m_listTemplate;          // template objects; owned
    CObList m_listPageCells;         // colour-table cells of the first page; owned
    CObList m_listColLabel;          // columns of the later pages; owned
    CObList m_listColCode;
    CObList m_listColIndex;
    CObList m_listColLength;
    CObList m_listColStitches;
    CObList m_listColPicture;
    CObList m_listColFill;
    CBitmap* m_pDesignBitmap = nullptr;  // owned
    CList<CBitmap*> m_listBlockBitmaps;  // owned
    CList<int> m_listBlockStitches;
    CList<OBJ_COLOR> m_listBlockColors;
    CList<double> m_listBlockLengths;
    CList<STITCH_PT> m_listStitches;
    CList<int> m_listBlockIndexes;
    int m_nCSum = 0;
    int m_nColorBlocks = 0;
    int m_nCellWidth = 0;
    int m_nCellHeight = 0;
    float m_fScale = 1.0f;
    int m_nSequins = 0;
    int m_nPages = 1;
    int m_nCurPage = 1;
    double m_dOrgX = 0.0;
    double m_dOrgY = 0.0;
    double m_dEndX = 0.0;
    double m_dEndY = 0.0;
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
    int m_nStitches = 0;
    double m_dUpThread = 0.0;
    double m_dDownThread = 0.0;
    int m_nStops = 0;
    MYCDC* m_pCDC = nullptr;             // not owned

    Print_Para() = default;
    Print_Para(const Print_Para&) = delete;
    Print_Para& operator=(const Print_Para&) = delete;
};
