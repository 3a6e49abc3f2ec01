// The Windows face names the program asks for ("宋体", "Arial", "MS Shell Dlg", ...) and the
// installed fonts that stand for them, in one table for GDI, DirectWrite and GDI+. Internal
// to the layer.
//
// The layer's shared fontconfig configuration holds an alias for each name asked for (bound
// strongly, after the name itself, so that a real font of that name still wins); GDI and
// DirectWrite draw the faces that stand for SimSun in SimSun's cell. GDI+ resolves a name to
// one installed family itself.
#pragma once

#include <cstddef>
#include <string>

namespace platform::gdi {

// What GDI and DirectWrite make of a face name.
enum class FaceGroup {
    None,       // no alias: fontconfig's own rules decide
    SimSunCell, // WenQuanYi Zen Hei, drawn in SimSun's cell (ascent 220/256, descent 36/256)
    Cjk,        // WenQuanYi Zen Hei with its own metrics
    Latin,      // a sans-serif font, with WenQuanYi Zen Hei behind it for CJK text
};

struct FaceAlias {
    const char* name;          // UTF-8, as the program writes it
    FaceGroup group;           // GDI and DirectWrite
    const char* gdiplusFamily; // the family GDI+ draws it with; null: GDI+ knows no stand-in
    bool substitute = false;   // a name Windows maps to another font, never a font of its own
};

// The table, and its length.
const FaceAlias* FaceAliases();
std::size_t FaceAliasCount();

// The alias rules of the table for a fontconfig configuration (without the enclosing
// <fontconfig> element).
std::string FontconfigAliasRules();

// Whether a face name (UTF-8, ASCII letters compared without case, as fontconfig compares
// family names) stands for SimSun or a face drawn in its cell.
bool StandsForSimSun(const std::string& face);

} // namespace platform::gdi
