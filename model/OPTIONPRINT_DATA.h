#pragma once
// Print information kept by the option store.
#include "ClassLibCore.h"

struct OPTIONPRINT_DATA
{
    CString strDesigner;
    CString strDepartment;
    CString strCompany;
    CString strAddress;
    CString strTel;
    CString strWeb;
    CString strLogo;           // logo picture path
    CString strMachine;
    double dThickness = 0.0;   // material thickness, millimetres
};
