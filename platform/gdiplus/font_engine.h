// The text engine behind GDI+ fonts: pango contexts on the layer's font map, family lookup
// through fontconfig (with the stand-ins for the Windows face names), private fonts added from
// files or memory, family metrics and UTF-32 to UTF-8 text. Internal to the layer; callers hold
// the GDI lock (platform/gdi/gdi_object_table.h) around everything that reaches pango.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <pango/pangocairo.h>

#include "platform/gdiplus/gdiplus_types.h"

namespace platform::gdiplus {

// Text is laid out at this em size, in pango units of 1/PANGO_SCALE, and scaled to the world
// by cairo: positions then keep their precision whatever the size of the text in the world.
inline constexpr double kLayoutEm = 256.0;

// A context with unhinted metrics and unrounded glyph positions, so that a text measures the
// same at every scale; antialias off for the single-bit rendering hints.
PangoContext* TextContext(bool antialias);

// The face pango is given for a family name: the name itself when fontconfig knows a font of
// that family (private fonts included), the installed stand-in for a Windows face name, or
// nothing when neither exists.
std::optional<std::string> ResolveFamily(const std::wstring& name);
// The installed families behind the generic names: 0 sans-serif, 1 serif, 2 monospace.
std::wstring GenericFamilyName(int which);
std::vector<std::wstring> InstalledFamilies();

// Writes the bytes to a private file (mode 0600, in a folder of mode 0700) and adds it to
// fontconfig's application fonts; families receives the families the font file holds.
Gdiplus::Status AddPrivateFontData(const void* data, std::size_t size, std::vector<std::wstring>* families);
Gdiplus::Status AddPrivateFontFile(const std::wstring& path, std::vector<std::wstring>* families);

struct FamilyMetrics {
    double ascent = 0.8; // per em
    double descent = 0.2;
    double lineSpacing = 1.15;
};
FamilyMetrics MetricsOf(const std::string& face, int style);

// A description of the face at the layout em size; the caller frees it.
PangoFontDescription* MakeDescription(const std::string& face, int style);

// UTF-8 of the first length code points (stopping at a NUL); byteOf[i] is the byte offset of
// code point i, with one entry more for the end. Values that are no code point become U+FFFD;
// the codes 128-159 (the rebar grade symbols among them) move to U+F080-U+F09F, where the
// symbol font draws them too: as control characters the shaper would not draw them at all.
std::string ToUtf8(const wchar_t* text, int length, std::vector<int>* byteOf);
std::string NarrowUtf8(const std::wstring& text);
std::wstring WideFromUtf8(const char* text);

} // namespace platform::gdiplus
