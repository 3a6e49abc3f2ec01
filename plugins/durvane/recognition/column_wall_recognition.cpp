/*
 * Turns selected drawing entities into column-walls within one transaction. AddRecognitionEntities
 * sends segments to a ClosedPathRes and circles to a list; FindClosedPaths then calls
 * OnClosedPath, which makes the polygonal members, and CreateCircularColumnWalls makes the round
 * ones before the commit. The layer filter is a function static that CmdPickEdgeLayers fills and
 * IsRecognitionEntity reads, so it outlasts a command. Set the fields of ClosedPathRes before the
 * search: without a transaction or floor it only collects regions.
 */
#include "plugins/durvane/recognition/column_wall_recognition.h"

#include <algorithm>
#include <cmath>

#include "host/shell/geometry_factories.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/forms/placement_form/create_column_wall.h"
#include "plugins/durvane/forms/placement_form/form_fields.h"
#include "plugins/durvane/forms/placement_form/fz_qiang_form.h"
#include "plugins/durvane/wall/cggqiang_gj.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace durvane {

namespace {

// A three-vertex polyline is a circle when its last vertex is its first (squared distance
// below this) and both bulges are within 0.01 of a half turn.
constexpr double kSamePointSquared = 10.0;
constexpr double kHalfCircleTolerance = 0.01;

sys::Point2d CentreOf(const RecognisedCircle& c) {
    return sys::Point2d::MidPoint(c.first.point, c.second.point);
}

double RadiusOf(const RecognisedCircle& c) {
    return c.first.point.Subtract(CentreOf(c)).Length();
}

// The first circle wins: of two concentric ones, the later is dropped, as their centre distance 0
// is below the sum of the radii.
void AddCircle(const RecognisedCircle& circle, std::vector<RecognisedCircle>& circles) {
    const sys::Point2d centre = CentreOf(circle);
    const double radius = RadiusOf(circle);
    for (const RecognisedCircle& other : circles)
        if (CirclesOverlap(centre, radius, CentreOf(other), RadiusOf(other))) return;
    circles.push_back(circle);
}

bool HalfTurn(float bulge) {
    return std::fabs(std::fabs(bulge) - 1.0f) <= kHalfCircleTolerance;
}

} // namespace

// Returned by reference so that picking can append; layers picked in a later run join the earlier
// ones.
std::vector<std::wstring>& EdgeLayerFilter() {
    static std::vector<std::wstring> layers;
    return layers;
}

// AddRecognitionEntities branches on the same three tags, "cile" included, so a new entity kind
// has to be added in both places.
bool IsRecognitionEntity(sys::CadEntity* item) {
    if (item == nullptr || !(item->HasTag("poly") || item->HasTag("line") || item->HasTag("cile"))) return false;
    const std::vector<std::wstring>& layers = EdgeLayerFilter();
    return layers.empty() || std::find(layers.begin(), layers.end(), item->LayerName()) != layers.end();
}

// Circles that only touch do not overlap: radii 200 and 300 with centres 500 apart give false. A
// circle inside another counts as overlapping.
bool CirclesOverlap(const sys::Point2d& centre1, double radius1, const sys::Point2d& centre2, double radius2) {
    return centre1.Subtract(centre2).Length() < radius1 + radius2;
}

ClosedPathRes::~ClosedPathRes() = default;

void ClosedPathRes::OnClosedPath(const sys::Point2d* points, int count) {
    if (points == nullptr || count < 3) return;
    // Recorded before the tests below, so regions also holds those that become no member, and its
    // indexes do not match those of made.
    regions.emplace_back(points, points + count);
    const std::vector<sys::Point2d>& region = regions.back();
    if (RegionMeetsColumnWall(region) || transaction == nullptr || floor == nullptr) return;
    CGGQiangGj member(points, count);
    member.material = material;
    member.spec = specification;
    // Kinds other than 1 are stored as 0.
    member.memberType = static_cast<std::uint8_t>(kind == 1 ? 1 : 0);
    // The offset is taken at the region's first point; without a database the member keeps its
    // default.
    if (sys::Database* database = OpenDatabase()) member.bottomOffset = ColumnWallBottomOffset(*database, points[0]);
    // A handle of 0 means that nothing was appended, so it is not recorded.
    if (const std::uint64_t handle = AppendColumnWall(member, ReadColumnWallGroup().name, *transaction, *floor))
        made.push_back(handle);
}

// The box query narrows the candidates cheaply before the exact clipping. Without a path factory
// the answer is false, and the caller then treats the region as free.
bool RegionMeetsColumnWall(const std::vector<sys::Point2d>& region) {
    sys::Bound2d box;
    for (const sys::Point2d& p : region) box.Extend(p);
    std::vector<CGGQiangGj*> walls;
    CollectColumnWallsOverlapping(box, walls);
    sys::Application* host = Host();
    sys::PathFactory* paths = host != nullptr ? host->GetPathFactory() : nullptr;
    if (paths == nullptr) return false;
    for (const CGGQiangGj* wall : walls) {
        sys::PolygonPath outline;
        wall->OutlinePoints(outline);
        sys::PolygonPaths common;
        if (paths->IntersectionPathPath(outline, region, common) && !common.empty()) return true;
    }
    return false;
}

