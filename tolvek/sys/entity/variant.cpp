// sys::Variant: ownership of the string value and the conversion table.
#include "tolvek/sys/entity/variant.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <limits>
#include <new>

namespace sys {

namespace {

// Returns a malloc'd copy that the caller must release with free, as Clear does. The text must be
// non-null and end in a NUL; the + 1 makes room for that NUL, so "abc" takes four wide characters.
// A failed allocation throws, so callers never see null.
wchar_t* DuplicateString(const wchar_t* text) {
    const std::size_t bytes = (std::wcslen(text) + 1) * sizeof(wchar_t);
    auto* copy = static_cast<wchar_t*>(std::malloc(bytes));
    if (!copy) throw std::bad_alloc();
    std::memcpy(copy, text, bytes);
    return copy;
}

// Truncation toward 0 into a signed integer of type T. Out-of-range values saturate and
// NaN gives 0: the plain C++ conversion would be undefined for them.
template <typename T> T TruncateSaturated(double v) {
    // NaN fails both range comparisons below and would reach the cast, so it has to be caught
    // first.
    if (std::isnan(v)) return 0;
    // The bounds are powers of two, exact in a double: -2^(n-1) and 2^(n-1).
    constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
    // Taken from the minimum because the 64-bit maximum, 2^63 - 1, has no exact double. Since this
    // bound is one above the maximum, the test against it is >=.
    constexpr double hi = -lo;
    if (v <= lo) return std::numeric_limits<T>::min();
    if (v >= hi) return std::numeric_limits<T>::max();
    return static_cast<T>(v);
}

// A double to 64 bits unsigned: values from 2^63 up as (v - 2^63) + 2^63 (saturating at
// 2^64), everything below through the signed 64-bit truncation, so that -1.0 gives all
// ones as the signed conversion would.
std::uint64_t DoubleToUInt64(double v) {
    constexpr double two63 = 9223372036854775808.0;
    if (std::isnan(v)) return 0;
    // For 1.5 * 2^63 the subtraction leaves 2^62, which converts without loss, and adding 2^63
    // back as an integer gives 13835058055282163712.
    if (v >= two63) {
        if (v >= 2.0 * two63) return std::numeric_limits<std::uint64_t>::max();
        return static_cast<std::uint64_t>(v - two63) + (std::uint64_t{1} << 63);
    }
    return static_cast<std::uint64_t>(TruncateSaturated<std::int64_t>(v));
}

// The C library's 32-bit wcstol: out-of-range values saturate.
std::int32_t WideToInt32(const wchar_t* s) {
    // Parsing in 64 bits leaves room to see a 32-bit overflow. Digits beyond 64 bits saturate
    // inside wcstoll with their sign kept, so they still clamp to the correct end. Parsing stops
    // at the first unsuitable character: "  -7x" gives -7 and "abc" gives 0.
    const long long v = std::wcstoll(s, nullptr, 10);
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

// The C library's 32-bit wcstoul: a magnitude above 32 bits gives all ones; a leading
// minus negates the magnitude in 32 bits ("-1" is 0xFFFFFFFF).
std::uint32_t WideToUInt32(const wchar_t* s) {
    // Blanks and sign are consumed here, not by wcstoull, because a minus has to be applied in 32
    // bits after the range check.
    while (std::iswspace(static_cast<wint_t>(*s)))
        ++s;
    bool negative = false;
    if (*s == L'+' || *s == L'-') {
        negative = *s == L'-';
        ++s;
    }
    // Digits must follow the sign directly.
    if (*s < L'0' || *s > L'9') return 0;
    // wcstoull sets errno on overflow but does not reset it on success, so an old ERANGE would
    // turn a small number into all ones.
    errno = 0;
    const unsigned long long magnitude = std::wcstoull(s, nullptr, 10);
    // The sign plays no part here: "99999999999" and "-99999999999" both give 0xFFFFFFFF.
    if (errno == ERANGE || magnitude > std::numeric_limits<std::uint32_t>::max())
        return std::numeric_limits<std::uint32_t>::max();
    const auto m = static_cast<std::uint32_t>(magnitude);
    // Unsigned subtraction wraps, so "-7" becomes 0xFFFFFFF9.
    return negative ? 0u - m : m;
}

// Matches the whole string, with no blanks trimmed. A shorter string such as "Tru" fails at its
// own NUL, so nothing beyond the end is read; the final check rejects longer ones such as "True!".
bool EqualsTrueIgnoringCase(const wchar_t* s) {
    static const wchar_t kTrue[] = L"true";
    for (int i = 0; i < 4; ++i) {
        if (std::towlower(static_cast<wint_t>(s[i])) != static_cast<wint_t>(kTrue[i])) return false;
    }
    return s[4] == L'\0';
}

} // namespace

// The member initializers have already made this variant empty, so the Clear inside VariantCopy
// finds no string to free. The move constructor relies on the same.
Variant::Variant(const Variant& other) {
    VariantCopy(other);
}

Variant::Variant(Variant&& other) noexcept {
    VariantMove(other);
}

Variant& Variant::operator=(const Variant& other) {
    Assign(other);
    return *this;
}

Variant& Variant::operator=(Variant&& other) noexcept {
    if (this != &other) VariantMove(other);
    return *this;
}

Variant::~Variant() {
    Clear();
}

Variant Variant::FromInt(std::int32_t v) {
    Variant r;
    r.AssignInt(v);
    return r;
}

// Sets type and value directly, which is allowed because r is new and owns nothing. On a variant
// already in use, Clear must come first or its string would leak. The other factories that write
// the members themselves depend on this too.
Variant Variant::FromUInt(std::uint32_t v) {
    Variant r;
    r.type_ = kUInt32;
    r.value_.u32 = v;
    return r;
}

Variant Variant::FromFloat(float v) {
    Variant r;
    r.type_ = kFloat;
    r.value_.f = v;
    return r;
}

Variant Variant::FromDouble(double v) {
    Variant r;
    r.AssignDouble(v);
    return r;
}

Variant Variant::FromBool(bool v) {
    Variant r;
    r.AssignBool(v);
    return r;
}

Variant Variant::FromString(const wchar_t* text) {
    Variant r;
    r.AssignString(text);
    return r;
}

Variant Variant::FromInt16(std::int16_t v) {
    Variant r;
    r.type_ = kInt16;
    r.value_.i16 = v;
    return r;
}

Variant Variant::FromInt8(std::int8_t v) {
    Variant r;
    r.type_ = kInt8;
    r.value_.i8 = v;
    return r;
}

Variant Variant::FromUInt8(std::uint8_t v) {
    Variant r;
    r.type_ = kUInt8;
    r.value_.u8 = v;
    return r;
}

Variant Variant::FromUInt16(std::uint16_t v) {
    Variant r;
    r.type_ = kUInt16;
    r.value_.u16 = v;
    return r;
}

Variant Variant::FromInt64(std::int64_t v) {
    Variant r;
    r.type_ = kInt64;
    r.value_.i64 = v;
    return r;
}

Variant Variant::FromUInt64(std::uint64_t v) {
    Variant r;
    r.AssignUInt64(v);
    return r;
}

void Variant::VariantCopy(const Variant& source) {
    // Without this check, copying a number onto itself would clear it first and then read back an
    // empty value.
    if (this == &source) return;
    if (source.type_ == kString) {
        // Copy before clearing, so that a failed allocation leaves this unchanged.
        wchar_t* copy = DuplicateString(source.value_.s);
        Clear();
        type_ = kString;
        value_.s = copy;
        return;
    }
    Clear();
    type_ = source.type_;
    // Copies the whole union, so one path serves the numeric types, bool and empty. A string must
    // not come this way, as both variants would then own one pointer.
    value_ = source.value_;
}

// Takes the string pointer without allocating, which is what allows noexcept. Moving a variant
// onto itself changes nothing.
void Variant::VariantMove(Variant& source) noexcept {
    if (this == &source) return;
    Clear();
    type_ = source.type_;
    value_ = source.value_;
    // The source must give up its type here; if it stayed a string, its destructor would free the
    // memory this variant now owns.
    source.type_ = kEmpty;
    source.value_.u64 = 0;
}

void Variant::Assign(const Variant& other) {
    VariantCopy(other);
}

void Variant::AssignInt(std::int32_t v) {
    Clear();
    type_ = kInt32;
    value_.i32 = v;
}

void Variant::AssignUInt64(std::uint64_t v) {
    Clear();
    type_ = kUInt64;
    value_.u64 = v;
}

void Variant::AssignDouble(double v) {
    Clear();
    type_ = kDouble;
    value_.d = v;
}

void Variant::AssignBool(bool v) {
    Clear();
    type_ = kBool;
    value_.b = v;
}

void Variant::AssignString(const wchar_t* text) {
    // The text may be this variant's own string: copy it before clearing.
    wchar_t* copy = text ? DuplicateString(text) : nullptr;
    // Reached only once the copy has succeeded: when the allocation throws, the old value is still
    // in place. A null text leaves the variant empty at this point.
    Clear();
    if (copy) {
        type_ = kString;
        value_.s = copy;
    }
}

// Only the string type owns memory. Resetting the type afterwards makes a repeated call harmless,
// which matters because the destructor calls this as well.
void Variant::Clear() {
    if (type_ == kString) std::free(value_.s);
    type_ = kEmpty;
    value_.u64 = 0;
}

// Floating values and strings saturate, while wider or unsigned integers keep their low 32 bits:
// the uint32 4294967295 and the uint64 0x1FFFFFFFF both give -1. An empty variant gives 0.
std::int32_t Variant::ToInt() const {
    switch (type_) {
    case kInt16:
        return value_.i16;
    case kFloat:
        return TruncateSaturated<std::int32_t>(value_.f);
    case kDouble:
        return TruncateSaturated<std::int32_t>(value_.d);
    case kString:
        return WideToInt32(value_.s);
    case kBool:
        return value_.b ? 1 : 0;
    case kInt8:
        return value_.i8;
    case kUInt8:
        return value_.u8;
    case kUInt16:
        return value_.u16;
    case kInt64:
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value_.i64));
    case kUInt64:
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value_.u64));
    case kInt32:
        return value_.i32;
    case kUInt32:
        return static_cast<std::int32_t>(value_.u32);
    default:
        return 0;
    }
}

