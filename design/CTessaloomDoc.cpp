#include "CTessaloomDoc.h"

#include "Figora.h"

IMPLEMENT_DYNCREATE(CTessaloomDoc, CDocument)

CTessaloomDoc::CTessaloomDoc()
{
    InitDeviceContext(&m_DrawContext);
}

CTessaloomDoc::~CTessaloomDoc()
{
    UninitDeviceContext(&m_DrawContext);
}
