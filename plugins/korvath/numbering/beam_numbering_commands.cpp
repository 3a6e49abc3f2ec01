/*
 * Runs the form's commands against the open database. FindBeams collects the beams of one layer
 * and sends them to the form, while the two numbering commands share RunNumbering, which repeats a
 * pick until the pick function answers false. Settings are fetched from the form by blocking
 * messages, and beams are read or written between BeginTransaction and Commit. A finished
 * numbering run asks the form to list the beams again, so the list shows the state after the run.
 */
#include "plugins/korvath/numbering/beam_numbering_commands.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/user/message.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/numbering/beam_numbering.h"
#include "plugins/korvath/numbering/beam_sno_form.h"
#include "plugins/korvath/numbering/number_pattern.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace korvath {

namespace {

constexpr int kPicked = 1;
constexpr int kAnnotationPoint = 122;
const char* const kBeamClass[] = {"ZrdFoucs", nullptr};

// The form's window while it is shown, else null.
HWND ShownForm()
{
    BeamSNOForm* form = ModuleBeamSNOForm();
    HWND window = form != nullptr ? form->Hwnd() : nullptr;
    return window != nullptr && IsWindowVisible(window) ? window : nullptr;
}

// The callers' static_cast to ZrdFoucs rests on this exact name match, so a null object, a null
// name or another class must answer false.
bool IsBeam(const sys::HandledObject* object)
{
    const char* name = object != nullptr ? object->ClassName() : nullptr;
    return name != nullptr && std::strcmp(name, "ZrdFoucs") == 0;
}

sys::Point3d AnnotationPointOf(const ZrdFoucs& beam)
{
    sys::Point2d p;
    beam.GetProperty(kAnnotationPoint, &p);
    return sys::Point3d(p.x, p.y, 0.0);
}

// SendMessageW returns after the form has handled the message, so the form can write straight into
// this local string.
std::wstring Pattern(HWND form)
{
    std::wstring text;
    SendMessageW(form, BeamSNOForm::kGetPattern, 0, reinterpret_cast<LPARAM>(&text));
    return text;
}

// Stays 0, the first choice of either list, if the form writes nothing.
int Selected(HWND form, UINT message)
{
    int index = 0;
    SendMessageW(form, message, 0, reinterpret_cast<LPARAM>(&index));
    return index;
}

// The beams draw their concentrated notation while a numbering command runs; the user's
// switch comes back when it ends, however it ends.
class NotationShown {
public:
    NotationShown() : kept_(ModuleDisplayToggles().beamNotation) { ModuleDisplayToggles().beamNotation = 1; }
    ~NotationShown() { ModuleDisplayToggles().beamNotation = kept_; }
    // A copy would put the switch back a second time when it is destroyed.
    NotationShown(const NotationShown&) = delete;
    NotationShown& operator=(const NotationShown&) = delete;

private:
    std::uint8_t kept_;
};

void EndNumbering(HWND form)
{
    SendMessageW(form, BeamSNOForm::kRefresh, 0, 0);
    sys::ShowHostPrompt(L"");
}

// Null stands for an object that is not a beam and for a locked beam alike. Callers pass over
// both, so a locked beam uses up no number.
ZrdFoucs* OpenBeamForWrite(sys::Transaction& transaction, std::uint64_t id)
{
    sys::HandledObject* object = transaction.GetObject(id, true);
    if (!IsBeam(object)) return nullptr;
    auto* beam = static_cast<ZrdFoucs*>(object);
    return beam->IsLocked() ? nullptr : beam;
}

// One window selection: the beams that pass the type filter are numbered from the form's
// pattern, and the form gets the pattern as it then stands.
void NumberSelectedBeams(HWND form, sys::Database& database, const std::vector<std::uint64_t>& ids)
{
    // The settings are asked for again at each selection, so a change made in the form between two
    // picks takes effect.
    const int type = Selected(form, BeamSNOForm::kGetType);
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return;
    std::vector<NumberingEntry> entries;
    for (const std::uint64_t id : ids) {
        ZrdFoucs* beam = OpenBeamForWrite(*transaction, id);
        if (beam == nullptr) continue;
        const int kind = beam->Kind();
        if (!PassesBeamTypeFilter(type, kind)) continue;
        NumberingEntry entry;
        entry.beam = beam;
        entry.sortCode = BeamSortCode(kind, beam->notation.NameText);
        entry.annotationPoint = AnnotationPointOf(*beam);
        beam->DominantDirection(&entry.startPoint, &entry.direction);
        entries.push_back(entry);
    }
    // Nothing passed the filter: the pattern box stays as it is, but the transaction still has to
    // be ended.
    if (entries.empty()) {
        transaction->Commit();
        return;
    }
    const int order = Selected(form, BeamSNOForm::kGetOrder);
    std::wstring pattern = Pattern(form);
    NumberSelection(entries, order, pattern);
    for (const NumberingEntry& entry : entries) {
        // With order X, the Y group comes back unnumbered and with an empty text; writing that
        // would replace the number text its beams already have.
        if (entry.numbered) entry.beam->SetNumberText(entry.number);
    }
    // Three beams numbered from "<1+#>" leave "<4+#>" in the box, where the next selection picks
    // it up.
    SendMessageW(form, BeamSNOForm::kSetPattern, 0, reinterpret_cast<LPARAM>(pattern.c_str()));
    transaction->Commit();
}

// The numbering commands' run: the shown form, the open database and the editor (nothing
// happens without one of them), the notation shown while `pickAndNumber` is asked again until
// it answers false, then the form's end of numbering.
template <class PickAndNumber>
void RunNumbering(PickAndNumber&& pickAndNumber)
{
    HWND form = ShownForm();
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (form == nullptr || editor == nullptr || database == nullptr) return;
    sys::ShowHostPrompt(L"①选择要编号的梁");
    {
        // The inner scope puts the user's switch back before EndNumbering makes the form start a
        // new search.
        NotationShown shown;
        while (pickAndNumber(form, *database, *editor)) {
        }
    }
    EndNumbering(form);
}

} // namespace

