#pragma once
// Reads the ENTITIES section of a text DXF file into outline points and groups, and fits them to a size.
#include "ClassLib.h"
#include "Curvora.h"
#include "GROUP_INFO.h"
#include "su_dPOINT.h"

#include <cstdio>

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
    BOOL ReadLineText(FILE* file, CString& text);
    int FindNameIndex(CString key, const CString* table);
    bool IsSameText(CString a, CString b);
    void MakeGroupInfo(GROUP_INFO& out, int closed, int firstIndex, int endIndex, int colourNumber,
                       CList<su_dPOINT>* points);

    void ReadLineEntity(FILE* file, CList<su_dPOINT>* points, int* closed);
    void ReadLwPolyline(FILE* file, CList<su_dPOINT>* points, int* closed);
    void ReadArc(FILE* file, CList<su_dPOINT>* points, int* closed);
    void ReadCircle(FILE* file, CList<su_dPOINT>* points, int* closed);
    void ReadPolyline(FILE* file, CList<su_dPOINT>* points, int* closed);
    void ReadSpline(FILE* file, CList<su_dPOINT>* points, int* closed);
    void ReadMline(FILE* file, CList<su_dPOINT>* points, int* closed);
    void ReadEllipse(FILE* file, CList<su_dPOINT>* points, int* closed);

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
    typedef void (CReadDXF::*Conversion)(FILE*, CList<su_dPOINT>*, int*);
    // Group codes of a vertex-counted entity: flags with its closed bit, the count, the vertex x.
    struct VertexCodes
    {
        int flags;
        int closedBit;
        int count;
        int vertex;
    };

    void ReadCountedVertices(FILE* file, CList<su_dPOINT>* points, int* closed, const VertexCodes& codes);

    void ReadEntities(FILE* file, CList<GROUP_INFO>* groups, CList<su_dPOINT>* points, int* prev);
    static Conversion ConversionFor(int entityIndex);
    bool ReadPair(FILE* file, int& code, CString& value);
    bool ReadEntityPair(FILE* file, int& code, CString& value);
    void HoldPair(const CString& value);
    bool ReadCoordinates(FILE* file, const CString& xValue, double& x, double& y);
    tagxypoint PointAtAngle(const tagxypoint& centre, double radius, double degrees);
    tagxypoint ArcMiddle(const tagxypoint& centre, double radius, double startDeg, double sweep);
    static void ReduceControlPoints(CList<su_dPOINT>& controls);
    bool GroupBoundRect(const GROUP_INFO& group, CList<su_dPOINT>* points, CRect* rect);

    int m_nColourNumber;
    CString m_strCodeLine;
    // A code-0 pair that ended a conversion, handed back to the entity loop.
    bool m_bHeldPair;
    CString m_strHeldValue;
    bool m_bEnded;
};
