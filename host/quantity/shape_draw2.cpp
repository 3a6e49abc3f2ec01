/*
 * Reduces each kind of bar description to an array of packed vertices, two values and a form
 * number, so that bars can be compared without being drawn. An accepted operation first blanks the
 * old record through Clear, then sets the count and fills the items. A segment's value sits on the
 * item where the segment starts, with its mode in the flag bits, and the ShapeRecord functions
 * read those bits back. Positions are kept for free shapes only; other operations leave them at
 * their defaults.
 */
#include "host/quantity/shape_draw2.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint16_t kJointBit = 0x0001;
constexpr std::uint16_t kModeMask = 0x0006;
constexpr std::uint16_t kFlipBit = 0x0080;
constexpr std::uint16_t kJointTypeMask = 0xF000;
constexpr std::uint16_t kModeRange = 2 << 1;
constexpr std::uint16_t kModeNone = 3 << 1;

// Items that each end code's hook takes, counting the first body point, by end code 0-19.
constexpr int kHookSpan[20] = {1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 5, 3, 3, 3, 3, 4, 4, 5, 2, 2};

// The end kind takes bits 3 to 6, so kind 3 becomes 0x18.
std::uint16_t EndBits(int kind) { return static_cast<std::uint16_t>((kind & 15) << 3); }

// Hooks of stirrups and straight bars that the record keeps; the short forms are left out.
bool RecordedHook(int kind) { return kind >= 1 && kind <= 3; }

// Anything in the upper 32 bits makes the value a range: 200 gives mode 0, while (300 << 32) + 200
// gives kModeRange.
std::uint16_t ModeOf(std::uint64_t value) { return (value >> 32) != 0 ? kModeRange : 0; }

// The mode is ORed in, so end and flip bits set earlier survive, but the item's mode bits must
// still be clear.
void SetValue(sys::RebarShapeVertex* item, std::uint64_t value) {
    item->length = static_cast<std::int64_t>(value);
    item->flags = static_cast<std::uint16_t>(item->flags | ModeOf(value));
}

} // namespace

void ShapeDraw2::Clear() {
    // Every operation writes only the items it counts, so those beyond the count are still as
    // the record was made.
    std::fill(items_.begin(), items_.begin() + count_, sys::RebarShapeVertex{});
    count_ = 0;
    valueA_ = valueB_ = 0;
    form_ = 0;
}

void ShapeDraw2::FreeShape(const sys::RebarShapeVertex* vertices, int count, int, int) {
    // Clear runs before the copy, so vertices must not point into this record's own items.
    Clear();
    if (!vertices || count <= 0)
        return;
    count_ = std::min(count, kMaxItems);
    std::copy(vertices, vertices + count_, items_.begin());
}

void ShapeDraw2::Polyline(const sys::RebarShapeVertex* vertices, int count, int endCode1, int endCode2) {
    if (endCode1 >= 200 || endCode2 >= 200) {
        FreeShape(vertices, count, endCode1, endCode2);
        return;
    }
    // Tested before Clear, so a throw leaves the previous record intact.
    if (endCode1 < 0 || endCode1 > 19 || endCode2 < 0 || endCode2 > 19)
        throw "err";
    Clear();
    if (!vertices || count <= 0)
        return;
    count_ = std::min(count, kMaxItems);
    for (int i = 0; i < count_; ++i) {
        items_[i].flags = static_cast<std::uint16_t>(vertices[i].flags & kModeMask);
        items_[i].length = vertices[i].length;
    }
    // The far hook is counted back from the full count, not the capped one: with 300 items and a
    // span of 3, end is min(256, 297) = 256, as the whole kept tail is still body. With 8 items
    // and spans of 2 and 3, items 2 to 4 keep joints and text.
    const int end = std::min(count_, count - kHookSpan[endCode2]);
    for (int i = kHookSpan[endCode1]; i < end; ++i) {
        items_[i].flags = static_cast<std::uint16_t>(items_[i].flags |
                                                     (vertices[i].flags & (kJointBit | kJointTypeMask)));
        std::memcpy(items_[i].text, vertices[i].text, sizeof items_[i].text);
    }
}

