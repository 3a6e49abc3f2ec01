// sys::Color: the colour word of an entity: RGB in the low three bytes, a kind tag on top.
#pragma once

#include <cstdint>

namespace sys {

// Tag 0xC2: set from components; 0xC8: the default word (no colour chosen); 0: read back
// from an entity record, which keeps only the low 24 bits. Compared as a whole word.
class Color {
public:
    static constexpr std::uint32_t kDefault = 0xC8000000u;
    static constexpr std::uint32_t kRgbTag = 0xC2000000u;

    constexpr Color() = default;
    constexpr explicit Color(std::uint32_t word) : word_(word) {}

    static constexpr Color FromRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return Color(kRgbTag | std::uint32_t{blue} << 16 | std::uint32_t{green} << 8 | red);
    }

    void Set(std::uint32_t word) { word_ = word; }
    constexpr std::uint32_t Value() const { return word_; }
    constexpr std::uint32_t Rgb() const { return word_ & 0xFFFFFFu; }
    constexpr std::uint8_t Red() const { return static_cast<std::uint8_t>(word_); }
    constexpr std::uint8_t Green() const { return static_cast<std::uint8_t>(word_ >> 8); }
    constexpr std::uint8_t Blue() const { return static_cast<std::uint8_t>(word_ >> 16); }
    // Only words built by FromRgb: not the default word, not a word read from a record.
    constexpr bool IsRgb() const { return (word_ & kRgbTag) == kRgbTag; }
    constexpr bool Differs(const Color& other) const { return word_ != other.word_; }

private:
    std::uint32_t word_ = kDefault;
};

static_assert(sizeof(Color) == 4);

} // namespace sys
