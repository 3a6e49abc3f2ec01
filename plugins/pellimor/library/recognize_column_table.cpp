/*
 * Turns the texts of a column table into finished column details and hands them to the library
 * window. The window's entry point gathers the picked entities, the table is split into named rows
 * and then into elevation sub-rows, and each sub-row is built into one detail. A sub-row that
 * gives no values or no outline is left out, and the rest go on.
 */
#include "plugins/pellimor/library/recognize_column_table.h"

#include <optional>

#include "plugins/pellimor/common/drawing_offset.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/library/column_table_bands.h"
#include "plugins/pellimor/library/column_table_row.h"
#include "plugins/pellimor/library/table_detail_shapes.h"
#include "plugins/pellimor/library/window/column_library_picks.h"
#include "plugins/pellimor/library/window/form_zhu_da_yang.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {
namespace {

// Pairs the points with their bulges by index. A point past the end of bulges gets 0, a straight
// edge, so four points with no bulges give four straight sides; bulges beyond the last point are
// ignored.
std::vector<sys::PolyVertex> Path(const std::vector<sys::Point2d>& points, const std::vector<double>& bulges) {
    std::vector<sys::PolyVertex> path;
    path.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double bulge = i < bulges.size() ? bulges[i] : 0.0;
        path.emplace_back(points[i], static_cast<float>(bulge));
    }
    return path;
}

} // namespace

std::unique_ptr<ZhuDaYang> BuildDetailFromTableRow(const std::vector<const sys::CadText*>& texts,
                                                   const std::wstring& name) {
    const std::optional<ColumnTableRowValues> row = ReadColumnTableRow(texts, name);
    if (!row) {
        return nullptr;
    }
    const TableDetailShapes shapes = BuildTableDetailShapes(*row);
    // Recognition drops a detail without an outline.
    if (shapes.outline.empty()) {
        return nullptr;
    }
    auto detail = std::make_unique<ZhuDaYang>();
    detail->name = row->name;
    if (row->hasRange) {
        detail->SetTopFromText(row->topText);
        detail->SetBottomFromText(row->bottomText);
    }
    // The notation has to be in place before the stirrup loop below, because every stirrup is
    // constructed with detail->stirrupSpec. Without one in the row, the stirrups get whatever a
    // new detail starts with.
    if (row->hasStirrup) {
        detail->stirrupSpec = row->stirrup;
    }

    const std::vector<sys::PolyVertex> outline = Path(shapes.outline, shapes.outlineBulges);
    auto frame = std::make_unique<BianKuang_Base>(outline.data(), static_cast<int>(outline.size()));
    // The edges are offset before the frame is handed over: after the move, frame is null.
    frame->OffsetEdges(kTableDetailCover);
    detail->AddItem(std::move(frame));
    for (const TableDetailBar& bar : shapes.bars) {
        detail->AddItem(std::make_unique<DianJin_Base>(bar.x, bar.y, bar.highStub != 0, bar.spec));
    }
    for (const TableDetailStirrup& stirrup : shapes.stirrups) {
        const std::vector<sys::PolyVertex> path = Path(stirrup.vertices, stirrup.bulges);
        detail->AddItem(std::make_unique<GuJin_Base>(path.data(), static_cast<int>(path.size()), detail->stirrupSpec,
                                                     stirrup.hookStart, stirrup.hookEnd, nullptr));
    }
    return detail;
}

std::vector<std::unique_ptr<ZhuDaYang>> RecognizeColumnTableDetails(
    const std::vector<const sys::CadEntity*>& selection, const sys::Matrix44& offset) {
    std::vector<std::unique_ptr<ZhuDaYang>> details;
    for (const ColumnTableRow& row : FindColumnTableRows(selection, offset)) {
        // All sub-rows share the row's name, so a row with three elevation ranges can give three
        // details of one name that differ in their ranges.
        for (const auto& subRow : SplitTableRowByElevation(row.texts)) {
            if (std::unique_ptr<ZhuDaYang> detail = BuildDetailFromTableRow(subRow, row.name->Text())) {
                details.push_back(std::move(detail));
            }
        }
    }
    return details;
}

void RecognizeColumnTable(Form_ZhuDaYang& window) {
    const sys::PromptCadEntitysResult& picked = LibraryPicks().selection;
    std::vector<const sys::CadEntity*> selection;
    // A negative count is taken as 0; cast directly, -1 would become the largest size_t and
    // reserve would throw.
    selection.reserve(static_cast<std::size_t>(picked.Count() > 0 ? picked.Count() : 0));
    for (int n = 0; n < picked.Count(); ++n) {
        if (const sys::CadEntity* entity = picked.At(n)) {
            selection.push_back(entity);
        }
    }
    std::vector<std::unique_ptr<ZhuDaYang>> details = RecognizeColumnTableDetails(selection, *CurrentDrawingOffset());
    window.AddRecognizedDetails(details);
}

} // namespace pellimor
