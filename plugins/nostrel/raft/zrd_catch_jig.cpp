/*
 * Turns two picked corners into a pit outline. AddPoint seeds four coincident vertices at the
 * first corner; the second corner and the cursor moves go through UpdateRubber, which keeps vertex
 * 0 and recomputes the other three. Draw shows the same vertices that Finish later checks and
 * passes to NormaliseCatchOutline. Changed vertices need outlineLayers cleared, because the pit
 * rebuilds its layers only when they are empty.
 */
#include "plugins/nostrel/raft/zrd_catch_jig.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plugins/nostrel/raft/rectangle_jig_size.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "tolvek/sys/draw/world_draw.h"

namespace nostrel {

namespace {

constexpr double kRubberDistance = 200.0;
constexpr double kShortestSide = 100.0;

double Distance(const sys::Point2d& a, const sys::Point2d& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

void ZrdCatchJig::AddPoint(const sys::Point2d& point) {
    if (pit_ == nullptr) return;
    if (pit_->vertices.empty()) {
        pit_->AppendVertices({point, point, point, point});
    } else if (!UpdateRubber(point)) {
        pit_->vertices.clear();
        pit_->outlineLayers.clear();
    }
    lastPoint_ = point;
}

bool ZrdCatchJig::UpdateRubber(const sys::Point2d& point) {
    if (pit_ == nullptr || pit_->vertices.size() < 4) return false;
    if (Distance(lastPoint_, point) <= kRubberDistance) return false;
    auto& v = pit_->vertices;
    // From (0,0) to (3000,2000) the outline runs (0,0), (0,2000), (3000,2000), (3000,0), which is
    // clockwise; the winding is left for Finish to settle.
    v[1].point = {v[0].point.x, point.y};
    v[2].point = point;
    v[3].point = {point.x, v[0].point.y};
    pit_->outlineLayers.clear();
    return true;
}

bool ZrdCatchJig::Finish() {
    if (pit_ == nullptr) return false;
    const auto& v = pit_->vertices;
    if (v.size() < 3) return false;
    if (Distance(v[0].point, v.back().point) < kShortestSide ||
        Distance(v[0].point, v[1].point) < kShortestSide)
        return false;
    NormaliseCatchOutline(*pit_);
    return true;
}

void ZrdCatchJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (pit_ == nullptr || draw == nullptr || pit_->vertices.empty()) return;
    if (UpdateRubber({cursor.point.x, cursor.point.y})) {
        const auto& v = pit_->vertices;
        const std::wstring text = RectangleJigSizeText(v[1].point, v[2].point, v[3].point);
        draw->DrawTextScaled(cursor.point, text.c_str(), 100.0f, 0.0f, 0, 0.7f, 110.0f);
    }
    pit_->outlineLayers.clear();
    pit_->WorldDraw(draw, 0);
}

void NormaliseCatchOutline(ZrdCatch& pit) {
    auto& v = pit.vertices;
    if (v.empty()) return;
    std::vector<CatchVertex> kept;
    // Starting from the last vertex measures the closing edge too, so a first vertex within 100 of
    // the last is dropped.
    sys::Point2d previous = v.back().point;
    for (const CatchVertex& vertex : v) {
        if (Distance(vertex.point, previous) < kShortestSide) continue;
        kept.push_back(vertex);
        previous = vertex.point;
    }
    v = std::move(kept);
    pit.outlineLayers.clear();
    if (v.size() < 3) return;
    std::size_t lowest = 0;
    for (std::size_t i = 1; i < v.size(); ++i) {
        const sys::Point2d& p = v[i].point;
        const sys::Point2d& q = v[lowest].point;
        if (p.x < q.x || (p.x == q.x && p.y < q.y)) lowest = i;
    }
    const sys::Point2d& at = v[lowest].point;
    const sys::Point2d& next = v[(lowest + 1) % v.size()].point;
    const sys::Point2d& before = v[(lowest + v.size() - 1) % v.size()].point;
    // The leftmost vertex, the lower one on a tie, is an outer corner even in a concave outline,
    // so the turn there gives the winding. With (0,0), next (0,2000) and before (3000,0) the cross
    // product is -6000000, and the order is reversed.
    if ((next - at).Cross(before - at) < 0) std::reverse(v.begin(), v.end());
}

} // namespace nostrel
