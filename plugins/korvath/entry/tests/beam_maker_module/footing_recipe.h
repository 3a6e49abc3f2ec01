// What the tests ask of the maker module about isolated footings: a sloped footing 2400 square
// of its own copy of the footing class, its second tier left unplaced, so that its first
// calculation asks for the columns standing on it.
#pragma once

namespace sys {
class HandledObject;
} // namespace sys

namespace korvath::testing {

// The message code of the maker's entry function, after the haunch's.
inline constexpr int kMakeFooting = 103;

struct FootingRecipe {
    double x = 0;
    double y = 0;
    // Made by the maker; the caller deletes it while the maker is loaded.
    sys::HandledObject* made = nullptr;
};

} // namespace korvath::testing
