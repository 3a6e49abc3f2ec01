/*
 * Lets the user work on a cap's bars in the drawing: SetRebarEnd changes or turns over the end
 * legs picked in a box, GetGrips offers the label grips and MoveGrip moves a label. All three
 * reach the bars through rebarIds and do nothing on a locked cap. A grip's index carries the bar's
 * place in that list, so the list must not be reordered between showing a grip and moving it.
 */
#include <cmath>
#include <cstring>

#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/common/range_refusal.h"
#include "plugins/korvath/common/transaction_scope.h"
#include "plugins/korvath/pilecaps/zrd_pile.h"
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

#include <vector>

namespace korvath {

namespace {

// The class name is the only proof that an id still leads to a bar; the casts to ZrdPileRebar rely
// on it.
bool IsBar(const sys::HandledObject* object) {
    return object != nullptr && std::strcmp(object->ClassName(), "ZrdPileRebar") == 0;
}

void PickEndsOf(sys::WorldDraw* draw, sys::Entity* entity) {
    if (IsBar(entity)) static_cast<const ZrdPileRebar*>(entity)->PickEnds(draw);
}

// A leg's new length, the number at the front of the text cut to whole millimetres: 0 (or no
// number) takes the leg off, a negative length turns it over. One the int the bars take cannot
// hold is refused aloud. No text at all turns the leg over instead.
constexpr ui::NumberField kLegLengthField{L"长度", -2147483648.0, 2147483647.0, 0, L"mm"};

} // namespace

void ZrdPile::SetRebarEnd(sys::Transaction* transaction, const sys::Bound3d& box, const wchar_t* text) {
    if (transaction == nullptr || IsLocked()) return;
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    int length = 0;
    if (text != nullptr) {
        const double typed = std::trunc(sys::ReadTypedDecimal(text));
        // The range is checked while the number is still a double, because converting one outside
        // the int range is undefined. A text of 250.7 arrives here as 250.
        if (!FitsFieldAloud(kLegLengthField, typed)) return;
        length = static_cast<int>(typed);
    }
    for (std::uint64_t id : rebarIds) {
        sys::HandledObject* object = transaction->GetObject(id, true);
        if (!IsBar(object)) continue;
        auto* bar = static_cast<ZrdPileRebar*>(object);
        std::vector<sys::DepthHit> hits;
        // Each bar is picked by itself with its own list of hits, so the object number of a hit
        // can only mean an end of this bar.
        editor->PickInView(&PickEndsOf, bar, box, hits);
        for (const sys::DepthHit& hit : hits)
            bar->SetEnd(static_cast<int>(hit.object), length, text == nullptr);
    }
}

void ZrdPile::GetGrips(sys::GripArray* grips) {
    const DisplayToggles& t = ModuleDisplayToggles();
    if (grips == nullptr || rebarIds.empty() || IsLocked() || (t.pileCapBottomBars == 0 && t.pileCapTopBars == 0))
        return;
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr) return;
    for (std::size_t i = 0; i < rebarIds.size(); ++i) {
        const sys::HandledObject* object = database->GetObject(rebarIds[i]);
        // The bar's place sits above the low eight bits, which stay free for the grips of that
        // bar: the bar at place 2 starts from 512.
        if (IsBar(object)) static_cast<const ZrdPileRebar*>(object)->AddLabelGrips(grips, static_cast<int>(i) << 8);
    }
}

void ZrdPile::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool) {
    if (grip == nullptr || rebarIds.empty() || IsLocked()) return;
    // Undoes the shift made in GetGrips: index 513 gives place 2. The place is checked because the
    // list may have grown shorter since the grips were shown.
    const int n = grip->Index() >> 8;
    if (n < 0 || n >= static_cast<int>(rebarIds.size())) return;
    TransactionScope scope(nullptr);
    if (scope.Get() == nullptr) return;
    sys::HandledObject* object = scope.Get()->GetObject(rebarIds[static_cast<std::size_t>(n)], true);
    if (IsBar(object)) static_cast<ZrdPileRebar*>(object)->MoveLabelGrip(*grip, drag.offset);
}

} // namespace korvath
