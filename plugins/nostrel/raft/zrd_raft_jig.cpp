/*
 * Collects the corners of a raft outline as they are picked and previews them through the raft's
 * own WorldDraw. AddPoint, Track and Draw all work directly on the raft's outline, and lastPoint_
 * is the reference Track measures from. Draw calls Track for the cursor, so the outline holds
 * unaccepted vertices until the input ends. Finish belongs after the last AddPoint and runs once,
 * since for a polygon it drops the vertex that followed the cursor.
 */
#include "plugins/nostrel/raft/zrd_raft_jig.h"

#include <cmath>
#include <string>

#include "plugins/nostrel/raft/orient_outline.h"
#include "plugins/nostrel/raft/rectangle_jig_size.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/number_text.h"

namespace nostrel {

namespace {

constexpr double kTrackDistance = 20.0;
constexpr double kShortestSide = 100.0;
constexpr double kSameVertex = 5.0;
constexpr double kSameLine = 1.0;

double Distance(const sys::Point2d& a, const sys::Point2d& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

bool ZrdRaftJig::Track(const sys::Point2d& p) {
    if (raft_ == nullptr || raft_->outline.empty()) return false;
    // Measured from the last accepted point, not from the previous cursor position.
    if (Distance(p, lastPoint_) <= kTrackDistance) return false;
    auto& v = raft_->outline;
    if (mode_ == kRectangle) {
        if (v.size() < 4) return false;
        // Corners 1 and 3 share x and y with the first corner. From (0, 0) to (6000, 4000) they
        // become (0, 4000) and (6000, 0).
        v[1].point = {v[0].point.x, p.y};
        v[2].point = p;
        v[3].point = {p.x, v[0].point.y};
    } else {
        v.back().point = p;
    }
    return true;
}

void ZrdRaftJig::AddPoint(const sys::Point2d& p) {
    if (raft_ == nullptr) return;
    auto& v = raft_->outline;
    // The first point fills all four corners, which Track needs before it can move three of them.
    if (mode_ == kRectangle) {
        if (v.empty())
            v.assign(4, RaftOutlineVertex{p});
        else if (!Track(p))
            v.clear();
    } else if (v.empty()) {
        // The first copy is the fixed corner, the second follows the cursor.
        v.push_back({p});
        v.push_back({p});
    } else if (Track(p)) {
        v.push_back({p});
    }
    lastPoint_ = p;
}

bool ZrdRaftJig::Finish() {
    if (raft_ == nullptr) return false;
    auto& v = raft_->outline;
    // A polygon of two picks has three vertices here and two after the tracking vertex is dropped,
    // hence the second size check below.
    if (v.size() <= 2) return false;
    if (mode_ == kRectangle) {
        if (Distance(v[3].point, v[0].point) < kShortestSide || Distance(v[1].point, v[0].point) < kShortestSide)
            return false;
    } else {
        v.pop_back();
    }
    if (v.size() <= 2) return false;
    // Each vertex is settled against the one before it, and b is the one that moves: after x =
    // 1000, an x of 1000.6 becomes 1000.
    for (std::size_t j = 1; j < v.size(); ++j) {
        const sys::Point2d a = v[j - 1].point;
        sys::Point2d& b = v[j].point;
        if (std::fabs(a.x - b.x) < kSameVertex && std::fabs(a.y - b.y) < kSameVertex) {
            v.erase(v.begin() + static_cast<long>(j));
            // The vertex moved into place j is not compared with j - 1.
            continue;
        }
        const bool vertical = std::fabs(a.x - b.x) < kSameLine;
        const bool horizontal = std::fabs(a.y - b.y) < kSameLine;
        if (vertical) b.x = a.x;
        if (horizontal) b.y = a.y;
        if (j + 1 == v.size()) {
            // The first vertices on the line of an axis-parallel last side go exactly on it.
            const sys::Point2d last = b;
            // A first vertex at x = 1000.8 goes onto a last side at x = 1000, which makes the
            // closing side exactly vertical too.
            if (vertical) {
                for (std::size_t k = 0; k < v.size() && std::fabs(v[k].point.x - last.x) <= kSameLine; ++k)
                    v[k].point.x = last.x;
            } else if (horizontal) {
                for (std::size_t k = 0; k < v.size() && std::fabs(v[k].point.y - last.y) <= kSameLine; ++k)
                    v[k].point.y = last.y;
            }
        }
    }
    OrientOutline(v);
    // The cached outline still shows the last preview.
    raft_->planOutline.clear();
    return v.size() > 2;
}

bool ZrdRaftJig::GetBasePoint(sys::Point3d& out) {
    if (mode_ == kRectangle || raft_ == nullptr || raft_->outline.empty()) return false;
    out = {lastPoint_.x, lastPoint_.y, 0};
    return true;
}

void ZrdRaftJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (raft_ == nullptr || draw == nullptr || raft_->outline.empty()) return;
    const sys::Point3d at{cursor.point.x, cursor.point.y, 0};
    if (Track({cursor.point.x, cursor.point.y})) {
        const auto& v = raft_->outline;
        if (mode_ == kRectangle) {
            const std::wstring text = RectangleJigSizeText(v[1].point, v[2].point, v[3].point);
            draw->DrawTextScaled(at, text.c_str(), 100.0f, 0.0f, 0, 0.7f, 110.0f);
        } else if (v.size() >= 2) {
            wchar_t text[sys::kFormatNumberBufferSize] = {};
            sys::FormatNumber(std::trunc(Distance(v[v.size() - 2].point, v.back().point)), 0, text);
            draw->DrawText(at, text, 100.0f, 0.0f, 8, 0.7f);
        }
    }
    // WorldDraw refills this cache only when it is empty; without the clearing the preview would
    // keep its earlier shape.
    raft_->planOutline.clear();
    raft_->WorldDraw(draw, 0);
}

} // namespace nostrel
