#pragma once
// Libora: the store of options, keyboard shortcuts, element libraries, styles and the thread library.
// Results follow what the callers test: see each group. Every read first sets its outputs to "nothing"
// (null buffer, length 0), so a caller that ignores a failure decodes and frees nothing.
#include "ClassLibCore.h"
#include "MYCDC.h"
#include "OPTIONPRINT_DATA.h"
#include "OPTIONSYS_DATA.h"
#include "OPTIONTSF_DATA.h"
#include "SEQUIN_LINE.h"
#include "THREAD_PARA.h"

#ifdef LIBORA_BUILD
#define LIBORA_API __declspec(dllexport)
#else
#define LIBORA_API __declspec(dllimport)
#endif

// Options: reads give 0 with the record filled, -1 (record untouched) when none is stored or the file is
// damaged; writes give 0 or -1. CreateOptionFile_Export kinds: 0 system, 1 print, 2 design-file options.
LIBORA_API int ReadOptionSystemData_Export(OPTIONSYS_DATA& options);
LIBORA_API int WriteOptionSystemData_Export(OPTIONSYS_DATA& options);
LIBORA_API int ReadOptionTsfData_Export(OPTIONTSF_DATA& options);
LIBORA_API int WriteOptionTsfData_Export(OPTIONTSF_DATA& options);
LIBORA_API int ReadOptionPicData_Export(OPTIONTSF_DATA& options);
LIBORA_API int WriteOptionPicData_Export(OPTIONTSF_DATA& options);
LIBORA_API int ReadOptionVectorData_Export(OPTIONTSF_DATA& options);
LIBORA_API int WriteOptionVectorData_Export(OPTIONTSF_DATA& options);
LIBORA_API int ReadOptionPrintData_Export(OPTIONPRINT_DATA& print);
LIBORA_API int WriteOptionPrintData_Export(OPTIONPRINT_DATA& print);
LIBORA_API int CreateOptionFile_Export(int nKind);
// True with a new[] array (the caller deletes it) and its count; false with null and 0.
LIBORA_API bool ReadOptionAccelerator_Export(ACCEL** ppTable, int& nCount);
LIBORA_API int WriteOptionAccelerator_Export(const ACCEL* pTable, const int& nCount);

// Element libraries by name: "Vector", "Texture", "Standard", "SequinForm", "Rhinestone" hold byte items.
// Creates give -1 for a ready library and -3 when it cannot be created. Adds give 0 or -1 (also for an
// existing name). Enumerations append the names in library order and give 0, or -1 with the list
// unchanged; a library never created is empty. Reads give 0 with a new[] buffer, or -1 with null and 0.
LIBORA_API int CreateVMotifLib_Export(CString strLib);
LIBORA_API int CreateTextureLib_Export(CString strLib);
LIBORA_API int CreateSFormLib_Export(CString strLib);
LIBORA_API int CreateRhinestoneLib(CString strLib);
LIBORA_API int AddVMotifToLib_Export(CString strLib, CString strName, long nLength, BYTE* pBuffer);
LIBORA_API int AddTextureToLib_Export(CString strLib, CString strName, long nLength, BYTE* pBuffer);
LIBORA_API int AddSFormToLib_Export(CString strLib, CString strName, long nLength, BYTE* pBuffer);
LIBORA_API int AddRhinestoneToLib(CString strLib, CString strName, long nLength, BYTE* pBuffer);
LIBORA_API int AddPatternToLib_Export(CString strLib, CString strName, long nLength, BYTE* pBuffer, double dSpacing);
LIBORA_API int GetVMotifEnum_Export(CString strLib, CStringList& names);
LIBORA_API int GetTextureEnum_Export(CString strLib, CStringList& names);
LIBORA_API int GetPatternEnum_Export(CString strLib, CStringList& names);
LIBORA_API int GetSFormEnum_Export(CString strLib, CStringList& names);
LIBORA_API int GetRhinestoneLibEnum(CString strLib, CStringList& names);
LIBORA_API int ReadVMotifFromLib_Export(CString strLib, CString strName, long& nLength, BYTE*& pBuffer);
LIBORA_API int ReadTextureFromLib_Export(CString strLib, CString strName, long& nLength, BYTE*& pBuffer);
LIBORA_API int ReadSFormFromLib_Export(CString strLib, CString strName, long& nLength, BYTE*& pBuffer);
LIBORA_API int ReadRhinestoneFromLib(CString strLib, CString strName, long& nLength, BYTE*& pBuffer);
LIBORA_API int ReadPatternFromLib_Export(CString strLib, CString strName, long& nLength, BYTE*& pBuffer,
                                         double& dSpacing);
