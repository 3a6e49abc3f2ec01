// The one pango font map and fontconfig configuration of the layer, shared by GDI, GDI+ and
// DirectWrite, and the fonts this process adds to it from files. Internal to the layer;
// callers hold the GDI lock (platform/gdi/gdi_object_table.h) around everything that reaches
// pango or fontconfig through them, since neither is thread-safe.
#pragma once

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <string>

namespace platform::gdi {

// A new context on the shared font map, for the caller to keep (resolution, hinting and
// antialiasing are per context, so each API makes its own). The map is made on first use;
// when fonts are added or taken back, a new map takes its place and every context made here
// moves onto it, so load fonts through a context, never through a map held from earlier.
PangoContext* NewFontMapContext();
// The installed fonts, our aliases for the Windows face names and the fonts added with
// AddApplicationFont; null only when fontconfig could not load any configuration. Replaced,
// like the map, when fonts are added or taken back: do not keep it past the lock.
FcConfig* SharedFontConfig();

// Adds a font file for this process; answers how many faces fontconfig found in it (0 leaves
// the configuration as it was). A file may be added more than once, once per owner.
int AddApplicationFont(const std::string& path);
// Takes back one addition of the file; the others stay usable.
void RemoveApplicationFont(const std::string& path);

// The faces installed on the system, without the fonts added with AddApplicationFont, for
// the calls that list fonts (such fonts are never listed). The caller destroys the set.
FcFontSet* ListInstalledFonts(FcPattern* pattern, FcObjectSet* objects);

} // namespace platform::gdi
