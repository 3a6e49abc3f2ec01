// A pen as GDI keeps it. Internal to the layer.
#pragma once

#include "platform/gdi/gdi_object_table.h"
#include "platform/gdi/pen.h"

namespace platform::gdi {

class PenObject : public GdiObject {
public:
    ObjectKind Kind() const override { return ObjectKind::Pen; }
    int Style() const { return static_cast<int>(log.lopnStyle & PS_STYLE_MASK); }
    // Width 0 and 1 draw one-pixel lines, which alone carry dash styles.
    bool Thin() const { return log.lopnWidth.x <= 1; }

    LOGPEN log{};
};

} // namespace platform::gdi
