/*
 * Runs the two interactive commands for shaped nodes and draws their drag previews. In placement,
 * the jig and the command share the path of one new node: the jig appends each pick and lets the
 * last vertex follow the cursor, and the command removes that vertex before adding the node to the
 * current floor. The arc command works on a node already placed, inside a transaction, and its
 * preview only displays, leaving the command to write the bulge.
 */
#include "plugins/pellimor/node/node_placement.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "platform/windows.h"
#include "plugins/pellimor/common/add_to_current_floor.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/pick_detail_by_name.h"
#include "plugins/pellimor/geometry/arc_measures.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/node_arc_bulge.h"
#include "plugins/pellimor/node/node_sweep.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace pellimor {
namespace {

constexpr int kPicked = 1;
constexpr int kKey = 3;
// Two picks of a bar-count node closer than 100 mm (squared) place nothing.
constexpr double kShortestCountPath = 10000;
constexpr int kPlanView = 0;

} // namespace

// Picks P, Q and R give P P, then P Q Q, then P Q R R, so the path holds one vertex more than
// there were picks.
void CZXDaYang_Jig::AddPoint(const sys::Point2d& p) {
    if (node == nullptr) return;
    std::vector<sys::PolyVertex>& path = node->fields.path;
    if (started == 0 || path.empty()) {
        path.emplace_back(p);
        path.emplace_back(p);
        started = 1;
        return;
    }
    // Draw has left the latest cursor position in this vertex, so the picked point must replace it
    // before the new moving end is appended.
    path.back() = sys::PolyVertex(p);
    path.emplace_back(p);
}

bool CZXDaYang_Jig::GetBasePoint(sys::Point3d& out) {
    if (node == nullptr || node->fields.path.size() < 2) return false;
    const std::vector<sys::PolyVertex>& path = node->fields.path;
    out = path[path.size() - 2].point.ToPoint3d();
    return true;
}

void CZXDaYang_Jig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (started != 1 || node == nullptr || node->fields.path.empty()) return;
    // This writes into the real node, not a copy, so the path carries a cursor position until
    // AddPoint overwrites it or the command removes it.
    node->fields.path.back() = sys::PolyVertex(sys::PlanPoint(cursor.point));
    node->WorldDraw(draw, 0);
}

void CZQGj_Jig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (draw == nullptr) return;
    const sys::Point2d a = pieceStart.point, b = pieceEnd.point, c = sys::PlanPoint(cursor.point);
    sys::Point2d centre;
    double radius = 0;
    // Three points on one line have no circle, and then nothing is drawn.
    if (!CircleThrough3Points(a, c, b, centre, radius) || !std::isfinite(radius)) return;
    const std::optional<double> bulge = NodePieceBulge(a, &c, b);
    if (!bulge) return;
    // The middle of the section across the path, cut to a whole number: minX -100 and maxX 200
    // give 50. The band is drawn about this line, not about the path itself.
    const double m = std::trunc((static_cast<double>(sectionMinX) + sectionMaxX) * 0.5);
    // A positive bulge has its centre left of travel and a negative one has it on the right, so
    // the sign makes a positive m move the ends to the left in both cases.
    const double s = *bulge > kNodeArcBulge ? 1.0 : -1.0;
    const sys::Point2d a2 = a.Add(centre.Subtract(a).Normalized().Multiply(m * s));
    const sys::Point2d b2 = b.Add(centre.Subtract(b).Normalized().Multiply(m * s));
    // The sum equals the section's width as long as the path line lies within it: -100 and 200
    // give 300.
    const double width = std::fabs(static_cast<double>(sectionMinX)) + std::fabs(static_cast<double>(sectionMaxX));
    draw->DrawArcBand2d(a2, b2, *bulge, width, 0, 0.9);
}

std::wstring NodeNotFoundMessage(const std::wstring& name) {
    // Built to the name's length: a fixed buffer would cut a long name short.
    return L"没有找到名称为" + name + L"的节点";
}

