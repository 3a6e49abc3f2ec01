// "BCLR": drops the computed rebar of the selected beams and of the beams that cite them.
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/commands/edit/beam_rebar_clear.h"
#include "plugins/korvath/commands/edit/command_access.h"
#include "plugins/korvath/commands/edit/edit_commands.h"
#include "plugins/korvath/common/command_hints.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace korvath {

namespace {

constexpr int kClearHint = 14;
constexpr int kRebarClearCommandEndHint = 23;

} // namespace

void BCLR()
{
    ShowCommandHint(kClearHint);
    sys::Database* database = CommandDatabase();
    sys::Editor* editor = CommandEditor();
    if (database != nullptr && editor != nullptr) {
        sys::PromptEntitysResult selection;
        editor->GetEntities(selection, L"请选择梁图元", kBeamFilter);
        // Status 1 stands for an answered selection; with another status no transaction is opened
        // and the beams stay as they are.
        if (selection.Status() == 1) {
            // One transaction spans the whole selection, so the changes to all its beams are
            // committed together.
            sys::TransactionScope scope(*database);
            if (sys::Transaction* transaction = scope.Get()) {
                for (std::uint64_t id : selection.Ids()) {
                    ZrdFoucs* beam = OpenUnlockedBeam(*transaction, id);
                    // An id that gives no beam to edit is skipped by itself; the rest of the
                    // selection is still cleared.
                    if (beam == nullptr) continue;
                    DropCitations(*beam, *transaction, true);
                    ClearBeamRebar(*beam, transaction);
                }
                scope.Commit();
            }
        }
    }
    // Reached on every path, a missing database or an unanswered prompt included, so the end hint
    // follows the start hint.
    ShowCommandHint(kRebarClearCommandEndHint);
}

} // namespace korvath
