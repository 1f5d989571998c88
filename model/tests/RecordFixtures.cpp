/*
 * Builds seeded test records and compares them field by field. One set of Visit overloads walks
 * each record type in a fixed order and hands every field to a visitor: CFieldFiller writes a
 * fresh value into each field, and CFieldFlattener appends each field to a Fields list, so two
 * records can be compared through their lists. FillRecord, Flatten and KeepAllInBounds are the
 * exported wrappers that pick the template for each record type. The Make helpers give point,
 * stitch, group and scheme lists fixed contents derived from a seed.
 */
#include "RecordFixtures.h"

#include "RecordBounds.h"

namespace
{
// Field visitors: F gets operator() for every number and string, Flag() for flag bytes and one call per list.
template <class F>
void Visit(F& f, EFFECT_AUTOJUMP& r)
{
    // Flag fields go through Flag, so the filler sets them to 1 while the flattener records them
    // like any byte.
    f.Flag(r.bOn);
    f(r.dMaxLength);
    f(r.dJumpLength);
    f(r.byDirection);
}

template <class F>
void Visit(F& f, EFFECT_SHORT& r)
{
    f.Flag(r.bOn);
    f(r.byMethod);
    f(r.dRatio);
    f(r.byCount);
    // Array elements are visited in index order.
    for (double& d : r.dFraction)
        f(d);
}

template <class F>
void Visit(F& f, EFFECT_COMPENSATE& r)
{
    f.Flag(r.bOn);
    f(r.bySide);
    f(r.dValue);
}

template <class F>
void Visit(F& f, EFFECT_UNDERLAY& r)
{
    f.Flag(r.bOn);
    f(r.dMarginX);
    f.Flag(r.bEdgeRun);
    f(r.dEdgeLength);
    f(r.dEdgeInset);
    f.Flag(r.bTatami);
    f(r.byGapType);
    f(r.dTatamiSpacing);
    f(r.dTatamiLength);
    f(r.dTatamiAngle);
    f.Flag(r.bZigzag);
    f(r.byZigzagType);
    f(r.dZigzagSpacing);
    f(r.dZigzagLength);
    f.Flag(r.bGrid);
    f(r.byGridRule);
    f(r.dGridAngle);
    f(r.dGridSpacing);
    f.Flag(r.bVertical);
    f(r.dVerticalLength);
    f(r.byVerticalCount);
}

template <class F>
void Visit(F& f, EFFECT_CORNER& r)
{
    f.Flag(r.bOn);
    f.Flag(r.bBevel);
    f(r.dBevelAngle);
    f(r.dBevelOverlap);
    f.Flag(r.bCap);
    f(r.dCapAngle);
    f(r.dCapOverlap);
    f(r.dMaxLength);
}

template <class F>
void Visit(F& f, EFFECT_SAWTOOTH& r)
{
    f.Flag(r.bOn);
    f(r.bySide);
    f(r.byLevel);
    f(r.dRange);
}

template <class F>
void Visit(F& f, EFFECT_GRADIENT& r)
{
    f.Flag(r.bOn);
    f(r.byPattern);
    f(r.dMaxSpacing);
    f(r.dMinSpacing);
}

template <class F>
void Visit(F& f, FILL_PARA_TEXTRUE& r)
{
    f.Flag(r.bOn);
    f(r.byType);
    // A list gets one visitor call for the whole list, not one per element.
    f.Points(r.lstPoint);
    f.Groups(r.lstGroup);
    for (double* p : {&r.dSizeX, &r.dSizeY, &r.dRotation, &r.dIndent, &r.dColSpacing, &r.dColOffset, &r.dRowSpacing,
                      &r.dRowOffset})
        f(*p);
}

template <class F>
void Visit(F& f, FILL_PARA_SEQUIN& r)
{
    f.Flag(r.bOn);
    f.Flag(r.bManual);
    f(r.byFillMode);
    f(r.dMinStitch);
    f(r.dFlatStitch);
    f(r.dMaxStitch);
    // The filler appends new schemes to whatever this list already holds.
    f.Schemes(r.lstScheme);
}

template <class F>
void Visit(F& f, FILL_PARA_RHINESTONE& r)
{
    f.Flag(r.bOn);
    f(r.byFillMode);
    f.Rhinestones(r.lstScheme);
}

template <class F>
void Visit(F& f, EFFECT_SPHERE& r)
{
    f.Flag(r.bOn);
    f(r.byKind);
    f.Points(r.lstPoint);
}

template <class F>
void Visit(F& f, EFFECT_CHENILLE& r)
{
    f.Flag(r.bOn);
    f(r.byKind);
    f(r.dFillOffset);
    f(r.byDirection);
    f(r.dLoopStep);
    f(r.dChainStep);
    // The four arrays are walked together, one index at a time, so fields alternate kind and value
    // for before and after at each k.
    for (int k = 0; k < EFFECT_CHENILLE::OFFSETS; ++k)
    {
        f(r.byBeforeKind[k]);
        f(r.dBeforeValue[k]);
        f(r.byAfterKind[k]);
        f(r.dAfterValue[k]);
    }
}

// The effect is walked as its twelve parts in this order; a part added to STITCH_EFFECT is only
// filled and compared once it is listed here.
template <class F>
void Visit(F& f, STITCH_EFFECT& r)
{
    Visit(f, r.autoJump);
    Visit(f, r.shortStitch);
    Visit(f, r.compensate);
    Visit(f, r.underlay);
    Visit(f, r.corner);
    Visit(f, r.sawtooth);
    Visit(f, r.gradient);
    Visit(f, r.texture);
    Visit(f, r.sequin);
    Visit(f, r.rhinestone);
    Visit(f, r.sphere);
    Visit(f, r.chenille);
}

template <class F>
void Visit(F& f, STITCH_RUN& r)
{
    f(r.byCarried);
    f(r.dLength);
    f.Flag(r.bVariable);
    f(r.dMinStep);
    f(r.dChordHeight);
    f(r.byRepeatType);
    f(r.byIntervalCount);
    f(r.byBackForth);
    f(r.dSwingWidth);
    f(r.dSpacing);
}

template <class F>
void Visit(F& f, STITCH_SATIN& r)
{
    f(r.byCarried);
    f(r.dSpacing);
    f(r.dCarried16);
    for (double& d : r.dAutoLength)
        f(d);
    for (double& d : r.dAutoSpacing)
        f(d);
    for (double& d : r.dThreadOffset)
        f(d);
    f(r.byInterval);
    f(r.byRepeat);
    f(r.byTip);
    f(r.byOverlap);
    f.Flag(r.bAutoSplit);
    f(r.dSplitLength);
    f(r.dSplitRandom);
}

template <class F>
void Visit(F& f, STITCH_TATAMI& r)
{
    f(r.byOffsetType);
    for (double* p : {&r.dSpacing, &r.dLength, &r.dMinSpacing})
        f(*p);
    f(r.byTip);
    for (double* p : {&r.dCarried40, &r.dOffsetA, &r.dOffsetB, &r.dSplitAngle})
        f(*p);
    f(r.byPatternCount);
    for (double& d : r.dPattern)
        f(d);
    f(r.dRandom);
}

template <class F>
void Visit(F& f, STITCH_FILL& r)
{
    // The fill's smaller parts are walked inline, one field at a time.
    f(r.byStitchType);
    Visit(f, r.run);
    Visit(f, r.satin);
    Visit(f, r.tatami);
    f(r.eChar.byCarried);
    f(r.eChar.dSpacing);
    f(r.eChar.byRunCount);
    f.Flag(r.eChar.bCarried17);
    f(r.ringer.byType);
    for (double& d : r.ringer.dValue)
        f(d);
    f(r.grid.byRule);
    f(r.grid.dSpacing);
    f(r.grid.dLength);
    f.Flag(r.grid.bSecondLayer);
    f(r.grid.dAngle);
    f(r.spiral.byType);
    for (double* p : {&r.spiral.dValue1, &r.spiral.dValue2, &r.spiral.dValue3})
        f(*p);
    f.Flag(r.spiral.bFlag);
    f(r.spiral.dValue4);
    f(r.spiral.dValue5);
    f(r.snake.byType);
    f(r.snake.dValue1);
    f(r.snake.dValue2);
    f(r.snake.nValue);
    f(r.snake.dValue3);
    f(r.snake.dValue4);
    f(r.motif.byKind);
    f.Points(r.motif.lstPoint);
    f.Groups(r.motif.lstGroup);
    for (double* p : {&r.motif.dWidth, &r.motif.dHeight, &r.motif.dCarried80, &r.motif.dColSpacing,
                      &r.motif.dColOffset, &r.motif.dRowSpacing, &r.motif.dRowOffset})
        f(*p);
    f(r.motif.byFirework);
    f(r.motif.byDensity);
    f(r.motif.dCarried128);
    f(r.texture.byType);
    f.Points(r.texture.lstPoint);
    f.Groups(r.texture.lstGroup);
    for (double* p : {&r.texture.dSizeX, &r.texture.dSizeY, &r.texture.dColSpacing, &r.texture.dColOffset,
                      &r.texture.dRowSpacing, &r.texture.dRowOffset, &r.texture.dStitchSpacing,
                      &r.texture.dStitchLength, &r.texture.dMinStep, &r.texture.dOffset, &r.texture.dRandom})
        f(*p);
    f(r.line.byCarried);
    f(r.line.dSpacing);
    f(r.line.dEdgeLength);
    f(r.contour.byCarried);
    for (double* p : {&r.contour.dSpacing, &r.contour.dLength, &r.contour.dOffset, &r.contour.dRandom})
        f(*p);
    f(r.contour.byTip);
    f.Flag(r.contour.bChord);
    f(r.contour.dChordLength);
    f(r.contour.dChordHeight);
    f(r.towel.byCarried);
    for (double* p : {&r.towel.dSpacing, &r.towel.dLength, &r.towel.dRunLength})
        f(*p);
    // After and inside links share one field order, the after link first.
    for (LINK_LINE_PARA* p : {&r.linkAfter, &r.linkInside})
    {
        f(p->byMode);
        f(p->dRunLength);
        f(p->dJumpLength);
        f(p->byTrim);
        f(p->dTrimLength);
        f(p->byStartLock);
        f(p->dStartLockLength);
        // The lock shapes are treated as flags, so the filler sets them to 1.
        f.Flag(p->byStartLockShape);
        f(p->byEndLock);
        f(p->dEndLockLength);
        f.Flag(p->byEndLockShape);
    }
}

template <class F>
void Visit(F& f, FONT_INFO& r)
{
    f(r.strFontName);
    f.Strings(r.lstChar);
    for (BYTE* p : {&r.bTrueType, &r.byStyle, &r.byFillType, &r.bMatchEnds})
        f(*p);
    f(r.dCornerAngle);
    f(r.dCornerFactor);
    // These go through operator() rather than Flag, so the filler gives them values taken from the
    // counter, not 1.
    f(r.bSplitSerif);
    f(r.bBreakOn);
    f(r.dBreakAngle);
    f(r.bOverlap);
    for (double* p : {&r.dJoinT, &r.dJoinO, &r.dFillAngle, &r.dHeight, &r.dWidth, &r.dItalic})
        f(*p);
    f(r.byBaseLine);
    for (double* p : {&r.dSlant0, &r.dSlant1, &r.dLength1, &r.dSlant2, &r.dRadiusX2, &r.dRadiusY2, &r.dAlign2,
                      &r.dSweep2, &r.dSlant3, &r.dRadiusX3, &r.dRadiusY3, &r.dAlign3, &r.dSweep3, &r.dSlant4,
                      &r.dRadiusX4, &r.dRadiusY4, &r.dAlign4, &r.dSlant5, &r.dRadiusX5, &r.dRadiusY5, &r.dAlign5,
                      &r.dSlant7, &r.dSlant8, &r.dLength8})
        f(*p);
    f(r.byPosition);
    f(r.byDirection);
    f(r.dDirAngle);
    f(r.byAlign);
    f(r.dCharSpace);
    f(r.dLineSpace);
    for (BYTE* p : {&r.byRowOrder, &r.byLineOrder, &r.byOrderMode, &r.byJoin})
        f(*p);
}

template <class F>
void Visit(F& f, DRAW_STATE& r)
{
    f(r.nColorIndex);
    for (double* p : {&r.center.dWidth, &r.center.dOffsetRatio, &r.center.dCornerFactor, &r.center.dTipAngle})
        f(*p);
    f(r.byCompoundDir);
    ENCHASE_PARA& e = r.enchase;
    f(e.byMethod);
    f(e.dPlaceLength);
    f(e.dPlaceOffset);
    f(e.byPlaceFrameOut);
    f(e.byTackDown);
    for (double* p : {&e.dRunLength, &e.dRunOffset, &e.dECharSpacing})
        f(*p);
    f(e.byECharCount);
    for (double* p : {&e.dECharWidth, &e.dECharInner, &e.dECharOuter, &e.dZigzagSpacing})
        f(*p);
    f(e.byZigzagCount);
    for (double* p : {&e.dZigzagWidth, &e.dZigzagInner, &e.dZigzagOuter})
        f(*p);
    f(e.byTackFrameOut);
    for (double* p : {&e.dCoverWidth, &e.dCoverInward, &e.dCoverOutward, &e.dFrameOutX, &e.dFrameOutY})
        f(*p);
    f(r.dStarSpacing);
    // The font info comes last, after all the enchase fields.
    Visit(f, r.fontInfo);
}

template <class F>
void Visit(F& f, DEVICE_DRAW& r)
{
    f(r.strName);
    f(r.dSize);
    f(r.crColor);
    f.Points(r.lstPoint);
    f.Groups(r.lstGroup);
}

template <class F>
void Visit(F& f, EDD_STRUCT& r)
{
    f(r.nWord1);
    f(r.nWord2);
    // Both pointers must be set here; FillRecord for EDD_STRUCT allocates them when they are null.
    Visit(f, *r.pStitchFill);
    Visit(f, *r.pStitchEffect);
    f.Stitches(r.lstStitch);
    f.Points(r.lstPoint);
    f.Groups(r.lstGroup);
    f.Point(r.ptPoint1);
    f.Point(r.ptPoint2);
    for (BYTE& by : r.byData)
        f(by);
}

// Gives each field the next distinct value.
class CFieldFiller
{
public:
    // The counter starts at seed × 1000 + 2, so seeds 1, 2 and 3 start 1000 apart, at 1002, 2002
    // and 3002.
    explicit CFieldFiller(int nSeed) : m_nSeed(nSeed), m_nNext(nSeed * 1000 + 2) {}

