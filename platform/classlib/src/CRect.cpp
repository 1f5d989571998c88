/*
 * Rectangle arithmetic in which a rectangle counts as empty when left is not less than right or
 * top is not less than bottom. Intersection and union treat empty inputs specially rather than
 * simply taking the min and max of their edges.
 */
#include "CRect.h"

namespace
{
BOOL IsEmptyRect(LPCRECT p)
{
    return p->left >= p->right || p->top >= p->bottom;
}

int Min(int a, int b)
{
    return a < b ? a : b;
}

int Max(int a, int b)
{
    return a > b ? a : b;
}
}  // namespace

void CRect::NormalizeRect()
{
    if (left > right)
    {
        int n = left;
        left = right;
        right = n;
    }
    if (top > bottom)
    {
        int n = top;
        top = bottom;
        bottom = n;
    }
}

BOOL CRect::IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2)
{
    CRect result(Max(lpRect1->left, lpRect2->left), Max(lpRect1->top, lpRect2->top),
                 Min(lpRect1->right, lpRect2->right), Min(lpRect1->bottom, lpRect2->bottom));
    // An empty input gives an empty result even when the combined edges overlap: (5,5,0,0) with
    // (0,0,10,10) yields (5,5,10,10), yet FALSE is returned.
    if (IsEmptyRect(lpRect1) || IsEmptyRect(lpRect2) || result.IsRectEmpty())
    {
        SetRectEmpty();
        return FALSE;
    }
    *this = result;
    return TRUE;
}

BOOL CRect::UnionRect(LPCRECT lpRect1, LPCRECT lpRect2)
{
    BOOL bEmpty1 = IsEmptyRect(lpRect1);
    BOOL bEmpty2 = IsEmptyRect(lpRect2);
    if (bEmpty1 && bEmpty2)
    {
        SetRectEmpty();
        return FALSE;
    }
    // An empty operand is ignored rather than stretching the union toward its edges.
    if (bEmpty1 || bEmpty2)
    {
        CopyRect(bEmpty1 ? lpRect2 : lpRect1);
        return TRUE;
    }
    SetRect(Min(lpRect1->left, lpRect2->left), Min(lpRect1->top, lpRect2->top),
            Max(lpRect1->right, lpRect2->right), Max(lpRect1->bottom, lpRect2->bottom));
    return TRUE;
}
