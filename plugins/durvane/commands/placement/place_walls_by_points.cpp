/*
 * Runs a loop that makes one wall per pass. PickWallPoints feeds prompt results through
 * HandleWallPointResult into a fresh jig until the verdict is no longer 2, then returns the fixed
 * points. These are reversed, moved either by centring on drawing lines or by the side alignment,
 * and put into a clone of the prototype, whose segments are rebuilt before StoreWall adds it to
 * the current floor. The reversal has to come before the shift, because ShiftPathByAlignment takes
 * its sides from the reversed direction. A pass with fewer than two points ends the command.
 */
#include "plugins/durvane/commands/placement/place_walls_by_points.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "plugins/durvane/commands/placement/centre_on_drawing_lines.h"
#include "plugins/durvane/commands/placement/cqiang_jig.h"
#include "plugins/durvane/commands/placement/wall_path_alignment.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace durvane {

namespace {

// Status codes of the prompt results; 0, a cancel, is written as a number in the switch of
// HandleWallPointResult.
constexpr int kPicked = 1;
constexpr int kTyped = 2;
constexpr int kKey = 3;
constexpr int kSpaceBar = 32;

// The infinite line of a picked drawing line, in model coordinates; false unless a line was
// picked.
bool PickLine(sys::Editor& editor, const wchar_t* prompt, sys::Line2d* out) {
    sys::PromptCadEntityResult pick;
    editor.GetCadEntity(pick, prompt, IsDrawingLine);
    if (pick.Status() != kPicked || pick.Item() == nullptr || !pick.Item()->HasTag("line")) return false;
    // The tag test above has to come first: it is what allows this cast.
    const auto* line = static_cast<const sys::CadLine*>(pick.Item());
    *out = sys::Line2d::Through(line->StartPoint(&pick.Matrix()), line->EndPoint(&pick.Matrix()));
    return true;
}

// "J": the crossing of two picked drawing lines becomes a point; parallel lines give none.
void AddLineCrossing(sys::Editor& editor, CQiang_Jig& jig) {
    sys::Line2d first, second;
    if (!PickLine(editor, L"选择一条直线", &first)) return;
    if (!PickLine(editor, L"选择另一条直线", &second)) return;
    sys::Point2d crossing;
    // AddPoint applies its own limit here too, so a crossing less than 10 mm from the last fixed
    // point adds nothing.
    if (first.Intersect(second, crossing) != 0) jig.AddPoint(crossing);
}

// The points of one wall, picked until the input ends; the moving point left out.
std::vector<sys::Point2d> PickWallPoints(sys::Editor& editor, CQiang_Jig& jig) {
    for (int verdict = 2; verdict == 2;) {
        sys::PromptPointResult result;
        editor.GetPoint(result, jig.fixedCount == 0 ? L"指定起点" : L"指定下一点[交点(J)]", &jig);
        verdict = HandleWallPointResult(result, jig);
        // A typed text ends the points: "J" after adding the crossing of two drawing lines, any
        // other text ("K") adding none.
        if (result.Status() == kTyped) {
            const std::wstring text = result.TypedText();
            // The verdict is already 0 for a typed text, so the loop ends after the crossing is
            // added and the crossing stays the last point.
            if (text == L"J" || text == L"j") AddLineCrossing(editor, jig);
        }
    }
    // After two accepted picks the list holds three entries with fixedCount 2; the third is the
    // moving one.
    if (jig.points.size() == static_cast<std::size_t>(jig.fixedCount) + 1) jig.points.pop_back();
    std::vector<sys::Point2d> points;
    for (const sys::PolyVertex& v : jig.points) points.push_back(v.point);
    return points;
}

// The segment records of a new wall: the floor's columns and other walls cut it.
void StoreWall(sys::Database& database, CQiangGouJian& wall) {
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return;
    auto* floor = dynamic_cast<sys::BlockTable*>(transaction->GetObject(database.CurrentFloorId(), true));
    if (floor != nullptr) {
        transaction->AddObject(&wall);
        floor->AppendEntity(&wall);
    }
    // Committed on every path: the transactions have no abort.
    transaction->Commit();
}

} // namespace

int HandleWallPointResult(const sys::PromptPointResult& result, CQiang_Jig& jig) {
    switch (result.Status()) {
    case kPicked: {
        sys::Point2d p;
        if (!sys::PickedPoint(result, &p)) return 0;
        jig.AddPoint(p);
        return 2;
    }
    case kKey:
        // Two entries are one fixed point and its moving copy; with two fixed points the size is
        // 3, and a key ends the wall.
        if (jig.points.size() != 2) return 0;
        if (result.Key() == kSpaceBar) jig.NextAlignment();
        return 2;
    case 0: return 1;
    default: return 0;
    }
}

bool IsDrawingLine(sys::CadEntity* item) {
    return item != nullptr && item->HasTag("line");
}

void PlaceWallsByPoints(const CQiangGouJian& prototype) {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    editor->SetStandardView(0);
    // The marker is left out when the first and last layers are equal and the prototype has no
    // wall table entry.
    const bool asymmetric = !(QiangLayerSpec::Equals(prototype.LayerSpecAt(0), prototype.LayerSpecAt(prototype.RowCount() - 1)) &&
                              prototype.WallTableEntry() == nullptr);
    for (;;) {
        CQiang_Jig jig(prototype.thickness, asymmetric);
        std::vector<sys::Point2d> points = PickWallPoints(*editor, jig);
        if (points.size() < 2) return;
        std::reverse(points.begin(), points.end());
        if (jig.alignment == CQiang_Jig::kCentred) {
            // CentreOnDrawingLines changes the jig's points in place, so the reversed path is put
            // in without a moving point and read back.
            jig.points.clear();
            for (const sys::Point2d& p : points) jig.points.emplace_back(p, 0.0f);
            CentreOnDrawingLines(CurrentDrawing(), jig);
            points.clear();
            for (const sys::PolyVertex& v : jig.points) points.push_back(v.point);
        } else {
            ShiftPathByAlignment(points, jig.alignment, prototype.thickness);
        }

        CQiangGouJian wall;
        prototype.Clone(&wall);
        // The handle, path and segments are reset after the clone, so that the picked points alone
        // shape the new wall.
        wall.SetHandle(0);
        wall.path.clear();
        wall.segments.clear();
        for (const sys::Point2d& p : points) wall.path.emplace_back(sys::PolyVertex(p, 0.0f), 0, 0);
        wall.RebuildSegments(true, true);
        // The path is new, so its vertices take the prototype's offsets here, before
        // FollowRampBottoms works on the wall.
        for (WallPathVertex& v : wall.path) {
            v.topOffset = prototype.topOffset;
            v.bottomOffset = prototype.bottomOffset;
        }
        wall.FollowRampBottoms();
        StoreWall(*database, wall);
    }
}

} // namespace durvane
