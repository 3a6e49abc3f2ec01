/*
 * Adds openings to slabs and removes them. Drawing makes one outline per round, from a jig of
 * fixed size or from clicked points, finds the slab under it and commits each opening in its own
 * transaction. Deleting picks one slab first and then keeps a single transaction open while parts
 * of it are picked, so that all removals are committed together.
 */
#include "plugins/gravik/commands/slab_openings.h"

#include <vector>

#include "plugins/gravik/commands/ban_draw_jig.h"
#include "plugins/gravik/commands/slab_outline_input.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/forms/layout_values.h"
#include "plugins/gravik/settings/slab_layout_settings.h"
#include "plugins/gravik/slab/find_slab_at.h"
#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_parts_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace gravik {

namespace {

constexpr int kPicked = 1;
constexpr std::uint64_t kOpeningItem = 0x80000000u;
const char* const kSlabClass[] = {"Gravik", nullptr};

} // namespace

void DrawSlabOpenings() {
    sys::Document* document = OpenDocument();
    sys::Database* db = OpenDatabase();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (editor == nullptr || db == nullptr) return;
    // Read once before the loop: a size typed while the command runs counts only from its next
    // start.
    const OpeningSize size = ParseOpeningSize(ModuleSlabLayoutSettings().openingSize);
    for (;;) {
        std::vector<sys::PolyVertex> work;
        // A width of 0 or less means a clicked outline; a width without a height means a circle,
        // for which the width is passed twice.
        if (size.width <= 0) {
            DrawSlabOutline(work, false);
        } else {
            const bool rectangle = size.height > 0;
            BanDrawJig jig(sys::PolyVertex(size.width, rectangle ? size.height : size.width),
                           rectangle ? kJigRectangle : kJigCircle);
            sys::PromptPointResult at;
            sys::Point2d p;
            if (!sys::AskPickedPoint(*editor, L"指定板洞基点", &jig, at, &p)) return;
            jig.Finish(p, work);
        }
        // Empty when the first point of a clicked outline is refused, which is how that way of
        // drawing ends the command.
        if (work.empty()) return;
        sys::Transaction* transaction = db->BeginTransaction();
        if (transaction == nullptr) return;
        sys::HandledObject* floor = transaction->GetObject(db->CurrentFloorId(), true);
        // The point that decides which slab gets the opening. In a rectangle vertices 0 and 2 are
        // opposite corners, so (0, 0) and (600, 800) give the centre (300, 400). With fewer than
        // three vertices there is no vertex 2 and the first one serves.
        const sys::Point2d r = work.size() < 3 ? work[0].point : sys::Point2d::MidPoint(work[0].point, work[2].point);
        if (floor != nullptr && floor->IsKindOfName("InBlockTable")) {
            if (sys::HandledObject* host = FindSlabAt(*db, *static_cast<sys::BlockTable*>(floor), r, document->CurrentLayer())) {
                // The slab found is fetched again by its handle, so that the change is made on the
                // transaction's object. Without a slab at the point nothing is stored and the
                // prompt comes again.
                if (sys::HandledObject* slab = transaction->GetObject(host->Handle(), true))
                    static_cast<Gravik*>(slab)->Openings().push_back(work);
            }
        }
        transaction->Commit();
    }
}

void DeleteSlabOpenings() {
    sys::Database* db = OpenDatabase();
    sys::Editor* editor = OpenEditor();
    if (editor == nullptr || db == nullptr) return;
    sys::PromptEntityResult picked;
    editor->GetEntity(picked, L"选择板", kSlabClass);
    if (picked.Status() != kPicked) return;
    sys::Transaction* transaction = db->BeginTransaction();
    if (transaction == nullptr) return;
    sys::HandledObject* object = transaction->GetObject(picked.EntityId(), true);
    if (object != nullptr && object->IsKindOfName("Gravik")) {
        auto* slab = static_cast<Gravik*>(object);
        const std::vector<sys::Entity*> hidden = {slab};
        // The list is passed by address, so it has to outlive the prompts below; the call with
        // null after the loop ends its use while it still exists.
        editor->SetHidden(&hidden);
        for (;;) {
            sys::PromptPartsResult parts;
            editor->GetParts(parts, L"选择板洞", 0, nullptr);
            if (parts.Status() != kPicked || parts.Count() == 0) break;
            // The slab drew opening i under the part word i | 0x80000000.
            const sys::PromptPart& part = parts.Parts()[0];
            // The marker bit may sit in either field, so the object word is used when it carries
            // the bit and the key otherwise. Its low byte is the index: 0x80000002 removes the
            // third opening.
            const std::uint64_t word = (part.object & kOpeningItem) != 0 ? part.object : part.key;
            const std::size_t index = static_cast<std::size_t>(word & 0xFF);
            // Erasing moves later openings down by one, so the index is checked against the
            // present count on every pick.
            if (index < slab->Openings().size()) slab->Openings().erase(slab->Openings().begin() + static_cast<std::ptrdiff_t>(index));
        }
        editor->SetHidden(nullptr);
    }
    transaction->Commit();
}

} // namespace gravik
