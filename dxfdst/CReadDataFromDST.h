#pragma once
// Machine stitch files (Tajima DST, Barudan DSB, ZSK DSZ) decoded into absolute positions for previews. The
// control bits mean what the engine's reader takes them for (CTapeControl).
#include "CTapeControl.h"
#include "ClassLib.h"

// One decoded record: the absolute position after it (y up) and what the preview does with it.
struct TAPE_POINT
{
    int x;
    int y;
    int type;
};

class CReadDataFromDST
{
public:
    // Record types as the preview treats them: all but SKIPPED and END are drawn.
    enum RecordType
    {
        TYPE_PLAIN = 0,
        TYPE_STITCH = 1,
        TYPE_SKIPPED = 2,
        TYPE_END = 3,
        TYPE_CODE = 4,
        TYPE_CODE_HIGH = 5,
        TYPE_COLOUR = 6,
        TYPE_JUMP = 7
    };

    CReadDataFromDST();
    virtual ~CReadDataFromDST();

    void ReadAndDraw(CDC* pDC, CString path, CSize size, CBitmap** ppBitmap, CRect* rect, int* colours,
                     long* stitches);
    void ReadFileData(CString path);
    int GetRecordCount();
    void DecodeDst();
    void DecodeDsb();
    void DecodeDsz();
    void GetExtents(const TAPE_POINT* records, CRect* rect, int count);
    void DrawToBitmap(CDC* pDC, const CRect* rect, int cx, int cy, CBitmap** ppBitmap);
    void ReleaseData();

    const TAPE_POINT* GetRecords() const { return m_pRecords; }

private:
    typedef void (CReadDataFromDST::*Decoder)();
    struct Move
    {
        int type;
        int dx;
        int dy;
    };

    static Decoder DecoderFor(const CString& path);
    static int TypeOf(CTapeControl::Code code, bool bZeroMove);
    static Move DstMove(const BYTE* record);
    static Move DsbMove(const BYTE* record);
    static Move DszMove(const BYTE* record);
    void DecodeWith(Move (*decode)(const BYTE*));
    int CountColourChanges() const;

    TAPE_POINT* m_pRecords;
    int m_nFileLength;
    BYTE* m_pFileData;
    BYTE* m_pFirstRecord;
    int m_nColourChanges;
    int m_nRecordCount;
};
