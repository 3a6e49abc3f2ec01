// The two bar notations the slab rebar panel keeps for a slab, bars along X and bars along Y,
// as its boxes show them (the grade as its glyph), and how drawing texts fill them.
#pragma once

#include <string>
#include <vector>

namespace gravik {

// A drawing text: its content and its rotation in radians.
struct PickedText {
    std::wstring text;
    double rotation = 0;
};

class DirectionNotations {
public:
    // 0 the X-direction notation, 1 the Y-direction one, 2 both.
    enum Code { kX = 0, kY = 1, kBoth = 2 };

    // Clears both, then the first spec of the text (the bottom-bar box text without one) goes
    // to X and the second to Y; Y copies X when the text holds one spec only.
    void Reset(const std::wstring& text, const std::wstring& bottomBarBox);
    // The first spec of the text, written as the boxes show it ("C10-200" becomes "C10@200").
    void Set(int code, const std::wstring& text);
    // The texts picked with support lines: one text by its rotation (vertical texts give Y),
    // unless two-way or it says "X" or ","; two texts, the first two, one per direction.
    void AssignFromTexts(const std::vector<PickedText>& texts, bool twoWay, const std::wstring& bottomBarBox);

    std::wstring x;
    std::wstring y;
};

// The spec of the text as the boxes show it, or empty without one.
std::wstring NotationBoxText(const std::wstring& text);

} // namespace gravik
