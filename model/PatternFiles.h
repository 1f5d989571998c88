#pragma once
// The parameter file "tmp.para" and the ".tst" pattern files exchanged with the converter program.
// None of these routines lets an exception out; they report success.
#include "COwningList.h"
#include "EDD_STRUCT.h"
#include "SHARE_DATA.h"

// The objects of the last pattern file read; the one owner of their records.
extern COwningList<EDD_STRUCT> g_TstObjList;

// Writes the job's parameter file (temporary folder + file name): version 1.6, the effects, the stitch type.
bool WriteParaFile(SHARE_DATA* pJob, STITCH_FILL* pFill, STITCH_EFFECT* pEffect);
// Reads a parameter file; the records change only when the whole file reads.
bool ReadParaFile(const CString& strPath, STITCH_FILL& fill, STITCH_EFFECT& effect);

// Reads a pattern file into the emptied list. A file that cannot be opened or read leaves the list empty.
bool LoadTstFile(const CString& strPath, CList<EDD_STRUCT*>& list);
// Writes a pattern file of the objects; the header words come from the job when given.
bool WriteTstFile(const CString& strPath, CList<EDD_STRUCT*>& list, const SHARE_DATA* pJob = nullptr);
// Deletes every object with its parameter records and empties the list.
void ReleaseEddStructList(CList<EDD_STRUCT*>& list);
