// "BRegex": copies a reference beam's concentrated and in-situ notation to other beams; in
// match mode only to beams of the same name, in mirror mode from the opposite end.
#include <string>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/commands/edit/beam_rebar_clear.h"
#include "plugins/korvath/commands/edit/command_access.h"
#include "plugins/korvath/commands/edit/edit_commands.h"
#include "plugins/korvath/common/command_hints.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace korvath {

namespace {

constexpr int kMatchHint = 17;
constexpr int kNotationMatchCommandEndHint = 23;

// The reference beam's id, 0 when the command ends.
std::uint64_t PickReference(sys::Database& database, sys::Editor& editor, bool& matchMode)
{
    while (true) {
        sys::ShowHostPrompt(L"输入：1/匹配模式;2/非匹配模式");
        sys::PromptEntityResult pick;
        editor.GetEntity(pick, matchMode ? L"选择参照梁构件[1:匹配模式√ 2:非匹配模式]" : L"选择参照梁构件[1:匹配模式 2:非匹配模式√]",
                         kBeamFilter);
        // F1 flips the mode, while a typed 1 or 2 sets it outright.
        if (pick.Status() == 3 && pick.Key() == kKeyF1) {
            matchMode = !matchMode;
            continue;
        }
        if (pick.Status() == 2) {
            const std::wstring text = pick.TypedText();
            // Only the first character counts, so "12" chooses match mode just as "1" does. Other
            // or empty text changes nothing and the prompt comes again.
            if (!text.empty() && text[0] == L'1') matchMode = true;
            if (!text.empty() && text[0] == L'2') matchMode = false;
            continue;
        }
        // A pick that is no beam ends the command like a cancelled prompt. The lock is not tested,
        // since the reference is only read.
        if (pick.Status() != 1 || AsBeam(database.GetObject(pick.EntityId())) == nullptr) return 0;
        return pick.EntityId();
    }
}

// Copies the reference's notation to the unlocked beams of one selection in a single transaction;
// targets that cannot be opened for writing are passed over.
void CopyTo(sys::Database& database, std::uint64_t referenceId, const sys::PromptEntitysResult& targets, bool matchMode,
            bool mirror)
{
    sys::TransactionScope scope(database);
    if (scope.Get() == nullptr) return;
    // Looked up by id for each selection, so no beam pointer is kept across the prompts.
    const ZrdFoucs* reference = AsBeam(database.GetObject(referenceId));
    for (std::uint64_t id : targets.Ids()) {
        if (reference == nullptr) continue;
        ZrdFoucs* beam = OpenUnlockedBeam(*scope.Get(), id);
        if (beam == nullptr) continue;
        // The reference itself, or a beam of another name in match mode, keeps its notation
        // but still drops its link to a cited beam.
        beam->MatchFrom(reference, matchMode, mirror);
        DropCitations(*beam, *scope.Get(), false);
    }
    scope.Commit();
}

} // namespace

// Settles the reference and the match mode first, and both stay fixed for the rest of the run.
// After that each selection is copied to at once, and 1, 2 and F1 now choose between normal and
// mirrored copying.
void BRegex()
{
    ShowCommandHint(kMatchHint);
    sys::Database* database = CommandDatabase();
    sys::Editor* editor = CommandEditor();
    bool matchMode = true;
    const std::uint64_t referenceId =
        database != nullptr && editor != nullptr ? PickReference(*database, *editor, matchMode) : 0;
    // An id of 0 means that no document was open or that the reference pick ended; both go
    // straight to the closing hint.
    if (referenceId != 0) {
        sys::ShowHostPrompt(L"输入：1/正常模式；2/镜像模式");
        bool mirror = false;
        while (true) {
            std::wstring prompt = mirror ? L"^选择更改梁[1:正常模式 2:镜像模式√]" : L"^选择更改梁[1:正常模式√ 2:镜像模式]";
            if (matchMode) {
                const ZrdFoucs* reference = AsBeam(database->GetObject(referenceId));
                // Shows the name a target must bear to be changed in match mode; the brackets stay
                // empty if the reference is not found.
                prompt += L"匹配[" + (reference != nullptr ? reference->notation.Name() : std::wstring()) + L"]";
            }
            sys::PromptEntitysResult targets;
            editor->GetEntities(targets, prompt.c_str(), kBeamFilter);
            if (targets.Status() == 3 && targets.Key() == kKeyF1) {
                mirror = !mirror;
                continue;
            }
            // Typed text has to be dealt with before the status test below, which would otherwise
            // end the command instead of asking again.
            if (targets.Status() == 2) {
                const std::wstring text = targets.TypedText();
                if (!text.empty() && text[0] == L'1') mirror = false;
                if (!text.empty() && text[0] == L'2') mirror = true;
                continue;
            }
            // This is the only way out of the loop; after a copy the prompt returns for further
            // beams with the same mirror mode.
            if (targets.Status() != 1) break;
            CopyTo(*database, referenceId, targets, matchMode, mirror);
        }
    }
    ShowCommandHint(kNotationMatchCommandEndHint);
}

} // namespace korvath
