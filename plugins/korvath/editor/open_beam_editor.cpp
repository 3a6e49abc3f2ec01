// The beam's edit action (a double click): its bars in the beam editing form.
#include "plugins/korvath/editor/open_beam_editor.h"

#include <memory>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/prepare_roof_cache.h"
#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"

namespace korvath {

namespace {

// The editor works on a clone with its own calculation context; the stored beam changes only
// when the user saves, inside the form's own transaction.
void OpenBeamEditor(ZrdFoucs& beam) {
    if (InFormworkEdition()) return; // the formwork edition has no bars
    sys::Editor* editor = sys::OpenEditor();
    sys::Database* database = sys::OpenDatabase();
    if (editor == nullptr || database == nullptr) return;
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    // A beam that cites another and has no bars of its own edits the cited beam's bars; one
    // hop only, so that two beams citing each other cannot loop.
    ZrdFoucs* edited = &beam;
    if (beam.rebarIds.empty() && beam.citedBeamId != 0) {
        edited = dynamic_cast<ZrdFoucs*>(transaction->GetObject(beam.citedBeamId, false));
        if (edited == nullptr) {
            transaction->Commit();
            return;
        }
    }
    PrepareRoofCache(edited, 0);
    transaction->Commit();
    LoadBarLengthModulus();
    std::unique_ptr<ZrdFoucs> workingCopy(static_cast<ZrdFoucs*>(edited->Clone(nullptr)));
    if (workingCopy == nullptr) return;
    // The floor's partitions go with the context: the editor's recalculation and its
    // write-back group the bars by them, as the calculation does.
    BeamCalcContext context(workingCopy.get(), nullptr, ModuleBeamSettings().continuityFlags, nullptr,
                            CurrentFloorPartitions());
    if (sys::Document* document = sys::OpenDocument()) document->GetPartitionEdges(0, &context.partitionEdges);
    BeamEditForm form(&context, workingCopy.get(), edited->Handle());
    editor->ShowDialog(&form);
}

} // namespace

void RegisterBeamEditor() {
    sys::EditorOpenerHook<ZrdFoucs>() = &OpenBeamEditor;
}

} // namespace korvath
