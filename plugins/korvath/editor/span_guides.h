// The guide lines a span shape draws under its extent (thirds, quarters, fifths, each with
// its own colour) and the snap of a bar end to the span's first third.
#pragma once

#include <cstdint>
#include <vector>

namespace korvath {

// The guide-line toggles of the editor state, one byte each as the guide-line dialog keeps them.
struct GuideToggles {
    std::uint8_t thirds = 0;
    std::uint8_t quarters = 0;
    std::uint8_t fifths = 0;
    std::uint8_t partitionLines = 0;
};

struct GuideLine {
    double x = 0.0;
    std::uint32_t colour = 0; // 0xRRGGBB
};

inline constexpr std::uint32_t kThirdsColour = 0x611B0D;
inline constexpr std::uint32_t kQuartersColour = 0x225F6A;
inline constexpr std::uint32_t kFifthsColour = 0x6F006F;

// The guide lines of a span from leftX to rightX, thirds then quarters then fifths, each pair
// from the left end then from the right end.
std::vector<GuideLine> SpanGuideLines(double leftX, double rightX, const GuideToggles& toggles);

// A bar end x within the span's middle third snaps to the first third point: x, kind 2 and
// length (int)(L / 3). Outside it nothing changes. Returns whether it snapped.
bool SnapToThird(double leftX, double rightX, double& x, int& kind, int& length);

} // namespace korvath
