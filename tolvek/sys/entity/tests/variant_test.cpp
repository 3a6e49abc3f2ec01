// Property values: the conversion table (with the float and double values that do not fit
// their target), ownership of the string, and equality.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cwchar>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "tolvek/sys/entity/variant.h"

namespace {

using sys::Variant;

// Expected double result of the NaN rows. It compares unequal even to itself, so the table loop
// has to test for it with std::isnan.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::uint32_t kUIntMax = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t kUInt64Max = std::numeric_limits<std::uint64_t>::max();
// The bits of the smallest signed 64-bit number read as unsigned. ToUInt64 gives this for values
// that saturate downwards, such as -inf and -1e300, and also for 2^63 itself. The 1 is widened
// before the shift because bit 63 does not exist in a 32-bit int.
constexpr std::uint64_t kTwo63 = std::uint64_t{1} << 63;

// One source value with the result expected from each of the five conversions; the text in what
// names the row when a check fails.
struct ConversionCase {
    const char* what;
    Variant value;
    std::int32_t toInt;
    std::uint32_t toUInt;
    std::uint64_t toUInt64;
    double toDouble; // NaN: the result must be NaN
    bool toBool;
};

// Puts every source value through all five conversions, so that a row shows where the targets
// differ. For the double 1e10, ToInt saturates at 2147483647, ToUInt keeps the low 32 bits
// (1410065408) and ToUInt64 holds the whole value. Integer sources wrap where floating ones
// saturate: the uint64 0x1FFFFFFFF gives -1 from ToInt.
TEST(VariantConversion, Table) {
    // String rows are parsed as numbers for four of the targets, but ToBool looks only for the
    // word true: "42" is false as a bool, and "TRUE" is 0 as a number. "99999999999" saturates in
    // the two 32-bit conversions and fits the 64-bit one.
    const ConversionCase cases[] = {
        {"empty", Variant(), 0, 0, 0, 0.0, false},
        {"int16 -5", Variant::FromInt16(-5), -5, 0xFFFFFFFBu, 0xFFFFFFFFFFFFFFFBull, -5.0, true},
        {"float 2.9", Variant::FromFloat(2.9f), 2, 2, 2, double(2.9f), true},
        {"float -2.9", Variant::FromFloat(-2.9f), -2, 0xFFFFFFFEu, 0xFFFFFFFFFFFFFFFEull, double(-2.9f),
         true},
        {"float NaN", Variant::FromFloat(std::numeric_limits<float>::quiet_NaN()), 0, 0, 0, kNaN, true},
        {"float +inf", Variant::FromFloat(std::numeric_limits<float>::infinity()), kIntMax, kUIntMax,
         kUInt64Max, kInf, true},
        {"float -inf", Variant::FromFloat(-std::numeric_limits<float>::infinity()), kIntMin, 0, kTwo63, -kInf,
         true},
        {"float 0", Variant::FromFloat(0.0f), 0, 0, 0, 0.0, false},
        {"float -0", Variant::FromFloat(-0.0f), 0, 0, 0, -0.0, false},
        {"double 1e10", Variant::FromDouble(1e10), kIntMax, static_cast<std::uint32_t>(10000000000ull),
         10000000000ull, 1e10, true},
        {"double -1e10", Variant::FromDouble(-1e10), kIntMin,
         static_cast<std::uint32_t>(static_cast<std::uint64_t>(-10000000000ll)),
         static_cast<std::uint64_t>(-10000000000ll), -1e10, true},
        {"double 2^31", Variant::FromDouble(2147483648.0), kIntMax, 0x80000000u, 0x80000000ull, 2147483648.0,
         true},
        {"double -2^31", Variant::FromDouble(-2147483648.0), kIntMin, 0x80000000u, 0xFFFFFFFF80000000ull,
         -2147483648.0, true},
        {"double 2^63", Variant::FromDouble(9223372036854775808.0), kIntMax, kUIntMax, kTwo63,
         9223372036854775808.0, true},
        {"double 1.5*2^63", Variant::FromDouble(13835058055282163712.0), kIntMax, kUIntMax,
         13835058055282163712ull, 13835058055282163712.0, true},
        {"double 2^64", Variant::FromDouble(18446744073709551616.0), kIntMax, kUIntMax, kUInt64Max,
         18446744073709551616.0, true},
        {"double 1e300", Variant::FromDouble(1e300), kIntMax, kUIntMax, kUInt64Max, 1e300, true},
        {"double -1e300", Variant::FromDouble(-1e300), kIntMin, 0, kTwo63, -1e300, true},
        {"double NaN", Variant::FromDouble(kNaN), 0, 0, 0, kNaN, true},
        {"double -1", Variant::FromDouble(-1.0), -1, kUIntMax, kUInt64Max, -1.0, true},
        {"string 42", Variant::FromString(L"42"), 42, 42, 42, 42.0, false},
        {"string  -7x", Variant::FromString(L"  -7x"), -7, 0xFFFFFFF9u, 0xFFFFFFFFFFFFFFF9ull, -7.0, false},
        {"string 3.75", Variant::FromString(L"3.75"), 3, 3, 3, 3.75, false},
        {"string huge", Variant::FromString(L"99999999999"), kIntMax, kUIntMax, 99999999999ull, 99999999999.0,
         false},
        {"string -huge", Variant::FromString(L"-99999999999"), kIntMin, kUIntMax,
         static_cast<std::uint64_t>(-99999999999ll), -99999999999.0, false},
        {"string no number", Variant::FromString(L"abc"), 0, 0, 0, 0.0, false},
        {"string - 5", Variant::FromString(L"- 5"), 0, 0, 0, 0.0, false},
        {"string TRUE", Variant::FromString(L"TRUE"), 0, 0, 0, 0.0, true},
        {"string tRuE", Variant::FromString(L"tRuE"), 0, 0, 0, 0.0, true},
        {"string yes", Variant::FromString(L"yes"), 0, 0, 0, 0.0, false},
        {"string True!", Variant::FromString(L"True!"), 0, 0, 0, 0.0, false},
        {"string Tru", Variant::FromString(L"Tru"), 0, 0, 0, 0.0, false},
        {"bool true", Variant::FromBool(true), 1, 1, 1, 1.0, true},
        {"bool false", Variant::FromBool(false), 0, 0, 0, 0.0, false},
        {"int8 -1", Variant::FromInt8(-1), -1, kUIntMax, kUInt64Max, -1.0, true},
        {"uint8 200", Variant::FromUInt8(200), 200, 200, 200, 200.0, true},
        {"uint16 65535", Variant::FromUInt16(65535), 65535, 65535, 65535, 65535.0, true},
        {"int64", Variant::FromInt64(-0x123456789ll), static_cast<std::int32_t>(0xDCBA9877u), 0xDCBA9877u,
         static_cast<std::uint64_t>(-0x123456789ll), -4886718345.0, true},
        {"uint64", Variant::FromUInt64(0x1FFFFFFFFull), -1, kUIntMax, 0x1FFFFFFFFull, 8589934591.0, true},
        {"int32 -3", Variant::FromInt(-3), -3, 0xFFFFFFFDu, 0xFFFFFFFFFFFFFFFDull, -3.0, true},
        {"uint32 max", Variant::FromUInt(kUIntMax), -1, kUIntMax, kUIntMax, 4294967295.0, true},
    };
    for (const auto& c : cases) {
        // The checks below run for each row from the same source lines, so the row's name is what
        // tells the failures apart.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.value.ToInt(), c.toInt);
        EXPECT_EQ(c.value.ToUInt(), c.toUInt);
        EXPECT_EQ(c.value.ToUInt64(), c.toUInt64);
        // EXPECT_EQ would fail for two NaNs. The other branch compares exactly, but -0.0 equals
        // 0.0, so the sign of a zero result is not checked.
        if (std::isnan(c.toDouble))
            EXPECT_TRUE(std::isnan(c.value.ToDouble()));
        else
            EXPECT_EQ(c.value.ToDouble(), c.toDouble);
        EXPECT_EQ(c.value.ToBool(), c.toBool);
    }
}

// Covers both ways of copying a string variant: assignment to an existing one and copy
// construction.
TEST(VariantOwnership, CopySurvivesItsSource) {
    Variant copy;
    {
        // Held by pointer in an inner block so that the source is destroyed, and its string freed,
        // before the last two checks read the copy.
        auto source = std::make_unique<Variant>(Variant::FromString(L"图层3"));
        copy = *source;
        // Compares addresses, not text: a shared pointer would be freed twice, once by each
        // destructor.
        EXPECT_NE(copy.GetString(), source->GetString()) << "the copy owns its own string";
        Variant constructed(*source);
        EXPECT_STREQ(constructed.GetString(), L"图层3");
    }
    // Asserts rather than expects, because GetString returns null for any other type and the text
    // comparison would then have nothing to compare.
    ASSERT_EQ(copy.Type(), Variant::kString);
    EXPECT_STREQ(copy.GetString(), L"图层3");
}

// Moving hands the string pointer over and resets the source, which the class guarantees, so
// reading the source afterwards is well defined.
TEST(VariantOwnership, MoveEmptiesTheSource) {
    Variant source = Variant::FromString(L"abc");
    // Remembers the address before the move; finding the same one in the target proves that no new
    // string was allocated.
    const wchar_t* owned = source.GetString();
    Variant target(std::move(source));
    EXPECT_EQ(source.Type(), Variant::kEmpty);
    EXPECT_EQ(source.GetString(), nullptr);
    EXPECT_EQ(target.GetString(), owned) << "the string moved, not copied";

    // Move assignment differs from move construction in that the target already owns a string,
    // "old", which has to be released before "abc" takes its place.
    Variant other = Variant::FromString(L"old");
    other = std::move(target);
    EXPECT_EQ(target.Type(), Variant::kEmpty);
    EXPECT_STREQ(other.GetString(), L"abc");
}

// Each assignment replaces whatever the variant held, even when the new value comes from the
// variant itself.
TEST(VariantOwnership, AssignmentsClearFirstAndSurviveAliasing) {
    Variant v = Variant::FromString(L"first");
    // The argument points into the string that this call is about to free, so the text survives
    // only if it is copied first.
    v.AssignString(v.GetString());
    EXPECT_STREQ(v.GetString(), L"first");
    v = v;
    EXPECT_STREQ(v.GetString(), L"first");
    // The same self-assignment by the named method, which the operator also goes through.
    v.Assign(v);
    EXPECT_STREQ(v.GetString(), L"first");

    // From here on each call changes the type of the value left by the call before it, first from
    // string to int, which must also make GetString return null.
    v.AssignInt(5);
    EXPECT_EQ(v.Type(), Variant::kInt32);
    EXPECT_EQ(v.GetString(), nullptr);
    // A null text is not stored as a string: the 5 is dropped and the variant ends up empty.
    v.AssignString(nullptr);
    EXPECT_EQ(v.Type(), Variant::kEmpty);
    v.AssignUInt64(7);
    EXPECT_EQ(v.Type(), Variant::kUInt64);
    v.AssignDouble(1.5);
    EXPECT_EQ(v.Type(), Variant::kDouble);
    v.AssignBool(true);
    EXPECT_EQ(v.Type(), Variant::kBool);
    EXPECT_EQ(Variant::FromString(nullptr).Type(), Variant::kEmpty);

    Variant s = Variant::FromString(L"x");
    s.Clear();
    EXPECT_EQ(s.Type(), Variant::kEmpty);
    // A second Clear finds the type already empty, so the string is not freed again.
    s.Clear();
}

// Equality needs the same type code first and the same value second, so int32 3 and uint32 3
// differ. Two rows compare a value with its own like and still expect false: empty variants, and
// NaN. Doubles are compared without a tolerance, hence 0.1 + 0.2 is not equal to 0.3.
TEST(VariantEquals, SameTypeAndValueOnly) {
    const struct {
        const char* what;
        Variant a;
        Variant b;
        bool equal;
    } cases[] = {
        {"empty", Variant(), Variant(), false},
        {"int32", Variant::FromInt(3), Variant::FromInt(3), true},
        {"int32 vs uint32", Variant::FromInt(3), Variant::FromUInt(3), false},
        {"uint32", Variant::FromUInt(3), Variant::FromUInt(4), false},
        {"string", Variant::FromString(L"Abc"), Variant::FromString(L"Abc"), true},
        {"string case", Variant::FromString(L"Abc"), Variant::FromString(L"abc"), false},
        {"double", Variant::FromDouble(0.1 + 0.2), Variant::FromDouble(0.3), false},
        {"double NaN", Variant::FromDouble(kNaN), Variant::FromDouble(kNaN), false},
        {"float", Variant::FromFloat(1.5f), Variant::FromFloat(1.5f), true},
        {"bool", Variant::FromBool(true), Variant::FromBool(true), true},
        {"int8", Variant::FromInt8(-1), Variant::FromInt8(-1), true},
        {"uint8", Variant::FromUInt8(1), Variant::FromUInt8(2), false},
        {"int16", Variant::FromInt16(-9), Variant::FromInt16(-9), true},
        {"uint16", Variant::FromUInt16(9), Variant::FromUInt16(9), true},
        {"int64", Variant::FromInt64(-1), Variant::FromInt64(-1), true},
        {"uint64", Variant::FromUInt64(1), Variant::FromUInt64(2), false},
    };
    for (const auto& c : cases) {
        // Each pair is tried in both orders, and NotEquals has to give the opposite answer every
        // time, also for the empty and NaN rows.
        EXPECT_EQ(c.a.Equals(c.b), c.equal) << c.what;
        EXPECT_EQ(c.b.Equals(c.a), c.equal) << c.what;
        EXPECT_EQ(c.a.NotEquals(c.b), !c.equal) << c.what;
        EXPECT_EQ(c.b.NotEquals(c.a), !c.equal) << c.what;
    }
}

} // namespace
