#pragma once
// What a frame needs to build its view: passed through CreateWindowEx's lpParam and OnCreateClient.
#include "ClassLibCore.h"

class CView;
class CDocument;
class CDocTemplate;
class CFrameWnd;

struct CCreateContext
{
    CRuntimeClass* m_pNewViewClass = NULL;
    CDocument* m_pCurrentDoc = NULL;
    CDocTemplate* m_pNewDocTemplate = NULL;
    CView* m_pLastView = NULL;
    CFrameWnd* m_pCurrentFrame = NULL;
};
