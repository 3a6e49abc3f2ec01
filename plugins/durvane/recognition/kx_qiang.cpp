/*
 * Makes walls from the edge lines and name texts of an imported drawing. CmdKxQiang asks for edge
 * layers, name layers and a range, gathers texts and edge groups in one coordinate system and
 * removes edges that trace columns. The remaining edges are paired into walls, which get their
 * type from a near text or a fallback row; walls over existing ones are dropped and the others
 * joined at columns. The transaction opens only when the walls are ready, so a cancelled selection
 * leaves none open.
 */
#include "plugins/durvane/recognition/kx_qiang.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/member_queries.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/commands/wall_column_joins.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/walltable/apply_wall_type.h"
#include "plugins/durvane/walltable/wall_table.h"
#include "tolvek/sys/db/cad_entity_table.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/color.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace durvane {

namespace {

// The property under which both columns and walls hand out their outlines through GetProperty.
constexpr int kOutlinesKey = 4;
// Squared distance under which a polyline's last vertex is its first.
constexpr double kClosingSquared = 100.0;
// Manhattan distance within which a piece's end is a column corner.
constexpr double kColumnCorner = 100.0;

// Levels that only touch do not overlap: for a floor from 3000 to 6000, a row from 0 to 3000 fails
// 3000 < 3000. The 64-bit bounds keep bottom plus height from overflowing.
struct FloorRange {
    long long bottom = 0;
    long long top = 0;
    bool Overlaps(std::int32_t from, std::int32_t to) const { return from < top && bottom < to; }
};

// Without a database the range is 0 to 0, which overlaps only rows that start below 0 and end
// above it.
FloorRange CurrentFloorRange() {
    sys::Database* database = OpenDatabase();
    int height = 0, bottom = 0;
    if (database != nullptr) GetFloorInfo(database->CurrentFloorId(), nullptr, &height, &bottom);
    return {bottom, static_cast<long long>(bottom) + height};
}

// Cuts at the first parenthesis: "Q1(200)" gives "Q1". Without one, find returns npos and the
// whole name is kept.
std::wstring KeyOf(const std::wstring& name) {
    return name.substr(0, name.find(L'('));
}

double SegmentDistanceSquared(const sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b) {
    const sys::Point2d d = b.Subtract(a);
    const double l2 = d.LengthSquared();
    double t = l2 > 0.0 ? (p.Subtract(a).x * d.x + p.Subtract(a).y * d.y) / l2 : 0.0;
    // Keeps the nearest point on the segment itself. For p (5, 3) and a segment from (0, 0) to (4,
    // 0), t is 20/16 = 1.25 and becomes 1, so the squared distance to (4, 0) is 1 + 9 = 10. A
    // segment without length is measured from a.
    t = std::clamp(t, 0.0, 1.0);
    return p.Subtract(a.Add(d.Multiply(t))).LengthSquared();
}

// The offsets are added, not squared: 60 and 30 give 90 and are near, 60 and 50 give 110 and are
// not.
bool Near(const sys::Point2d& a, const sys::Point2d& b) {
    return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) < kColumnCorner;
}

// An empty list contains nothing, so a user who picks no edge layer gets no edges; it does not
// stand for all layers.
bool Contains(const std::vector<std::wstring>& names, const std::wstring& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Each picked layer is hidden until the loop ends on a cancelled or empty pick, after which null
// shows them again.
void PickLayers(sys::Editor& editor, const wchar_t* prompt, std::vector<std::wstring>& layers) {
    for (;;) {
        sys::PromptCadEntityResult pick;
        editor.GetCadEntity(pick, prompt, nullptr);
        if (pick.Status() != 1 || pick.Item() == nullptr) break;
        layers.push_back(pick.Item()->LayerName());
        editor.HideDrawingLayer(layers.back().c_str());
    }
    editor.HideDrawingLayer(nullptr);
}

} // namespace

void PolylineToWallEdges(const sys::CadPolyline& polyline, const sys::Matrix44& matrix, std::vector<WallEdge>& out) {
    const int n = polyline.VertexCount();
    if (n < 2) return;
    std::vector<sys::PolyVertex> v;
    for (int i = 0; i < n; ++i) v.push_back(polyline.GetVertex(i, &matrix));
    // A closed polyline may or may not repeat its first vertex at the end. The closing edge is
    // added only when the gap is over 10 mm, so a rectangle gives four edges whether it has four
    // vertices or five, with no stub between the repeated ones.
    const bool closing = polyline.IsClosed() && v.back().point.Subtract(v.front().point).LengthSquared() > kClosingSquared;
    for (int i = 0; i + 1 < n; ++i) out.push_back({v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(i) + 1]});
    if (closing) out.push_back({v.back(), v.front()});
}

