// What the tests ask of the beam maker module: a beam drawn along y = const through the given
// spans, with hanger crossings on them. The maker answers a beam of its own copy of the beam
// class; the test reads it into the loaded beam module's class through the beam's stored
// record, as a model file brings beams in.
#pragma once

#include <cstdint>
#include <vector>

namespace sys {
class HandledObject;
} // namespace sys

namespace korvath::testing {

// The message code of the maker's entry function.
inline constexpr int kMakeBeam = 100;

struct RecipeSpan {
    double x0 = 0;
    double x1 = 0;
};

struct RecipeCrossing {
    int span = 0;
    int position = 0;
    int width = 250;
    int hangers = 2; // C20 bars
};

// A KL 300x600 with top bars 2C25 and C8@100/200 stirrups.
struct BeamRecipe {
    const wchar_t* name = L"KL1";
    const wchar_t* bottomBars = L"4C25";
    int legs = 2;
    double y = 0;
    std::vector<RecipeSpan> spans;
    std::vector<RecipeCrossing> crossings;
    // Made by the maker; the caller deletes it while the maker is loaded.
    sys::HandledObject* made = nullptr;
};

} // namespace korvath::testing
