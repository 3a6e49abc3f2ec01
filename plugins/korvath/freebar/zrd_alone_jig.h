// ZrdAlone::ZrdAloneJig: the preview while a free bar's points are picked: the bar's start
// and end, and in the spacing form the two ends of the line across which the bars are laid.
#pragma once

#include <string>
#include <vector>

#include "plugins/korvath/freebar/zrd_alone.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class ZrdAlone::ZrdAloneJig final : public sys::DrawJig {
public:
    static constexpr int kSpacingMode = 1;
    static constexpr int kCountMode = 2;

    // The member belongs to the command.
    ZrdAloneJig(int modeValue, ZrdAlone* barValue) : mode(modeValue), bar(barValue) {}

    bool GetBasePoint(sys::Point3d& out) override;
    bool GetSecondBasePoint(sys::Point3d&) override { return false; }
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    // The prompt for the next point; empty once all are picked.
    std::wstring PromptText() const;
    void AddPoint(const sys::Point2d& point) { points.push_back(point); }
    // Four points in the spacing form, two in the count form: the member takes them.
    bool TryComplete();

    int mode = kCountMode;
    ZrdAlone* bar = nullptr;
    std::vector<sys::Point2d> points;
};

} // namespace korvath
