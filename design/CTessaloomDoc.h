#pragma once
// One embroidery design: the engine context in which the design engine keeps its objects.
#include "ClassLib.h"
#include "MYCDC.h"

class CTessaloomDoc : public CDocument
{
    DECLARE_DYNCREATE(CTessaloomDoc)
public:
    CTessaloomDoc();
    virtual ~CTessaloomDoc();

    MYCDC m_DrawContext;
};
