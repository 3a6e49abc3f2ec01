// Foundation members for the wall's tests: an entity of a foundation class name that answers
// its top and plan outline as the foundation modules do (key 1009).
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/point2d.h"

namespace durvane::testing {

// A foundation member that answers its top and outline (key 1009) under its class name.
template <const char* Name>
class StubSolid final : public sys::Entity {
public:
    static inline const sys::ClassDescriptor ClassDesc{Name, &sys::HandledObject::ClassDesc, nullptr};
    std::int32_t top = 0;
    std::vector<sys::Point2d> outline;

    StubSolid(std::int32_t t, std::vector<sys::Point2d> o) : top(t), outline(std::move(o)) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject*) const override { return nullptr; }
    bool GetProperty(int key, void* out) const override {
        if (key != 1009) return false;
        struct Answer {
            std::int32_t top;
            std::vector<sys::Point2d>* outline;
        };
        auto* answer = static_cast<Answer*>(out);
        answer->top = top;
        if (answer->outline != nullptr) *answer->outline = outline;
        return true;
    }
};

// A foundation that also answers its top and bottom (key 1, two ints), as pile caps do.
template <const char* Name>
class StubSupport final : public sys::Entity {
public:
    static inline const sys::ClassDescriptor ClassDesc{Name, &sys::HandledObject::ClassDesc, nullptr};
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    std::vector<sys::Point2d> outline;

    StubSupport(std::int32_t t, std::int32_t b, std::vector<sys::Point2d> o) : top(t), bottom(b), outline(std::move(o)) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject*) const override { return nullptr; }
    bool GetProperty(int key, void* out) const override {
        if (key == 1) {
            auto* range = static_cast<std::int32_t*>(out);
            range[0] = top;
            range[1] = bottom;
            return true;
        }
        if (key != 1009) return false;
        struct Answer {
            std::int32_t top;
            std::vector<sys::Point2d>* outline;
        };
        auto* answer = static_cast<Answer*>(out);
        answer->top = top;
        if (answer->outline != nullptr) *answer->outline = outline;
        return true;
    }
};

inline constexpr char kRaft[] = "ZrdRaft";
inline constexpr char kCage[] = "ZrdPileCage";
inline constexpr char kBeam[] = "ZrdFoucs";


} // namespace durvane::testing
