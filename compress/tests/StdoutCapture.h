#pragma once
// Redirects the process's standard output (file descriptor 1, shared by every module through
// msvcrt) into a temporary file until Finish, which returns what was printed.
#include <string>

class StdoutCapture
{
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    std::string Finish();

private:
    int m_nSavedFd;
    int m_nFileFd;
};
