// "BCite": beams take the computed rebar of a referenced beam (in match mode only beams of
// its name), or a picked beam's links are broken on both sides.
#include <string>

#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/commands/edit/beam_rebar_clear.h"
#include "plugins/korvath/commands/edit/command_access.h"
#include "plugins/korvath/commands/edit/edit_commands.h"
#include "plugins/korvath/common/command_hints.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace korvath {

namespace {

constexpr int kCiteHint = 31;
constexpr int kRebarReferenceCommandEndHint = 23;

// The values double as indexes into kPickPrompts and as the typed digit less one, and F1 steps
// through them modulo 3. They must therefore run from 0 without gaps, and a new mode needs a
// prompt and a wider digit range as well.
enum CiteMode : int { kMatch = 0, kAny = 1, kBreak = 2 };

// Indexed by CiteMode, so the order must match it; the tick marks the mode in force.
const wchar_t* const kPickPrompts[] = {
    L"选择被引用梁构件[1:匹配模式√ 2:非匹配模式 3:断开引用]",
    L"选择被引用梁构件[1:匹配模式 2:非匹配模式√ 3:断开引用]",
    L"选择断开引用梁构件[1:匹配模式 2:非匹配模式 3:断开引用√]",
};

std::wstring NameOf(const sys::HandledObject& beam)
{
    notation::BeamNotation notation;
    beam.GetProperty(kBeamNotation, &notation);
    return notation.Name();
}

// Works in a transaction of its own, so each beam unlinked in break mode is committed before the
// next is picked.
void BreakLinks(sys::Database& database, std::uint64_t id)
{
    sys::TransactionScope scope(database);
    if (scope.Get() == nullptr) return;
    if (ZrdFoucs* beam = OpenUnlockedBeam(*scope.Get(), id)) DropCitations(*beam, *scope.Get(), true);
    scope.Commit();
}

void Cite(sys::Database& database, std::uint64_t referencedId, const std::wstring& name,
          const sys::PromptEntitysResult& selection, int mode)
{
    sys::TransactionScope scope(database);
    if (scope.Get() == nullptr) return;
    sys::Transaction& transaction = *scope.Get();
    // Looked up again by id in each call, because every round of selection in BCite runs in a new
    // transaction.
    ZrdFoucs* referenced = AsBeam(transaction.GetObject(referencedId, true));
    for (std::uint64_t id : selection.Ids()) {
        // A beam cannot cite itself. The test also comes before anything is dropped, so a missing
        // referenced beam leaves the selected ones with their links and rebar.
        if (referenced == nullptr || id == referencedId) continue;
        ZrdFoucs* beam = OpenUnlockedBeam(transaction, id);
        // With the name KL1 in match mode, a selected KL2 is passed over here, before its links
        // and rebar are touched; in kAny mode it would be relinked.
        if (beam == nullptr || (mode == kMatch && beam->notation.Name() != name)) continue;
        // Both sides of the beam's old links go first, so that no beam keeps an id that no
        // longer cites it, nor cites a beam that now cites another.
        DropCitations(*beam, transaction, true);
        ClearBeamRebar(*beam, &transaction);
        beam->CiteBeam(referenced);
    }
    scope.Commit();
}

} // namespace

void BCite()
{
    ShowCommandHint(kCiteHint);
    sys::Database* database = CommandDatabase();
    sys::Editor* editor = CommandEditor();
    int mode = kMatch;
    while (database != nullptr && editor != nullptr) {
        if (sys::Application* app = sys::AppInstance()) app->ShowPrompt(L"输入：1/匹配模式;2/非匹配模式;3/断开引用");
        sys::PromptEntityResult pick;
        editor->GetEntity(pick, kPickPrompts[mode], kBeamFilter);
        // F1 moves the mode 0, 1, 2 and back to 0, then the pick is asked for again with the
        // matching prompt.
        if (pick.Status() == 3 && pick.Key() == kKeyF1) {
            mode = (mode + 1) % 3;
            continue;
        }
        if (pick.Status() == 2) {
            const std::wstring text = pick.TypedText();
            // Just the first character counts: "2" gives mode 1, kAny. Empty text or another
            // character keeps the mode, and the prompt returns either way.
            if (!text.empty() && text[0] >= L'1' && text[0] <= L'3') mode = text[0] - L'1';
            continue;
        }
        const sys::HandledObject* picked = pick.Status() == 1 ? AsBeam(database->GetObject(pick.EntityId())) : nullptr;
        if (picked == nullptr) break;
        if (mode == kBreak) {
            BreakLinks(*database, pick.EntityId());
            continue;
        }
        const std::uint64_t referencedId = pick.EntityId();
        // Copied once, before the first Cite, and used for both the prompt and the comparison in
        // every round below.
        const std::wstring name = NameOf(*picked);
        while (true) {
            std::wstring prompt = L"^选择引用梁构件";
            if (mode == kMatch) prompt += L"匹配[" + name + L"]";
            sys::PromptEntitysResult selection;
            editor->GetEntities(selection, prompt.c_str(), kBeamFilter);
            if (selection.Status() != 1) break;
            Cite(*database, referencedId, name, selection, mode);
        }
        // Citing serves one referenced beam per command, while break mode goes back for further
        // picks.
        break;
    }
    ShowCommandHint(kRebarReferenceCommandEndHint);
}

} // namespace korvath
