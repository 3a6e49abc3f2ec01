// A brush as GDI keeps it. Internal to the layer.
#pragma once

#include <memory>

#include "platform/gdi/brush.h"
#include "platform/gdi/gdi_object_table.h"

namespace platform::gdi {

class BitmapObject;

class BrushObject : public GdiObject {
public:
    ObjectKind Kind() const override { return ObjectKind::Brush; }

    UINT style = BS_SOLID;
    COLORREF color = 0;
    int hatch = 0;
    // A private copy of the bitmap of a pattern brush.
    std::shared_ptr<BitmapObject> pattern;
};

} // namespace platform::gdi
