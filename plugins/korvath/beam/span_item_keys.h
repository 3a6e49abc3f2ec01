// The keys by which a beam's drawn items are typed into in place and the tags of a beam's
// grips. Both travel through the library as plain 32-bit numbers, so their bit layout is
// fixed here once for the beam, its spans and the editor's sketch.
#pragma once

#include <cstdint>

namespace korvath::span_keys {

// In-place text: (key & kInSituBits) == kInSituBits routes to span (key & kSpanIndexMask).
inline constexpr int kInSituBits = 0xF0000;
inline constexpr int kSpanIndexMask = 0xFF;
// A mark's additional stirrup count; with kHangerBarBit its hanger bars instead. The
// mark index sits in bits 8-15.
inline constexpr int kMarkBits = 0x1F0000;
inline constexpr int kHangerBarBit = 0x200000;
// Bits 8-15 of an in-situ key name the item.
inline constexpr int kItemMask = 0xFF00;
inline constexpr int kTopMiddle = 256;
inline constexpr int kBottomMiddle = 512;
inline constexpr int kStartTop = 768;
inline constexpr int kEndTop = 1024;
inline constexpr int kStartBottom = 1280;
inline constexpr int kEndBottom = 1536;

// Whole-beam in-place fields.
inline constexpr int kNotationField = 1;
inline constexpr int kNumberField = 2;

// Grip tags: the low byte the span index, bits 8-15 the span's own grip number.
inline constexpr int kAnnotationGrip = 0x10000;
inline constexpr int kVertexGrip = 0x20000;
inline constexpr int kArcGrip = 0x40000;
// The concentrated annotation's leader point.
inline constexpr int kAnnotationGripTag = 0x10001;

inline constexpr int KeyItem(int key) { return key & kItemMask; }
inline constexpr int KeySpan(int key) { return key & kSpanIndexMask; }
inline constexpr int KeyNumber(int key) { return (key >> 8) & 0xFF; }
inline constexpr bool IsMarkKey(int key) { return (key & kMarkBits) == kMarkBits; }

} // namespace korvath::span_keys
