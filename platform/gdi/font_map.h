// The one pango font map and fontconfig configuration of the layer, shared by GDI, GDI+ and
// DirectWrite, and the fonts this process adds to it from files. Internal to the layer;
// callers hold the GDI lock (platform/gdi/gdi_object_table.h) around everything that reaches
// pango or fontconfig through them, since neither is thread-safe.
#pragma once

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <string>

namespace platform::gdi {

// Made on first use and kept for the process, like the system's font cache. Each API makes
// its own contexts on the map (resolution, hinting and antialiasing are per context).
PangoFontMap* SharedFontMap();
// The installed fonts, our aliases for the Windows face names and the fonts added with
// AddApplicationFont; null only when fontconfig could not load any configuration.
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
