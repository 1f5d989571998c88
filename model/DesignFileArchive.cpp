/*
 * Reads and writes the display-option and thread-colour sections of the design file, with one
 * function per record serving both directions. ArchiveField stores or loads each member in the
 * order listed, so that order is the file layout. After loading, the code checks what was read:
 * the resolution and grid spacing are kept in bounds, and thread paths come from the program's
 * thread folder.
 */
#include "DesignFileArchive.h"

#include "ArchiveField.h"
#include "Basora.h"
#include "FixedText.h"
#include "GLOBE_PARA.h"

namespace
{
const float THREAD_VERSION = 1.6f;
const double MIN_RESOLUTION = 30.0;
const double MAX_RESOLUTION = 200.0;
const double MIN_GRID = 1.0;
const double MAX_GRID = 2000.0;
const UINT MIN_THREAD_BYTES = 43;

// A fixed text field, which may fill its whole buffer without a terminator.
template <size_t N>
void ArchiveTextField(CArchive& ar, wchar_t (&field)[N])
{
    // Storing writes a CString of the characters up to the first terminator or the end of the
    // buffer. Loading reads a CString and gives it to StringToChar with the field's N characters.
    if (ar.IsStoring())
    {
        ar << FixedText(field);
        return;
    }
    CString strText;
    ar >> strText;
    StringToChar(strText, static_cast<int>(N), field);
}
}  // namespace

void SerializeOptionSys(CArchive& ar, OPTIONSYS_DATA& options)
{
    // The version goes first when storing; when loading, the value in the file overwrites it
    // before the colours are read.
    double dVersion = ARCHIVE_VERSION;
    ArchiveField(ar, dVersion);
    COLORREF* pColors = options.Colors();
    // The colours come in a row from Colors(), so OPTIONSYS_DATA::COLORS fixes how many of them
    // the file holds.
    for (int i = 0; i < OPTIONSYS_DATA::COLORS; ++i)
        ArchiveField(ar, pColors[i]);
    ArchiveField(ar, options.nPointShape);
    ArchiveField(ar, options.bSwapButtons);
    ArchiveField(ar, options.bSnapGrid);
    ArchiveField(ar, options.dResolution);
    ArchiveField(ar, options.dGridX);
    ArchiveField(ar, options.dGridY);
    // This check runs only after loading, because values read from a file may be out of range or
    // not a number.
    if (ar.IsLoading())
        KeepDisplayOptionsInBounds(options);
}

void KeepDisplayOptionsInBounds(OPTIONSYS_DATA& options)
{
    // A record built by its default constructor supplies the fallback values.
    const OPTIONSYS_DATA defaults;
    const auto keep = [](double& dValue, double dMin, double dMax, double dDefault) {
        if (!(dValue >= dMin && dValue <= dMax))  // also false for not-a-number
            dValue = dDefault;
    };
    // The bounds are inclusive: a resolution of 30 stays, while 250 or 29.9 takes the default, and
    // a grid spacing of 0 takes the default too.
    keep(options.dResolution, MIN_RESOLUTION, MAX_RESOLUTION, defaults.dResolution);
    keep(options.dGridX, MIN_GRID, MAX_GRID, defaults.dGridX);
    keep(options.dGridY, MIN_GRID, MAX_GRID, defaults.dGridY);
}

void SerializeThreadPara(CArchive& ar, THREAD_PARA& thread)
{
    float fVersion = THREAD_VERSION;
    ArchiveField(ar, fVersion);
    ArchiveField(ar, thread.nGroup);
    ArchiveTextField(ar, thread.szName);
    ArchiveTextField(ar, thread.szColorway);
    ArchiveField(ar, thread.nInUse);
    ArchiveField(ar, thread.nCode);
    ArchiveTextField(ar, thread.szType);
    ArchiveFinite(ar, thread.dThickness);
    ArchiveField(ar, thread.nRed);
    ArchiveField(ar, thread.nGreen);
    ArchiveField(ar, thread.nBlue);
    ArchiveField(ar, thread.nFlag);
    // The path is not among the stored fields, so a loaded record takes the program's thread
    // folder instead.
    if (ar.IsLoading())
        StringToChar(g_GlobePara.strThreadFolder, THREAD_PARA::PATH_LENGTH, thread.szPath);
}

void SerializeThreadParaList(CArchive& ar, CList<THREAD_PARA>& threads)
{
    if (ar.IsStoring())
    {
        // The count is stored as an int ahead of the records.
        ar << static_cast<int>(threads.GetCount());
        for (POSITION pos = threads.GetHeadPosition(); pos != nullptr;)
            SerializeThreadPara(ar, threads.GetNext(pos));
        return;
    }
    // Each record is read into a fresh THREAD_PARA, so nothing of an earlier record carries over,
    // and is appended after what the list already holds.
    const int nCount = ReadCount(ar, MIN_THREAD_BYTES);
    for (int i = 0; i < nCount; ++i)
    {
        THREAD_PARA thread;
        SerializeThreadPara(ar, thread);
        threads.AddTail(thread);
    }
}