// Deletes give 0, or -1 when there is no such item.
LIBORA_API int DelVMotifFromLib_Export(CString strLib, CString strName);
LIBORA_API int DelTextureFromLib_Export(CString strLib, CString strName);
LIBORA_API int DelPatternFromLib_Export(CString strLib, CString strName);
LIBORA_API int DelSFormFromLib_Export(CString strLib, CString strName);  // sequin and rhinestone forms
// Current items of "Vector" (an item name, or one followed by "_#n"), "Texture" and, by library name,
// "Standard": 0, or -1 for a name that names no item. Reading gives 0 with the name, or -1 with an empty
// text; a deleted current item reads as the library's first item.
LIBORA_API int AddCurNameToVMLib_Export(CString strName);
LIBORA_API int AddCurNameToLib_Export(CString strName);
LIBORA_API int AddNewItemToLib_Export(CString strLib, CString strName);
LIBORA_API int ReadCurVMNameFromLib_Export(CString& strName);
LIBORA_API int ReadCurTexNameFromLib_Export(CString& strName);
LIBORA_API int ReadCurNameFromLib_Export(CString& strName);

// Wrap lines of "SequinThread", stored under their names (a name stored again replaces the line). The
// enumeration gives the number of names. A failed read leaves the record unchanged; a read without a name reads
// the library's first line and gives the record its name.
LIBORA_API int CreateSqThread_Export(CString strLib);
LIBORA_API int AddSqThread_Export(CString strLib, SEQUIN_LINE& line);
LIBORA_API int ReadSqThread_Export(CString strLib, SEQUIN_LINE& line);
LIBORA_API int GetSqThreadEnum_Export(CString strLib, CStringList& names);
LIBORA_API int DelSqThread_Export(CString strLib, CString strName);

// Styles of "Style": the engine's three default records (pDefDrawState, pDefStitchFill, pDefStitchEffect of
// the context) saved under a name, or copied back over them; the empty name reads the current style.
LIBORA_API int CreateStyleLib_Export(CString strLib);
LIBORA_API int AddStyleToLib_Export(MYCDC* pContext, CString strLib, CString strName);
LIBORA_API int ReadStyleFromLib_Export(MYCDC* pContext, CString strLib, CString strName);
LIBORA_API int GetStyleEnum_Export(CString strLib, CStringList& names);
LIBORA_API int DelStyleFromLib_Export(CString strLib, CString strName);
LIBORA_API int GetCurrentStyle_Export(CString strLib, CString& strName);
LIBORA_API int SetCurrentStyle_Export(CString strLib, CString strName);  // the empty name clears it

// Embroidery-font characters by family and character code (a code stored again replaces the character).
// CreateFontsLib_Export: 0 created, 1 already there, -1 failure.
LIBORA_API int CreateFontsLib_Export(CString strFamily);
LIBORA_API int AddFontsToLib_Export(CString strFamily, UINT nCode, long nLength, BYTE* pBuffer);
LIBORA_API int ReadFontsFromLib_Export(CString strFamily, UINT nCode, long& nLength, BYTE*& pBuffer);
LIBORA_API int GetFontsLibEnum_Export(CStringList& families);
LIBORA_API int GetFontsEnumFun_Export(CString strFamily, CList<UINT>& codes);  // ascending

// The thread library of the record's library path (the program's "Palette" or "Thread" folder): colourway
// slots numbered from 1 (a deleted colourway leaves an unused slot), threads numbered from 1 with gaps.
LIBORA_API int GetThreadGroupCount_Export(THREAD_PARA* pThread);
LIBORA_API int GetThreadGroup_Export(THREAD_PARA* pThread);
LIBORA_API int FindThreadGroupbyName_Export(THREAD_PARA* pThread);
LIBORA_API long GetThreadItemCount_Export(THREAD_PARA* pThread);
LIBORA_API long GetThreadItemMaxCount_Export(THREAD_PARA* pThread);
LIBORA_API int GetThreadItemData_Export(THREAD_PARA* pThread, long& nNumber);
LIBORA_API long FindColorNumByPara_Export(THREAD_PARA* pThread);
LIBORA_API int FindThreadFileByPath_Export(THREAD_PARA* pThread, const long& nCode);
LIBORA_API int AddThreadGroup_Export(CString strPath, CString strName);
LIBORA_API int DelThreadGroupFromIndexFile_Export(CString strName);  // the "Thread" folder's library
LIBORA_API int DelThreadData_Export(THREAD_PARA* pThread, const long& nNumber);
LIBORA_API int AddThreadToFile_Export(THREAD_PARA* pThread);