    // Doubles get a quarter fraction: counter 1002 gives 1002.25.
    void operator()(double& d) { d = m_nNext++ + 0.25; }
    void operator()(int& n) { n = m_nNext++; }
    void operator()(DWORD& dw) { dw = static_cast<DWORD>(m_nNext++); }
    // Bytes stay within 2..251, never 0 or 1, so they never look unset or like a flag: counter
    // 1002 gives 2 + 1002 % 250 = 4.
    void operator()(BYTE& by) { by = static_cast<BYTE>(2 + m_nNext++ % 250); }
    // Strings mix non-ASCII text with the counter, so wide characters must survive the round trip.
    void operator()(CString& str) { str.Format(L"名称%d", m_nNext++); }
    void Flag(BYTE& by) { by = 1; }
    void Point(su_dPOINT& point)
    {
        point.x = m_nNext++ + 0.5;
        // Each point takes two counter values, and y is made negative.
        point.y = -(m_nNext++ + 0.5);
        point.byFlag = 4;
        point.byKind = 2;
    }
    // Each list helper gets seed plus counter as its own seed, which takes one counter value.
    void Points(CList<su_dPOINT>& points) { MakePoints(points, m_nSeed + m_nNext++); }
    void Stitches(CList<STITCH_PT>& stitches) { MakeStitches(stitches, m_nSeed + m_nNext++); }
    void Groups(CList<GROUP_INDEX>& groups) { MakeGroups(groups, m_nSeed + m_nNext++); }
    void Schemes(CList<SEQUIN_SCHEME*>& schemes) { MakeSchemes(schemes, m_nSeed + m_nNext++); }
    // Appends three schemes with 1, 2 and 3 devices, each spacing being counter plus 0.75.
    void Rhinestones(CList<RHINESTONE_SCHEME*>& schemes)
    {
        for (int nDevices = 1; nDevices <= 3; ++nDevices)
        {
            RHINESTONE_SCHEME* pScheme = new RHINESTONE_SCHEME;
            pScheme->nDevices = nDevices;
            pScheme->dSpacing = m_nNext++ + 0.75;
            schemes.AddTail(pScheme);
        }
    }
    // Appends four strings, one a lone carriage return.
    void Strings(CStringList& strings)
    {
        for (LPCWSTR psz : {L"A", L"B", L"\r", L"C"})
            strings.AddTail(psz);
    }

private:
    int m_nSeed;
    int m_nNext;
};

// Appends each field to a flat list of numbers.
class CFieldFlattener
{
public:
    // Keeps a reference, so the list must outlive the flattener.
    explicit CFieldFlattener(Fields& fields) : m_fields(fields) {}

