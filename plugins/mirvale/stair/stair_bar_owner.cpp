/*
 * Leads from a stair bar to its stair through the owner id and builds the matrix that carries the
 * bar's coordinates into the world. The bar's flight index is found first; then the frames are
 * applied from the innermost outwards, on top of the matrix the caller passes in. Two small
 * helpers serve the bar's colour and its cached drawing.
 */
#include "plugins/mirvale/stair/stair_bar_owner.h"

#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"

namespace mirvale {

const CMirvale_SP* FindOwnerStair(std::uint64_t ownerId) {
    sys::Document* document = sys::OpenDocument();
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    // Id 0 means no owner and is not looked up.
    if (database == nullptr || ownerId == 0) return nullptr;
    return dynamic_cast<const CMirvale_SP*>(database->GetObject(ownerId));
}

bool FlightFrameOfBar(const CMirvale_SP& stair, std::uint64_t barId, sys::Matrix44& m) {
    const int i = stair.FlightOfRebar(barId);
    if (i < 0) return false;
    stair.FlightTransform(i, m);
    stair.StairTransform(m);
    return true;
}

bool BeamFrameOfBar(const CMirvale_SP& stair, std::uint64_t barId, int kind, sys::Matrix44& m) {
    const int i = stair.FlightOfRebar(barId);
    if (i < 0) return false;
    // Only the last digit picks the beam: kind 12 gets the same frame as kind 2.
    switch (kind % 10) {
    case 0: stair.LandingBeamTransform(i, m); break;
    case 1: stair.SideBeamTransform(i, nullptr, m); break;
    case 2: stair.EdgeBeamTransform(i, nullptr, m); break;
    case 3: stair.OtherSideBeamTransform(i, nullptr, m); break;
    default: break;
    }
    // The flight and stair placements must follow the beam's, since each frame is expressed in the
    // next one out.
    stair.FlightTransform(i, m);
    stair.StairTransform(m);
    return true;
}

void SetBarColour(sys::WorldDraw* draw, int colorMode, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    if (colorMode == 2)
        draw->SetColor(255, 0, 0);
    else
        draw->SetColor(red, green, blue);
}

void DropCachedDrawing(sys::Entity* bar) {
    if (sys::Editor* editor = sys::OpenEditor()) editor->DropCachedDrawing(bar);
}

} // namespace mirvale
