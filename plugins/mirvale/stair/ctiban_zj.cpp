/*
 * Draws, copies and compares slab bars through the helpers inherited from CTiLiang_ZJ. Clone and
 * IsEqual pass over kind, because DrawBars here looks up no beam by it. WorldDraw sets the colour
 * before it calls DrawBars, which sets none itself.
 */
#include "plugins/mirvale/stair/ctiban_zj.h"

#include <new>

#include "plugins/mirvale/stair/stair_bar_owner.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"

namespace mirvale {

const sys::ClassDescriptor CTiBan_ZJ::ClassDesc{"CTiBan_ZJ", &sys::ZrRebar::ClassDesc, &CTiBan_ZJ::Create};

sys::HandledObject* CTiBan_ZJ::Create() {
    return new (std::nothrow) CTiBan_ZJ();
}

sys::HandledObject* CTiBan_ZJ::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CTiBan_ZJ& bar) { CopyFieldsTo(bar); });
}

bool CTiBan_ZJ::IsEqual(const sys::HandledObject* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    // The descriptor test must come before the cast below, since it establishes the other object's
    // class.
    if (other->GetClassDesc() != &ClassDesc || !sys::Entity::IsEqual(other)) return false;
    return FieldsEqual(*static_cast<const CTiBan_ZJ*>(other));
}

void CTiBan_ZJ::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    SetBarColour(draw, colorMode, 245, 136, 28);
    DrawBars(draw, colorMode);
}

void CTiBan_ZJ::DrawBars(sys::WorldDraw* draw, int) const {
    if (FindOwnerStair(ownerId_) == nullptr) return;
    draw->PushMatrix();
    DrawPairs(draw, 6.0, 15.0);
    draw->PopMatrix();
}

} // namespace mirvale
