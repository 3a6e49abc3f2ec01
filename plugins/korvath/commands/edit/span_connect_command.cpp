// "BCONN": joins two picked spans, of one beam or of two beams, pair after pair.
#include "plugins/korvath/commands/edit/command_access.h"
#include "plugins/korvath/commands/edit/connect_beam_jig.h"
#include "plugins/korvath/commands/edit/edit_commands.h"
#include "plugins/korvath/common/command_hints.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

namespace {

constexpr int kConnectHint = 10;
constexpr int kSpanConnectCommandEndHint = 23;

// Asks until a pick hits a span; false when the prompt ended otherwise.
bool PickSpan(sys::Editor& editor, ConnectBeamJig& jig, const wchar_t* prompt)
{
    while (true) {
        sys::PromptPointResult answer;
        sys::Point2d point;
        if (!sys::PickedPoint(editor.GetPoint(answer, prompt, &jig), &point)) return false;
        if (jig.Pick(point)) return true;
    }
}

} // namespace

void BCONN()
{
    ShowCommandHint(kConnectHint);
    sys::Database* database = CommandDatabase();
    sys::Editor* editor = CommandEditor();
    ConnectBeamJig jig;
    while (database != nullptr && editor != nullptr) {
        if (!PickSpan(*editor, jig, L"请选择第一跨")) break;
        if (!PickSpan(*editor, jig, L"请选择第二跨")) break;
        sys::TransactionScope scope(*database);
        if (scope.Get() == nullptr) break;
        jig.Apply(*scope.Get());
        scope.Commit();
    }
    ShowCommandHint(kSpanConnectCommandEndHint);
}

} // namespace korvath
