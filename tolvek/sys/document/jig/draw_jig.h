// sys::DrawJig: the preview that follows the cursor while a point or edge prompt waits (a
// rubber line, the outline of what is being moved, a dimension being placed), and the pass
// of the view's frame that draws it.
//
// No base and no data; three virtual operations in their binding order (plug-in commands
// define jigs that the host's view calls): GetBasePoint, GetSecondBasePoint, Draw. A jig
// belongs to the command that made it, usually on the command thread's stack; the editor
// and the view only hold its address while the prompt runs and never free it.
#pragma once

#include "tolvek/sys/geometry/point3d.h"

namespace sys {

class DocumentA;
class WorldDraw;

// What the frame hands a jig for the cursor: the cursor's model point first (a jig that
// needs only the point reads the record as that point), its window position counted from
// the top left, and the size of one pixel in model units.
struct JigCursor {
    Point3d point;
    double x = 0.0;
    double y = 0.0;
    double pixelSize = 1.0;
};

class DrawJig {
public:
    // 0: a base point for the preview: the view aligns the cursor to it and the point prompt
    // snaps relative to it. False here.
    virtual bool GetBasePoint(Point3d& out);
    // 1: a second reference point used the same way. False here.
    virtual bool GetSecondBasePoint(Point3d& out);
    // 2: draws the preview for the cursor into the sink.
    virtual void Draw(const JigCursor& cursor, WorldDraw* draw) = 0;

protected:
    DrawJig() = default;
    DrawJig(const DrawJig&) = default;
    DrawJig& operator=(const DrawJig&) = default;
    // Jigs are destroyed by their own type (no slot for a destructor).
    ~DrawJig() = default;
};

// Within this many pixels of a reference point the cursor takes its x or y.
inline constexpr double kJigAlignPixels = 20.0;

// The view's rubber cursor pass (every frame while the document has a rubber cursor): the
// pen white; the cursor's window pixel (x, y) taken into the model at depth 0, z set to 0 in
// render mode 0; in display mode 0 and while Shift is not held the point aligned to the
// jig's base point and then to its second base point; then the jig draws with that cursor
// into the view's sink. pixelSize is the size of one pixel in model units. A jig that throws
// draws nothing: the frame goes on.
void DrawRubberCursor(DocumentA& document, DrawJig& jig, WorldDraw* draw, int x, int y, int renderMode,
                      double pixelSize);

// The alignment of a point to a reference point: x, then y, each taken over when it lies
// closer than kJigAlignPixels pixels of pixelSize model units.
void AlignToReference(Point3d& point, const Point3d& reference, double pixelSize);

} // namespace sys
