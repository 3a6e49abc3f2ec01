/*
 * Reworks walls already in the drawing: one command reverses the direction of the selected walls,
 * the other bends or straightens a picked piece of one wall. Both change the path of the wall
 * obtained from a transaction, rebuild its segments from that path and commit. The arc command
 * also reads the old segments, since their loops tell which piece was picked and where it ends, so
 * the rebuild has to come last.
 */
#include "plugins/durvane/commands/wall_geometry_commands.h"

#include <algorithm>

#include "plugins/durvane/commands/placement/cqiang_hu_jig.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wall/snap_arc_bulge.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace durvane {

namespace {

const char* const kWallGeometryCommandsWallFilter[] = {"CQiangGouJian", nullptr};
// Vertices closer than this (squared, mm²) to an end of the bent piece are that end.
constexpr double kSameVertexSquared = 10.0;

// Middle of the piece's first edge, or of the edge between its last two vertices. A single vertex
// is its own middle, and an empty piece gives a default point.
sys::Point2d MidOf(const WallLoopVertices& piece, bool last) {
    const std::size_t n = piece.size();
    if (n < 2) return n == 1 ? piece.front().point : sys::Point2d();
    return last ? sys::Point2d::MidPoint(piece[n - 2].point, piece[n - 1].point)
                : sys::Point2d::MidPoint(piece[0].point, piece[1].point);
}

} // namespace

// A bulge belongs to the segment leaving its vertex, so after the reversal each value moves back
// by one place and changes sign. With three vertices the reversed bulges 0, 0.5, 0 become -0.5, 0,
// 0, the first one wrapping round to the end. An empty path never reaches the modulo.
void ReverseQiangVertices(std::vector<WallPathVertex>& path) {
    std::reverse(path.begin(), path.end());
    const std::size_t n = path.size();
    // Copied first, because the loop below overwrites values that it still has to read.
    std::vector<float> bulges;
    for (const WallPathVertex& v : path) bulges.push_back(v.bulge);
    for (std::size_t i = 0; i < n; ++i) path[(i + n - 1) % n].bulge = -bulges[i];
}

void CmdQiangNeiWaiDD() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    sys::PromptEntitysResult selection;
    editor->GetEntities(selection, L"选择需要 调转内外 的墙", kWallGeometryCommandsWallFilter);
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    for (std::uint64_t id : selection.Ids()) {
        auto* wall = dynamic_cast<CQiangGouJian*>(transaction->GetObject(id, true));
        if (wall == nullptr || wall->IsLocked()) continue;
        // Done while the wall still has its old path and segments.
        wall->EraseRebar(transaction);
        ReverseQiangVertices(wall->path);
        wall->RebuildSegments(true, true);
    }
    // Committed also when nothing was selected: the transactions have no abort.
    transaction->Commit();
}

void CmdQiangZhuanHu() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    sys::PromptEntityResult pick;
    editor->GetEntity(pick, L"选择需要转弧的墙段", kWallGeometryCommandsWallFilter);
    if (pick.Status() != 1) return;
    // Looked up in the database before a transaction is opened, so a locked wall is refused
    // without a commit.
    const auto* picked = dynamic_cast<const CQiangGouJian*>(database->GetObject(pick.EntityId()));
    if (picked == nullptr || picked->IsLocked()) return;
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    // The edits go to this object, not to picked. If it is null, the search below finds nothing
    // and the command ends before wall is used again.
    auto* wall = dynamic_cast<CQiangGouJian*>(transaction->GetObject(pick.EntityId(), true));
    sys::Point3d at;
    pick.GetPoint(at);
    const sys::Point2d p(at.x, at.y);
    std::size_t segment = 0, piece = 0;
    bool found = false;
    for (std::size_t i = 0; wall != nullptr && i < wall->segments.size() && !found; ++i) {
        for (std::size_t j = 0; j < wall->segments[i].loops.size() && !found; ++j) {
            if (PointInOutline(wall->segments[i].loops[j], p) != 0) {
                segment = i;
                piece = j;
                found = true;
            }
        }
    }
    // Segment i runs from path[i] to path[i + 1], so the vertex after it must exist for the code
    // below.
    if (!found || segment + 1 >= wall->path.size()) {
        transaction->Commit();
        return;
    }
    const std::vector<WallLoopVertices>& pieces = wall->segments[segment].loops;
    // A segment can consist of several pieces. Between two of them the end is taken halfway:
    // facing edges with their middles at (1000, 0) and (1400, 0) give (1200, 0). The first and
    // last piece end at the path's own vertices.
    const sys::Point2d a = piece > 0 ? sys::Point2d::MidPoint(MidOf(pieces[piece - 1], true), MidOf(pieces[piece], false))
                                     : wall->path[segment].point;
    const sys::Point2d b = piece + 1 == pieces.size()
                               ? wall->path[segment + 1].point
                               : sys::Point2d::MidPoint(MidOf(pieces[piece], true), MidOf(pieces[piece + 1], false));
    CQiangHu_Jig jig(wall->thickness, sys::PolyVertex(a, 0.0f), sys::PolyVertex(b, 0.0f));
    sys::PromptPointResult arc;
    sys::Point2d q;
    double bulge = 0.0;
    // Without a picked point the bulge stays 0, which makes the piece straight.
    if (sys::AskPickedPoint(*editor, L"指定弧度", &jig, arc, &q)) bulge = SnapArcBulge(a, q, b);
    std::vector<WallPathVertex>& path = wall->path;
    const auto at1 = path.begin() + static_cast<long>(segment) + 1;
    // b goes in before a. Both are inserted at segment + 1, so a then lands in front of b: bending
    // (1200, 0) to (1800, 0) in a wall from (0, 0) to (3000, 0) gives 0, 1200, 1800, 3000, with
    // the arc on 1200 only.
    if (path[segment + 1].point.Subtract(b).LengthSquared() > kSameVertexSquared)
        path.insert(at1, WallPathVertex(sys::PolyVertex(b, 0.0f), 0, 0));
    // The position is worked out anew, since the insertion of b may have made at1 invalid. If a is
    // the segment's own start, that vertex takes the bulge instead.
    if (path[segment].point.Subtract(a).LengthSquared() > kSameVertexSquared)
        path.insert(path.begin() + static_cast<long>(segment) + 1,
                    WallPathVertex(sys::PolyVertex(a, static_cast<float>(bulge)), 0, 0));
    else
        path[segment].bulge = static_cast<float>(bulge);
    wall->RebuildSegments(true, true);
    transaction->Commit();
}

} // namespace durvane
