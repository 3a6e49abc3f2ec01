// sys::CanEntityClipboard: what the copy key copies while a drag of entities is previewed
// (the document's copy source): the dragged entities and the base point of the drag.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point3d.h"

namespace sys {

class Entity;
struct ClipboardCopyState;

// Two operations, in this order: Entities, BasePoint. The document holds the object only
// while the preview runs (installing any tool forgets it) and never frees it.
class CanEntityClipboard {
public:
    // The entities to copy. The copy's state (class map, class-table stream, object map) is
    // handed over for an implementation that records its entities itself; one that answers
    // a list leaves it alone.
    virtual const std::vector<Entity*>& Entities(ClipboardCopyState& state) = 0;
    // The base point of the drag, stored with the copied entities.
    virtual Point3d BasePoint() = 0;

protected:
    CanEntityClipboard() = default;
    CanEntityClipboard(const CanEntityClipboard&) = default;
    CanEntityClipboard& operator=(const CanEntityClipboard&) = default;
    ~CanEntityClipboard() = default;
};

} // namespace sys
