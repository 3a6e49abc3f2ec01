// sys::NaturalKey: a sort key in which digit runs compare by value, so that KL2 sorts before
// KL10; it carries the item it sorts.
#pragma once

#include <cstdint>
#include <vector>

namespace sys {

class NaturalKey {
public:
    // Characters read into a key: a character, or the start of a number, beyond this many
    // takes no part in the ordering.
    static constexpr std::size_t kMaxPositions = 256;
    // Digits read into one number; a longer run continues as a further number.
    static constexpr int kMaxDigits = 9;

    NaturalKey(const wchar_t* text, void* item);

    // Keeps the item and rebuilds the values from the text (a null text reads as "未知"):
    // each character gives its code, each digit run its value.
    void Parse(const wchar_t* text, void* item);
    // Position by position as unsigned numbers; a key that is a prefix of the other is less.
    bool Less(const NaturalKey& other) const;

    const std::vector<std::uint32_t>& Values() const { return values_; }
    void* Item() const { return item_; }

private:
    std::vector<std::uint32_t> values_;
    void* item_ = nullptr; // the caller's; not owned
};

} // namespace sys
