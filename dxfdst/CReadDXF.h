#pragma once
// Reads the ENTITIES section of a text DXF file into outline points and groups, and fits them to a size. The
// file is read whole in one call and its pairs are walked in memory (CDxfText).
#include "CDxfText.h"
#include "ClassLib.h"
#include "Curvora.h"
#include "GROUP_INFO.h"
#include "su_dPOINT.h"

class CReadDXF
{
public:
    // Kinds of the three-point circle and ellipse form beside su_dPOINT's own kinds.
    enum : BYTE
    {
        KIND_ELLIPSE_FIRST = 8,
        KIND_ELLIPSE_SECOND = 9
    };

    CReadDXF();
    virtual ~CReadDXF();

    void ReadDxfFile(CString path, CList<GROUP_INFO>* groups, CList<su_dPOINT>* points);
    // The index of the name in a table ending with a null entry, -1 when it is none of them.
    int FindNameIndex(const CDxfText::Line& key, const char* const* table);
    void MakeGroupInfo(GROUP_INFO& out, int closed, int firstIndex, int endIndex, int colourNumber,
                       CList<su_dPOINT>* points);

    void ReadLineEntity(CDxfText& text, CList<su_dPOINT>* points, int* closed);
    void ReadLwPolyline(CDxfText& text, CList<su_dPOINT>* points, int* closed);
    void ReadArc(CDxfText& text, CList<su_dPOINT>* points, int* closed);
    void ReadCircle(CDxfText& text, CList<su_dPOINT>* points, int* closed);
    void ReadPolyline(CDxfText& text, CList<su_dPOINT>* points, int* closed);
    void ReadSpline(CDxfText& text, CList<su_dPOINT>* points, int* closed);
    void ReadMline(CDxfText& text, CList<su_dPOINT>* points, int* closed);
    void ReadEllipse(CDxfText& text, CList<su_dPOINT>* points, int* closed);

    void ArcToBezier(const tagxypoint& centre, double radius, double startDeg, double endDeg,
                     CList<su_dPOINT>* points);
    void AddCurvePoints(const tagxypoint* ctrl, CList<su_dPOINT>* points, CString form);
    void DegreeToRadian(double deg, double* rad);

    void GetGroupsBoundRect(CList<GROUP_INFO>* groups, CList<su_dPOINT>* points, CRect* rect);
    int CountGroupPoints(CList<su_dPOINT>* points, POSITION first, POSITION last);
    void GetPointsBoundRect(const POINT* pts, CRect* rect, int count);
    void UnionBoundRect(CRect a, CRect b, CRect* out);
    void FitPointsToSize(CList<GROUP_INFO>* groups, CList<su_dPOINT>* points, CRect rect, CSize* size);
    void EllipseToBezier(const su_dPOINT* three, CList<su_dPOINT>* out);

    // Integer coordinates of a point, clamped first so that any difference of two fits an int.
    static POINT ToIntegerPoint(const su_dPOINT& point);

private:
    typedef void (CReadDXF::*Conversion)(CDxfText&, CList<su_dPOINT>*, int*);
    // Group codes of a vertex-counted entity: flags with its closed bit, the count, the vertex x.
    struct VertexCodes
    {
        int flags;
        int closedBit;
        int count;
        int vertex;
    };

    void ReadCountedVertices(CDxfText& text, CList<su_dPOINT>* points, int* closed, const VertexCodes& codes);

    void ReadEntities(CDxfText& text, CList<GROUP_INFO>* groups, CList<su_dPOINT>* points, int* prev);
    static Conversion ConversionFor(int entityIndex);
    bool ReadPair(CDxfText& text, int& code, CDxfText::Line& value);
    bool ReadEntityPair(CDxfText& text, int& code, CDxfText::Line& value);
    void HoldPair(const CDxfText::Line& value);
    bool ReadCoordinates(CDxfText& text, const CDxfText::Line& xValue, double& x, double& y);
    tagxypoint PointAtAngle(const tagxypoint& centre, double radius, double degrees);
    tagxypoint ArcMiddle(const tagxypoint& centre, double radius, double startDeg, double sweep);
    static void ReduceControlPoints(CList<su_dPOINT>& controls);
    bool GroupBoundRect(const GROUP_INFO& group, CList<su_dPOINT>* points, CRect* rect);

    int m_nColourNumber;
    // A code-0 pair that ended a conversion, handed back to the entity loop.
    bool m_bHeldPair;
    CDxfText::Line m_heldValue;
    bool m_bEnded;
};