// Negative integers wrap to their two's complement bits, so the int16 -5 gives 0xFFFFFFFB.
std::uint32_t Variant::ToUInt() const {
    switch (type_) {
    case kInt16:
        return static_cast<std::uint32_t>(value_.i16);
    // The low 32 bits of the 64-bit truncation: -1.0 gives 0xFFFFFFFF.
    case kFloat:
        return static_cast<std::uint32_t>(TruncateSaturated<std::int64_t>(value_.f));
    case kDouble:
        // Saturation happens at 64 bits, before the cut to 32. So 1e10 gives 1410065408, 1e300
        // gives 0xFFFFFFFF (the low half of the largest int64), and -1e300 gives 0 (the low half
        // of the smallest).
        return static_cast<std::uint32_t>(TruncateSaturated<std::int64_t>(value_.d));
    case kString:
        return WideToUInt32(value_.s);
    case kBool:
        return value_.b ? 1u : 0u;
    case kInt8:
        return static_cast<std::uint32_t>(value_.i8);
    case kUInt8:
        return value_.u8;
    case kUInt16:
        return value_.u16;
    case kInt64:
        return static_cast<std::uint32_t>(value_.i64);
    case kUInt64:
        return static_cast<std::uint32_t>(value_.u64);
    case kInt32:
        return static_cast<std::uint32_t>(value_.i32);
    case kUInt32:
        return value_.u32;
    default:
        return 0;
    }
}