void ShapeDraw2::Stirrup(std::uint64_t width, std::uint64_t height, int hookKind1, int hookKind2, int) {
    Clear();
    count_ = 5;
    valueA_ = width;
    valueB_ = height;
    items_[0].flags = 0x280;
    // Other hook kinds leave the end bits zero, so they record like a stirrup without that hook.
    if (RecordedHook(hookKind1))
        items_[0].flags = static_cast<std::uint16_t>(items_[0].flags | EndBits(hookKind1));
    SetValue(&items_[0], height);
    SetValue(&items_[1], width);
    // The lengths 0 and 1 of items 2 and 3 are fixed, so they never make two stirrups differ.
    items_[2].flags = kModeNone;
    items_[2].length = 0;
    items_[3].flags = kModeNone;
    items_[3].length = 1;
    if (RecordedHook(hookKind2))
        items_[4].flags = EndBits(hookKind2);
}

void ShapeDraw2::StraightBar(std::uint64_t length, int end1, int end2, int) {
    Clear();
    count_ = 2;
    valueA_ = valueB_ = length;
    // Both ends negative is the plain form; a single negative end marks its end flipped.
    if (end1 < 0 && end2 < 0) {
        // Ends -1 and -2 record exactly as 1 and 2, while -1 and 2 flip the first item only.
        end1 = -end1;
        end2 = -end2;
    } else if (end1 < 0) {
        end1 = -end1;
        items_[0].flags = kFlipBit;
    } else if (end2 < 0) {
        end2 = -end2;
        items_[1].flags = kFlipBit;
    }
    if (RecordedHook(end1))
        items_[0].flags = static_cast<std::uint16_t>(items_[0].flags | EndBits(end1));
    if (RecordedHook(end2))
        items_[1].flags = static_cast<std::uint16_t>(items_[1].flags | EndBits(end2));
    SetValue(&items_[0], length);
}

void ShapeDraw2::Special(const int values[4], int kind) {
    Clear();
    // Set before the null test, so a form without values keeps its number with a count of 0.
    form_ = kind;
    if (!values)
        return;
    const int a = values[0], b = values[1], c = values[2], d = values[3];
    auto plain = [](sys::RebarShapeVertex* item, std::int64_t value, std::uint16_t flags) {
        item->length = value;
        item->flags = flags;
    };
    switch (kind) {
    case 1:
        // Five items carry values; the sixth stays blank and only ends the last segment.
        count_ = 6;
        plain(&items_[0], 4, kModeNone);
        plain(&items_[1], b, 0x300);
        plain(&items_[2], a, 0);
        plain(&items_[3], 1, static_cast<std::uint16_t>(kModeNone | kFlipBit | 0x400));
        // Only the low 8 bits of d are kept. The flip mark on this item is what makes
        // SameInnerPoint compare the angle.
        items_[3].angle = static_cast<std::uint8_t>(d);
        plain(&items_[4], c, 0);
        break;
    case 2:
        count_ = 6;
        plain(&items_[0], 4, kModeNone);
        plain(&items_[1], b, 0x300);
        plain(&items_[2], c, 0);
        plain(&items_[3], 1, kModeNone);
        plain(&items_[4], a, 0);
        break;
    case 3:
        count_ = 1;
        if (a > 0) {
            // A ring: b is the lap length; a non-positive one means no lap end.
            std::int64_t lap = b;
            std::uint16_t flags = EndBits(2);
            if (b <= 0) {
                // Widening before the negation keeps the smallest int from overflowing.
                lap = -static_cast<std::int64_t>(b);
                flags = 0;
            }
            // With a = 1000 and b = 300 the length is 300 * 65536 + 1000 = 19661800; b = -300
            // gives the same length without the end bits.
            plain(&items_[0], lap * 65536 + (a % 65536), flags);
        }
        break;
    case 4:
        count_ = 1;
        if (a > 0 && b > 0 && c > 0) {
            const std::uint64_t word = (static_cast<std::uint64_t>(c) << 32) +
                                       static_cast<std::uint64_t>(b) * 65536u +
                                       static_cast<std::uint64_t>(a % 65536);
            plain(&items_[0], static_cast<std::int64_t>(word), static_cast<std::uint16_t>(kJointBit | EndBits(2)));
        }
        break;
    default:
        break;
    }
}