    // Numbers of any type are stored as doubles.
    template <class T>
    void operator()(const T& value)
    {
        m_fields.push_back(static_cast<double>(value));
    }
    // The length goes first, then each character code: "ab" gives 2, 97, 98, so a string split
    // differently cannot give the same list.
    void operator()(const CString& str)
    {
        m_fields.push_back(str.GetLength());
        for (int i = 0; i < str.GetLength(); ++i)
            m_fields.push_back(str[i]);
    }
    void Flag(const BYTE& by) { (*this)(by); }
    void Point(const su_dPOINT& point)
    {
        for (double d : {point.x, point.y, double(point.byFlag), double(point.byKind)})
            m_fields.push_back(d);
    }
    void Points(const CList<su_dPOINT>& points)
    {
        // Each list starts with its count, so a missing element cannot shift later fields back
        // into line.
        m_fields.push_back(static_cast<double>(points.GetCount()));
        for (POSITION pos = points.GetHeadPosition(); pos != nullptr;)
            Point(points.GetNext(pos));
    }
    void Stitches(const CList<STITCH_PT>& stitches)
    {
        m_fields.push_back(static_cast<double>(stitches.GetCount()));
        for (POSITION pos = stitches.GetHeadPosition(); pos != nullptr;)
        {
            const STITCH_PT& stitch = stitches.GetNext(pos);
            m_fields.push_back(stitch.x);
            m_fields.push_back(stitch.y);
            // All eight flag bytes of a stitch are appended.
            m_fields.insert(m_fields.end(), stitch.byFlags, stitch.byFlags + 8);
        }
    }
    void Groups(const CList<GROUP_INDEX>& groups)
    {
        m_fields.push_back(static_cast<double>(groups.GetCount()));
        for (POSITION pos = groups.GetHeadPosition(); pos != nullptr;)
            Group(groups.GetNext(pos));
    }
    void Schemes(const CList<SEQUIN_SCHEME*>& schemes)
    {
        m_fields.push_back(static_cast<double>(schemes.GetCount()));
        for (POSITION pos = schemes.GetHeadPosition(); pos != nullptr;)
            Scheme(*schemes.GetNext(pos));
    }
    void Rhinestones(const CList<RHINESTONE_SCHEME*>& schemes)
    {
        m_fields.push_back(static_cast<double>(schemes.GetCount()));
        for (POSITION pos = schemes.GetHeadPosition(); pos != nullptr;)
        {
            // Only the device count and spacing of a rhinestone scheme are compared.
            const RHINESTONE_SCHEME* pScheme = schemes.GetNext(pos);
            m_fields.push_back(pScheme->nDevices);
            m_fields.push_back(pScheme->dSpacing);
        }
    }
    void Strings(const CStringList& strings)
    {
        m_fields.push_back(static_cast<double>(strings.GetCount()));
        for (POSITION pos = strings.GetHeadPosition(); pos != nullptr;)
            (*this)(strings.GetNext(pos));
    }

private:
    void Group(const GROUP_INDEX& group)
    {
        // The sixth entry records whether a link exists; the link's own fields follow only when it
        // does.
        for (double d : {double(group.nFirst), double(group.nLast), double(group.byClosed), double(group.byKind),
                         double(group.nValue), group.pLink != nullptr ? 1.0 : 0.0})
            m_fields.push_back(d);
        if (group.pLink == nullptr)
            return;
        const GROUP_LINK& link = *group.pLink;
        m_fields.push_back(link.byForm);
        Point(link.ptFirst);
        Point(link.ptSecond);
        for (double d : {double(link.nGroup1), double(link.nGroup2), double(link.nPoint1), double(link.nPoint2),
                         link.dValue1, link.dValue2})
            m_fields.push_back(d);
    }
    void Scheme(const SEQUIN_SCHEME& scheme)
    {
        for (double d : {double(scheme.nDevices), double(scheme.byWrapDir), double(scheme.byWrapRepeat),
                         scheme.dWrapExtend, scheme.dSpacing, scheme.dOutAngle, scheme.dFlyAngle,
                         double(scheme.lineWrap.nNumber), double(scheme.lineWrap.byType)})
            m_fields.push_back(d);
        (*this)(scheme.lineWrap.strName);
        // The angle count goes before the angles.
        m_fields.push_back(static_cast<double>(scheme.lineWrap.lstAngle.GetCount()));
        for (POSITION pos = scheme.lineWrap.lstAngle.GetHeadPosition(); pos != nullptr;)
            m_fields.push_back(scheme.lineWrap.lstAngle.GetNext(pos));
    }

