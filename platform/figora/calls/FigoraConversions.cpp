// Converting the selected objects into another input type: each convertible selected object is replaced in its
// sewing place by its new objects, stitched and selected; one undo step for the command.
#include "Figora.h"

#include "CObjectConversion.h"
#include "CObjectUnits.h"
#include "CSelection.h"
#include "EngineCall.h"

#include <algorithm>

namespace
{
// Returns false, with no undo step, when no selected object converts, so the caller can tell
// nothing happened.
bool Convert(MYCDC* pContext, int nTarget)
{
    return EngineCall(pContext, false, [nTarget](MYCDC& context, CFigoraEngine& engine) {
        const auto& objects = engine.Objects();
        const auto converts = [nTarget](const std::unique_ptr<CDesignObject>& p) {
            return p->bSelected && CObjectConversion::Converts(*p, nTarget);
        };
        if (std::none_of(objects.begin(), objects.end(), converts))
            return false;
        engine.RecordStep();
        ObjectList out;
        // Objects are moved into out in their order, and a converted object's place is taken by
        // all the objects Convert returns, so sewing order around it is kept; if Convert returns
        // none, the object simply leaves the design.
        for (std::unique_ptr<CDesignObject>& object : engine.MutableObjects())
        {
            if (!converts(object))
            {
                out.push_back(std::move(object));
                continue;
            }
            for (std::unique_ptr<CDesignObject>& made : CObjectConversion::Convert(*object, nTarget))
            {
                // Each new object is stitched before it joins the list.
                engine.Restitch(*made);
                out.push_back(std::move(made));
            }
        }
        engine.MutableObjects() = std::move(out);
        CObjectUnits::Normalise(engine.Objects());
        // The design and the selection are both announced, because the selected objects were
        // replaced.
        CSelection::DesignChanged(context, engine);
        CSelection::Announce(context, engine);
        return true;
    });
}
}  // namespace

void GetExchState(MYCDC* pContext, bool* pStates)
{
    if (pStates == nullptr)
        return;
    // All flags start false, so without an engine or a selection nothing shows as convertible;
    // flag k becomes true when any selected object converts to target k. pStates must hold
    // EXCH_STATES entries.
    std::fill(pStates, pStates + EXCH_STATES, false);
    EngineCall(pContext, [pStates](MYCDC&, CFigoraEngine& engine) {
        for (const CDesignObject* pObject : CSelection::Selected(engine))
            for (int k = 0; k < EXCH_STATES; ++k)
                pStates[k] = pStates[k] || CObjectConversion::Converts(*pObject, k);
    });
}

bool OnExchTo_Curve_Draw(MYCDC* pContext)
{
    return Convert(pContext, CObjectConversion::TO_POLYLINE);
}

bool OnExchTo_Ellipse_Draw(MYCDC* pContext)
{
    return Convert(pContext, CObjectConversion::TO_ELLIPSE);
}

bool OnExchTo_Rect_Draw(MYCDC* pContext)
{
    return Convert(pContext, CObjectConversion::TO_RECTANGLE);
}

bool OnExchTo_Manaul_Draw(MYCDC* pContext)
{
    return Convert(pContext, CObjectConversion::TO_MANUAL);
}

bool OnExchTo_Adjust_Draw(MYCDC* pContext)
{
    return Convert(pContext, CObjectConversion::TO_RUN);
}

bool OnExchTo_Tree_Draw(MYCDC* pContext)
{
    return Convert(pContext, CObjectConversion::TO_BRANCH);
}

bool OnExchTo_Opposite_Draw(MYCDC* pContext)
{
    return Convert(pContext, CObjectConversion::TO_SATIN_ALTERNATE);
}

bool OnExchTo_Twain_Draw(MYCDC* pContext)
{
    return Convert(pContext, CObjectConversion::TO_SATIN_RAILS);
}

bool OnExchTo_Centric_Draw(MYCDC* pContext)
{
    return Convert(pContext, CObjectConversion::TO_CENTRE);
}

bool OnExchTo_Sunken_Draw(MYCDC* pContext)
{
    return Convert(pContext, CObjectConversion::TO_FILL);
}

bool OnExchTo_Star_Draw(MYCDC* pContext)
{
    return Convert(pContext, CObjectConversion::TO_STAR);
}

bool OnExchTo_Race_Draw(MYCDC* pContext)
{
    return Convert(pContext, CObjectConversion::TO_FILL_INNER);
}

bool OnExchTo_Stitch_Draw(MYCDC* pContext)
{
    return Convert(pContext, CObjectConversion::TO_SATIN_FROM_STITCHES);
}

bool OnExchTo_Inlay_Draw(MYCDC* pContext)
{
    return Convert(pContext, CObjectConversion::TO_APPLIQUE);
}