// Removes the edges that are a side of a column, so that they are not paired as wall faces. An
// edge goes when its two ends lie near two neighbouring corners of the column's first outline, in
// either order; an edge that only passes along the side stays.
void DropColumnEdges(std::vector<WallEdgeGroup>& groups) {
    EntityList columns;
    CollectColumnOutlines(columns);
    for (const sys::HandledObject* column : columns) {
        OutlineList answer;
        column->GetProperty(kOutlinesKey, &answer);
        if (answer.empty()) continue;
        const Outline& polygon = answer.front();
        const std::size_t n = polygon.size();
        for (WallEdgeGroup& group : groups) {
            // k moves on only when nothing was erased, as an erase brings the next edge to the
            // same index.
            for (std::size_t k = 0; k < group.size();) {
                const sys::Point2d s = group[k].start.point, e = group[k].end.point;
                bool onEdge = false;
                for (std::size_t j = 0; j < n && !onEdge; ++j) {
                    // The modulo joins the last corner to the first, so the closing side is tested
                    // too.
                    const sys::Point2d a = polygon[j].point, b = polygon[(j + 1) % n].point;
                    onEdge = (Near(s, a) && Near(e, b)) || (Near(s, b) && Near(e, a));
                }
                if (onEdge)
                    group.erase(group.begin() + static_cast<long>(k));
                else
                    ++k;
            }
        }
    }
}

// Looks in the wall table first and in the sections only if no row fits, so at most one of the two
// results is set; both are null when nothing matches. Name and thickness must agree exactly. The
// results point into the tables and are not owned by the caller.
void FindWallTableEntry(const std::wstring& name, std::int32_t thickness, const WallTableRow** row,
                        const WallSectionRecord** section) {
    *row = nullptr;
    *section = nullptr;
    const FloorRange floor = CurrentFloorRange();
    for (const WallTableRow& r : WallTableOfCurrentBuilding()) {
        if (r.thickness == thickness && KeyOf(r.name) == name && floor.Overlaps(r.from, r.to)) {
            *row = &r;
            return;
        }
    }
    std::vector<SectionFloor> floors;
    FillSectionFloors(floors);
    for (const WallSectionRecord& s : CurrentSectionList()) {
        if (KeyOf(s.name) != name) continue;
        // A section can differ from level to level, so the thickness compared is that of the level
        // found for the floor.
        const WallSectionLevel* level = s.LevelOfFloor(0, floors);
        if (level != nullptr && level->thickness == thickness) {
            *section = &s;
            return;
        }
    }
}

void AssignWallNames(RecognisedWalls& walls, const std::vector<WallNameText>& texts) {
    const FloorRange floor = CurrentFloorRange();
    for (const auto& wall : walls) {
        const WallNameText* best = nullptr;
        // Two maxima add up to infinity, so the first text with a finite distance is taken.
        double best1 = std::numeric_limits<double>::max(), best2 = std::numeric_limits<double>::max();
        for (const WallNameText& text : texts) {
            for (std::size_t k = 0; k + 1 < wall->path.size(); ++k) {
                const sys::Point2d a = wall->path[k].point, b = wall->path[k + 1].point;
                const double d1 = SegmentDistanceSquared(text.lowerLeft, a, b);
                const double d2 = SegmentDistanceSquared(text.upperRight, a, b);
                // The sum over both corners picks the text that lies close along its whole box,
                // not one that merely touches the wall with one corner.
                if (d1 + d2 < best1 + best2) {
                    best = &text;
                    best1 = d1;
                    best2 = d2;
                }
            }
        }
        // Half the thickness leads from the wall's axis to its face, and the text may stand 800
        // beyond that. A 200 wall reaches 900, and one of the text's two corners within that
        // distance is enough.
        const double reach = wall->thickness * 0.5 + 800.0;
        if (best != nullptr && (reach * reach > best1 || reach * reach > best2)) {
            const WallTableRow* row = nullptr;
            const WallSectionRecord* section = nullptr;
            FindWallTableEntry(best->text, wall->thickness, &row, &section);
            if (row != nullptr)
                ApplyWallTableRow(*wall, *row);
            else if (section != nullptr)
                ApplyWallSection(*wall, *section);
        }
        // Reached with no rows when no text was near enough or its name matched no type; such
        // walls get the fallback below.
        if (wall->rowCount != 0) continue;
        // Recognising reads the table and never adds the building's default row to it; an empty
        // table gives the plain default row of the floor.
        const WallTableRows& table = WallTableOfCurrentBuilding();
        WallTableRow fallback;
        // The order of choice is the first row that overlaps the floor, then the table's first
        // row, then a default row.
        const auto overlapping =
            std::find_if(table.begin(), table.end(), [&](const WallTableRow& r) { return floor.Overlaps(r.from, r.to); });
        if (overlapping != table.end())
            fallback = *overlapping;
        else if (!table.empty())
            fallback = table.front();
        // fallback is a copy, so the table keeps its own thickness while the wall keeps the one
        // measured from the drawing.
        fallback.thickness = wall->thickness;
        ApplyWallTableRow(*wall, fallback);
    }
}