    Fields& m_fields;
};

// Filling and flattening go through the same Visit, so both walk the fields in the same order.
template <class T>
void FillAll(T& record, int nSeed)
{
    CFieldFiller filler(nSeed);
    Visit(filler, record);
}

template <class T>
Fields FlattenAll(const T& record)
{
    Fields fields;
    CFieldFlattener flattener(fields);
    // Visit takes a non-const record; CFieldFlattener only reads through const references, so the
    // record is not changed.
    Visit(flattener, const_cast<T&>(record));
    return fields;
}
}  // namespace

// One point per kind from 0 to KIND_CONTROL, after clearing the list: seed 10 and kind 1 give
// (11.5, -12.25) with flag 6 and kind 1.
void MakePoints(CList<su_dPOINT>& points, int nSeed)
{
    points.RemoveAll();
    for (BYTE byKind = 0; byKind <= su_dPOINT::KIND_CONTROL; ++byKind)
        points.AddTail(su_dPOINT{nSeed + byKind * 1.5, -nSeed - byKind * 2.25, static_cast<BYTE>(byKind + 5), byKind});
}

// Three stitches after clearing the list; flag bytes are seed + i × 8 + k + 1, so seed 10 gives
// 11..18 for the first stitch and 19..26 for the second, taken modulo 256 by the BYTE cast.
void MakeStitches(CList<STITCH_PT>& stitches, int nSeed)
{
    stitches.RemoveAll();
    for (int i = 0; i < 3; ++i)
    {
        STITCH_PT stitch;
        stitch.x = nSeed + i * 0.5;
        stitch.y = nSeed - i * 0.75;
        for (int k = 0; k < 8; ++k)
            stitch.byFlags[k] = static_cast<BYTE>(nSeed + i * 8 + k + 1);
        stitches.AddTail(stitch);
    }
}

