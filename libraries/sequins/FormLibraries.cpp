/*
 * Wraps the sequin form library and the rhinestone library behind one FormLibrary switch: naming,
 * creating, adding, listing and reading forms. Read forms are decoded into point and group lists,
 * which either fill a device's outline and size or become thumbnails in a form chooser.
 * AddDefaultForm stores a round form sized for the chosen library.
 */
#include "FormLibraries.h"

#include "BuiltInString.h"
#include "CFormChooser.h"
#include "Figora.h"
#include "GeometryHelpers.h"
#include "Libora.h"
#include "ListHelpers.h"
#include "Needlora.h"
#include "SharedStringIds.h"

#include <memory>

namespace
{
const wchar_t DEFAULT_FORM[] = L"圆形";
const double DEFAULT_SEQUIN = 3.0;  // millimetres
const double DEFAULT_STONE = 2.0;

int ReadForm(FormLibrary library, const CString& strName, long& nLength, BYTE*& pBuffer)
{
    const CString strLib = FormLibraryName(library);
    return library == FormLibrary::SEQUINS ? ReadSFormFromLib_Export(strLib, strName, nLength, pBuffer)
                                           : ReadRhinestoneFromLib(strLib, strName, nLength, pBuffer);
}

// Decodes the form into the lists (emptied first); the store's result.
int ReadOutline(MYCDC* pContext, FormLibrary library, const CString& strName, CList<su_dPOINT>& points,
                CList<GROUP_INDEX>& groups)
{
    long nLength = 0;
    BYTE* pBuffer = nullptr;
    const int nRead = ReadForm(library, strName, nLength, pBuffer);
    // The buffer is decoded before the read's result is looked at; callers judge the read by the
    // returned value.
    GetLibVectorData_Draw(pContext, pBuffer, nLength, points, groups);
    // The buffer the read produced is freed here once decoded.
    delete[] pBuffer;
    return nRead;
}
}  // namespace

CString FormLibraryName(FormLibrary library)
{
    return BuiltInString(library == FormLibrary::SEQUINS ? IDS_LIB_SEQUINFORM : IDS_LIB_RHINESTONE);
}

int CreateFormLibrary(FormLibrary library)
{
    const CString strLib = FormLibraryName(library);
    return library == FormLibrary::SEQUINS ? CreateSFormLib_Export(strLib) : CreateRhinestoneLib(strLib);
}

int AddForm(FormLibrary library, const CString& strName, long nLength, BYTE* pBuffer)
{
    const CString strLib = FormLibraryName(library);
    return library == FormLibrary::SEQUINS ? AddSFormToLib_Export(strLib, strName, nLength, pBuffer)
                                           : AddRhinestoneToLib(strLib, strName, nLength, pBuffer);
}

int EnumerateForms(FormLibrary library, CStringList& names)
{
    const CString strLib = FormLibraryName(library);
    return library == FormLibrary::SEQUINS ? GetSFormEnum_Export(strLib, names) : GetRhinestoneLibEnum(strLib, names);
}

bool AddDefaultForm(FormLibrary library)
{
    BYTE* pBytes = nullptr;
    long nLength = 0;
    GetRoundFormLibData_Draw(library == FormLibrary::SEQUINS ? DEFAULT_SEQUIN : DEFAULT_STONE, &pBytes, nLength);
    // The generated bytes are freed when the function returns, whether or not AddForm runs or
    // succeeds.
    const std::unique_ptr<BYTE[]> item(pBytes);
    // True only when bytes were produced and the library accepted them under DEFAULT_FORM.
    return nLength > 0 && AddForm(library, DEFAULT_FORM, nLength, item.get()) == 0;
}

bool ReadFormIntoDevice(MYCDC* pContext, FormLibrary library, const CString& strName, DEVICE_DRAW& device)
{
    CList<su_dPOINT> points;
    CList<GROUP_INDEX> groups;
    // A negative read result leaves the device unchanged.
    if (ReadOutline(pContext, library, strName, points, groups) < 0)
        return false;
    device.strName = strName;
    CopyPointList(&device.lstPoint, &points);
    CopyGroupIndexList(&device.lstGroup, &groups);
    su_dRECT box;
    GetGroupListBoundRect(&device.lstPoint, &device.lstGroup, &box);
    // The size is the outline's width, taken from its bounding box and turned into the user unit.
    device.dSize = LogicValueToUser(box.ptHigh.x - box.ptLow.x);
    if (!device.lstGroup.IsEmpty())
        device.lstGroup.GetTail().byKind = GROUP_INDEX::KIND_REFERENCE;
    return true;
}

void FillFormChooser(MYCDC* pContext, FormLibrary library, CFormChooser& chooser, CDC* pRefDC)
{
    EnumerateForms(library, chooser.m_lstNames);
    for (POSITION pos = chooser.m_lstNames.GetHeadPosition(); pos != nullptr;)
    {
        CList<su_dPOINT> points;
        CList<GROUP_INDEX> groups;
        // Every listed name adds a thumbnail, so the grid's cells follow the name list's order.
        ReadOutline(pContext, library, chooser.m_lstNames.GetNext(pos), points, groups);
        CList<GROUP_INFO> infos;
        ExchToGroupInfo(points, groups, infos);
        chooser.SetThumbnailSize();
        chooser.AddThumbnail(&points, &infos, pRefDC);
    }
}
