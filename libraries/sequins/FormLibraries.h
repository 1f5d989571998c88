#pragma once
// The form libraries of the devices, "SequinForm" and "Rhinestone": names from the program's own string table,
// their store calls, and a form read into a device record or into a chooser's thumbnails.
#include "ClassLib.h"
#include "DEVICE_DRAW.h"
#include "MYCDC.h"

class CFormChooser;

enum class FormLibrary
{
    SEQUINS,
    RHINESTONES
};

CString FormLibraryName(FormLibrary library);
int CreateFormLibrary(FormLibrary library);
int AddForm(FormLibrary library, const CString& strName, long nLength, BYTE* pBuffer);
int EnumerateForms(FormLibrary library, CStringList& names);
// The round form "圆形" put into a library that holds no form (a new installation): 3 mm for sequins, 2 mm for
// stones. False when the library cannot take it.
bool AddDefaultForm(FormLibrary library);

// The form's outline into the device: name, points and groups (the last group the reference group) and the size,
// the outline's width in millimetres. False, the device untouched, when the form cannot be read.
bool ReadFormIntoDevice(MYCDC* pContext, FormLibrary library, const CString& strName, DEVICE_DRAW& device);

// The chooser's names and one thumbnail per name; a form that cannot be read gets an empty one.
void FillFormChooser(MYCDC* pContext, FormLibrary library, CFormChooser& chooser, CDC* pRefDC);
