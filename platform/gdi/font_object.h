// A logical font and, once a DC draws with it, the real font it stands for. Internal to the layer.
#pragma once

#include <memory>

#include "platform/gdi/font.h"
#include "platform/gdi/gdi_object_table.h"

namespace platform::gdi {

// What GetTextMetricsW reports and what text drawing lays out with, in device pixels.
struct FontMetrics {
    int height = 0; // ascent + descent: the line pitch
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    double emSize = 0;
    int underlineOffset = 0; // below the baseline
    int underlineThickness = 1;
    int strikeOffset = 0;     // above the baseline
    double unitsPerEm = 1000; // the font's design units
    double cellUnits = 1000;  // ascent + descent in design units
};

// What GetTextMetricsW reports for a logical font realised with these metrics.
TEXTMETRICW TextMetricsOf(const LOGFONTW& lf, const FontMetrics& m);

struct RealizedFont; // the pango side, in text_engine.h

class FontObject : public GdiObject {
public:
    explicit FontObject(const LOGFONTW& lf);
    ~FontObject() override;
    ObjectKind Kind() const override { return ObjectKind::Font; }

    // Realised on first use; callers hold the GDI lock.
    RealizedFont& Realized();
    const FontMetrics& Metrics();

    LOGFONTW log{};

private:
    std::unique_ptr<RealizedFont> realized_;
};

} // namespace platform::gdi
