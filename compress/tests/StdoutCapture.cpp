/*
 * Points descriptor 1 at a temporary file that is deleted when closed, and keeps a duplicate of
 * the old descriptor. Finish restores that descriptor and reads back everything written, and the
 * destructor calls Finish if it has not run.
 */
#include "StdoutCapture.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cstdio>
#include <stdexcept>

StdoutCapture::StdoutCapture()
{
    char szDir[MAX_PATH];
    char szPath[MAX_PATH];
    if (GetTempPathA(MAX_PATH, szDir) == 0 || GetTempFileNameA(szDir, "out", 0, szPath) == 0)
        throw std::runtime_error("no temporary file for standard output");
    m_nFileFd = _open(szPath, _O_RDWR | _O_BINARY | _O_TRUNC | _O_TEMPORARY, _S_IREAD | _S_IWRITE);
    if (m_nFileFd < 0)
        throw std::runtime_error("cannot open the standard output file");
    // Flushed first, so text buffered before the capture still goes to the old output.
    fflush(stdout);
    m_nSavedFd = _dup(1);
    _dup2(m_nFileFd, 1);
}

StdoutCapture::~StdoutCapture()
{
    if (m_nFileFd >= 0)
        Finish();
}

std::string StdoutCapture::Finish()
{
    fflush(stdout);
    _dup2(m_nSavedFd, 1);
    _close(m_nSavedFd);
    std::string text;
    _lseek(m_nFileFd, 0, SEEK_SET);
    char buffer[4096];
    for (int n; (n = _read(m_nFileFd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    _close(m_nFileFd);
    m_nFileFd = -1;
    return text;
}
