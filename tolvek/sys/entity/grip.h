// sys::Grip: a point of an entity that the user can drag, and the drag data that comes
// back with it to sys::Entity::MoveGrip.
#pragma once

#include "tolvek/sys/geometry/point3d.h"

namespace sys {

class GripDraw;
class WorldDraw;

// Handed to sys::Entity::MoveGrip: the cursor point minus the grip's position, and the
// world length of one screen pixel.
struct GripDragData {
    Point3d offset;
    double pixelSize = 0.0;
};

// The position is where the grip was when the grips were collected: an entity reads its
// geometry from its own fields, never from a grip. The index is the entity's own choice
// (the built-in entities count from 1).
//
// Virtual operations in their binding order: the destructor, Draw, DrawDragPreview.
class Grip {
public:
    Grip(const Point3d& position, int index) : position_(position), index_(index) {}
    Grip(const Grip&) = delete;
    Grip& operator=(const Grip&) = delete;

    // The grip list deletes the grips it owns.
    virtual ~Grip();
    // Draws the marker; the default asks the drawer for its standard square.
    virtual void Draw(GripDraw* drawer);
    // Extra drawing while this grip is dragged, after the dragged copy; nothing by default.
    virtual void DrawDragPreview(WorldDraw* context);

    void Position(Point3d& out) const { out = position_; }
    int Index() const { return index_; }

private:
    Point3d position_;
    int index_;
};

} // namespace sys