// A linked group with a full link, a brief group with a brief link and a plain group without one,
// so every branch of CFieldFlattener::Group is used.
void MakeGroups(CList<GROUP_INDEX>& groups, int nSeed)
{
    groups.RemoveAll();
    GROUP_INDEX linked;
    linked.nFirst = 0;
    linked.nLast = 1;
    linked.byClosed = 1;
    linked.byKind = GROUP_INDEX::KIND_LINKED;
    linked.nValue = nSeed;
    GROUP_LINK& full = *linked.NewLink(GROUP_LINK::FORM_FULL);
    full.ptFirst = su_dPOINT{nSeed + 0.5, 1.5, 3, 1};
    full.ptSecond = su_dPOINT{2.5, nSeed + 3.5, 0, 2};
    full.nGroup1 = 1;
    full.nGroup2 = 2;
    full.nPoint1 = 2;
    full.nPoint2 = 3;
    full.dValue1 = nSeed + 0.125;
    full.dValue2 = -0.375;
    groups.AddTail(linked);

    GROUP_INDEX brief;
    brief.nFirst = 2;
    brief.nLast = 3;
    brief.byKind = GROUP_INDEX::KIND_BRIEF;
    brief.nValue = -nSeed;
    // Only the first group and point of the brief link are set; its other fields keep what NewLink
    // gives them.
    GROUP_LINK& shortLink = *brief.NewLink(GROUP_LINK::FORM_BRIEF);
    shortLink.nGroup1 = 0;
    shortLink.nPoint1 = 1;
    groups.AddTail(brief);

    GROUP_INDEX plain;
    plain.nFirst = 1;
    plain.nLast = 3;
    plain.byClosed = 7;
    groups.AddTail(plain);
}

