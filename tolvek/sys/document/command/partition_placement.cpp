// The partition commands "Partition" (a polygon point by point) and "PartitionRect" (a
// rectangle from two corners), and the tidying and clipping of a drawn outline with Clipper.
//
// Neither command opens a transaction: the floor's partition list changes directly and no
// undo record is made. The document's partitions-changed byte makes the next save write the
// partition file.
#include "tolvek/sys/document/command/partition_placement.h"

#include <algorithm>
#include <cmath>

#include <polyclipping/clipper.hpp>

#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/command/builtin_commands.h"
#include "tolvek/sys/document/command/command_context.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/partition/partition_task.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace sys {

namespace {

// Clipper works on whole numbers: outlines go in as whole millimetres. Points farther out
// than this (a thousand kilometres) are refused rather than handed over.
constexpr double kMaxCoordinate = 1.0e9;
constexpr double kCleanDistance = 1.415;
constexpr double kMinArea = 5.0;
// A partition needs the start, at least three more fixed points and the moving point.
constexpr std::size_t kMinPathEntries = 5;

bool ToClipper(const std::vector<Point2d>& points, ClipperLib::Path& out) {
    out.clear();
    for (const Point2d& p : points) {
        if (!(std::fabs(p.x) <= kMaxCoordinate && std::fabs(p.y) <= kMaxCoordinate)) return false;
        out.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x)),
                         static_cast<ClipperLib::cInt>(std::llround(p.y)));
    }
    return true;
}

std::vector<Point2d> FromClipper(const ClipperLib::Path& path) {
    std::vector<Point2d> out;
    out.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path)
        out.emplace_back(static_cast<double>(p.X), static_cast<double>(p.Y));
    return out;
}

double SignedArea(const std::vector<Point2d>& points) {
    return PolygonArea(points.data(), static_cast<int>(points.size()));
}

// The box of the two corners as four corners, counter-clockwise from the lower left.
std::vector<Point2d> BoxCorners(const Point2d& a, const Point2d& b) {
    const Bound2d box(a, b);
    return {Point2d(box.min.x, box.min.y), Point2d(box.max.x, box.min.y), Point2d(box.max.x, box.max.y),
            Point2d(box.min.x, box.max.y)};
}

// The partition is added on the UI thread, whose frames read the floor's partitions.
struct AddRequest {
    DocumentA* document;
    std::vector<Point2d>* polygon;
};

LRESULT AddOnView(LPARAM argument) {
    auto* request = reinterpret_cast<AddRequest*>(argument);
    const std::uint64_t floorId = request->document->CurrentFloorId();
    InDatabase* database = request->document->GetInDatabase();
    auto* floor = database && floorId ? dynamic_cast<InBlockTable*>(database->Lookup(floorId)) : nullptr;
    if (floor && AddPartitionPolygon(floor->Partitions(), *request->polygon))
        request->document->SetPartitionsChanged(true);
    return 0;
}

void AddToCurrentFloor(const CommandContext& c, std::vector<Point2d>& polygon) {
    AddRequest request{&c.Document(), &polygon};
    c.Editor().RunOnUiThread(&AddOnView, reinterpret_cast<LPARAM>(&request));
}

} // namespace

