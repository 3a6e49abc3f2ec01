/*
 * Runs two commands of the same course: prompt for slabs, open the picked ones through a
 * transaction, change them and commit. For numbering, the pattern text is parsed anew in each
 * round, and its marks decide whether the slabs are sorted and counted up or all get one number.
 * The pattern left after a counted round goes to the settings and to the panel's box, so that the
 * next run goes on from there.
 */
#include "plugins/gravik/commands/slab_numbering.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plugins/gravik/commands/slab_number.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/common/number_pattern.h"
#include "plugins/gravik/settings/slab_layout_settings.h"
#include "plugins/gravik/slab/gravik.h"
#include "plugins/gravik/slab/slab_edge_arc.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace gravik {

namespace {

// The prompt status both commands need; on any other they return before a transaction is begun for
// that pick.
constexpr int kSlabNumberingPicked = 1;
constexpr double kSameColumn = 500.0;
const char* const kSlabClass[] = {"Gravik", nullptr};
// The number box is read through a buffer of 60 characters.
constexpr std::size_t kBoxCapacity = 59;

} // namespace

// Columns of label points: sorted by x, a new column wherever two neighbours lie 500 or more
// apart; bottom to top within a column. A consistent order where the pairwise test alone
// is not.
void SortForNumbering(std::vector<Gravik*>& slabs) {
    std::stable_sort(slabs.begin(), slabs.end(),
                     [](const Gravik* a, const Gravik* b) { return a->LabelPoint().x < b->LabelPoint().x; });
    std::vector<Gravik*> ordered;
    std::size_t start = 0;
    // The pass with i equal to the size has no slab to compare and closes the last column. An
    // empty list never enters the loop.
    for (std::size_t i = 1; i <= slabs.size(); ++i) {
        // Only neighbours are compared, so label points at x 0, 400 and 800 form one column
        // although its ends lie 800 apart.
        if (i < slabs.size() && slabs[i]->LabelPoint().x - slabs[i - 1]->LabelPoint().x < kSameColumn) continue;
        // A column is put in y order only once the gap after it is found, because the gap test
        // needs the x order. The next test starts from the new column's first slab, which is still
        // in x order.
        std::stable_sort(slabs.begin() + static_cast<std::ptrdiff_t>(start), slabs.begin() + static_cast<std::ptrdiff_t>(i),
                         [](const Gravik* a, const Gravik* b) { return a->LabelPoint().y < b->LabelPoint().y; });
        start = i;
    }
}


// Not fit as a sort predicate: for points (0, 2), (400, 1) and (800, 0) the second precedes the
// first and the third the second, yet the first precedes the third.
bool SlabNumberOrder(const Gravik& a, const Gravik& b) {
    if (std::fabs(a.LabelPoint().x - b.LabelPoint().x) < kSameColumn) return a.LabelPoint().y < b.LabelPoint().y;
    return a.LabelPoint().x < b.LabelPoint().x;
}

void NumberSlabs() {
    sys::Document* document = OpenDocument();
    sys::Database* db = OpenDatabase();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (editor == nullptr || db == nullptr) return;
    std::wstring text = ModuleSlabLayoutSettings().numberPattern.substr(0, kBoxCapacity);
    for (;;) {
        NumberPattern parts;
        const int s = ParseNumberPattern(text, parts);
        if (s < 0) return;
        Host()->ShowPrompt(L"?选取要编号的板");
        sys::PromptEntitysResult picked;
        editor->GetEntities(picked, L"选取要编号的板", kSlabClass);
        if (picked.Status() != kSlabNumberingPicked) return;
        sys::Transaction* transaction = db->BeginTransaction();
        if (transaction == nullptr) return;
        transaction->GetObject(db->CurrentFloorId(), true);
        std::vector<Gravik*> slabs;
        for (const std::uint64_t id : picked.Ids()) {
            sys::HandledObject* stored = db->GetObject(id);
            if (stored == nullptr || !stored->IsKindOfName("Gravik")) continue;
            // Class and layer are tested on the database's object, so slabs of other layers are
            // never opened in the transaction.
            if (static_cast<const Gravik*>(stored)->Layer() != document->CurrentLayer()) continue;
            sys::HandledObject* copy = transaction->GetObject(id, true);
            if (copy != nullptr && copy->IsKindOfName("Gravik")) slabs.push_back(static_cast<Gravik*>(copy));
        }
        const bool common = parts.marks == L"++";
        if (s >= 1) {
            if (!common) SortForNumbering(slabs);
            for (std::size_t k = 0; k < slabs.size(); ++k)
                slabs[k]->SetNumber(parts.prefix + std::to_wstring(common ? s : s + static_cast<long long>(k)) + parts.suffix);
            // Starting at 3 with four slabs, the counted way gives 3 to 6 and goes on with 7; with
            // "++" all four get 3 and the next pick gets 4.
            const long long next = common ? s + 1LL : s + static_cast<long long>(slabs.size());
            text = parts.prefix + std::to_wstring(next) + parts.marks + parts.suffix;
            // Kept in the settings too, as the slab counter keeps its pattern: a panel window made
            // anew before it is next read would otherwise bring back numbers already given.
            ModuleSlabLayoutSettings().numberPattern = text;
            ShowSlabNumber(text);
        } else {
            // A pattern that parses to 0 has no number to count, so every slab gets the text as it
            // stands and the settings stay unchanged.
            for (Gravik* slab : slabs) slab->SetNumber(text);
        }
        transaction->Commit();
        // Only "++" asks for another pick, which then uses the text just moved on.
        if (!common) return;
    }
}

void ToggleSlabEdgeArc() {
    sys::Database* db = OpenDatabase();
    sys::Editor* editor = OpenEditor();
    if (editor == nullptr || db == nullptr) return;
    Host()->ShowPrompt(L"选取板，然后指定板边线");
    sys::PromptEntityResult picked;
    editor->GetEntity(picked, L"指定板", kSlabClass);
    if (picked.Status() != kSlabNumberingPicked) return;
    sys::Transaction* transaction = db->BeginTransaction();
    if (transaction == nullptr) return;
    sys::HandledObject* slab = transaction->GetObject(picked.EntityId(), true);
    if (slab != nullptr && slab->IsKindOfName("Gravik")) {
        sys::Point3d p;
        picked.GetPoint(p);
        ToggleEdgeArc(*static_cast<Gravik*>(slab), sys::Point2d(p.x, p.y));
    }
    // Reached also when the object is no slab, so that the transaction begun above is always
    // closed.
    transaction->Commit();
}

} // namespace gravik