// Appends without clearing, unlike the other Make helpers.
void MakeSchemes(CList<SEQUIN_SCHEME*>& schemes, int nSeed)
{
    // Schemes with 3 and 5 devices, each with one wrap angle per device: 0, 45.5, 91 and so on.
    for (int nDevices : {3, 5})
    {
        SEQUIN_SCHEME* pScheme = new SEQUIN_SCHEME;
        pScheme->nDevices = nDevices;
        pScheme->byWrapDir = 2;
        pScheme->byWrapRepeat = static_cast<BYTE>(nDevices);
        pScheme->dWrapExtend = nSeed + 0.2;
        pScheme->dSpacing = nSeed + 3.0;
        pScheme->dOutAngle = 270.0;
        pScheme->dFlyAngle = 90.0 + nDevices;
        pScheme->lineWrap.nNumber = nDevices * 10;
        pScheme->lineWrap.strName.Format(L"包线%d", nSeed + nDevices);
        pScheme->lineWrap.byType = 1;
        for (int k = 0; k < nDevices; ++k)
            pScheme->lineWrap.lstAngle.AddTail(k * 45.5);
        schemes.AddTail(pScheme);
    }
}

void FillRecord(STITCH_FILL& fill, int nSeed)
{
    FillAll(fill, nSeed);
}

