/*
 * Turns a picked polyline or a series of clicks into a counter-clockwise outline of at least three
 * points and places one irregular cap built on it. The kind of answer to the first prompt chooses
 * between the two ways. Both return an empty outline when there are too few points, so a single
 * size check guards the cap's construction. The order of the points matters, since the first two
 * define the first edge.
 */
#include "plugins/haldric/placement/irregular_cap_command.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "plugins/haldric/common/host_access.h"
#include "plugins/haldric/pilecap/cctyx_gou_jian.h"
#include "plugins/haldric/pilecap/ct_yx_data.h"
#include "plugins/haldric/placement/cctyx_jig.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/answered_plan_point.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace haldric {

namespace {

constexpr int kIrregularCapCommandKey = 3;
constexpr int kIrregularCapCommandSpace = 32;
constexpr double kSameEnd = 100; // squared: 10 mm

// From p to the segment a-b, its ends counted.
double DistanceToSegment(sys::Point2d p, sys::Point2d a, sys::Point2d b) {
    const sys::Point2d ab = b - a;
    const double length = ab.x * ab.x + ab.y * ab.y;
    // Here length is the squared length, which makes t the fraction of the way from a to b. With a
    // (0,0), b (1000,0) and p (1200,300), t is 1.2, is clamped to 1, and the distance to b is
    // about 361. A segment of no length takes t = 0 instead of dividing by zero.
    double t = length > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length : 0;
    t = std::clamp(t, 0.0, 1.0);
    return (p - (a + ab * t)).Length();
}

// The clicked points of point mode; empty when the user gave fewer than three.
std::vector<sys::Point2d> ClickedOutline(sys::Editor& editor, CT_YX_Data& record) {
    CCTYX_Jig jig;
    // The jig reads the same record that the loop appends to, which is how the preview grows with
    // the clicks.
    jig.record = &record;
    while (true) {
        sys::PromptPointResult answer;
        editor.GetPoint(answer, L"拾取承台边点", &jig);
        // Any answer but a pick (Enter, a typed text, a key, a cancel) closes the outline.
        sys::Point2d p;
        if (ClassifyPickResult(answer, p) != 2) break;
        record.outline.push_back(p);
    }
    if (record.outline.size() < 3) return {};
    std::vector<sys::Point2d> outline = record.outline;
    OrientOldOutline(outline); // counter-clockwise, still starting with the first two clicks
    return outline;
}

} // namespace

bool IsPolylineCadEntity(sys::CadEntity* entity) {
    return entity != nullptr && entity->HasTag("poly");
}

// The out point is written only for a pick and otherwise keeps its old value.
int ClassifyPickResult(const sys::PromptPointResult& answer, sys::Point2d& out) {
    if (answer.Status() == 1) {
        out = sys::PlanPointOf(answer);
        return 2;
    }
    return answer.Status() == 0 ? 1 : 0;
}

// The clockwise square (0,0), (0,1000), (1000,1000), (1000,0) picked at (500,10) is first
// reversed. Its closing edge, index 3, is then nearest, and the rotation gives (0,0), (1000,0),
// (1000,1000), (0,1000), with the picked edge first.
std::vector<sys::Point2d> OutlineFromPickedPolyline(std::vector<sys::Point2d> points, sys::Point2d pick) {
    if (points.size() < 2) return {};
    // Reversing has to come before the search, because it renumbers the edges.
    if (!IsOutlineCounterClockwise(points)) std::reverse(points.begin(), points.end());
    const std::size_t n = points.size();
    std::size_t nearest = 0;
    double least = std::numeric_limits<double>::max();
    for (std::size_t j = 0; j < n; ++j) {
        const double d = DistanceToSegment(pick, points[j], points[(j + 1) % n]);
        // The strict comparison keeps the earlier edge when two are equally near, as at a shared
        // corner.
        if (d < least) least = d, nearest = j;
    }
    if ((points.front() - points.back()).LengthSquared() < kSameEnd) points.pop_back();
    if (points.size() < 3) return {};
    // The nearest edge was found before a repeated end was dropped; an index past the new end
    // (the closing edge onto the repeated vertex) starts at the last vertex left.
    nearest = std::min(nearest, points.size() - 1);
    std::rotate(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(nearest), points.end());
    return points;
}

void OnYiXingChengTai() { PlaceIrregularCap(); }

void PlaceIrregularCap() {
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    editor->SetStandardView(0);
    CT_YX_Data record;
    sys::PromptCadEntityResult picked;
    editor->GetCadEntity(picked, L"选择承台边线或 [拾取承台边点(空格)]", IsPolylineCadEntity);
    std::vector<sys::Point2d> outline;
    if (picked.Status() == kIrregularCapCommandKey) {
        // The space bar switches to clicking points; another key ends the command.
        if (picked.Key() != kIrregularCapCommandSpace) return;
        outline = ClickedOutline(*editor, record);
    } else {
        auto* polyline = dynamic_cast<sys::CadPolyline*>(picked.Item());
        if (polyline == nullptr || !IsPolylineCadEntity(polyline)) return;
        std::vector<sys::Point2d> points;
        // The vertices are read with the pick's matrix because they are measured against the pick
        // point next, and both must be in the same coordinates.
        for (int i = 0; i < polyline->VertexCount(); ++i) points.push_back(polyline->GetVertex(i, &picked.Matrix()).point);
        sys::Point3d pick;
        picked.GetPoint(pick);
        outline = OutlineFromPickedPolyline(std::move(points), {pick.x, pick.y});
    }
    if (outline.size() < 3) return;
    // Replaces the raw clicks that point mode left in the record with the oriented outline.
    record.outline = std::move(outline);
    CCTYX_GouJian cap(record);
    cap.number = L"YX_1";
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    auto* floor = static_cast<sys::BlockTable*>(transaction->GetObject(database->CurrentFloorId(), true));
    transaction->AddObject(&cap);
    if (floor != nullptr) floor->AppendEntity(&cap);
    transaction->Commit();
}

} // namespace haldric