// Signed sources are sign-extended to 64 bits, so -1 of any signed type gives all ones, while
// unsigned sources are filled with zeros.
std::uint64_t Variant::ToUInt64() const {
    switch (type_) {
    case kInt16:
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(value_.i16));
    case kFloat:
        return DoubleToUInt64(value_.f);
    case kDouble:
        return DoubleToUInt64(value_.d);
    case kString:
        // wcstoull negates after a leading minus, so "-99999999999" gives 2^64 - 99999999999, and
        // it saturates at the 64-bit maximum.
        return std::wcstoull(value_.s, nullptr, 10);
    case kBool:
        return value_.b ? 1u : 0u;
    case kInt8:
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(value_.i8));
    case kUInt8:
        return value_.u8;
    case kUInt16:
        return value_.u16;
    case kInt64:
        return static_cast<std::uint64_t>(value_.i64);
    case kUInt64:
        return value_.u64;
    case kInt32:
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(value_.i32));
    case kUInt32:
        return value_.u32;
    default:
        return 0;
    }
}

double Variant::ToDouble() const {
    switch (type_) {
    case kInt16:
        return value_.i16;
    case kFloat:
        return value_.f;
    case kDouble:
        return value_.d;
    case kString:
        // Unlike the integer conversions, this reads fractions and exponents: "1e3" is 1000 here
        // but 1 from ToInt. The decimal point follows the C locale in force.
        return std::wcstod(value_.s, nullptr);
    case kBool:
        return value_.b ? 1.0 : 0.0;
    case kInt8:
        return value_.i8;
    case kUInt8:
        return value_.u8;
    case kUInt16:
        return value_.u16;
    case kInt64:
        // A double holds 53 significant bits, so 64-bit integers of larger magnitude may be
        // rounded.
        return static_cast<double>(value_.i64);
    case kUInt64:
        return static_cast<double>(value_.u64);
    case kInt32:
        return value_.i32;
    case kUInt32:
        return value_.u32;
    default:
        return 0.0;
    }
}

