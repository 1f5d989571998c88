#pragma once
// Image objects from picture files. The view names the picture type by the file's extension; the engine reads the
// file whole, decodes it reduced (CImagePicture: its header checked, then libpng, libjpeg or the Windows Imaging
// Component), places it centred on the point at its resolution and keeps a copy of the file in the program folder's
// "Temporary" subfolder under FILE_PREFIX, which ClearImageObjFiles_Draw removes at exit.
#include "CDesign.h"

#include <string>

class CImageImport
{
public:
    static constexpr const wchar_t* FILE_PREFIX = L"FigoraImage";

    // The file extension of a picture type code: 0 jpeg, 1 jpg, 2 jpe, 3 jfif, 4 gif, 7 bmp, 8 tif, 9 tiff,
    // 10 png; null for any other code (no extension gives 5 or 6).
    static const wchar_t* Extension(int nType);
    // "<program folder>\Temporary\".
    static std::wstring TemporaryFolder(const std::wstring& strProgramFolder);
    // Makes the image object, unselected, as one undo step: NONE. Otherwise nothing is made and the refusal says why:
    // an unknown type or a file that cannot be read (UNREADABLE), a file over CPictureHeader::MAX_FILE_BYTES, or a
    // picture refused by its header or its decoder. A copy that cannot be written leaves the object (the design keeps
    // its bytes).
    static PictureRefusal Create(MYCDC& context, CDesign& design, const su_dPOINT& centre, int nType,
                                 const std::wstring& strPath, const std::wstring& strProgramFolder);

private:
    static PictureRefusal ReadFile(const std::wstring& strPath, std::vector<BYTE>& bytes);
    static void KeepCopy(const std::vector<BYTE>& bytes, int nType, const std::wstring& strProgramFolder);
};
