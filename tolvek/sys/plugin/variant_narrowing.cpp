// sys::Variant's narrow unsigned setters and conversions, which only the plug-ins' build
// carries.
#include <cwchar>

#include "tolvek/sys/entity/variant.h"

namespace sys {

namespace {

// wcstoul in base 10 (a leading minus wraps, as the C library does); 0 for no string.
unsigned long StringValue(const wchar_t* text) { return text != nullptr ? std::wcstoul(text, nullptr, 10) : 0; }

} // namespace

void Variant::AssignUInt8(std::uint8_t v) {
    Clear();
    type_ = kUInt8;
    // The whole 64-bit slot is zeroed before the narrow member is written, so the bytes beyond it
    // hold 0 and no remnant of an earlier value.
    value_.u64 = 0;
    value_.u8 = v;
}

// Takes an int and keeps its low 16 bits: 65537 is stored as 1, and -1 as 65535.
void Variant::AssignUInt16(int v) {
    Clear();
    type_ = kUInt16;
    value_.u64 = 0;
    value_.u16 = static_cast<std::uint16_t>(v);
}

void Variant::AssignUInt(std::uint32_t v) {
    Clear();
    type_ = kUInt32;
    value_.u64 = 0;
    value_.u32 = v;
}

// Integers keep their low 8 bits whatever their width or sign: 300 gives 44, and an int16 of -1
// gives 255. A type with no case here gives 0.
std::uint8_t Variant::ToUInt8() const {
    switch (type_) {
    case kInt16:
        return static_cast<std::uint8_t>(value_.i16);
    case kInt8:
        return static_cast<std::uint8_t>(value_.i8);
    case kUInt8:
        return value_.u8;
    case kUInt16:
        return static_cast<std::uint8_t>(value_.u16);
    case kInt64:
        return static_cast<std::uint8_t>(value_.i64);
    case kUInt64:
        return static_cast<std::uint8_t>(value_.u64);
    case kInt32:
        return static_cast<std::uint8_t>(value_.i32);
    case kUInt32:
        return static_cast<std::uint8_t>(value_.u32);
    case kFloat:
    case kDouble:
        // Casting a floating value that is out of range straight to an 8-bit integer is undefined
        // in C++, hence the step through int; the int is then cut to its low byte, so 300.0 gives
        // 44.
        return static_cast<std::uint8_t>(ToInt()); // saturated, NaN 0
    case kString:
        // The number is parsed first and cut afterwards: "256" gives 0.
        return static_cast<std::uint8_t>(StringValue(value_.s));
    case kBool:
        return value_.b ? 1 : 0;
    default:
        return 0;
    }
}

std::uint16_t Variant::ToUInt16() const {
    switch (type_) {
    case kInt16:
        return static_cast<std::uint16_t>(value_.i16);
    case kInt8:
        // Widened with its sign: an int8 of -1 gives 65535, while a uint8 of 255 stays 255.
        return static_cast<std::uint16_t>(static_cast<std::int16_t>(value_.i8));
    case kUInt8:
        return value_.u8;
    case kUInt16:
        return value_.u16;
    case kInt64:
        return static_cast<std::uint16_t>(value_.i64);
    case kUInt64:
        return static_cast<std::uint16_t>(value_.u64);
    case kInt32:
        return static_cast<std::uint16_t>(value_.i32);
    case kUInt32:
        return static_cast<std::uint16_t>(value_.u32);
    case kFloat:
    case kDouble:
        // The int is cut to its low 16 bits: 70000.0 gives 4464.
        return static_cast<std::uint16_t>(ToInt());
    case kString:
        return static_cast<std::uint16_t>(StringValue(value_.s));
    case kBool:
        return value_.b ? 1 : 0;
    default:
        return 0;
    }
}

} // namespace sys
