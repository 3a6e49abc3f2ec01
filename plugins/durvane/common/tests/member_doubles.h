// Members of other modules as the wall module looks at them, by class name and property keys:
// a column answering its outline (key 4), a wall answering its loops (key 4), a roof with its
// plan box (key 2) and outline (key 4), a member of any name, and a foundation member answering
// its levels at a point.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane::testing {

using TestOutline = std::vector<sys::PolyVertex>;
using TestOutlineList = std::vector<TestOutline>;

class NamedMember final : public sys::Entity {
public:
    NamedMember(const char* className, TestOutlineList outlines)
        : descriptor_{className, &sys::Entity::ClassDesc, nullptr}, outlines_(std::move(outlines)) {}

    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    bool GetProperty(int key, void* out) const override {
        if (key == 4) {
            auto& list = *static_cast<TestOutlineList*>(out);
            list.insert(list.end(), outlines_.begin(), outlines_.end());
            return !outlines_.empty();
        }
        if (key == 2) {
            auto& box = *static_cast<sys::Bound2d*>(out);
            for (const TestOutline& outline : outlines_)
                for (const sys::PolyVertex& v : outline) box.Extend(v.point);
            return true;
        }
        return false;
    }
    void Write(sys::WriteStream*) const override {}

private:
    sys::ClassDescriptor descriptor_;
    TestOutlineList outlines_;
};

inline TestOutline Rectangle(double x0, double y0, double x1, double y1) {
    return {sys::PolyVertex(x0, y0), sys::PolyVertex(x1, y0), sys::PolyVertex(x1, y1), sys::PolyVertex(x0, y1)};
}

inline std::unique_ptr<sys::Entity> Column(double x0, double y0, double x1, double y1) {
    return std::make_unique<NamedMember>("CZhuGouJian", TestOutlineList{Rectangle(x0, y0, x1, y1)});
}

// A foundation member answering its levels at a point (key 9, x the top) inside its box.
class LevelsMember final : public sys::Entity {
public:
    LevelsMember(const char* className, sys::Bound2d box, double top)
        : descriptor_{className, &sys::Entity::ClassDesc, nullptr}, box_(box), top_(top) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case 1: {
            auto* range = static_cast<std::int32_t*>(out);
            range[0] = static_cast<std::int32_t>(top_);
            range[1] = static_cast<std::int32_t>(top_) - 500;
            return true;
        }
        case 2: *static_cast<sys::Bound2d*>(out) = box_; return true;
        case 4:
            static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(
                Rectangle(box_.min.x, box_.min.y, box_.max.x, box_.max.y));
            return true;
        case 9: {
            auto& p = *static_cast<sys::Point3d*>(out);
            if (!box_.Contains(sys::Point2d(p.x, p.y))) return false;
            p = sys::Point3d(top_, top_ - 500, top_ - 600);
            return true;
        }
        default: return false;
        }
    }
    void Write(sys::WriteStream*) const override {}

private:
    sys::ClassDescriptor descriptor_;
    sys::Bound2d box_;
    double top_;
};

} // namespace durvane::testing
