// CalcStirrupZone: one stirrup zone of a calculator group along the beam: a stretch with one
// stirrup kind and spacing. The calculator rebuilds its list on every calculation; the span
// keeps the user-editable form (StirrupZone).
#pragma once

#include <cstdint>

namespace korvath {

struct CalcStirrupZone {
    // Zone kinds.
    static constexpr std::int32_t kNormal = 0;
    static constexpr std::int32_t kDense = 1;
    static constexpr std::int32_t kAdditional = 2;
    static constexpr std::int32_t kHaunch = 3;
    static constexpr std::int32_t kExtraRange = 4;
    static constexpr std::int32_t kRunOn = 7;
    // Bit of `group` that marks a stirrup run index.
    static constexpr std::uint32_t kRunBit = 0x80000000u;

    // Distance of the zone's start from the group start along the centre line, mm.
    std::int32_t start = 0;
    std::int32_t length = 0;
    std::int32_t kind = kNormal;
    std::int32_t legs = 0;
    std::int32_t spacing = 0;
    // Kind 2: additional stirrups per side.
    std::int32_t extra = 0;
    // Kind 2: index of the span mark that made it; zones of the zone step: 1 start side,
    // 2 end side.
    std::int32_t source = 0;
    // 1 dense spec, 0 normal spec; negative: a stirrup run index with kRunBit set.
    std::int32_t group = 0;

    CalcStirrupZone() = default;
    CalcStirrupZone(std::int32_t spacingValue, std::int32_t legsValue, std::int32_t startValue,
                    std::int32_t lengthValue, std::int32_t kindValue, std::int32_t extraValue,
                    std::int32_t sourceValue, std::int32_t groupValue)
        : start(startValue), length(lengthValue), kind(kindValue), legs(legsValue), spacing(spacingValue),
          extra(extraValue), source(sourceValue), group(groupValue) {}

    std::int32_t End() const { return start + length; }
    bool IsDenseKind() const { return kind == kDense || kind == kHaunch || kind == kRunOn; }
    // The group value of stirrup run `index`.
    static std::int32_t RunGroup(std::int32_t index) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(index) | kRunBit);
    }
    // The run index of a negative group value.
    static std::int32_t RunOf(std::int32_t group) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(group) & ~kRunBit);
    }

    bool operator==(const CalcStirrupZone&) const = default;
};

} // namespace korvath
