// The process-wide font map of DirectWrite.
//
// Face names: "宋体" and the other Windows faces the program names are aliases in our own
// fontconfig configuration (bound strongly, after the name itself, so that a real font of
// that name still wins). The CJK faces resolve to WenQuanYi Zen Hei; the Latin UI faces to a
// sans-serif font with WenQuanYi Zen Hei behind it for CJK text. The table is GDI's
// (platform/gdi/face_aliases.cpp), so a face name means the same font in both.
//
// Line heights: the faces that stand for SimSun keep SimSun's cell (ascent 220/256 and
// descent 36/256 of the em, no line gap), as GDI does for them, so that "宋体" at 12 DIPs has
// 12-DIP lines as on the systems the program was laid out for; the CJK ink of the stand-in
// font fits that cell. Every other face reports the real font's values.
//
// Weights: a semi-bold or heavier request of a family without such a face is drawn with
// synthetic emboldening, as DirectWrite simulates bold.
//
// Layout is DirectWrite's natural mode: no hinting of outlines or metrics and glyph positions
// in fractions of a pixel, so that a layout measures the same at every zoom.
#include "platform/d2d/font_system.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>
#include <string>

#include "platform/d2d/font_face.h"
#include "platform/gdi/face_aliases.h"
#include "platform/kernel/unicode_text.h"

namespace platform::d2d {

namespace {

std::string AliasConfig() {
    std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>";
    xml += platform::gdi::FontconfigAliasRules();
    // DirectWrite simulates bold from semi-bold (600) up when the family has no heavier face;
    // fontconfig's own rule starts at bold (700).
    xml += "<match target=\"font\"><test name=\"weight\" compare=\"less_eq\"><const>medium</const></test>"
           "<test target=\"pattern\" name=\"weight\" compare=\"more_eq\"><const>demibold</const></test>"
           "<edit name=\"embolden\" mode=\"assign\"><bool>true</bool></edit></match>";
    xml += "</fontconfig>";
    return xml;
}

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
    map_ = pango_cairo_font_map_new();
    if (FcConfig* config = FcInitLoadConfigAndFonts()) {
        const std::string xml = AliasConfig();
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue);
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map_), config);
        FcConfigDestroy(config); // the font map keeps its own reference
    }
    context_ = pango_font_map_create_context(map_);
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
