// The design view's import commands: a picture as the design's backdrop, and DXF and metafile outlines.
#include "CTessaloomView.h"

#include "CEngineCall.h"
#include "COwnFileDlg.h"  // reaches into app/: the import picks its file in the open dialog and its preview
#include "DocumentIds.h"
#include "Figora.h"
#include "FileFilter.h"
#include "Libora.h"
#include "Localisation.h"
#include "MYCDC.h"
#include "MateFile_Para.h"
#include "Needlora.h"
#include "OPTIONTSF_DATA.h"
#include "Peekora.h"
#include "PictureRefusalText.h"
#include "Shapora.h"

namespace
{
const int LIST_BLOCK = 10;

// The engine's picture type by the file's extension, in lower case.
struct PictureType
{
    LPCWSTR pszExt;
    int nType;
};
const PictureType PICTURE_TYPES[] = {{L"jpeg", 0}, {L"jpg", 1}, {L"jpe", 2},  {L"jfif", 3}, {L"gif", 4},
                                     {L"bmp", 7},  {L"tif", 8}, {L"tiff", 9}, {L"png", 10}};

// -1 for an extension the table does not know.
int PictureTypeOf(CString strExt)
{
    strExt.MakeLower();
    for (const PictureType& entry : PICTURE_TYPES)
        if (strExt == entry.pszExt)
            return entry.nType;
    return -1;
}

CString PictureFilter()
{
    return BuildFileFilter({{IDS_FILTER_JPEG, L"*.JPEG;*.JPG;*.JFIF;*.JPE"},
                            {IDS_FILTER_BMP, L"*.BMP"},
                            {IDS_FILTER_PNG, L"*.PNG"},
                            {IDS_FILTER_GIF, L"*.GIF"},
                            {IDS_FILTER_TIFF, L"*.TIF;*.TIFF"}});
}

CString VectorFilter()
{
    return BuildFileFilter({{IDS_FILTER_DXF, L"*.dxf"}, {IDS_FILTER_EMF, L"*.emf"}, {IDS_FILTER_WMF, L"*.wmf"}});
}

// The open dialog of an import command, started on the option record's file and check boxes. On OK the
// record takes the chosen file and the check boxes, and strPath and strExt the file; false on Cancel.
bool ChooseImportFile(OPTIONTSF_DATA& options, int nMode, CString& strPath, CString& strExt)
{
    const bool bPictures = nMode == COwnFileDlg::MODE_PICTURES;
    // The default extension is appended to a name typed without one, so it must be a single one.
    COwnFileDlg dlg(TRUE, bPictures ? L"jpg" : L"dxf", options.strLastPath,
                    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST,
                    bPictures ? PictureFilter() : VectorFilter(), NULL, 0, FALSE);
    dlg.m_strFilePath = options.strLastPath;
    dlg.SetFileTypeMode(nMode);
    dlg.m_bPreview = options.nOption1 != 0;
    dlg.m_bShowInfo = options.nOption2 != 0;
    if (dlg.DoModal() != IDOK)
        return false;
    // The file the user confirmed, typed or picked: the remembered path follows list selections only.
    strPath = dlg.GetPathName();
    strExt = dlg.GetFileExt();
    options.strLastPath = strPath;
    options.nOption1 = dlg.m_bPreview;
    options.nOption2 = dlg.m_bShowInfo;
    return true;
}

void ShowUnsupportedFormat()
{
    AfxMessageBox(LoadLanguageStringCopy(IDS_UNSUPPORTED_FORMAT), MB_OK | MB_ICONEXCLAMATION);
}
}  // namespace

void CTessaloomView::OnInsertImage()
{
    if (m_pMyCDC == nullptr)
        return;
    OPTIONTSF_DATA options;
    ReadOptionPicData_Export(options);
    CString strPath;
    CString strExt;
    if (!ChooseImportFile(options, COwnFileDlg::MODE_PICTURES, strPath, strExt))
        return;
    WriteOptionPicData_Export(options);
    const int nType = PictureTypeOf(strExt);
    if (nType < 0)
        ShowUnsupportedFormat();
    else if (!PlaceImage(strPath, nType))
        AfxMessageBox(PictureRefusalText(GetImageObjectRefusal_Draw(m_pMyCDC)), MB_OK | MB_ICONEXCLAMATION);
}

bool CTessaloomView::PlaceImage(const CString& strPath, int nType)
{
    CEngineCall call(this, m_pMyCDC);
    CRect rectClient;
    GetClientRect(&rectClient);
    su_dRECT visible;
    DeviceToLogic(m_pMyCDC, rectClient, visible);
    su_dPOINT position;
    position.x = visible.ptCenter.x + m_pMyCDC->ptOrigin.x;
    position.y = visible.ptCenter.y + m_pMyCDC->ptOrigin.y;
    const CString strFolder = m_pMyCDC->pFolder != nullptr ? *m_pMyCDC->pFolder : CString();
    return CreateImageObject_Draw(m_pMyCDC, position, nType, strPath, strFolder);
}

void CTessaloomView::OnInsertGraphic()
{
    if (m_pMyCDC == nullptr)
        return;
    OPTIONTSF_DATA options;
    ReadOptionVectorData_Export(options);
    CString strPath;
    CString strExt;
    if (!ChooseImportFile(options, COwnFileDlg::MODE_VECTORS, strPath, strExt))
        return;
    WriteOptionVectorData_Export(options);
    if (!ImportOutlines(strPath))
        ShowUnsupportedFormat();
}

bool CTessaloomView::ImportOutlines(const CString& strPath)
{
    CEngineCall call(this, m_pMyCDC);
    CString strEnding = strPath.Right(3);
    strEnding.MakeLower();
    if (strEnding == L"dxf")
    {
        CList<GROUP_INFO> groups(LIST_BLOCK);
        CList<su_dPOINT> points(LIST_BLOCK);
        GetInfoFromDxfFile(strPath, &groups, &points);
        return CreateVectorObjsFromFile_Draw(m_pMyCDC, &points, &groups, false);
    }
    if (strEnding == L"wmf" || strEnding == L"emf")
    {
        MateFile_Para metafile;
        metafile.m_strPathName = strPath;
        MateFileRead(&metafile);
        return CreateVectorObjsFromFile_Draw(m_pMyCDC, &metafile.m_lstPoints, &metafile.m_lstGroups, true);
    }
    return false;
}
