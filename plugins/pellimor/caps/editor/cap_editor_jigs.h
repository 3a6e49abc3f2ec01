// The cap editor commands' three drag previews: the main bar being drawn and laid out, the
// hoop outline being picked, and the side arrow of a cut or the face a radial bar goes on.
#pragma once

#include <atomic>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/quick/quick_action.h"

namespace pellimor {

class ZhuMao_Quick;

// The main bar: mode 0 its end being chosen, 2 the arrangement's start, 1 its end.
class CFZ_SPJin_Jig final : public sys::QuickDraw::DrawJig {
public:
    const sys::Point2d* BasePoint() override;
    void Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursorWorld, const POINT& cursorPixel) override;

    sys::Point2d arrangeStart;
    // Written by the drawing on the window's thread, read by the command for typed lengths.
    sys::Point2d Cursor() const;
    int mode = 0;
    sys::Point2d barStart;
    sys::Point2d barEnd;
    sys::RebarSpacingSpec spec;

private:
    mutable std::atomic<double> cursorX_{0.0};
    mutable std::atomic<double> cursorY_{0.0};
};

// The hoop outline picked so far, and the edge to the cursor.
class CFZ_SPGu_QJGu_Jig final : public sys::QuickDraw::DrawJig {
public:
    const sys::Point2d* BasePoint() override;
    void Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursorWorld, const POINT& cursorPixel) override;

    std::vector<sys::PolyVertex> vertices;
    int withHooks = 0;
};

// With two vertices the cut line and an arrow to the cursor's side; else the face under the
// cursor with an arrow out of its inner edge.
class CFZ_QuYu_Jig final : public sys::QuickDraw::DrawJig {
public:
    const sys::Point2d* BasePoint() override { return nullptr; }
    void Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursorWorld, const POINT& cursorPixel) override;

    std::vector<sys::PolyVertex> vertices;
    ZhuMao_Quick* canvas = nullptr;
};

// The Shift key's snapping of a new hoop point to the previous one: upright or level.
sys::Point2d ShiftSnapped(const sys::Point2d& p, const std::vector<sys::PolyVertex>& vertices, bool shift);

} // namespace pellimor
