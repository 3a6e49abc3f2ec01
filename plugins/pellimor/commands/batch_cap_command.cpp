/*
 * Asks for the options first and the columns second, then passes both through one CapJob pointer
 * to the UI thread; leaving the window unconfirmed or picking nothing ends the command before any
 * column is touched.
 */
#include "plugins/pellimor/commands/batch_cap_command.h"

#include <cstdint>
#include <vector>

#include "plugins/pellimor/commands/batch_cap_columns.h"
#include "plugins/pellimor/commands/column_pick.h"
#include "plugins/pellimor/forms/from_feng_ding.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"

namespace pellimor {
namespace {

constexpr LRESULT kConfirmed = 1;

struct CapJob {
    const std::vector<std::uint64_t>* ids = nullptr;
    const BatchCapSettings* settings = nullptr;
};

LRESULT RunCapJob(LPARAM argument) {
    const auto* job = reinterpret_cast<const CapJob*>(argument);
    CapSelectedColumns(*job->ids, *job->settings);
    return 0;
}

} // namespace

void CapColumnTops(BatchCapSettings& settings) {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    {
        // The inner block destroys the window before the column pick begins.
        From_FengDing window(settings);
        if (editor->ShowDialog(&window) != kConfirmed) return;
    }
    const ColumnPick pick = PickColumns();
    if (pick.ids.empty()) return;
    // The job points at locals of this call and at the caller's settings, so the pointer is valid
    // only until this function returns.
    const CapJob job{&pick.ids, &settings};
    editor->RunOnUiThread(&RunCapJob, reinterpret_cast<LPARAM>(&job));
}

} // namespace pellimor
