/*
 * Builds the scratch files, stitch values and message-box capture that the work-sheet tests share.
 * WritePng assembles a PNG by hand: rows become RGB with a filter byte, are wrapped in a zlib
 * stream of stored blocks, and each chunk gets its length and CRC, so no compression library is
 * needed. MessageBoxRecorder swaps the MFC message-box handler for one that appends to a static
 * list, and restores the previous handler when destroyed.
 */
#include "PagoraTestSupport.h"
#include "Needlora.h"
#include <algorithm>
#include <cstdio>

namespace PagoraTest
{
namespace
{
// Holds the handler that the latest recorder replaced; its destructor puts it back.
AFX_MESSAGEBOX_HANDLER g_pfnPrevious = nullptr;

int AFXAPI RecordMessageBox(LPCTSTR lpszText, UINT, UINT)
{
    MessageBoxRecorder::Texts().push_back(lpszText);
    // Every box is answered OK, so no test waits on a dialog.
    return IDOK;
}
}  // namespace

CString ScratchPath(const wchar_t* pszName)
{
    wchar_t szTemp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, szTemp);
    const std::wstring folder = std::wstring(szTemp) + L"PagoraScratch";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    // Creating a folder that already exists fails harmlessly, and the path is returned either way.
    return CString((folder + L"\\" + pszName).c_str());
}

Bytes ReadFileBytes(const CString& path)
{
    Bytes bytes;
    FILE* pFile = _wfopen(path, L"rb");
    if (pFile == nullptr)
        return bytes;
    int c = 0;
    while ((c = fgetc(pFile)) != EOF)
        bytes.push_back(static_cast<unsigned char>(c));
    fclose(pFile);
    return bytes;
}

void WriteFileBytes(const CString& path, const Bytes& bytes)
{
    // Mode wb truncates, so an empty list leaves an empty file.
    FILE* pFile = _wfopen(path, L"wb");
    if (pFile == nullptr)
        return;
    if (!bytes.empty())
        fwrite(bytes.data(), 1, bytes.size(), pFile);
    fclose(pFile);
}

namespace
{
DWORD Crc32(const Bytes& bytes, size_t nFrom)
{
    // Computes the bit-by-bit CRC-32 that PNG chunks need. The mask term is all ones only when the
    // low bit is set, so the polynomial is XORed in only then.
    DWORD crc = 0xFFFFFFFFu;
    for (size_t i = nFrom; i < bytes.size(); ++i)
    {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBig32(Bytes& out, DWORD value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<BYTE>(value >> shift));
}

void PutChunk(Bytes& out, const char* pszType, const Bytes& data)
{
    PutBig32(out, static_cast<DWORD>(data.size()));
    // The CRC covers the type and data but not the length, hence the start mark.
    const size_t nStart = out.size();
    out.insert(out.end(), pszType, pszType + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBig32(out, Crc32(out, nStart));
}

// A zlib stream of stored blocks.
Bytes Stored(const Bytes& raw)
{
    Bytes out = {0x78, 0x01};
    size_t at = 0;
    // A do-while, so even empty input yields one final block of length 0.
    do
    {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        // Blocks hold at most 65535 bytes: 70000 raw bytes give blocks of 65535 and 4465, and only
        // the last carries final flag 1. The length follows little-endian, then its complement.
        out.push_back(at + n == raw.size() ? 1 : 0);
        out.push_back(static_cast<BYTE>(n));
        out.push_back(static_cast<BYTE>(n >> 8));
        out.push_back(static_cast<BYTE>(~n));
        out.push_back(static_cast<BYTE>(~n >> 8));
        out.insert(out.end(), raw.begin() + at, raw.begin() + at + n);
        at += n;
    } while (at < raw.size());
    // The Adler-32 of the raw data, stored big-endian, closes the zlib stream.
    DWORD a = 1;
    DWORD b = 0;
    for (BYTE byte : raw)
    {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(out, (b << 16) | a);
    return out;
}
}  // namespace

void WritePng(const CString& path, int nWidth, int nHeight, const BYTE* pBgrRows, int nStride)
{
    Bytes raw;
    for (int y = 0; y < nHeight; ++y)
    {
        // Each row starts with filter byte 0, so a w-pixel row takes 1 + 3w bytes.
        raw.push_back(0);
        const BYTE* pRow = pBgrRows + static_cast<size_t>(y) * nStride;
        for (int x = 0; x < nWidth; ++x)
        {
            // Source pixels are BGR and PNG wants RGB, so the three bytes are taken in reverse.
            raw.push_back(pRow[3 * x + 2]);
            raw.push_back(pRow[3 * x + 1]);
            raw.push_back(pRow[3 * x]);
        }
    }
    Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes header;
    PutBig32(header, static_cast<DWORD>(nWidth));
    PutBig32(header, static_cast<DWORD>(nHeight));
    header.insert(header.end(), {8, 2, 0, 0, 0});
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", Stored(raw));
    PutChunk(png, "IEND", Bytes());
    WriteFileBytes(path, png);
}

STITCH_PT Stitch(double x, double y, int nBig, int nSmall, int nRun, int nColor)
{
    STITCH_PT stitch;
    stitch.x = x;
    stitch.y = y;
    set_pos_big(stitch, nBig);
    set_pos_small(stitch, nSmall);
    set_pos_run(stitch, nRun);
    set_pos_color(stitch, nColor);
    return stitch;
}

MessageBoxRecorder::MessageBoxRecorder()
{
    Texts().clear();
    g_pfnPrevious = AfxSetMessageBoxHandler(RecordMessageBox);
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    AfxSetMessageBoxHandler(g_pfnPrevious);
}

std::vector<std::wstring>& MessageBoxRecorder::Texts()
{
    static std::vector<std::wstring> texts;
    return texts;
}
}  // namespace PagoraTest