void FindBeams()
{
    HWND form = ShownForm();
    sys::Document* document = sys::OpenDocument();
    sys::Database* database = sys::OpenDatabase();
    if (form == nullptr || document == nullptr || database == nullptr) return;
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    // The cast gives null both for a missing object and for one that is not a block table.
    auto* floor = dynamic_cast<sys::BlockTable*>(transaction->GetObject(database->CurrentFloorId(), false));
    if (floor == nullptr) {
        transaction->Commit();
        return;
    }
    const std::int64_t layer = document->CurrentLayer();
    std::wstring search;
    SendMessageW(form, BeamSNOForm::kGetSearchText, 0, reinterpret_cast<LPARAM>(&search));
    std::vector<ZrdFoucs*> beams;
    std::vector<std::wstring> labels;
    const std::int32_t count = floor->EntityCount();
    for (std::int32_t i = 0; i < count; ++i) {
        sys::HandledObject* object = transaction->GetObject(floor->EntityAt(i), false);
        if (!IsBeam(object)) continue;
        auto* beam = static_cast<ZrdFoucs*>(object);
        if (beam->Layer() != layer) continue;
        std::wstring label;
        beam->GetLabel(&label);
        // Both vectors grow together, so an index that FindBeamLabels returns for `labels` also
        // finds the beam.
        beams.push_back(beam);
        labels.push_back(std::move(label));
    }
    std::vector<NumberingEntry> found;
    for (const int k : FindBeamLabels(labels, search)) {
        ZrdFoucs* beam = beams[static_cast<std::size_t>(k)];
        NumberingEntry entry;
        entry.beam = beam;
        // The kind's base without the name's digits is enough here, since FindBeamLabels has
        // already set the order.
        entry.sortCode = BeamGroupCode(beam->Kind());
        entry.annotationPoint = AnnotationPointOf(*beam);
        found.push_back(entry);
    }
    // Sent before the commit, because the form reads the beams through these pointers while it
    // handles the message. The vector is local, so the form must copy what it keeps.
    SendMessageW(form, BeamSNOForm::kSetFoundBeams, 0, reinterpret_cast<LPARAM>(&found));
    transaction->Commit();
}

void NumberSingleBeams()
{
    RunNumbering([](HWND form, sys::Database& database, sys::Editor& editor) {
        sys::PromptEntityResult picked;
        editor.GetEntity(picked, L"选择梁构件", kBeamClass);
        if (picked.Status() != kPicked) return false;
        sys::Transaction* transaction = database.BeginTransaction();
        if (transaction == nullptr) return false;
        // The box's text is written as it stands, without AdvanceNumberPattern, and the box is not
        // changed, so each pick gets the same text until the user edits it. A locked beam is
        // passed over and the picking goes on.
        if (ZrdFoucs* beam = OpenBeamForWrite(*transaction, picked.EntityId())) beam->SetNumberText(Pattern(form));
        transaction->Commit();
        return true;
    });
}

void NumberBeams()
{
    RunNumbering([](HWND form, sys::Database& database, sys::Editor& editor) {
        sys::PromptEntitysResult selection;
        editor.GetEntities(selection, L"选择梁构件", kBeamClass);
        if (selection.Status() != kPicked) return false;
        // A selection without a fitting beam numbers nothing, and the user is still asked for the
        // next one.
        NumberSelectedBeams(form, database, selection.Ids());
        return true;
    });
}

} // namespace korvath
