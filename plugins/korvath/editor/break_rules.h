// The rules of breaking a bar row: the spot a cut lands on (inside a span, on a top bar's
// middle third, on a support face), how the extension text makes the parts overlap or part,
// which lengths each part keeps, and the command's prompt.
#pragma once

#include <string>
#include <vector>

namespace korvath {

enum class BreakLocation { InSpan = 1, MiddleThird = 2, AtSupport = 3, FirstSupport = 4, LastSupport = 5 };

// Where a cut lands, as BeamEditCanvas::LocateAtSupport places it.
struct BreakSpot {
    BreakLocation location = BreakLocation::InSpan;
    double x = 0;  // the cut, moved onto the third's start or the support face
    int width = 0; // the third's or the support's width
    int index = -1; // the span's or the support's index
};

// The extension text's share: "+..." halves it between both parts, "-..." parts them by it.
struct BreakExtension {
    int ext = 0;
    int back = 0;
};
BreakExtension SplitExtension(const std::wstring& text, int evaluated);

// The lengths along the bar from its start: the row keeps [0, rowEnd]; the next part starts
// at nextStart; with a kept middle third the middle part runs middleStart..middleEnd.
struct BreakParts {
    double rowEnd = 0;
    double nextStart = 0;
    bool middle = false;
    double middleStart = 0;
    double middleEnd = 0;
};
BreakParts BreakPartsAt(BreakLocation location, double x, int width, BreakExtension e, bool keepMiddle);

std::wstring BreakPrompt(bool keepMiddle, const std::wstring& extensionText);

} // namespace korvath
