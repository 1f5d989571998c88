#pragma once
// Machine stitch files (Tajima DST, Barudan DSB, ZSK DSZ) decoded into absolute positions for previews. The
// control bits mean what the engine's reader takes them for (CTapeControl).
#include "CTapeColours.h"
#include "CTapeControl.h"
#include "ClassLib.h"

#include <climits>
#include <vector>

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
    // Fill the record array from the file's records.
    void DecodeDst();
    void DecodeDsb();
    void DecodeDsz();
    // Draws the records of the last decoding into a new cx x cy bitmap.
    void DrawToBitmap(CDC* pDC, const CRect* rect, int cx, int cy, CBitmap** ppBitmap);
    void ReleaseData();

    const TAPE_POINT* GetRecords() const { return m_pRecords; }

private:
    struct Move
    {
        int type;
        int dx;
        int dy;
        bool bStitch;  // the engine's reader makes a stitch of it (CTapeControl::MakesStitch)
        int nNeedle;   // the needle a colour change names, 0 for none
    };
    enum Format
    {
        FORMAT_NONE,
        FORMAT_DST,
        FORMAT_DSB,
        FORMAT_DSZ
    };

    static Format FormatOf(const CString& path);
    static int TypeOf(CTapeControl::Code code, bool bZeroMove);
    static Move DstMove(const BYTE* record);
    static Move DsbMove(const BYTE* record);
    static Move DszMove(const BYTE* record);
    // A DSZ record of a file that codes its trims as 0x9B.
    static Move DszTrimmingMove(const BYTE* record);
    static Move DszMoveBy(const BYTE* record, CTapeControl::Code code);
    void DecodeInto(Format format);
    // Whether the DSZ file read codes its trims as 0x9B (CTapeControl::DszOtherTrims).
    void FindDszTrims();
    // Each record of the file in order with its absolute position, decoded by the file's format, and its move:
    // visit(point, move).
    template <class TVisit>
    void Walk(TVisit visit) const
    {
        switch (m_format)
        {
        case FORMAT_DST: WalkWith<&CReadDataFromDST::DstMove>(visit); break;
        case FORMAT_DSB: WalkWith<&CReadDataFromDST::DsbMove>(visit); break;
        case FORMAT_DSZ:
            if (m_bDszOtherTrims)
                WalkWith<&CReadDataFromDST::DszTrimmingMove>(visit);
            else
                WalkWith<&CReadDataFromDST::DszMove>(visit);
            break;
        default: break;
        }
    }
    // Positions run in 64 bits so that no file of maximum moves can overflow them.
    template <Move (*Decode)(const BYTE*), class TVisit>
    void WalkWith(TVisit& visit) const
    {
        long long x = 0, y = 0;
        for (int i = 0; i < m_nRecordCount; ++i)
        {
            const Move move = Decode(m_pFirstRecord + i * 3);
            x += move.dx;
            y += move.dy;
            visit(TAPE_POINT{Saturate(x), Saturate(y), move.type}, move);
        }
    }
    static int Saturate(long long value)
    {
        return static_cast<int>(value > INT_MAX ? INT_MAX : (value < INT_MIN ? INT_MIN : value));
    }

    TAPE_POINT* m_pRecords;
    int m_nFileLength;
    BYTE* m_pFileData;
    BYTE* m_pFirstRecord;
    int m_nColourChanges;
    int m_nRecordCount;
    Format m_format;  // chosen by the file name, or by the last decoding
    bool m_bDszOtherTrims;
    // The records at which the design that opens takes its next colour (CTapeColours), and so the preview.
    std::vector<int> m_colourStarts;
};
