// A member of another module as the vertical bar generation sees it, by class name and keys: its
// plan box (2) and outline (4), its levels at a point inside (9: x, y, z as given), its top and
// bottom (1), its grades (1001, 1002) and thickness (5); a foundation beam flag (118).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/durvane/common/tests/member_doubles.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace durvane::testing {

class SupportStub final : public sys::Entity {
public:
    SupportStub(const char* className, double x0, double y0, double x1, double y1)
        : name_(className), descriptor_{name_.c_str(), &sys::Entity::ClassDesc, nullptr},
          box_(sys::Point2d(x0, y0), sys::Point2d(x1, y1)) {}

    sys::Point3d levels;  // key 9
    std::int32_t top = 0; // key 1
    std::int32_t bottom = 0;
    std::int32_t thickness = 0; // key 5; 0 answers nothing
    std::uint8_t foundationBeam = 0;
    bool answersLevels = true;

    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case 1: {
            auto* range = static_cast<std::int32_t*>(out);
            range[0] = top;
            range[1] = bottom;
            return true;
        }
        case 2:
            *static_cast<sys::Bound2d*>(out) = box_;
            return true;
        case 4:
            static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(
                Rectangle(box_.min.x, box_.min.y, box_.max.x, box_.max.y));
            return true;
        case 5:
            if (thickness == 0) return false;
            *static_cast<std::int32_t*>(out) = thickness;
            return true;
        case 9: {
            auto& p = *static_cast<sys::Point3d*>(out);
            if (!answersLevels || !box_.Contains(sys::Point2d(p.x, p.y))) return false;
            p = levels;
            return true;
        }
        case 118:
            *static_cast<std::uint8_t*>(out) = foundationBeam;
            return true;
        default:
            return false;
        }
    }
    void Write(sys::WriteStream*) const override {}

private:
    std::string name_;
    sys::ClassDescriptor descriptor_;
    sys::Bound2d box_;
};

} // namespace durvane::testing
