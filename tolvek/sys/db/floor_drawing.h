// sys::FloorDrawing: a CAD drawing imported onto a floor, owned by the database's list.
//
// Placeholder: the drawing's entries, name, insertion point and display list are filled in
// when the imported floor drawings arrive. Until then the database and its floors only own,
// point to and free drawings.
#pragma once

namespace sys {

class FloorDrawing {
public:
    FloorDrawing() = default;
    FloorDrawing(const FloorDrawing&) = delete;
    FloorDrawing& operator=(const FloorDrawing&) = delete;
};

} // namespace sys
