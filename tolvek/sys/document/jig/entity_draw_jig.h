// sys::EntityDrawJig: the drag preview of the entity editing commands, which draws the
// entities moved, turned or mirrored under the cursor and, while it previews a copy or a
// move, offers them to the clipboard (the document's copy source).
#pragma once

#include <vector>

#include "tolvek/sys/document/command/can_entity_clipboard.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

class Entity;

// Below this many pixels between the cursor and the base point on screen, a turn or a mirror
// has no direction and nothing is turned or mirrored.
inline constexpr double kEditTurnPixels = 30.0;

// The mirror across the plan line through base and through (z stays): translate by -base,
// rotate by -a, scale y by -1, rotate by a, translate by +base, a the plan angle of
// (through - base).
Matrix44 MirrorMatrix(const Point3d& base, const Point3d& through);
// The turn by angle about the z axis through base.
Matrix44 RotationAbout(const Point3d& base, double angle);

// Bases in this order: sys::DrawJig, sys::CanEntityClipboard.
class EntityDrawJig final : public DrawJig, public CanEntityClipboard {
public:
    static constexpr int kTranslate = 0; // copy and move
    static constexpr int kRotate = 1;
    static constexpr int kMirror = 2;

    // The list is borrowed: the jig never owns or frees the entities.
    EntityDrawJig(const std::vector<Entity*>& entities, const Point3d& base, const Point2d& baseScreen,
                  int mode);

    // sys::DrawJig: the base point in modes 0 and 2 (the view draws a rubber line from it),
    // false while turning.
    bool GetBasePoint(Point3d& out) override;
    // Mode 0 makes the jig the document's copy source; then a line from the base to the
    // cursor and every entity through TransformFor.
    void Draw(const JigCursor& cursor, WorldDraw* draw) override;

    // sys::CanEntityClipboard
    const std::vector<Entity*>& Entities(ClipboardCopyState& state) override;
    Point3d BasePoint() override;

    // What the preview applies to the entities for the cursor: in mode 1 the turn by the
    // plan angle of (cursor - base) about the base, in mode 2 the mirror across the line
    // from the base through the cursor (each only farther than kEditTurnPixels from the base
    // on screen, else the identity), otherwise the translation by cursor - base.
    Matrix44 TransformFor(const JigCursor& cursor) const;

    int Mode() const { return mode_; }

private:
    int mode_;
    Point3d base_;
    Point2d baseScreen_;
    const std::vector<Entity*>& entities_;
};

} // namespace sys