// A new wall is dropped when the middle of its first path piece falls in an outline of an existing
// wall; later pieces are not tested. Erasing the owning pointer frees the wall.
void DropWallsOverExisting(RecognisedWalls& walls) {
    EntityList existing;
    CollectWallOutlines(existing);
    for (const sys::HandledObject* other : existing) {
        OutlineList outlines;
        other->GetProperty(kOutlinesKey, &outlines);
        for (const Outline& outline : outlines) {
            std::erase_if(walls, [&](const std::unique_ptr<CQiangGouJian>& wall) {
                if (wall->path.size() < 2) return false;
                const sys::Point2d mid = sys::Point2d::MidPoint(wall->path[0].point, wall->path[1].point);
                return PointInOutline(outline, mid) != 0;
            });
        }
    }
}

void CmdKxQiang() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    std::vector<std::wstring> edgeLayers, nameLayers;
    PickLayers(*editor, L"拾取墙边线图层", edgeLayers);
    PickLayers(*editor, L"拾取墙名称图层", nameLayers);
    sys::PromptCadEntitysResult range;
    editor->GetCadEntities(range, L"框选识别范围", nullptr);
    if (range.Status() != 1) return;

    sys::Matrix44 matrix;
    // Stays the identity, leaving points where they are, when the floor has no drawing table.
    matrix.SetIdentity();
    if (sys::CadEntityTable* drawing = database->GetCadEntityTable(database->CurrentFloorId())) drawing->Offset(&matrix);

    std::vector<WallNameText> texts;
    for (int i = 0; i < range.Count(); ++i) {
        sys::CadEntity* item = range.At(i);
        if (item == nullptr || !Contains(nameLayers, item->LayerName()) || !item->HasTag("text")) continue;
        const auto* text = static_cast<const sys::CadText*>(item);
        // Only texts with a capital Q are taken as wall names, which keeps dimensions and notes on
        // the same layer out of the matching.
        if (text->Text().find(L'Q') == std::wstring::npos) continue;
        sys::Bound2d box;
        editor->MeasureDrawable(box, item);
        // The box is measured on the untransformed entity, so its corners go through the matrix to
        // be comparable with the wall paths.
        texts.push_back({text->Text(), matrix.TransformPoint2d(box.min), matrix.TransformPoint2d(box.max)});
    }

    // Edges are paired only within a group. Each closed polyline is a group of its own, while open
    // polylines and single lines share one, as the two faces of a wall may be separate entities
    // there.
    std::vector<WallEdgeGroup> groups;
    WallEdgeGroup open;
    for (int i = 0; i < range.Count(); ++i) {
        sys::CadEntity* item = range.At(i);
        if (item == nullptr || !Contains(edgeLayers, item->LayerName())) continue;
        if (item->HasTag("poly")) {
            const auto& polyline = static_cast<const sys::CadPolyline&>(*item);
            const int n = polyline.VertexCount();
            // A polyline not flagged as closed still counts when its ends lie within 10 mm of each
            // other.
            const bool closed =
                polyline.IsClosed() ||
                (n > 0 && polyline.GetVertex(n - 1, &matrix).point.Subtract(polyline.GetVertex(0, &matrix).point).LengthSquared() <
                              kClosingSquared);
            if (closed) {
                groups.emplace_back();
                PolylineToWallEdges(polyline, matrix, groups.back());
            } else {
                PolylineToWallEdges(polyline, matrix, open);
            }
        } else if (item->HasTag("line")) {
            const auto& line = static_cast<const sys::CadLine&>(*item);
            open.push_back({sys::PolyVertex(line.StartPoint(&matrix), 0.0f), sys::PolyVertex(line.EndPoint(&matrix), 0.0f)});
        }
    }
    if (!open.empty()) groups.push_back(std::move(open));
    // Has to come before pairing, which would otherwise see column sides as possible wall faces.
    DropColumnEdges(groups);

    RecognisedWalls walls;
    for (const WallEdgeGroup& group : groups) {
        RecognisedWalls made;
        for (const std::vector<WallOutline>& outlines : PairWallEdges(group))
            for (const WallOutline& outline : outlines)
                if (auto wall = CreateWallFromOutline(outline)) made.push_back(std::move(wall));
        // Needs the thickness and path that CreateWallFromOutline has set, since both the reach
        // and the table lookup depend on them.
        AssignWallNames(made, texts);
        for (auto& wall : made) walls.push_back(std::move(wall));
    }
    // Done before joining, so that a wall about to be dropped takes no part in a join.
    DropWallsOverExisting(walls);
    JoinWallsAtColumns(walls);

    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    auto* floor = dynamic_cast<sys::BlockTable*>(transaction->GetObject(database->CurrentFloorId(), true));
    const Rgb rgb = ModuleWallSettings().DefaultColourRgb();
    for (auto& wall : walls) {
        // Without a floor table no wall is added, and the transaction is still committed.
        if (floor == nullptr) break;
        wall->SetColor(sys::Color::FromRgb(rgb.red, rgb.green, rgb.blue));
        transaction->AddObject(wall.get());
        floor->AppendEntity(wall.get());
    }
    walls.clear();
    transaction->Commit();
}

} // namespace durvane
