// DirectWrite's fonts: its context on the layer's shared font map and the faces of glyph runs.
//
// Face names: "宋体" and the other Windows faces the program names resolve through the
// layer's font map, which GDI and GDI+ share (platform/gdi/font_map.cpp), so a face name
// means the same font in all three, and so does a semi-bold request of a family without such
// a face: it is drawn with synthetic emboldening, as DirectWrite simulates bold.
//
// Line heights: the faces that stand for SimSun keep SimSun's cell (ascent 220/256 and
// descent 36/256 of the em, no line gap), as GDI does for them, so that "宋体" at 12 DIPs has
// 12-DIP lines as on the systems the program was laid out for; the CJK ink of the stand-in
// font fits that cell. Every other face reports the real font's values.
//
// Layout is DirectWrite's natural mode: no hinting of outlines or metrics and glyph positions
// in fractions of a pixel, so that a layout measures the same at every zoom.
#include "platform/d2d/font_system.h"

#include <string>

#include "platform/d2d/font_face.h"
#include "platform/gdi/face_aliases.h"
#include "platform/gdi/font_map.h"
#include "platform/kernel/unicode_text.h"

namespace platform::d2d {

namespace {

// Face names compare without case, as fontconfig compares families.
std::wstring FoldedName(const std::wstring& name) {
    std::wstring folded;
    for (wchar_t c : name)
        folded += FoldCase(c);
    return folded;
}

} // namespace

FontSystem& FontSystem::Get() {
    static FontSystem* system = new FontSystem; // never destroyed: faces may be held to the end
    return *system;
}

FontSystem::FontSystem() {
    gdi::GdiGuard guard(gdi::GdiLock());
    context_ = gdi::NewFontMapContext();
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(context_, 96);
    pango_context_set_round_glyph_positions(context_, FALSE);
}

FontFace* FontSystem::FaceFor(PangoFont* font, bool simSunCell) {
    const auto key = std::make_pair(font, simSunCell);
    auto found = faces_.find(key);
    if (found != faces_.end()) return found->second;
    FontFace* face = FontFace::Create(font, simSunCell);
    if (face) faces_.emplace(key, face); // the face holds the font, so the key stays valid
    return face;
}

bool FontSystem::StandsForSimSun(const std::wstring& family) {
    const std::wstring folded = FoldedName(family);
    const gdi::FaceAlias* aliases = gdi::FaceAliases();
    for (std::size_t i = 0; i < gdi::FaceAliasCount(); ++i)
        if (aliases[i].group == gdi::FaceGroup::SimSunCell && folded == FoldedName(FromUtf8(aliases[i].name)))
            return true;
    return false;
}

} // namespace platform::d2d
