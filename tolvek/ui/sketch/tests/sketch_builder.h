// Sketches for the tests, built vertex by vertex.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "tolvek/ui/sketch/sketch_vertex.h"

namespace sketchtest {

inline ui::SketchVertex V(float x, float y, int value = 0, int flags = 0, int angle = 0) {
    ui::SketchVertex v;
    std::memset(&v, 0, sizeof v);
    v.x = x;
    v.y = y;
    v.value = value;
    v.flags = static_cast<std::uint16_t>(flags);
    v.angle = static_cast<std::uint8_t>(angle);
    return v;
}

inline int EndFlags(int endType) {
    return endType << 3;
}
inline int KindFlags(int kind) {
    return kind << 1;
}

inline void SetLabel(ui::SketchVertex* v, const std::wstring& text) {
    for (std::size_t i = 0; i < 5; ++i)
        v->label[i] = i < text.size() ? static_cast<std::uint16_t>(text[i]) : 0;
}

// A one-vertex ring or spiral in a box of w x h.
inline ui::SketchVertex Ring(float w, float h, int dia, int lapOrTurns, int pitch, int flags) {
    ui::SketchVertex v = V(w, h, 0, flags);
    v.SetValue64(static_cast<std::uint64_t>(dia) | static_cast<std::uint64_t>(lapOrTurns) << 16 |
                 static_cast<std::uint64_t>(pitch) << 32);
    return v;
}

// The five bars every sketch test works with, laid out in sketch units for a cell of about
// 200 x 100: a straight bar, an L with a 90 degree hook at its end, a U, a closed stirrup
// with two 135 degree hooks, and a lapped ring.
inline std::vector<ui::SketchVertex> Straight() {
    return {V(20, 50, 3000), V(180, 50)};
}
inline std::vector<ui::SketchVertex> LWithHook() {
    return {V(20, 20, 1500), V(20, 80, 400, 0, 90), V(120, 80, 0, EndFlags(ui::kEndHook90))};
}
inline std::vector<ui::SketchVertex> U() {
    return {V(20, 20, 300), V(20, 80, 1500, 0, 90), V(180, 80, 300, 0, 90), V(180, 20)};
}
// Angles left 0: the bends are classed from the geometry.
inline std::vector<ui::SketchVertex> Stirrup() {
    // Bit 7 on the first vertex turns both hooks into the stirrup.
    return {V(40, 20, 453, EndFlags(ui::kEndHook135) | 0x80), V(160, 20, 253), V(160, 80, 453),
            V(40, 80, 253), V(40, 20, 0, EndFlags(ui::kEndHook135))};
}
inline std::vector<ui::SketchVertex> LappedRing() {
    return {Ring(200, 100, 200, 300, 0, EndFlags(1))};
}

} // namespace sketchtest
