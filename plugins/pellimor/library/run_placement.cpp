/*
 * Carries out one placement request on the current floor and answers how many columns were added.
 * Automatic mode asks for a box and leaves the rest to AutoPlaceColumns; the other two modes
 * settle on one detail and then share the mouse loop, where each placed column is checked, settled
 * and stored in turn.
 */
#include "plugins/pellimor/library/run_placement.h"

#include <vector>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/library/auto_place_columns.h"
#include "plugins/pellimor/library/column_commit.h"
#include "plugins/pellimor/library/mouse_placement.h"
#include "plugins/pellimor/library/place_by_name.h"
#include "plugins/pellimor/library/settle_on_floor.h"
#include "plugins/pellimor/templates/library_drawings.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace pellimor {

namespace {
constexpr int kRunPlacementPicked = 1;
constexpr int kPlanView = 0;
} // namespace

int RunPlacement(PlacementRequest& request, const FloorRange& floor, PlacementResults& results) {
    sys::Editor* editor = sys::OpenEditor();
    sys::Database* database = OpenDatabase();
    if (editor == nullptr || database == nullptr) return 0;
    editor->SetStandardView(kPlanView);

    if (request.mode == PlacementMode::kAutomatic) {
        sys::PromptCadEntitysResult box;
        editor->GetCadEntities(box, L"选择识别范围", nullptr);
        // A selection that was not completed, or a request without a library list, places nothing.
        if (box.Status() != kRunPlacementPicked || request.details == nullptr) return 0;
        std::vector<sys::CadEntity*> selection;
        for (int n = 0; n < box.Count(); ++n)
            if (sys::CadEntity* item = box.At(n)) selection.push_back(item);
        return AutoPlaceColumns(*request.details, floor, selection, *database, *editor, results,
                                request.firstHighStub, request.resultsTree);
    }
    if (request.mode == PlacementMode::kByName && request.details != nullptr) {
        const DataListEx& details = *request.details;
        // The lookup runs only during this call, so capturing details and floor by reference
        // holds. If the pick is ended, the run stops before request.detail is overwritten, and the
        // earlier detail is kept.
        const NamePickResult picked = PickColumnDetailByName(
            *editor, [&](const std::wstring& text) { return FindDetailForFloor(details, text, floor); }, request.detail);
        if (!picked.goOn) return 0;
        request.detail = picked.detail;
    }
    const ZhuDaYang* detail = request.detail;
    // The outline is needed both for the hint, which differs for round columns, and for the column
    // itself.
    if (detail == nullptr || detail->FirstOutline() == nullptr) return 0;
    sys::Application* host = GetHostApplication();
    if (host != nullptr) host->ShowPrompt(MousePlacementHint(detail->FirstOutline()->IsCircle()).c_str());

    CZhuGouJian column(*detail);
    FloorSettling settling(database->CurrentFloorId(), request.firstHighStub);
    return PlaceColumnsWithMouse(*editor, column, [&](CZhuGouJian& placed) {
        // The order matters: an overlapping column is refused before the database is touched, and
        // Placed comes only after a successful add, so a column that failed to join the floor does
        // not block its spot for later ones.
        if (settling.SettleOnFloor(placed)) return false;
        if (!AddColumnToCurrentFloor(*database, placed)) return false;
        settling.Placed(placed);
        return true;
    });
}

} // namespace pellimor
