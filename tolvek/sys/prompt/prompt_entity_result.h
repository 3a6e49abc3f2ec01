// sys::PromptEntityResult: the answer of a one-entity prompt. Fields after the base: the
// pick point (sys::Point3d: the clicked pixel taken into the model at the middle depth of
// the view, or the given point with z = 0 for an automatic pick) and the entity id (64-bit
// handle, 0 = none).
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/prompt/prompt_result.h"

namespace sys {

class PromptEntityResult : public PromptResult {
public:
    PromptEntityResult() = default;
    PromptEntityResult(int status, const wchar_t* text, int key, const Point3d& pickPoint, std::uint64_t id)
        : PromptResult(status, text, key), pickPoint_(pickPoint), id_(id) {}

    std::uint64_t EntityId() const { return id_; }
    // The pick point (at the same place as the point of a point result).
    void GetPoint(Point3d& out) const { out = pickPoint_; }

private:
    Point3d pickPoint_;
    std::uint64_t id_ = 0;
};

} // namespace sys
