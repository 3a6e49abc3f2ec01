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
// Fonts added by this process: every API adds its fonts here, so that taking back a font of
// one API keeps those of the others. A change of fonts never touches the map or configuration
// in use: pango matches each new fontset on threads of its own, and a thread that finishes
// after the map has let go of the fontset takes the fontset's patterns out of the map's tables
// itself, under no lock we could share. Clearing the caches of a live map lets go of every
// fontset while such threads may still run, and the tables then change on two threads at once.
// So a change builds a new configuration (fontconfig cannot drop one application font anyway)
// and a new map on it, and moves every context made here onto the new map. The earlier map
// keeps its fontsets and its configuration unchanged, so its threads finish without writing
// to its tables; it is kept for the process, since fonts made on it refer to it weakly and
// still need it.
#include "platform/gdi/font_map.h"

#include <algorithm>
#include <pango/pangofc-fontmap.h>
#include <set>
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
    PangoFontMap* map = nullptr;         // the map new text is matched on
    FcConfig* config = nullptr;          // its configuration; our own reference besides the map's
    std::vector<std::string> added;      // application font files, one entry per addition
    std::vector<PangoContext*> contexts; // every context made on the map, one reference each
    std::vector<PangoFontMap*> retired;  // the maps replaced by font changes, one reference each
};

// The installed fonts, our rules and the given application font files; null when fontconfig
// could not load a configuration.
FcConfig* NewConfig(const std::vector<std::string>& files) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return nullptr;
    const std::string xml = ConfigXml();
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue);
    std::set<std::string> done; // a file added for two owners is in the configuration once
    for (const std::string& file : files)
        if (done.insert(file).second)
            FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
    return config;
}

// Makes a map on the configuration (taking over the reference) and moves every context onto it.
void Install(FontMapState& s, FcConfig* config) {
    PangoFontMap* map = pango_cairo_font_map_new();
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    for (PangoContext* context : s.contexts)
        pango_context_set_font_map(context, map);
    if (s.map) s.retired.push_back(s.map);
    if (s.config) FcConfigDestroy(s.config);
    s.map = map;
    s.config = config;
}

FontMapState& State() {
    // Lives as long as the process: fonts and contexts made on the map may be held to the end.
    static FontMapState* state = [] {
        auto* s = new FontMapState;
        if (FcConfig* config = NewConfig({}))
            Install(*s, config);
        else
            s->map = pango_cairo_font_map_new();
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

} // namespace

PangoContext* NewFontMapContext() {
    FontMapState& s = State();
    PangoContext* context = pango_font_map_create_context(s.map);
    s.contexts.push_back(static_cast<PangoContext*>(g_object_ref(context)));
    return context;
}

FcConfig* SharedFontConfig() {
    return State().config;
}

int AddApplicationFont(const std::string& path) {
    FontMapState& s = State();
    if (s.config == nullptr || path.empty()) return 0;
    if (std::find(s.added.begin(), s.added.end(), path) != s.added.end()) {
        // Already in the configuration for another owner.
        s.added.push_back(path);
        return FacesOf(s.config, path);
    }
    std::vector<std::string> files = s.added;
    files.push_back(path);
    FcConfig* config = NewConfig(files);
    const int faces = config ? FacesOf(config, path) : 0;
    if (faces == 0) {
        if (config) FcConfigDestroy(config);
        return 0;
    }
    s.added = std::move(files);
    Install(s, config);
    return faces;
}

void RemoveApplicationFont(const std::string& path) {
    FontMapState& s = State();
    auto it = std::find(s.added.begin(), s.added.end(), path);
    if (it == s.added.end()) return;
    s.added.erase(it);
    if (std::find(s.added.begin(), s.added.end(), path) != s.added.end()) return; // another owner's
    // Without a new configuration (fontconfig out of memory) the font stays matched.
    if (FcConfig* config = NewConfig(s.added)) Install(s, config);
}

FcFontSet* ListInstalledFonts(FcPattern* pattern, FcObjectSet* objects) {
    FcConfig* config = SharedFontConfig();
    FcFontSet* system = config ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
    if (system == nullptr) return FcFontSetCreate();
    return FcFontSetList(config, &system, 1, pattern, objects);
}

} // namespace platform::gdi
