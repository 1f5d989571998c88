#pragma once
// Shared fixtures of the work-sheet tests: scratch files, stitches and a message-box recorder.
#include "DesignModel.h"
#include <string>
#include <vector>

namespace PagoraTest
{
using Bytes = std::vector<unsigned char>;

// A path in the tests' scratch folder "PagoraScratch" under the temporary folder (never beside the program).
CString ScratchPath(const wchar_t* pszName);
Bytes ReadFileBytes(const CString& path);
void WriteFileBytes(const CString& path, const Bytes& bytes);

// An uncompressed PNG of 24-bit top-down rows, for a person to look at.
void WritePng(const CString& path, int nWidth, int nHeight, const BYTE* pBgrRows, int nStride);

STITCH_PT Stitch(double x, double y, int nBig = -1, int nSmall = -1, int nRun = 2, int nColor = 0);

// Records every AfxMessageBox text while alive; answers OK.
class MessageBoxRecorder
{
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    static std::vector<std::wstring>& Texts();
};
}  // namespace PagoraTest
