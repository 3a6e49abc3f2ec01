// The name an edited bar gets when the editor writes it back to the beam: its row
// (上1排, 下2排), where it runs along the spans ((通长), (支座2), (1跨中-2跨中)), and "N" for a
// torsion side bar; at most 29 characters, as the bar item's name field holds.
#pragma once

#include <string>

namespace korvath {

// The bar's category as the row lists keep it.
enum class BarRowCategory { Top = 1, Bottom = 2, Side = 3, Haunch = 7 };

// Where a bar end lies in the span shape that classified it.
enum BarEndCode {
    kEndUnclassified = 0,
    kEndCantilever = 1,   // a cantilever end
    kEndNearLeft = 2,     // near the span's left support
    kEndMiddle = 3,       // the middle of the span
    kEndNearRight = 4,    // near the right support
    kEndInSupport = 5,    // beyond the span's end, inside the support
};

struct BarRowNameInput {
    BarRowCategory category = BarRowCategory::Top;
    int rowNumber = 1;
    int positionCode = 0; // the bar's position code; 3 on a side bar marks torsion bars
    // The classified ends; a bar that overlaps no span has neither.
    bool hasStartSpan = false;
    bool hasEndSpan = false;
    int startSpan = 0; // ks, the 0-based span index
    int endSpan = 0;   // ke
    int startCode = kEndUnclassified; // cs
    int endCode = kEndUnclassified;   // ce
    bool startSpanIsFirst = false;
    bool endSpanIsLast = false;
    // b0: 1 when the beam begins at a support, 0 when it begins with a cantilever.
    int firstSupportOffset = 1;
    // The last span has no right support (the beam ends in a cantilever).
    bool lastSpanOpenAtRight = false;
};

inline constexpr std::size_t kBarNameChars = 29;

std::wstring BarRowName(const BarRowNameInput& in);

} // namespace korvath