bool Variant::ToBool() const {
    switch (type_) {
    case kInt16:
        return value_.i16 != 0;
    // NaN compares unequal to 0, so it converts to true.
    case kFloat:
        return value_.f != 0.0f;
    case kDouble:
        return value_.d != 0.0;
    case kString:
        // The text is not read as a number, so "1" and "42" are both false.
        return EqualsTrueIgnoringCase(value_.s);
    case kBool:
        return value_.b;
    case kInt8:
        return value_.i8 != 0;
    case kUInt8:
        return value_.u8 != 0;
    case kUInt16:
        return value_.u16 != 0;
    case kInt64:
        return value_.i64 != 0;
    case kUInt64:
        return value_.u64 != 0;
    case kInt32:
        return value_.i32 != 0;
    case kUInt32:
        return value_.u32 != 0;
    default:
        return false;
    }
}

// No conversion takes place between types, so callers that need a numeric comparison must convert
// both sides first.
bool Variant::Equals(const Variant& other) const {
    if (type_ != other.type_) return false;
    switch (type_) {
    case kInt16:
        return value_.i16 == other.value_.i16;
    case kUInt16:
        return value_.u16 == other.value_.u16;
    case kFloat:
        // Plain floating comparison, here and for doubles: NaN differs from itself, and 0.0 equals
        // -0.0.
        return value_.f == other.value_.f;
    case kDouble:
        return value_.d == other.value_.d;
    case kString:
        // Neither pointer can be null, because the string type is set only together with a copied
        // string.
        return std::wcscmp(value_.s, other.value_.s) == 0;
    case kBool:
        return value_.b == other.value_.b;
    case kInt8:
        return value_.i8 == other.value_.i8;
    case kUInt8:
        return value_.u8 == other.value_.u8;
    case kInt64:
        return value_.i64 == other.value_.i64;
    case kUInt64:
        return value_.u64 == other.value_.u64;
    case kInt32:
        return value_.i32 == other.value_.i32;
    case kUInt32:
        return value_.u32 == other.value_.u32;
    default:
        // Two empty variants land here, so an empty variant is not equal even to itself.
        return false;
    }
}

} // namespace sys