void FillRecord(STITCH_EFFECT& effect, int nSeed)
{
    FillAll(effect, nSeed);
}

void FillRecord(DRAW_STATE& state, int nSeed)
{
    FillAll(state, nSeed);
}

void FillRecord(DEVICE_DRAW& device, int nSeed)
{
    FillAll(device, nSeed);
}

// Allocates missing parts first, so Visit can dereference both pointers.
void FillRecord(EDD_STRUCT& object, int nSeed)
{
    if (object.pStitchFill == nullptr)
        object.pStitchFill = new STITCH_FILL;
    if (object.pStitchEffect == nullptr)
        object.pStitchEffect = new STITCH_EFFECT;
    FillAll(object, nSeed);
}

Fields Flatten(const STITCH_FILL& fill)
{
    return FlattenAll(fill);
}

Fields Flatten(const STITCH_EFFECT& effect)
{
    return FlattenAll(effect);
}

Fields Flatten(const DRAW_STATE& state)
{
    return FlattenAll(state);
}

Fields Flatten(const DEVICE_DRAW& device)
{
    return FlattenAll(device);
}

Fields Flatten(const EDD_STRUCT& object)
{
    return FlattenAll(object);
}

// Flattens a group list on its own, in the same form as inside a record.
Fields Flatten(const CList<GROUP_INDEX>& groups)
{
    Fields fields;
    CFieldFlattener flattener(fields);
    flattener.Groups(groups);
    return fields;
}

void KeepAllInBounds(STITCH_FILL& fill)
{
    KeepInBounds(fill);
}

// The schemes in both lists are bounded one by one after the effect itself.
void KeepAllInBounds(STITCH_EFFECT& effect)
{
    KeepInBounds(effect);
    for (POSITION pos = effect.sequin.lstScheme.GetHeadPosition(); pos != nullptr;)
        KeepInBounds(*effect.sequin.lstScheme.GetNext(pos));
    for (POSITION pos = effect.rhinestone.lstScheme.GetHeadPosition(); pos != nullptr;)
        KeepInBounds(*effect.rhinestone.lstScheme.GetNext(pos));
}

// The font info is bounded separately after the state.
void KeepAllInBounds(DRAW_STATE& state)
{
    KeepInBounds(state);
    KeepInBounds(state.fontInfo);
}

void KeepAllInBounds(DEVICE_DRAW& device)
{
    KeepInBounds(device);
}

// Parts that were never allocated are skipped.
void KeepAllInBounds(EDD_STRUCT& object)
{
    if (object.pStitchFill != nullptr)
        KeepAllInBounds(*object.pStitchFill);
    if (object.pStitchEffect != nullptr)
        KeepAllInBounds(*object.pStitchEffect);
}