bool CircleMeetsColumnWall(const RecognisedCircle& circle) {
    const sys::Point2d centre = CentreOf(circle);
    const double radius = RadiusOf(circle);
    std::vector<CGGQiangGj*> walls;
    CollectColumnWallsOverlapping(sys::Bound2d(centre).Inflate(radius, radius), walls);
    for (const CGGQiangGj* wall : walls) {
        // Two outline vertices mark a circular member; polygonal ones are not compared with the
        // circle.
        if (wall->outline.size() != 2) continue;
        const RecognisedCircle own{wall->outline[0], wall->outline[1]};
        if (CirclesOverlap(centre, radius, CentreOf(own), RadiusOf(own))) return true;
    }
    return false;
}

void CreateCircularColumnWalls(const std::vector<RecognisedCircle>& circles, sys::Transaction& transaction,
                               sys::Database& database) {
    // The circle goes on as its two diameter ends, the same two-vertex form that
    // CircleMeetsColumnWall reads from existing members.
    for (const RecognisedCircle& circle : circles)
        if (!CircleMeetsColumnWall(circle)) CreateColumnWall({circle.first, circle.second}, transaction, database);
}

void AddRecognitionEntities(const std::vector<sys::CadEntity*>& items, const sys::Matrix44& matrix,
                            sys::ClosedPath& search, std::vector<RecognisedCircle>& circles) {
    for (sys::CadEntity* item : items) {
        if (item == nullptr) continue;
        if (item->HasTag("poly")) {
            const auto& polyline = static_cast<const sys::CadPolyline&>(*item);
            const int n = polyline.VertexCount();
            std::vector<sys::PolyVertex> v;
            for (int i = 0; i < n; ++i) v.push_back(polyline.GetVertex(i, &matrix));
            // Three vertices make a circle when the last lies within about 3.2 mm of the first and
            // both arcs are half turns. The third bulge is not tested, as no arc of the circle
            // starts there.
            if (n == 3 && v[0].point.Subtract(v[2].point).LengthSquared() < kSamePointSquared && HalfTurn(v[0].bulge) &&
                HalfTurn(v[1].bulge)) {
                AddCircle({v[0], v[1]}, circles);
                continue;
            }
            // Only points are passed on, so an arc in a polyline enters the search as its chord.
            for (int j = 1; j < n; ++j)
                search.AddSegment(v[static_cast<std::size_t>(j) - 1].point, v[static_cast<std::size_t>(j)].point);
            // Where the last vertex repeats the first, both snap to one node and AddSegment
            // ignores the extra segment.
            if (polyline.IsClosed() && n > 1) search.AddSegment(v.back().point, v.front().point);
        } else if (item->HasTag("cile")) {
            const auto& circle = static_cast<const sys::CadCircle&>(*item);
            const sys::Point2d c = matrix.TransformPoint2d(circle.Center());
            const double r = circle.Radius();
            // The diameter is laid along x: centre (1000, 500) and radius 200 give the ends (800,
            // 500) and (1200, 500).
            AddCircle({sys::PolyVertex(sys::Point2d(c.x - r, c.y), 1.0f), sys::PolyVertex(sys::Point2d(c.x + r, c.y), 1.0f)},
                      circles);
        } else if (item->HasTag("line")) {
            const auto& line = static_cast<const sys::CadLine&>(*item);
            search.AddSegment(line.StartPoint(&matrix), line.EndPoint(&matrix));
        }
    }
}

void CmdRecognizeColumnWalls() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    editor->SetStandardView(0);
    sys::PromptCadEntitysResult selection;
    editor->GetCadEntities(selection, L"框选识别范围", IsRecognitionEntity);
    // Tested before the transaction begins, so a cancelled selection leaves none open.
    if (selection.Status() != 1) return;
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    ClosedPathRes search;
    search.transaction = transaction;
    // Null if the object is not a block table; OnClosedPath then makes no members.
    search.floor = dynamic_cast<sys::BlockTable*>(transaction->GetObject(database->CurrentFloorId(), true));
    const ColumnWallGroupValues group = ReadColumnWallGroup();
    search.material = group.material;
    search.specification = group.spec;
    search.kind = group.kind;
    std::vector<sys::CadEntity*> items;
    for (int i = 0; i < selection.Count(); ++i) items.push_back(selection.At(i));
    std::vector<RecognisedCircle> circles;
    AddRecognitionEntities(items, selection.Matrix(), search, circles);
    // All entities must be in the graph by now: the search reports the regions through
    // OnClosedPath and then empties it.
    search.FindClosedPaths();
    CreateCircularColumnWalls(circles, *transaction, *database);
    transaction->Commit();
}

void CmdPickEdgeLayers() {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    editor->SetStandardView(0);
    for (;;) {
        sys::PromptCadEntityResult pick;
        editor->GetCadEntity(pick, L"拾取墙边线图层", nullptr);
        if (pick.Status() != 1 || pick.Item() == nullptr) break;
        const std::wstring layer = pick.Item()->LayerName();
        EdgeLayerFilter().push_back(layer);
        // Hiding the layer shows what has been picked and leaves the remaining layers to choose
        // from.
        editor->HideDrawingLayer(layer.c_str());
    }
    // Null brings the hidden layers back, so leaving the loop must always pass here.
    editor->HideDrawingLayer(nullptr);
}

} // namespace durvane
