// A solid factory for the base model's tests that answers boxes, where the host's answers
// no solid at all.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "tolvek/sys/export/solid_factory.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace korvath::testing {

// A solid is a list of axis-parallel boxes: a loft is the box round its outlines, a union
// joins the lists, an intersection clips every box, a difference keeps the first operand.
// Its faces are the six faces of every box. Counts the handles still alive.
class BoxFactory final : public sys::SolidFactory {
public:
    std::map<int, std::vector<sys::Bound3d>> live;
    int next = 1;
    std::vector<double> lastLoft; // base, height, side, bottom, top of the latest loft

    sys::SolidHandle CreateSolid(const sys::Point2d* bottom, const sys::Point2d* top, int count, double base,
                                 double height, double side, double below, double above) override {
        lastLoft = {base, height, side, below, above};
        sys::Bound3d box;
        for (int i = 0; i < count; ++i) {
            box.Extend(sys::Point3d(bottom[i].x, bottom[i].y, base));
            box.Extend(sys::Point3d(top[i].x, top[i].y, base + height));
        }
        box.min = box.min - sys::Point3d(side, side, below);
        box.max = box.max + sys::Point3d(side, side, above);
        return Keep({box});
    }
    void ReleaseSolid(sys::SolidHandle solid) override {
        if (solid != nullptr) live.erase(Id(solid));
    }
    sys::SolidHandle Combine(sys::SolidHandle a, sys::SolidHandle b, int operation) override {
        std::vector<sys::Bound3d> boxes = live.at(Id(a));
        if (operation == 0) {
            const auto& more = live.at(Id(b));
            boxes.insert(boxes.end(), more.begin(), more.end());
        } else if (operation == 1) {
            const sys::Bound3d clip = live.at(Id(b)).front();
            for (sys::Bound3d& box : boxes) {
                box.min = sys::Point3d(std::max(box.min.x, clip.min.x), std::max(box.min.y, clip.min.y),
                                       std::max(box.min.z, clip.min.z));
                box.max = sys::Point3d(std::min(box.max.x, clip.max.x), std::min(box.max.y, clip.max.y),
                                       std::min(box.max.z, clip.max.z));
            }
        }
        return Keep(boxes);
    }
    void GetFaces(sys::SolidHandle solid, bool, sys::SolidFaceList& faces) override {
        for (const sys::Bound3d& b : live.at(Id(solid))) {
            const auto p = [&b](int i, int j, int k) {
                return sys::Point3d(i ? b.max.x : b.min.x, j ? b.max.y : b.min.y, k ? b.max.z : b.min.z);
            };
            faces.push_back({{p(0, 0, 0), p(0, 1, 0), p(0, 1, 1), p(0, 0, 1)}, {-1, 0, 0}});
            faces.push_back({{p(1, 0, 0), p(1, 1, 0), p(1, 1, 1), p(1, 0, 1)}, {1, 0, 0}});
            faces.push_back({{p(0, 0, 0), p(1, 0, 0), p(1, 0, 1), p(0, 0, 1)}, {0, -1, 0}});
            faces.push_back({{p(0, 1, 0), p(1, 1, 0), p(1, 1, 1), p(0, 1, 1)}, {0, 1, 0}});
            faces.push_back({{p(0, 0, 0), p(1, 0, 0), p(1, 1, 0), p(0, 1, 0)}, {0, 0, -1}});
            faces.push_back({{p(0, 0, 1), p(1, 0, 1), p(1, 1, 1), p(0, 1, 1)}, {0, 0, 1}});
        }
    }
    int drawn = 0;
    void DrawSolid(sys::SolidHandle, sys::WorldDraw*) override { ++drawn; }
    double Measure(sys::SolidHandle) override { return 0.0; }

private:
    static int Id(sys::SolidHandle h) { return static_cast<int>(reinterpret_cast<std::intptr_t>(h)); }
    sys::SolidHandle Keep(std::vector<sys::Bound3d> boxes) {
        live[next] = std::move(boxes);
        return reinterpret_cast<sys::SolidHandle>(static_cast<std::intptr_t>(next++));
    }
};

} // namespace korvath::testing
