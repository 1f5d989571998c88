#pragma once
// The rule both sides of the second-instance hand-over apply to a path: any process can post the
// message, so the running program opens only local design and stitch files that exist, and a proper
// sender never posts an atom the receiver would refuse and leave behind.
#include "ClassLibCore.h"

class CHandoverPath
{
public:
    enum Verdict
    {
        Accepted,
        Missing,     // no such regular file
        WrongType,   // not a kind of file the program opens
        TooLong,     // longer than a global atom's name holds
        NotLocal,    // not "X:\...": a relative, network or device path
    };

    // The longest path a string atom carries.
    static const int MAX_ATOM_PATH = 255;

    static Verdict Check(const CString& strPath);
    // The sender's form of a command-line name: made absolute against this process's working folder.
    static CString FullPath(const CString& strName);
    // The name of a string atom (0xC000-0xFFFF) with 1 to 255 characters; FALSE for anything else.
    static BOOL ReadAtom(ATOM atom, CString& strPath);
    // The message string (with a %s for the path) that tells the user why a file was not handed over.
    static UINT MessageId(Verdict verdict);

private:
    static BOOL IsLocalAbsolute(const CString& strPath);
    static BOOL HasOpenableExtension(const CString& strPath);
    static BOOL IsRegularFile(const CString& strPath);
};
