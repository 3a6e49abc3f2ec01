// The preview while a column pier is placed under the raft. A pier of known size follows the
// cursor held at one of five reference points (its insertion corner, the corner along its x
// axis, the opposite corner, the corner along its y axis, its centre); in rotation mode it
// turns about the picked base point towards the cursor. Drawn by two corners instead, its
// size follows the cursor after the first corner.
#pragma once

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace nostrel {

class ZrdZD;

class XZDJig final : public sys::DrawJig {
public:
    static constexpr int kInsertionModes = 5;

    // The pier is the command's; the jig never owns it.
    XZDJig(ZrdZD* pier, bool placing) : pier(pier), placing(placing) {}

    // The base point; the pier's insertion corner goes there.
    void SetBasePoint(const sys::Point2d& p);
    // 0, 1, 2, 3, 4, then 0 again.
    void NextInsertionMode();
    // The offset from the cursor to the insertion corner for the reference point held: added
    // to the pier's insertion corner when apply is set, and to out when given.
    void InsertionOffset(sys::Point3d* out, bool apply);
    // The pier where the accepted point puts it (placing only).
    void Apply(const sys::Point2d& p);

    bool GetBasePoint(sys::Point3d&) override { return false; }
    bool GetSecondBasePoint(sys::Point3d&) override { return false; }
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    int rotateMode = 0;
    int insertionMode = 0;
    int basePointSet = 0;
    sys::Point2d basePoint{0, 0};
    ZrdZD* pier;
    bool placing;

private:
    void TurnTowards(const sys::Point2d& p);
};

// The whole state of one jig into another, so that the next pier of a command starts as the
// last one left off.
void CopyPierJigState(XZDJig& target, const XZDJig& source);

} // namespace nostrel
