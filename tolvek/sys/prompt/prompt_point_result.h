// sys::PromptPointResult: the answer of a point prompt. Fields after the base: the point
// (sys::Point3d, model coordinates: the snapped point of the view, also when a key or typed
// text ended the prompt) and the screen point (sys::Point2d, view-window pixels).
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/prompt/prompt_result.h"

namespace sys {

class PromptPointResult : public PromptResult {
public:
    PromptPointResult() = default;
    PromptPointResult(int status, const wchar_t* text, int key, const Point3d& point, const Point2d& screen)
        : PromptResult(status, text, key), point_(point), screen_(screen) {}

    void GetPoint(Point3d& out) const { out = point_; }
    void GetScreenPoint(Point2d& out) const { out = screen_; }

private:
    Point3d point_;
    Point2d screen_;
};

} // namespace sys
