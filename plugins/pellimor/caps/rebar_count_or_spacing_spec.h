// RebarCountOrSpacingSpec: one notation field that holds either a spacing ("C8@200") or a
// number of bars (10C12): a value above 49 is a spacing, otherwise a count.
#pragma once

#include <cstdint>

#include "tolvek/sys/entity/grade_diameter.h"

namespace pellimor {

struct RebarCountOrSpacingSpec {
    // The larger of what the spacing and the count notations may write, terminator included.
    static constexpr int kFormatCapacity = 16;
    // The smallest value read as a spacing.
    static constexpr std::uint16_t kSmallestSpacing = 50;

    sys::GradeDiameter gradeDiameter;
    std::uint16_t value = 0;

    void Clear() {
        gradeDiameter = {};
        value = 0;
    }
    bool IsSpacing() const { return value >= kSmallestSpacing; }
    // A cleared value, then Parse.
    static RebarCountOrSpacingSpec FromText(const wchar_t* text);
    // A leading digit 1 to 9 reads a count notation, anything else a spacing notation. The
    // position after the notation; null for an empty text (nothing changed) or one that does
    // not parse (the grade kept, diameter and value 0).
    const wchar_t* Parse(const wchar_t* text);
    // The spacing form for a value above 49, else the count form, grade as letter or symbol
    // glyph; an empty text where the notation writes nothing. The length.
    int Format(wchar_t* buffer, bool letters) const;
    bool operator==(const RebarCountOrSpacingSpec& o) const {
        return gradeDiameter.grade == o.gradeDiameter.grade &&
               gradeDiameter.diameter == o.gradeDiameter.diameter && value == o.value;
    }
};

static_assert(sizeof(RebarCountOrSpacingSpec) == 4);

} // namespace pellimor
