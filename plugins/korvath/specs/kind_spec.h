// KindSpec: one bar of a bar row, a kind byte and a bar spec; bar rows store it in arrays
// with a stride of 3 bytes.
#pragma once

#include <cstdint>

#include "plugins/korvath/specs/rebar_spec.h"

namespace korvath {

struct KindSpec {
    enum : std::uint8_t {
        kOrdinary = 0,
        // A bar that a top-bar text gives in parentheses.
        kErection = 1,
        // A bar that a bottom-bar text marks as not extending into the support.
        kNotIntoSupport = 2,
    };

    std::uint8_t kind = kOrdinary;
    RebarSpec spec;

    void Clear() { *this = KindSpec{}; }
    static KindSpec FromSpec(RebarSpec spec, std::uint8_t kind = kOrdinary) { return KindSpec{kind, spec}; }
    void SetKind(std::uint8_t value) { kind = value; }
    KindSpec Copy() const { return *this; }
    bool operator==(const KindSpec&) const = default;
    bool Equals(const KindSpec& other) const { return *this == other; }
    bool NotEqual(const KindSpec& other) const { return !(*this == other); }
};

static_assert(sizeof(KindSpec) == 3);

} // namespace korvath