int PlaceNodeCommand(bool byName, const ZaoXingDaYang* detail, const NodeDetailLookup& lookup) {
    sys::Editor* editor = sys::OpenEditor();
    sys::Database* database = OpenDatabase();
    if (editor == nullptr || database == nullptr) return 0;
    editor->SetStandardView(kPlanView);
    // By name, the detail passed in is ignored and replaced by the picked one.
    if (byName) detail = PickDetailByName<ZaoXingDaYang>(*editor, L"选择节点名称", lookup, NodeNotFoundMessage);
    if (detail == nullptr) return 0;
    int placed = 0;
    for (;;) {
        // Each pass builds a fresh node. The preview holds a plain pointer to it, so it is
        // declared after the node and goes first.
        std::unique_ptr<CZaoXingGouJian> node = CZaoXingGouJian::FromDetail(*detail);
        CZXDaYang_Jig preview(node.get());
        sys::PromptPointResult answer;
        sys::Point2d p;
        if (!sys::AskPickedPoint(*editor, L"指定起点", &preview, answer, &p)) return placed;
        preview.AddPoint(p);
        const bool counted = node->UsesBarCounts();
        bool cancelled = false;
        for (;;) {
            // A key asks again; anything but a pick, a typed text too, is a cancel.
            if (!sys::AskPickedPoint(*editor, L"指定下一点", &preview, answer, &p)) {
                if (answer.Status() == kKey) continue;
                cancelled = true;
                break;
            }
            preview.AddPoint(p);
            if (counted) break;
        }
        std::vector<sys::PolyVertex>& path = node->fields.path;
        // Fewer than three vertices means one pick plus the moving end, which makes no piece.
        if (cancelled && path.size() < 3) return placed;
        if (counted && path.size() >= 2 && path[0].point.Subtract(path[1].point).LengthSquared() < kShortestCountPath)
            return placed;
        // Removes the moving end, turning P Q Q into P Q. It must go before the node is added, or
        // the stored path would end in a vertex that was never picked.
        path.pop_back();
        AddToCurrentFloor(*database, *node);
        ++placed;
        // A node without bar counts leaves the inner loop only by a cancel, which thus both
        // finishes the node and ends the command. A bar-count node leaves it after the second
        // pick, and the outer loop starts the next one.
        if (cancelled) return placed;
    }
}

void JieDianZhuanHu() {
    sys::Editor* editor = sys::OpenEditor();
    sys::Database* database = OpenDatabase();
    if (editor == nullptr || database == nullptr) return;
    static const char* const kNodes[] = {"CZaoXingGouJian", nullptr};
    sys::PromptEntityResult pick;
    editor->GetEntity(pick, L"选择需要转弧的节点段", kNodes);
    if (pick.Status() != kPicked) return;
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    sys::HandledObject* object = transaction->GetObject(pick.EntityId(), true);
    if (object == nullptr || !object->IsKindOf(&CZaoXingGouJian::ClassDesc)) {
        // The exits that change nothing commit too, so the transaction is not left open.
        transaction->Commit();
        return;
    }
    auto& node = *static_cast<CZaoXingGouJian*>(object);
    sys::Point3d at;
    pick.GetPoint(at);
    std::vector<std::vector<sys::PolyVertex>> pieces = {{}};
    node.GetProperty(4, &pieces);
    // The index of the first outline that contains the pick is used below as the index of the path
    // piece.
    std::size_t k = 0;
    while (k < pieces.size() &&
           PointInOutline(pieces[k].data(), static_cast<int>(pieces[k].size()), sys::PlanPoint(at)) == 0)
        ++k;
    std::vector<sys::PolyVertex>& path = node.fields.path;
    // A piece needs its end vertex k + 1 as well, so the last vertex starts none.
    if (k == pieces.size() || k + 1 >= path.size()) {
        transaction->Commit();
        return;
    }
    const auto [minX, maxX] = SectionXRange(node.fields.outline.GetPolyVertices());
    CZQGj_Jig preview(path[k], path[k + 1], minX, maxX);
    sys::PromptPointResult answer;
    sys::Point2d middle;
    // Anything but a pick straightens the piece.
    const bool through = sys::AskPickedPoint(*editor, L"指定弧度", &preview, answer, &middle);
    const std::optional<double> bulge = NodePieceBulge(path[k].point, through ? &middle : nullptr, path[k + 1].point);
    if (bulge) {
        // The bulge sits on the vertex where the piece starts and shapes the way to the next
        // vertex. Without a result both the path and the fill stay as they were.
        path[k].bulge = static_cast<float>(*bulge);
        node.planFill.Free();
    }
    transaction->Commit();
}

} // namespace pellimor
