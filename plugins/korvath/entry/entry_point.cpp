// The module's one export: the host's message codes mapped onto the module's operations.
#include <string>

#include "plugins/korvath/beamcalc/auto_cite_identical_beams.h"
#include "plugins/korvath/beamcalc/beams_calculated_ahead.h"
#include "plugins/korvath/common/floor_column_index.h"
#include "plugins/korvath/entry/korvath_module.h"
#include "tolvek/sys/app/entry_point.h"
#include "tolvek/sys/plugin/calculation_batch_record.h"
#include "tolvek/sys/plugin/plugin_message.h"
#include "tolvek/sys/stream/kept_file.h"

namespace {

// The host ends a calculation batch with this message; only this module answers it.
constexpr int kCalculationEnd = 11;

int Dispatch(int code, void* argument)
{
    switch (code) {
    case sys::kPluginAttach:
        korvath::OnPluginLoad(static_cast<sys::Application*>(argument));
        break;
    case sys::kPluginDetach:
        korvath::EndCalculationBatch();
        korvath::EndColumnIndexBatch();
        korvath::OnPluginUnload();
        break;
    case sys::kPluginProjectOpened:
        // The open document names the folder; the argument is the same folder. The files of
        // the project before are no longer kept.
        sys::ForgetKeptFiles();
        korvath::ReloadSettings(nullptr);
        break;
    case sys::kPluginProjectSaved:
        // The host's save learns that a file of the module could not be written.
        if (!korvath::SaveSettings()) return 0;
        break;
    case sys::kPluginSettingsImported:
        if (argument != nullptr) {
            const std::wstring folder(static_cast<const wchar_t*>(argument));
            korvath::ReloadSettings(&folder);
        }
        break;
    case sys::kPluginCalculationBegins:
        korvath::BeginColumnIndexBatch();
        // The beams calculate on worker threads now; their ComputeRebar stores them in order.
        if (argument != nullptr)
            korvath::BeginCalculationBatch(*static_cast<sys::CalculationBatchRecord*>(argument));
        break;
    case kCalculationEnd:
        korvath::EndCalculationBatch();
        korvath::EndColumnIndexBatch();
        // Before the host commits the batch, so the citations go into its undo record.
        if (argument != nullptr)
            korvath::AutoCiteIdenticalBeams(*static_cast<sys::CalculationBatchRecord*>(argument));
        break;
    default:
        sys::AnswerCommonPluginMessage(code, argument);
        break;
    }
    return 1;
}

} // namespace

QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument)
{
    return Dispatch(code, argument);
}
