// The process's table of GDI objects (pens, brushes, fonts, bitmaps, regions, DCs) and the
// one lock that every GDI entry point holds. Internal to the layer.
//
// A handle names one shared object; a DC keeps the objects selected into it alive through
// its own references, so deleting a handle never frees what a DC still draws with. Handle
// values are never reused, so a stale handle is refused, not followed.
#pragma once

#include <memory>
#include <mutex>

#include "platform/types.h"

namespace platform::gdi {

enum class ObjectKind { Pen, Brush, Font, Bitmap, Region, Dc };

class GdiObject {
public:
    virtual ~GdiObject() = default;
    virtual ObjectKind Kind() const = 0;

    HGDIOBJ handle = nullptr; // set by InsertObject
    bool stock = false;       // stock objects ignore DeleteObject
    int selections = 0;       // how many DCs have it selected now
};

// GDI state is shared by every thread of the process; drawing through pango is not
// thread-safe either, so every entry point serialises on this lock.
std::recursive_mutex& GdiLock();
using GdiGuard = std::lock_guard<std::recursive_mutex>;

HGDIOBJ InsertObject(std::shared_ptr<GdiObject> object);
std::shared_ptr<GdiObject> LookupObject(HGDIOBJ handle);
std::shared_ptr<GdiObject> RemoveObject(HGDIOBJ handle);

template <class T> std::shared_ptr<T> LookupAs(HGDIOBJ handle, ObjectKind kind) {
    std::shared_ptr<GdiObject> o = LookupObject(handle);
    if (!o || o->Kind() != kind) return nullptr;
    return std::static_pointer_cast<T>(o);
}

} // namespace platform::gdi
