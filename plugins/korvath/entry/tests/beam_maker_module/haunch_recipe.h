// What the tests ask of the maker module about horizontal haunches: a haunch of its own copy
// of the haunch class over a plan outline, and the count of the bars a loaded module's
// haunch computed, read through the haunch's stored record.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class HandledObject;
} // namespace sys

namespace korvath::testing {

// The message codes of the maker's entry function, after the beam's.
inline constexpr int kMakeHaunch = 101;
inline constexpr int kCountHaunchBars = 102;

// A haunch 500 deep with main bars 4C20 anchored straight (锚固 "0").
struct HaunchRecipe {
    std::vector<sys::Point2d> outline;
    // Made by the maker; the caller deletes it while the maker is loaded.
    sys::HandledObject* made = nullptr;
};

struct HaunchBarCount {
    const sys::HandledObject* haunch = nullptr;
    // The main and distribution bar records, then the rings; -1 when the record did not read.
    int bars = -1;
};

} // namespace korvath::testing