bool AddPartitionPolygon(PartitionTask& partitions, std::vector<Point2d>& polygon) {
    if (SignedArea(polygon) < 0.0) std::reverse(polygon.begin(), polygon.end());
    try {
        ClipperLib::Path path;
        if (!ToClipper(polygon, path)) return false;
        ClipperLib::CleanPolygon(path, kCleanDistance);
        polygon = FromClipper(path);
        if (path.size() < 4) return false;
        // The simplified outline only tells whether the cleaned one falls apart; the cleaned
        // outline is what is clipped and stored.
        ClipperLib::Paths simple;
        ClipperLib::SimplifyPolygon(path, simple, ClipperLib::pftEvenOdd);
        if (simple.size() != 1) return false;

        if (partitions.Paths().empty()) {
            if (SignedArea(polygon) <= kMinArea) return false;
            partitions.AddPath(polygon, nullptr);
            return true;
        }
        ClipperLib::Clipper clipper;
        clipper.AddPath(path, ClipperLib::ptSubject, true);
        for (const auto& existing : partitions.Paths()) {
            ClipperLib::Path clip;
            if (ToClipper(existing.points, clip) && clip.size() >= 3)
                clipper.AddPath(clip, ClipperLib::ptClip, true);
        }
        ClipperLib::Paths pieces;
        if (!clipper.Execute(ClipperLib::ctDifference, pieces, ClipperLib::pftEvenOdd,
                             ClipperLib::pftEvenOdd))
            return false;
        if (pieces.size() != 1) return false;
        std::vector<Point2d> piece = FromClipper(pieces[0]);
        if (SignedArea(piece) <= kMinArea) return false;
        polygon = piece;
        partitions.AddPath(polygon, nullptr);
        return true;
    } catch (...) {
        return false; // Clipper refused the outline
    }
}

void __PlacePartitionA() {
    // The fixed points and the moving point: rubber lines from the last fixed point and,
    // from the third fixed point on, back to the start.
    class pathJig final : public DrawJig {
    public:
        bool GetBasePoint(Point3d& out) override {
            if (points.size() < 2) return false;
            const Point2d& p = points[points.size() - 2];
            out = Point3d(p.x, p.y, 0.0);
            return true;
        }
        bool GetSecondBasePoint(Point3d& out) override {
            if (points.size() < 4) return false;
            out = Point3d(points.front().x, points.front().y, 0.0);
            return true;
        }
        void Draw(const JigCursor& cursor, WorldDraw* draw) override {
            if (points.empty()) return;
            points.back() = Point2d(cursor.point.x, cursor.point.y);
            if (draw) draw->DrawPolyline(points.data(), static_cast<int>(points.size()), 1.0, true);
        }
        std::vector<Point2d> points;
    };

    CommandContext c;
    if (!c.Valid() || !c.CurrentFloor()) return;
    Editor& editor = c.Editor();
    PromptPointResult first;
    editor.GetPointPlain(first, L"指定起点");
    if (first.Status() != 1) return;
    const Point2d start = PlanPoint(first);
    pathJig jig;
    jig.points = {start, start};
    for (;;) {
        PromptPointResult next;
        editor.GetPoint(next, L"指定下一点", &jig);
        if (next.Status() != 1) break;
        const Point2d p = PlanPoint(next);
        jig.points.back() = p;
        jig.points.push_back(p);
    }
    if (jig.points.size() < kMinPathEntries) return;
    jig.points.pop_back();
    AddToCurrentFloor(c, jig.points);
}

void __PlacePartitionB() {
    // The rectangle of the first corner and the cursor.
    class pathJig final : public DrawJig {
    public:
        explicit pathJig(const Point2d& corner) : corner_(corner) {}
        void Draw(const JigCursor& cursor, WorldDraw* draw) override {
            if (!draw) return;
            const std::vector<Point2d> box = BoxCorners(corner_, Point2d(cursor.point.x, cursor.point.y));
            draw->DrawPolyline(box.data(), 4, 1.0, true);
        }

    private:
        Point2d corner_;
    };

    CommandContext c;
    if (!c.Valid() || !c.CurrentFloor()) return;
    Editor& editor = c.Editor();
    PromptPointResult first;
    editor.GetPointPlain(first, L"指定起点");
    if (first.Status() != 1) return;
    const Point2d a = PlanPoint(first);
    pathJig jig(a);
    PromptPointResult second;
    editor.GetPoint(second, L"指定下一点", &jig);
    if (second.Status() != 1) return;
    std::vector<Point2d> box = BoxCorners(a, PlanPoint(second));
    AddToCurrentFloor(c, box);
}

} // namespace sys
