/*
 * Turns dialog text, tick boxes and packed bits into plain values and back, without touching a
 * window. Text is always parsed and cut to an int in the same way, so a box that has been
 * normalised reads back as the number it shows. The export options are one shared mutable record,
 * so a change through the returned reference is seen by every later caller.
 */
#include "plugins/korvath/editor/option_dialog_values.h"

#include <array>

#include "tolvek/sys/geometry/number_text.h"

namespace korvath {

LayoutExportOptions& ExportOptions() {
    static LayoutExportOptions options;
    return options;
}

namespace {

// The limits are tested before the cast because converting a double outside int's range is
// undefined. 3e9 gives 2147483647, -2.7 gives -2.
int Truncated(double v) {
    if (!(v == v)) return 0; // NaN
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

int FieldValue(int value) { return value < 0 ? 0 : (value > 2 ? 2 : value); }

} // namespace

int WholeNumberOfText(const std::wstring& text) {
    const std::wstring head = text.substr(0, 100);
    return Truncated(sys::ParseDouble(head.c_str()));
}

std::wstring NormalizeWholeNumberText(const std::wstring& text) {
    int v = WholeNumberOfText(text);
    if (v < 0) v = 0;
    std::array<wchar_t, sys::kFormatNumberBufferSize> buf{};
    const int n = sys::FormatNumber(v, 0, buf.data());
    return std::wstring(buf.data(), static_cast<std::size_t>(n));
}

unsigned MergeGroupsToToggle(const MergeBoxes& loaded, const MergeBoxes& ticked) {
    unsigned groups = 0;
    if (loaded.top != ticked.top) groups |= 1u << 1;
    if (loaded.side != ticked.side) groups |= 1u << 3;
    if (loaded.bottom != ticked.bottom) groups |= 1u << 2;
    return groups;
}

int BottomBarContinuity(std::uint8_t byte, bool nonFrame) { return (byte >> (nonFrame ? 2 : 0)) & 3; }
int SideBarContinuity(std::uint8_t byte) { return (byte >> 4) & 3; }

std::uint8_t WithBottomBarContinuity(std::uint8_t byte, bool nonFrame, int value) {
    const int shift = nonFrame ? 2 : 0;
    return static_cast<std::uint8_t>((byte & ~(3 << shift)) | (FieldValue(value) << shift));
}

// Clears bits 4-5 and leaves the others alone: 0x05 with value 7 stores 2 and gives 0x25.
std::uint8_t WithSideBarContinuity(std::uint8_t byte, int value) {
    return static_cast<std::uint8_t>((byte & ~(3 << 4)) | (FieldValue(value) << 4));
}

} // namespace korvath
