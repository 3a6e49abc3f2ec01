// FootingBlockJig: the preview of a member on a footing block (an isolated footing, a pile
// cap) being placed. Mode 0 takes two opposite corners of an axis-parallel block, mode 1 one
// side by two points and the width by a third, mode 2 one insertion point (a corner or the
// centre of the block lands on it), optionally followed by a rotation. Finish applies the
// final geometry and refuses a block too small or lying within a member of its class.
#pragma once

#include <cstdint>

#include "plugins/korvath/foundation/placement_overlap.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class FootingBlock;
class FoundationMember;

class FootingBlockJig : public sys::DrawJig {
public:
    enum Mode : int { kTwoCorners, kThreePoints, kInsertionPoint };
    // The insertion point choices: the base corner, the corners P1, P2, P3, the centre.
    static constexpr int kInsertionChoices = 5;
    // A placed block's length and width must both exceed this.
    static constexpr double kMinSide = 100.0;

    // What differs between the members: their class, their outline as the floor holds them,
    // the millimetres a two-corner pick grows by in the preview, and those it is taken larger
    // by when its size is checked at placing. The block placed has the size picked: the size
    // its label shows is the size measured.
    struct Member {
        const sys::ClassDescriptor* cls = nullptr;
        MemberOutlineOf outlineOf = nullptr;
        double previewGrowth = 0.0;
        double checkGrowth = 0.0;
    };

    // In mode 1 after an odd number of points: the last point.
    bool GetBasePoint(sys::Point3d& out) override;
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    // Mode 2 moves the block's base corner to the point; other modes keep it (four at most).
    void AddPoint(const sys::Point2d& point);
    // The next insertion choice, round after the centre.
    void NextBasePoint();
    // The vector from the chosen insertion point back to the block's base corner.
    sys::Point3d BasePointOffset() const;
    // Applies the final geometry; true when the member may be added. Clears the points and
    // the rotation step either way.
    bool Finish();

    bool rotating = false;
    sys::Point2d lastPoint;
    std::int32_t insertion = 0;
    sys::Point2d points[4];
    std::int32_t mode = kTwoCorners;
    std::int32_t count = 0;

protected:
    // The member (with its block, its own record) belongs to the command and stays out of
    // the database while placed; both null for no member.
    FootingBlockJig(int mode, FoundationMember* member, FootingBlock* block, const Member& kind)
        : mode(mode), member_(member), block_(block), kind_(kind) {}

private:
    void SetCornersFrom(const sys::Point2d& a, const sys::Point2d& b, double grow);
    void DrawMember(sys::WorldDraw* draw);

    FoundationMember* member_;
    FootingBlock* block_;
    Member kind_;
};

} // namespace korvath
