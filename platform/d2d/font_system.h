// The pango side of DirectWrite: its context on the layer's shared font map, the lock that
// guards them, and the font faces handed out in glyph runs. Internal to the layer.
#pragma once

#include <map>
#include <mutex>
#include <pango/pangocairo.h>
#include <string>
#include <utility>

#include "platform/d2d/dwrite.h"
#include "platform/gdi/gdi_object_table.h"

namespace platform::d2d {

class FontFace;

class FontSystem {
public:
    // Made on first use and kept for the process, like the system's font cache.
    static FontSystem& Get();

    FontSystem(const FontSystem&) = delete;
    FontSystem& operator=(const FontSystem&) = delete;

    // Pango is not thread-safe: hold this while using the context or anything made from it.
    // It is the GDI lock, since GDI and GDI+ use the same font map.
    std::recursive_mutex& Mutex() { return gdi::GdiLock(); }
    PangoContext* Context() { return context_; }
    // The face for a font of the font map (lock held), with SimSun's cell when the text asked
    // for one of the faces that stand for SimSun. It lives as long as the process, so glyph
    // runs may hand it out without a reference.
    FontFace* FaceFor(PangoFont* font, bool simSunCell);
    // Whether a family name asks for SimSun or one of the faces drawn in its cell.
    static bool StandsForSimSun(const std::wstring& family);

private:
    FontSystem();
    ~FontSystem() = default;

    PangoContext* context_ = nullptr;
    std::map<std::pair<PangoFont*, bool>, FontFace*> faces_; // one reference each
};

} // namespace platform::d2d
