/*
 * Reads and writes the picker's preset pairs with the same splitter and segment limit as EndShape.
 * The pairs stay closer to the typed text than EndShape's words: a lone number is not turned into
 * a right-angle leg, and a negative length keeps its sign.
 */
#include "plugins/korvath/freebar/end_shape_pairs.h"

#include <algorithm>

#include "plugins/korvath/freebar/end_shape.h"
#include "plugins/korvath/notation/end_shape_text.h"
#include "plugins/korvath/notation/notation_numbers.h"

namespace korvath {

namespace {

// These match EndShape's own limits, so a preset's angle is not changed again when EndShape parses
// it.
constexpr int kLeastAngle = 10;
constexpr int kGreatestAngle = 170;

} // namespace

int ParseEndShapePairs(std::wstring_view text, EndShapePairs* pairs) {
    if (pairs == nullptr) return 0;
    pairs->clear();
    for (auto [angle, length] : SplitEndShapeText(text, EndShape::kMaxSegments)) {
        if (length != 0) {
            const int magnitude = std::clamp(angle < 0 ? -angle : angle, kLeastAngle, kGreatestAngle);
            angle = angle < 0 ? -magnitude : magnitude;
        }
        pairs->emplace_back(angle, length);
    }
    return static_cast<int>(pairs->size());
}

std::wstring FormatEndShapePairs(const EndShapePairs& pairs) {
    std::wstring text;
    for (const auto& [angle, length] : pairs) {
        // Each pair writes at least its space, so the text is empty only before the first.
        if (!text.empty()) text += L',';
        text += notation::IntToText(angle) + L' ' + notation::IntToText(length);
    }
    return text;
}

} // namespace korvath
