// The layer's one font map and fontconfig configuration.
//
// Face names: the Windows faces the program names are aliases in our own configuration
// (bound strongly, after the name itself, so that a real font of that name still wins): the
// CJK faces resolve to WenQuanYi Zen Hei, the Latin UI faces to a sans-serif font with
// WenQuanYi Zen Hei behind it for CJK text. The table is face_aliases.cpp. GDI+ resolves the
// names to installed families itself, so the aliases never reach it.
//
// Weights: a semi-bold or heavier request of a family without such a face is drawn with
// synthetic emboldening, as Windows simulates bold; fontconfig's own rule starts at bold.
//
// Fonts added by this process: fontconfig cannot drop one application font, so taking one
// back clears them all and adds the others again. Every API adds its fonts here, so that
// taking back a font of one API keeps those of the others.
#include "platform/gdi/font_map.h"

#include <algorithm>
#include <pango/pangofc-fontmap.h>
#include <vector>

#include "platform/gdi/face_aliases.h"

namespace platform::gdi {

namespace {

std::string ConfigXml() {
    std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>";
    xml += FontconfigAliasRules();
    xml += "<match target=\"font\"><test name=\"weight\" compare=\"less_eq\"><const>medium</const></test>"
           "<test target=\"pattern\" name=\"weight\" compare=\"more_eq\"><const>demibold</const></test>"
           "<edit name=\"embolden\" mode=\"assign\"><bool>true</bool></edit></match>";
    xml += "</fontconfig>";
    return xml;
}

struct FontMapState {
    PangoFontMap* map = nullptr;
    FcConfig* config = nullptr;     // our own reference besides the font map's
    std::vector<std::string> added; // application font files, one entry per addition
};

FontMapState& State() {
    // Lives as long as the process: fonts and contexts made on the map may be held to the end.
    static FontMapState* state = [] {
        auto* s = new FontMapState;
        s->map = pango_cairo_font_map_new();
        s->config = FcInitLoadConfigAndFonts();
        if (s->config) {
            const std::string xml = ConfigXml();
            FcConfigParseAndLoadFromMemory(s->config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue);
            pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(s->map), s->config);
        }
        return s;
    }();
    return *state;
}

// The faces of one file among the application fonts.
int FacesOf(FcConfig* config, const std::string& path) {
    FcFontSet* app = FcConfigGetFonts(config, FcSetApplication);
    if (app == nullptr) return 0;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FILE, reinterpret_cast<const FcChar8*>(path.c_str()));
    FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_INDEX, nullptr);
    FcFontSet* fs = FcFontSetList(config, &app, 1, pat, os);
    int n = fs ? fs->nfont : 0;
    if (fs) FcFontSetDestroy(fs);
    FcObjectSetDestroy(os);
    FcPatternDestroy(pat);
    return n;
}

void Rebuild(FontMapState& s) {
    FcConfigAppFontClear(s.config);
    for (const std::string& file : s.added)
        FcConfigAppFontAddFile(s.config, reinterpret_cast<const FcChar8*>(file.c_str()));
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(s.map));
}

} // namespace

PangoFontMap* SharedFontMap() {
    return State().map;
}

FcConfig* SharedFontConfig() {
    return State().config;
}

int AddApplicationFont(const std::string& path) {
    FontMapState& s = State();
    if (s.config == nullptr || path.empty()) return 0;
    int faces = 0;
    if (FcConfigAppFontAddFile(s.config, reinterpret_cast<const FcChar8*>(path.c_str())))
        faces = FacesOf(s.config, path);
    if (faces == 0) {
        // Not a font: take back whatever fontconfig kept of it.
        Rebuild(s);
        return 0;
    }
    s.added.push_back(path);
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(s.map));
    return faces;
}

void RemoveApplicationFont(const std::string& path) {
    FontMapState& s = State();
    auto it = std::find(s.added.begin(), s.added.end(), path);
    if (it == s.added.end()) return;
    s.added.erase(it);
    Rebuild(s);
}

FcFontSet* ListInstalledFonts(FcPattern* pattern, FcObjectSet* objects) {
    FcConfig* config = SharedFontConfig();
    FcFontSet* system = config ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
    if (system == nullptr) return FcFontSetCreate();
    return FcFontSetList(config, &system, 1, pattern, objects);
}

} // namespace platform::gdi
