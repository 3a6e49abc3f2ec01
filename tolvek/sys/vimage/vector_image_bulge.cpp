// sys::VectorImage: polylines whose edges may be arcs (a bulge per vertex), recorded as the
// image's own arcs, lines and polylines.
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "tolvek/sys/quick/vector_image.h"

namespace sys {

namespace {

// A full turn as the recorded single-precision angles count it.
constexpr float kFullTurn = 6.2831855f;

struct BulgeNode {
    float x = 0;
    float y = 0;
    float bulge = 0;
    BulgeNode* previous = nullptr;
    BulgeNode* next = nullptr;
};

} // namespace

void VectorImage::AddBulgeSegment(float x1, float y1, float x2, float y2, float bulge) {
    // Every arc is recorded counter-clockwise: a clockwise edge is the same arc walked from
    // its other end.
    float ax = x1, ay = y1, bx = x2, by = y2, b = bulge;
    if (b < 0) {
        std::swap(ax, bx);
        std::swap(ay, by);
        b = -b;
    }
    if (b != 0) {
        const float m = (bx - ax) / 2;
        const float o = (by - ay) / 2;
        const float r = (m + o * b) / 2;
        const float o1 = (o - m * b) / 2;
        const float t = r - o1 / b;
        const float o2 = o1 + r / b;
        const float radius = std::sqrt(t * t + o2 * o2);
        if (std::isfinite(radius)) {
            const float cx = ax + t, cy = ay + o2;
            const float a1 = std::atan2(ay - cy, ax - cx);
            float a2 = std::atan2(by - cy, bx - cx);
            while (a1 > a2)
                a2 += kFullTurn;
            AddArc(cx, cy, radius, a1, a2 - a1);
            return;
        }
    }
    AddLine(x1, y1, x2, y2);
}

void VectorImage::AddBulgePolyline(const float* xy, const float* bulges, int n, bool closed) {
    if (xy == nullptr || n < 2) return;
    const int edges = closed ? n : n - 1;
    bool anyArc = false;
    // A NaN bulge counts as an arc edge (it is then drawn as its chord).
    for (int i = 0; bulges != nullptr && i < edges && !anyArc; ++i)
        anyArc = !(bulges[i] == 0);
    if (!anyArc) {
        AddPolyline(xy, n, closed);
        return;
    }

    std::vector<BulgeNode> nodes(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        BulgeNode& node = nodes[static_cast<std::size_t>(i)];
        node.x = xy[2 * i];
        node.y = xy[2 * i + 1];
        node.bulge = bulges[i];
        if (i > 0) node.previous = &nodes[static_cast<std::size_t>(i - 1)];
        if (i + 1 < n) node.next = &nodes[static_cast<std::size_t>(i + 1)];
    }
    if (closed) {
        nodes.front().previous = &nodes.back();
        nodes.back().next = &nodes.front();
    }

    // Start on an arc when one comes before the first point, so that a closed chain's
    // straight runs are not split at the first point.
    BulgeNode* q = &nodes.front();
    for (int steps = 0; q->bulge == 0 && q->previous != nullptr && steps < n; ++steps)
        q = q->previous;

    // Each visited edge is unlinked, which ends the walk of a closed chain where it began.
    std::vector<float> run;
    while (q != nullptr && q->next != nullptr) {
        if (!(q->bulge == 0)) {
            BulgeNode* to = q->next;
            AddBulgeSegment(q->x, q->y, to->x, to->y, q->bulge);
            q->next = nullptr;
            q = to;
            continue;
        }
        run.clear();
        while (q != nullptr) {
            run.push_back(q->x);
            run.push_back(q->y);
            // An arc node ends the run and stays for its arc.
            if (!(q->bulge == 0)) break;
            BulgeNode* to = q->next;
            q->next = nullptr;
            q = to;
        }
        AddPolyline(run.data(), static_cast<int>(run.size() / 2), false);
    }
}

} // namespace sys
