#pragma once
// The two numberings the status bar names objects and stitch types by.
//
//   object type  0 1 2 3 4 5 6 7 8 10 12 13 14 16
//   nObjKind     0 1 3 2 4 7 8 5 6 10 11 13 12 16   (status names 6051-6068)
//
//   stitch code  3 4 5 7 10 11 12 13 14  -> nStitchCode 0-8; run (1) and manual (2) have no name (-1)

// -1 for a type without a name.
int ObjKindOf(int nObjectType);
int StitchCodeNameOf(int nStitchCode);
