// Logical fonts realised on first use.
#include "platform/gdi/font_object.h"

#include "platform/gdi/text_engine.h"

namespace platform::gdi {

FontObject::FontObject(const LOGFONTW& lf) : log(lf) {}

// Defined here, where text_engine.h completes RealizedFont: unique_ptr cannot delete the
// incomplete type that font_object.h declares.
FontObject::~FontObject() = default;

RealizedFont& FontObject::Realized() {
    if (!realized_) realized_ = RealizeFont(log);
    return *realized_;
}

const FontMetrics& FontObject::Metrics() {
    return Realized().metrics;
}

} // namespace platform::gdi
