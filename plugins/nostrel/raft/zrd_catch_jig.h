// The preview of a rectangular sump pit between its two corner prompts: the jig writes the
// corners straight into the pit's vertices and shows the two side lengths at the cursor.
#pragma once

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace nostrel {

class ZrdCatch;

class ZrdCatchJig final : public sys::DrawJig {
public:
    static constexpr int kRectangle = 1;

    // The pit is the command's; the jig never owns it.
    ZrdCatchJig(int mode, ZrdCatch* pit) : mode_(mode), pit_(pit) {}

    // The first corner makes four vertices there; a second within 200 of the first leaves
    // the pit without vertices.
    void AddPoint(const sys::Point2d& point);
    // False, changing nothing, within 200 of the last corner.
    bool UpdateRubber(const sys::Point2d& point);
    // Whether the pit may be placed: at least three vertices and no side under 100; the
    // outline is then made counter-clockwise.
    bool Finish();

    bool GetBasePoint(sys::Point3d&) override { return false; }
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

private:
    int mode_;
    ZrdCatch* pit_;
    sys::Point2d lastPoint_{0, 0};
};

// Drops vertices within 100 of the one before and turns the outline counter-clockwise.
void NormaliseCatchOutline(ZrdCatch& pit);

} // namespace nostrel
