// Plotora stand-in: converts the ".edd" file named by the program's job into a ".tst" pattern file beside
// it and answers with status 1. Started without arguments; the exit code tells what happened (README.md).
#include "CEddFile.h"
#include "CJobBlock.h"
#include "CPatternBuilder.h"
#include "FixedText.h"
#include "Needlora.h"
#include "PatternFiles.h"

#include <windows.h>

namespace
{
enum ExitCode
{
    EXIT_DONE = 0,
    EXIT_NO_JOB = 2,
    EXIT_UNREADABLE = 3,
    EXIT_NOT_WRITTEN = 4,
    EXIT_NOT_ANSWERED = 5
};

const DWORD BLOCK_CHECK_PERIOD = 100;
const DWORD MAX_TEST_DELAY = 60000;

// Doubled separators (the program joins drive and folder with one more) count once; a leading "\\" of a
// network path stays.
CString CollapseSeparators(const CString& strPath)
{
    CString strOut;
    for (int i = 0; i < strPath.GetLength(); ++i)
    {
        const wchar_t ch = strPath[i] == L'/' ? L'\\' : strPath[i];
        if (ch == L'\\' && i > 1 && strOut.GetLength() > 0 && strOut[strOut.GetLength() - 1] == L'\\')
            continue;
        strOut += ch;
    }
    return strOut;
}

CString PatternPath(const CString& strEddPath)
{
    const int nDot = strEddPath.ReverseFind(L'.');
    const int nSeparator = strEddPath.ReverseFind(L'\\');
    return (nDot > nSeparator ? strEddPath.Left(nDot) : strEddPath) + L".tst";
}

// The parameter file of the job's temporary folder, or the built-in defaults when it is missing or damaged.
void LoadParameters(const SHARE_DATA& job, STITCH_FILL& fill, STITCH_EFFECT& effect)
{
    const CString strPara = CollapseSeparators(FixedText(job.szTempFolder) + FixedText(job.szParaFile));
    if (ReadParaFile(strPara, fill, effect))
        return;
    Default_STITCH_PARA(nullptr, fill);
    Default_STITCH_PARA(nullptr, effect);
}

DWORD EnvironmentNumber(LPCWSTR pszName)
{
    wchar_t szValue[32] = {};
    if (::GetEnvironmentVariableW(pszName, szValue, _countof(szValue)) == 0)
        return 0;
    return static_cast<DWORD>(::wcstoul(szValue, nullptr, 10));
}

// Tests only: PLOTORA_TEST_NEVER_ANSWER keeps the job unanswered until the program closes the block;
// PLOTORA_TEST_DELAY_MS waits before answering.
bool AnswerForTests()
{
    if (EnvironmentNumber(L"PLOTORA_TEST_NEVER_ANSWER") != 0)
    {
        while (CJobBlock::Exists())
            ::Sleep(BLOCK_CHECK_PERIOD);
        return false;
    }
    const DWORD dwDelay = EnvironmentNumber(L"PLOTORA_TEST_DELAY_MS");
    ::Sleep(dwDelay < MAX_TEST_DELAY ? dwDelay : MAX_TEST_DELAY);
    return true;
}

int Convert(SHARE_DATA& job)
{
    const CString strEdd = CollapseSeparators(FixedText(job.szFolder) + L"\\" + FixedText(job.szFileName));
    CEddFile edd;
    if (!edd.Load(strEdd))
        return EXIT_UNREADABLE;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    LoadParameters(job, fill, effect);
    COwningList<EDD_STRUCT> objects;
    if (!CPatternBuilder(fill, effect).Build(edd.Shapes(), objects))
        return EXIT_UNREADABLE;
    const CString strPattern = PatternPath(strEdd);
    if (!WriteTstFile(strPattern, objects, &job))
    {
        ::DeleteFileW(strPattern);
        return EXIT_NOT_WRITTEN;
    }
    if (!AnswerForTests())
        return EXIT_NOT_ANSWERED;
    job.nStatus = SHARE_DATA::STATUS_FINISHED;
    return CJobBlock::Write(job) ? EXIT_DONE : EXIT_NOT_ANSWERED;
}
}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    SHARE_DATA job;
    if (!CJobBlock::Read(job) || job.nStatus != SHARE_DATA::STATUS_CONVERT)
        return EXIT_NO_JOB;
    return Convert(job);
}
