/*
 * Places slope edges along polylines that the user picks point by point. PlaceChamferLoop collects
 * one polyline at a time in a ZrdDJJig, which also draws the preview, then adds one ZrdDJ for each
 * pair of neighbouring points to the current floor within a single transaction. Sizes come from
 * the panel's chamfer template, and each edge takes its top from the rafts gathered when the
 * command starts.
 */
#include "plugins/nostrel/entry/place_chamfers.h"

#include "plugins/nostrel/common/command_context.h"
#include "plugins/nostrel/common/floor_levels.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/entry/raft_form.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/rules/chamfer_template.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace nostrel {

namespace {

// Squared distances in mm²: a point this close to the last adds nothing; a shorter pair of
// points makes no slope edge.
constexpr double kLeastStep = 25.0;
// As a length this is about 4.47 mm, the square root of 20.
constexpr double kLeastEdge = 20.0;

double Squared(const sys::Point2d& a, const sys::Point2d& b) {
    const sys::Point2d d = b - a;
    return d.x * d.x + d.y * d.y;
}

// A panel link without the callback gives the template's default sizes.
ChamferTemplate PanelTemplate(const RaftPanelLink& panel) {
    ChamferTemplate t;
    if (panel.chamferTemplate) panel.chamferTemplate(t);
    return t;
}

// The rafts of the current floor, found by type; other entities are passed over. The list is empty
// when the floor does not resolve to a block table.
std::vector<const ZrdRaft*> FloorRafts(sys::Database& database) {
    std::vector<const ZrdRaft*> rafts;
    auto* floor = dynamic_cast<sys::BlockTable*>(database.GetObject(database.CurrentFloorId()));
    if (floor == nullptr) return rafts;
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i)
        if (const auto* raft = dynamic_cast<const ZrdRaft*>(database.GetObject(floor->EntityAt(i))))
            rafts.push_back(raft);
    return rafts;
}

} // namespace

// With the last point at (0, 0), a pick at (3, 3) has the squared distance 18 and is dropped,
// while (3, 4) has exactly 25 and is kept. A double click on one spot therefore adds no second
// point.
void ZrdDJJig::AddPoint(const sys::Point2d& p) {
    if (!points.empty() && Squared(points.back(), p) < kLeastStep) return;
    points.push_back(p);
}

// Returns false before the first pick, when there is no point to start from.
bool ZrdDJJig::GetBasePoint(sys::Point3d& out) {
    if (points.empty()) return false;
    out = sys::Point3d(points.back().x, points.back().y, 0);
    return true;
}

void DrawSlopeBand(sys::WorldDraw* draw, const sys::Point2d& a, const sys::Point2d& b, int width) {
    // The band lies on the left of the line, where the slope edge will.
    const sys::Point2d u = (b - a).Normalized().Perpendicular() * static_cast<double>(width);
    // The corners run round the band in order, so the outline does not cross itself. A line from
    // (0, 0) to (100, 0) with width 300 gives (0, 0), (100, 0), (100, 300), (0, 300).
    const sys::Point2d band[4] = {a, b, b + u, a + u};
    draw->FillPolygon2d(band, 4, 1, 50.0);
    draw->DrawPolyline(band, 4, 1.0, true);
}

void ZrdDJJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (draw == nullptr || points.empty()) return;
    for (std::size_t i = 1; i < points.size(); ++i) DrawSlopeBand(draw, points[i - 1], points[i], totalWidth);
    DrawSlopeBand(draw, points.back(), sys::Point2d(cursor.point.x, cursor.point.y), totalWidth);
}

// The inner loop ends when a point is not given, the outer one when a whole polyline has none. A
// single point places nothing but does not end the command: the user is asked for the next
// polyline.
int PlaceChamferLoop(sys::Editor& editor, sys::Database& database, const RaftPanelLink& panel) {
    const std::vector<const ZrdRaft*> rafts = FloorRafts(database);
    const int e = FloorElevation(database.CurrentFloorId());
    int added = 0;
    for (;;) {
        ZrdDJJig jig(PanelTemplate(panel).TotalWidth());
        for (;;) {
            sys::PromptPointResult answer;
            sys::Point2d at;
            if (!sys::AskPickedPoint(editor, L"指定位置点", &jig, answer, &at)) break;
            jig.AddPoint(at);
        }
        if (jig.points.empty()) break;
        if (jig.points.size() >= 2) {
            // The template is read again after the picking, so sizes changed in the panel
            // meanwhile go into the edges, although the preview keeps the width it began with.
            const ChamferTemplate t = PanelTemplate(panel);
            sys::Transaction* transaction = database.BeginTransaction();
            if (transaction == nullptr) break;
            auto* floor = dynamic_cast<sys::BlockTable*>(transaction->GetObject(database.CurrentFloorId(), true));
            for (std::size_t i = 1; i < jig.points.size(); ++i) {
                const sys::Point2d& a = jig.points[i - 1];
                const sys::Point2d& b = jig.points[i];
                if (Squared(a, b) < kLeastEdge) continue;
                ZrdDJ edge(a, b, t.width, t.slantWidth, t.angle, t.height);
                edge.SetTopFromRafts(rafts, e);
                // The count rises only for edges the transaction accepts, so the result can be
                // lower than the number of point pairs.
                if (floor != nullptr && transaction->AddObject(&edge) != 0) {
                    floor->AppendEntity(&edge);
                    ++added;
                }
            }
            transaction->Commit();
        }
        if (panel.refreshList) panel.refreshList();
    }
    return added;
}

void PlaceChamfers() {
    if (!RaftFormVisible()) return;
    ShowCommandStatus(L"?点取放置位置");
    ShowCommandStatus(L"①依次点取倒角位置,右键确认");
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database != nullptr && editor != nullptr) PlaceChamferLoop(*editor, *database, ModuleRaftPanelLink());
    ShowCommandStatus(L"");
}

} // namespace nostrel
