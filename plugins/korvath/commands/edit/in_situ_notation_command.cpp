// "BBZHU": in-situ notation taken from texts of the imported drawing and written into the
// picked places of a beam.
#include <string>
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/commands/draw/drawing_entities.h"
#include "plugins/korvath/commands/edit/beam_rebar_clear.h"
#include "plugins/korvath/commands/edit/command_access.h"
#include "plugins/korvath/commands/edit/edit_commands.h"
#include "plugins/korvath/commands/edit/in_situ_notation_text.h"
#include "plugins/korvath/common/command_hints.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_parts_result.h"

namespace korvath {

namespace {

constexpr int kInSituHint = 15;
constexpr int kEndHint = 23;

// Writes the text to every place picked on the beam until a pick ends otherwise.
void WriteToPlaces(sys::Database& database, sys::Editor& editor, std::uint64_t id, const std::wstring& text,
                   int collected)
{
    // One scope covers the whole run of picks, so all places filled with this text form a single
    // change.
    sys::TransactionScope scope(database);
    if (scope.Get() == nullptr) return;
    ZrdFoucs* beam = OpenUnlockedBeam(*scope.Get(), id);
    // A beam that is locked or cannot be opened is given up before anything is hidden, so there is
    // nothing to restore.
    if (beam == nullptr) return;
    const std::vector<sys::Entity*> hidden = {beam};
    editor.SetHidden(&hidden);
    const std::wstring prompt = L"指定修改位置 " + text;
    while (true) {
        sys::PromptPartsResult places;
        editor.GetParts(places, prompt.c_str(), 0, nullptr);
        // Any other answer ends the picking, but what was written up to then is still committed
        // below.
        if (places.Status() != 1) break;
        for (const sys::PromptPart& place : places.Parts()) {
            if (place.key == 0) continue;
            // Here the part's object value serves as the number of the text field. The count
            // passed is the length before cleaning, so it can differ from the length of the text.
            beam->SetTextField(static_cast<int>(place.object), text.c_str(), collected);
            DropCitations(*beam, *scope.Get(), false);
        }
    }
    editor.SetHidden(nullptr);
    scope.Commit();
}

} // namespace

// The outer loop picks the beam, the inner one keeps taking texts for it. The inner loop ends only
// by clearing the running flag, so the outer one repeats just for a pick that is locked or no
// beam.
void BBZHU()
{
    ShowCommandHint(kInSituHint);
    sys::Database* database = CommandDatabase();
    sys::Editor* editor = CommandEditor();
    bool running = database != nullptr && editor != nullptr;
    while (running) {
        sys::PromptEntityResult pick;
        editor->GetEntity(pick, L"选择要更改梁", kBeamFilter);
        if (pick.Status() != 1) break;
        // Looked at here only to turn away a locked beam early; WriteToPlaces opens it again by id
        // for writing.
        const ZrdFoucs* beam = AsBeam(database->GetObject(pick.EntityId()));
        if (beam == nullptr || beam->IsLocked()) continue;
        while (true) {
            sys::PromptCadEntitysResult picked;
            editor->GetCadEntities(picked, L"选择标注文字", IsDrawingTextEntity);
            if (picked.Status() != 1) {
                running = false;
                break;
            }
            int collected = 0;
            const std::wstring text = PickedNotationText(picked, &collected);
            if (text.empty()) continue;
            WriteToPlaces(*database, *editor, pick.EntityId(), text, collected);
        }
    }
    ShowCommandHint(kEndHint);
}

} // namespace korvath
