// sys::Variant: the typed value in which entity properties travel to and from the
// property pane: a 16-bit type code (the VARTYPE numbers) and an 8-byte value.
#pragma once

#include <cstdint>

namespace sys {

// A string (type 8) is owned: allocated with malloc, freed with free, copied with the
// variant; a moved-from variant is empty. Conversions follow one table per target type;
// float and double values that do not fit the target saturate, and NaN gives 0.
class Variant {
public:
    enum TypeCode : std::uint16_t {
        kEmpty = 0,
        kInt16 = 2,
        kFloat = 4,
        kDouble = 5,
        kString = 8,
        kBool = 11,
        kInt8 = 16,
        kUInt8 = 17,
        kUInt16 = 18,
        kInt64 = 20,
        kUInt64 = 21,
        kInt32 = 22,
        kUInt32 = 23,
    };

    Variant() = default;
    Variant(const Variant& other);
    Variant(Variant&& other) noexcept;
    Variant& operator=(const Variant& other);
    Variant& operator=(Variant&& other) noexcept;
    ~Variant();

    static Variant FromInt(std::int32_t v);         // 22
    static Variant FromUInt(std::uint32_t v);       // 23
    static Variant FromFloat(float v);              // 4
    static Variant FromDouble(double v);            // 5
    static Variant FromBool(bool v);                // 11
    static Variant FromString(const wchar_t* text); // 8; null gives an empty variant
    static Variant FromInt16(std::int16_t v);       // 2
    static Variant FromInt8(std::int8_t v);         // 16
    static Variant FromUInt8(std::uint8_t v);       // 17
    static Variant FromUInt16(std::uint16_t v);     // 18
    static Variant FromInt64(std::int64_t v);       // 20
    static Variant FromUInt64(std::uint64_t v);     // 21

    // Deep copy of source into this (after clearing this).
    void VariantCopy(const Variant& source);
    // Takes source's value over and leaves source empty.
    void VariantMove(Variant& source) noexcept;

    // Each clears first.
    void Assign(const Variant& other);
    void AssignInt(std::int32_t v);
    void AssignUInt64(std::uint64_t v);
    void AssignDouble(double v);
    void AssignBool(bool v);
    void AssignString(const wchar_t* text); // null leaves it empty
    // Plug-ins' build only: types 17, 18 (the low 16 bits of v) and 23.
    void AssignUInt8(std::uint8_t v);
    void AssignUInt16(int v);
    void AssignUInt(std::uint32_t v);

    // Frees an owned string and sets the type to empty.
    void Clear();

    std::uint16_t Type() const { return type_; }
    // The owned string for type 8, else null.
    const wchar_t* GetString() const { return type_ == kString ? value_.s : nullptr; }

    std::int32_t ToInt() const;
    std::uint32_t ToUInt() const;
    std::uint64_t ToUInt64() const;
    double ToDouble() const;
    bool ToBool() const;
    // Plug-ins' build only: the low byte (16 bits) of the value; floats and doubles through
    // ToInt, strings read as unsigned decimal, booleans 0 or 1.
    std::uint8_t ToUInt8() const;
    std::uint16_t ToUInt16() const;

    // False for different types and for types without a value (two empty variants are not
    // equal); strings compare exactly, case included.
    bool Equals(const Variant& other) const;
    // The negation of Equals: also true for two empty variants.
    bool NotEquals(const Variant& other) const { return !Equals(other); }

private:
    union Value {
        std::int16_t i16;
        float f;
        double d;
        wchar_t* s;
        bool b;
        std::int8_t i8;
        std::uint8_t u8;
        std::uint16_t u16;
        std::int64_t i64;
        std::uint64_t u64;
        std::int32_t i32;
        std::uint32_t u32;
    };

    std::uint16_t type_ = kEmpty;
    Value value_{.u64 = 0};
};

static_assert(sizeof(Variant) == 16);

} // namespace sys
