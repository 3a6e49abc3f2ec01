// A region handle's object. Internal to the layer.
#pragma once

#include "platform/gdi/gdi_object_table.h"
#include "platform/gdi/rect_region.h"

namespace platform::gdi {

class RegionObject : public GdiObject {
public:
    ObjectKind Kind() const override { return ObjectKind::Region; }
    RectRegion region;
};

} // namespace platform::gdi
