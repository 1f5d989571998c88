/*
 * Turns a picture file into an image object of the design. Create checks the type code, reads the
 * file whole through ReadFile, has CImagePicture decode it, places the object and keeps a copy
 * through KeepCopy. Only then does it record the undo step and add the image, so a refusal before
 * that leaves the design as it was. CHandle closes each Win32 handle on every return path.
 */
#include "CImageImport.h"

#include "CPictureHeader.h"
#include "CSelection.h"

namespace
{
// Indexed by picture type code; the two null slots give no extension.
const wchar_t* const EXTENSIONS[] = {L"jpeg", L"jpg", L"jpe", L"jfif", L"gif", nullptr, nullptr,
                                     L"bmp",  L"tif", L"tiff", L"png"};

// Closes a file handle at the end of the scope.
class CHandle
{
public:
    explicit CHandle(HANDLE hFile) : m_hFile(hFile) {}
    ~CHandle()
    {
        if (m_hFile != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_hFile);
    }
    CHandle(const CHandle&) = delete;
    CHandle& operator=(const CHandle&) = delete;
    HANDLE Get() const { return m_hFile; }

private:
    HANDLE m_hFile;
};
}  // namespace

const wchar_t* CImageImport::Extension(int nType)
{
    return nType >= 0 && nType < static_cast<int>(sizeof(EXTENSIONS) / sizeof(EXTENSIONS[0])) ? EXTENSIONS[nType]
                                                                                               : nullptr;
}

std::wstring CImageImport::TemporaryFolder(const std::wstring& strProgramFolder)
{
    std::wstring strFolder = strProgramFolder;
    // A folder ending in any number of slashes or backslashes still gets exactly one backslash
    // before "Temporary".
    while (!strFolder.empty() && (strFolder.back() == L'\\' || strFolder.back() == L'/'))
        strFolder.pop_back();
    return strFolder + L"\\Temporary\\";
}

// The file's size is checked before anything is read: the picture's header would refuse it only once it is read.
PictureRefusal CImageImport::ReadFile(const std::wstring& strPath, std::vector<BYTE>& bytes)
{
    CHandle file(::CreateFileW(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size = {};
    // An empty file is refused as unreadable, as is one whose size cannot be read.
    if (file.Get() == INVALID_HANDLE_VALUE || !::GetFileSizeEx(file.Get(), &size) || size.QuadPart <= 0)
        return PictureRefusal::UNREADABLE;
    if (static_cast<ULONGLONG>(size.QuadPart) > CPictureHeader::MAX_FILE_BYTES)
        return PictureRefusal::FILE_TOO_LARGE;
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD nRead = 0;
    return ::ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &nRead, nullptr) &&
                   nRead == bytes.size()
               ? PictureRefusal::NONE
               : PictureRefusal::UNREADABLE;
}

void CImageImport::KeepCopy(const std::vector<BYTE>& bytes, int nType, const std::wstring& strProgramFolder)
{
    const std::wstring strFolder = TemporaryFolder(strProgramFolder);
    ::CreateDirectoryW(strFolder.c_str(), nullptr);
    // The counter lasts across calls, so copies in one process get rising numbers, while the
    // process id keeps names from separate processes apart, e.g. FigoraImage1234-1.png.
    static unsigned s_nNext = 0;
    for (int nTry = 0; nTry < 1000; ++nTry)
    {
        const std::wstring strCopy = strFolder + FILE_PREFIX + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                                     std::to_wstring(++s_nNext) + L"." + Extension(nType);
        // The handle lives in an inner scope so it is closed before the delete below runs.
        bool bWritten = false;
        {
            CHandle file(::CreateFileW(strCopy.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                       nullptr));
            if (file.Get() == INVALID_HANDLE_VALUE)
            {
                // CREATE_NEW refuses a name already taken, and the loop then tries the next
                // number, up to 1000 times; any other error gives up without a copy.
                if (::GetLastError() == ERROR_FILE_EXISTS)
                    continue;
                return;
            }
            DWORD nWritten = 0;
            bWritten = ::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &nWritten, nullptr) &&
                       nWritten == bytes.size();
        }
        if (!bWritten)
            ::DeleteFileW(strCopy.c_str());  // no half copy
        return;
    }
}

PictureRefusal CImageImport::Create(MYCDC& context, CDesign& design, const su_dPOINT& centre, int nType,
                                    const std::wstring& strPath, const std::wstring& strProgramFolder)
{
    if (Extension(nType) == nullptr)
        return PictureRefusal::UNREADABLE;
    std::vector<BYTE> bytes;
    PictureRefusal refusal = ReadFile(strPath, bytes);
    if (refusal != PictureRefusal::NONE)
        return refusal;
    CImageObject image;
    // Decode takes over the bytes and sets refusal when it returns null.
    image.picture = CImagePicture::Decode(std::move(bytes), refusal);
    if (image.picture == nullptr)
        return refusal;
    image.nType = nType;
    image.Place(DPoint{centre.x, centre.y});
    // The copy is written from the decoded picture's bytes, and its failure does not stop the
    // import.
    KeepCopy(image.picture->Bytes(), nType, strProgramFolder);
    design.RecordStep();
    design.Images().push_back(image);
    CSelection::DesignChanged(context, design);
    return PictureRefusal::NONE;
}
