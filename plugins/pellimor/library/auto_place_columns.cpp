#include "plugins/pellimor/library/auto_place_columns.h"

#include "platform/windows.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/drawing_offset.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/library/auto_place_names.h"
#include "plugins/pellimor/library/closed_polylines.h"
#include "plugins/pellimor/library/settle_on_floor.h"
#include "plugins/pellimor/templates/library_drawings.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"

namespace pellimor {

int AutoPlaceColumns(const DataListEx& details, const FloorRange& floor, const std::vector<sys::CadEntity*>& selection,
                     sys::Database& database, sys::Editor& editor, PlacementResults& results,
                     bool firstHighStub, const ResultsTreeCalls& tree) {
    // The user must not start anything in the main window while the columns are made; the
    // command's completion enables it again.
    sys::Application* host = GetHostApplication();
    if (HWND main = host != nullptr ? host->GetMainWindow() : nullptr) EnableWindow(main, FALSE);
    // A box that caught nothing leaves the last run's names, and shows them again.
    if (selection.empty()) {
        if (!results.Empty() && tree.show) tree.show();
        return 0;
    }
    results.Clear();
    // A run that places every name must not leave the names of the run before in the tree.
    if (tree.clear) tree.clear();
    const std::vector<const sys::CadEntity*> items(selection.begin(), selection.end());
    const AutoPlaceSelection sorted = SortAutoPlaceSelection(items);

    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return 0;
    const std::uint64_t floorId = database.CurrentFloorId();
    auto* floorTable = static_cast<sys::BlockTable*>(floorId != 0 ? transaction->GetObject(floorId, true) : nullptr);
    const sys::Matrix44 offset = *CurrentDrawingOffset();
    FloorSettling settling(floorId, firstHighStub);

    AutoPlaceSteps steps;
    steps.findDetail = [&](const std::wstring& text) { return FindDetailForFloor(details, text, floor); };
    steps.measureName = [&](const sys::CadText& name) {
        sys::Bound2d box;
        // The editor only measures; the text stays as the drawing holds it.
        editor.MeasureDrawable(box, const_cast<sys::CadText*>(&name));
        return box;
    };
    steps.closeStrokes = &ClosedPolylinesFromStrokes;
    steps.placeColumn = [&](const ZhuDaYang& detail, std::vector<sys::Point2d>& corners) {
        const BianKuang_Base* outline = detail.FirstOutline();
        CZhuGouJian column(detail);
        if (outline == nullptr || !outline->FitTo(corners, column.placement)) return PlaceOutcome::kNotFitted;
        if (settling.SettleOnFloor(column)) return PlaceOutcome::kOverlapping;
        if (floorTable == nullptr || transaction->AddObject(&column) == 0) return PlaceOutcome::kNotFitted;
        floorTable->AppendEntity(&column);
        settling.Placed(column);
        return PlaceOutcome::kPlaced;
    };
    const int placed = AutoPlaceNames(sorted, offset, steps, results);
    transaction->Commit();
    if (!results.Empty() && tree.show) tree.show();
    return placed;
}

} // namespace pellimor
