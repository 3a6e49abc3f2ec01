// VARIANTs: clearing and copying what they own, and VariantChangeType between the types the
// property grids use, with rounding, overflow and text that is no number.
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/windows.h"

namespace {

// A value to build a VARIANT from, or to compare one with.
struct Val {
    // Selects which one of the fields below counts; the others stay zero. A plain {} is therefore
    // an empty variant, which the tables use where no result is expected.
    VARTYPE vt = VT_EMPTY;
    LONGLONG i = 0;             // signed integer types; VT_BOOL as -1 or 0
    ULONGLONG u = 0;            // unsigned integer types
    double r = 0;               // VT_R4, VT_R8
    // Points to a literal and is not owned; Make allocates a new BSTR from it at each call.
    const wchar_t* s = nullptr; // VT_BSTR
};

// Keeps the value at full 64-bit width; it is narrowed to the variant's own member only in Make.
Val Signed(VARTYPE vt, LONGLONG v) {
    return {vt, v, 0, 0, nullptr};
}
Val Unsigned(VARTYPE vt, ULONGLONG v) {
    return {vt, 0, v, 0, nullptr};
}
Val I1(LONGLONG v) {
    return Signed(VT_I1, v);
}
Val I2(LONGLONG v) {
    return Signed(VT_I2, v);
}
Val I4(LONGLONG v) {
    return Signed(VT_I4, v);
}
Val I8(LONGLONG v) {
    return Signed(VT_I8, v);
}
Val Int(LONGLONG v) {
    return Signed(VT_INT, v);
}
Val UI1(ULONGLONG v) {
    return Unsigned(VT_UI1, v);
}
Val UI2(ULONGLONG v) {
    return Unsigned(VT_UI2, v);
}
Val UI4(ULONGLONG v) {
    return Unsigned(VT_UI4, v);
}
Val UI8(ULONGLONG v) {
    return Unsigned(VT_UI8, v);
}
// Widening a float to double is exact, so the cast back in Make restores the same float, also for
// values such as 0.1f.
Val R4(float v) {
    return {VT_R4, 0, 0, v, nullptr};
}
Val R8(double v) {
    return {VT_R8, 0, 0, v, nullptr};
}
// True in a VARIANT is -1, all 16 bits set. Same compares the stored number, so a conversion that
// produced 1 would fail the test.
Val Bool(bool v) {
    return Signed(VT_BOOL, v ? -1 : 0);
}
Val Str(const wchar_t* v) {
    return {VT_BSTR, 0, 0, 0, v};
}
Val Empty() {
    return {};
}
Val Null() {
    return {VT_NULL, 0, 0, 0, nullptr};
}

// The caller owns the result and must pass it to VariantClear if it holds a text. Two calls with
// the same value give equal texts in separate allocations, so each can be cleared on its own.
VARIANT Make(const Val& v) {
    VARIANT out;
    VariantInit(&out);
    out.vt = v.vt;
    switch (v.vt) {
    case VT_I1:
        out.cVal = static_cast<char>(v.i);
        break;
    case VT_I2:
        out.iVal = static_cast<SHORT>(v.i);
        break;
    case VT_I4:
        out.lVal = static_cast<LONG>(v.i);
        break;
    case VT_INT:
        out.intVal = static_cast<INT>(v.i);
        break;
    case VT_I8:
        out.llVal = v.i;
        break;
    case VT_UI1:
        out.bVal = static_cast<BYTE>(v.u);
        break;
    case VT_UI2:
        out.uiVal = static_cast<USHORT>(v.u);
        break;
    case VT_UI4:
        out.ulVal = static_cast<ULONG>(v.u);
        break;
    case VT_UI8:
        out.ullVal = v.u;
        break;
    case VT_R4:
        out.fltVal = static_cast<float>(v.r);
        break;
    case VT_R8:
        out.dblVal = v.r;
        break;
    case VT_BOOL:
        out.boolVal = static_cast<VARIANT_BOOL>(v.i);
        break;
    case VT_BSTR:
        out.bstrVal = SysAllocString(v.s);
        break;
    // VT_EMPTY and VT_NULL end here: the type tag alone is their whole value.
    default:
        break;
    }
    return out;
}

// Serves the failure messages only; it reads the variant and takes over nothing.
std::string Describe(const VARIANT& v) {
    std::ostringstream out;
    out << "vt " << v.vt << " ";
    switch (v.vt) {
    case VT_I1:
        // Whether plain char is signed depends on the platform. Going through signed char prints
        // the byte 0x80 as -128 everywhere, and int makes the stream write a number instead of a
        // character.
        out << static_cast<int>(static_cast<signed char>(v.cVal));
        break;
    case VT_I2:
        out << v.iVal;
        break;
    case VT_I4:
        out << v.lVal;
        break;
    case VT_INT:
        out << v.intVal;
        break;
    case VT_I8:
        out << v.llVal;
        break;
    case VT_UI1:
        out << static_cast<int>(v.bVal);
        break;
    case VT_UI2:
        out << v.uiVal;
        break;
    case VT_UI4:
        out << v.ulVal;
        break;
    case VT_UI8:
        out << v.ullVal;
        break;
    case VT_R4:
        out << v.fltVal;
        break;
    case VT_R8:
        // 17 significant digits tell any two different doubles apart, so a mismatch in the last
        // bit is visible in the message.
        out.precision(17);
        out << v.dblVal;
        break;
    case VT_BOOL:
        out << v.boolVal;
        break;
    case VT_BSTR:
        // Goes by the stored length, so a zero inside the text does not end the output early.
        for (UINT k = 0; k < SysStringLen(v.bstrVal); ++k)
            out << static_cast<char>(v.bstrVal[k]);
        break;
    default:
        break;
    }
    return out.str();
}

// Strict on type: a VT_I4 of 13 and a VT_INT of 13 differ, so a conversion must also set the tag
// that was asked for.
bool Same(const VARIANT& a, const VARIANT& b) {
    if (a.vt != b.vt) return false;
    switch (a.vt) {
    case VT_EMPTY:
    case VT_NULL:
        return true;
    case VT_I1:
        return a.cVal == b.cVal;
    case VT_I2:
        return a.iVal == b.iVal;
    case VT_I4:
        return a.lVal == b.lVal;
    case VT_INT:
        return a.intVal == b.intVal;
    case VT_I8:
        return a.llVal == b.llVal;
    case VT_UI1:
        return a.bVal == b.bVal;
    case VT_UI2:
        return a.uiVal == b.uiVal;
    case VT_UI4:
        return a.ulVal == b.ulVal;
    case VT_UI8:
        return a.ullVal == b.ullVal;
    case VT_R4:
        // NaN is unequal to itself, so two NaNs need their own test to count as the same. The ==
        // treats 0.0 and -0.0 as equal, so Same does not see the sign of a zero.
        return a.fltVal == b.fltVal || (std::isnan(a.fltVal) && std::isnan(b.fltVal));
    case VT_R8:
        return a.dblVal == b.dblVal || (std::isnan(a.dblVal) && std::isnan(b.dblVal));
    case VT_BOOL:
        return a.boolVal == b.boolVal;
    case VT_BSTR:
        // The lengths are compared first, which keeps wmemcmp inside both texts. Unlike wcscmp it
        // goes on past a zero, so "a", zero, "b" is compared in full.
        return SysStringLen(a.bstrVal) == SysStringLen(b.bstrVal) &&
               std::wmemcmp(a.bstrVal, b.bstrVal, SysStringLen(a.bstrVal)) == 0;
    // Types without a case are never the same, even as themselves; for VT_UNKNOWN the tests
    // compare the pointers directly.
    default:
        return false;
    }
}

// One table row: convert `from` to type `to` and expect this answer. The flags come last with a
// default, so that only the rows that need VARIANT_ALPHABOOL name them.
struct Conversion {
    Val from;
    VARTYPE to;
    HRESULT expected;
    Val result; // when expected is S_OK
    USHORT flags = 0;
};

// Runs each row on new variants, so no row depends on an earlier one. The expectations do not stop
// the loop, and the case number in the message is the row's index from 0.
void Check(const Conversion* cases, std::size_t count) {
    for (std::size_t n = 0; n < count; ++n) {
        const Conversion& c = cases[n];
        VARIANT source = Make(c.from);
        VARIANT dest;
        // Starts empty, which gives the failure branch below a known state to find unchanged.
        VariantInit(&dest);
        const HRESULT hr = VariantChangeType(&dest, &source, c.flags, c.to);
        EXPECT_EQ(hr, c.expected) << "case " << n << ": " << Describe(source) << " to vt " << c.to;
        // Both must be S_OK: a row that succeeds against expectation has no result to compare
        // with, so it goes to the other branch, which then reports the destination as changed too.
        if (hr == S_OK && c.expected == S_OK) {
            VARIANT want = Make(c.result);
            EXPECT_TRUE(Same(dest, want)) << "case " << n << ": " << Describe(source) << " gave "
                                          << Describe(dest) << ", not " << Describe(want);
            VariantClear(&want);
        } else {
            EXPECT_EQ(dest.vt, VT_EMPTY) << "case " << n << ": a failed conversion leaves the destination";
        }
        // The source is unchanged and still owns its value.
        VARIANT again = Make(c.from);
        EXPECT_TRUE(Same(source, again)) << "case " << n;
        // All of these may own a text, so each is cleared before the next row.
        VariantClear(&again);
        VariantClear(&source);
        VariantClear(&dest);
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(VariantChangeType, RealsBecomeIntegersRoundedHalfToEven) {
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.5000001 is past the
    // tie and gives 3. At 1e15 doubles are 0.125 apart, so the added 0.5 is stored exactly and is
    // a true tie as well.
    const Conversion cases[] = {
        {R8(2.5), VT_I4, S_OK, I4(2)},     {R8(3.5), VT_I4, S_OK, I4(4)},
        {R8(-2.5), VT_I4, S_OK, I4(-2)},   {R8(-3.5), VT_I4, S_OK, I4(-4)},
        {R8(2.4999), VT_I4, S_OK, I4(2)},  {R8(2.5000001), VT_I4, S_OK, I4(3)},
        {R8(-0.4), VT_I2, S_OK, I2(0)},    {R4(1.5f), VT_UI1, S_OK, UI1(2)},
        {R8(0.5), VT_UI4, S_OK, UI4(0)},   {R8(-0.5), VT_UI4, S_OK, UI4(0)}, // rounds to 0, which fits
        {R8(12.7), VT_INT, S_OK, Int(13)}, {R8(1e15 + 0.5), VT_I8, S_OK, I8(1000000000000000)},
    };
    Check(cases, std::size(cases));
}

TEST(VariantChangeType, ValuesOutsideTheTargetOverflow) {
    // Rounding comes before the range check. 2147483647.4 rounds down and fits, but 2147483647.5
    // is a tie whose even neighbour, 2147483648, is one too many. In the same way -0.6 becomes -1,
    // which no unsigned type holds. 1.8446744073709552e19 is 2^64, one above the VT_UI8 maximum.
    // The lowest VT_I4 is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // an int.
    const Conversion cases[] = {
        {R8(2147483647.4), VT_I4, S_OK, I4(2147483647)},
        {R8(2147483647.5), VT_I4, DISP_E_OVERFLOW, {}},
        {R8(-2147483648.5), VT_I4, S_OK, I4(-2147483647 - 1)}, // the even neighbour is inside
        {R8(-2147483649.0), VT_I4, DISP_E_OVERFLOW, {}},
        {R8(-0.6), VT_UI2, DISP_E_OVERFLOW, {}},
        {R8(kNaN), VT_I4, DISP_E_OVERFLOW, {}},
        {R8(kInfinity), VT_I8, DISP_E_OVERFLOW, {}},
        {R8(1.8446744073709552e19), VT_UI8, DISP_E_OVERFLOW, {}},
        {R8(1e39), VT_R4, DISP_E_OVERFLOW, {}},
        {R8(-1e39), VT_R4, DISP_E_OVERFLOW, {}},
        {R8(1.5), VT_R4, S_OK, R4(1.5f)},
        {I4(70000), VT_I2, DISP_E_OVERFLOW, {}},
        {I4(-32768), VT_I2, S_OK, I2(-32768)},
        {I4(255), VT_UI1, S_OK, UI1(255)},
        {I4(256), VT_UI1, DISP_E_OVERFLOW, {}},
        {I4(-1), VT_UI4, DISP_E_OVERFLOW, {}},
        {I4(-129), VT_I1, DISP_E_OVERFLOW, {}},
        {I4(-128), VT_I1, S_OK, I1(-128)},
        {UI4(4294967295u), VT_I4, DISP_E_OVERFLOW, {}},
        {UI4(4294967295u), VT_I8, S_OK, I8(4294967295)},
        {UI8(18446744073709551615u), VT_I8, DISP_E_OVERFLOW, {}},
        {I8(std::numeric_limits<LONGLONG>::min()), VT_UI8, DISP_E_OVERFLOW, {}},
        {I8(std::numeric_limits<LONGLONG>::min()), VT_R8, S_OK, R8(-9223372036854775808.0)},
        {I2(-5), VT_INT, S_OK, Int(-5)},
        {UI2(65535), VT_UI4, S_OK, UI4(65535)},
    };
    Check(cases, std::size(cases));
}

TEST(VariantChangeType, TruthValues) {
    // Numbers are tested against zero without rounding, so 0.1 is true although it would round to
    // 0. A text may be the word in any case with spaces around it, or a number; "truth" shows that
    // the whole word must match. In the other direction true is -1, and for VT_UI1 its bits are
    // kept as 255, whereas an ordinary integer -1 overflows an unsigned target.
    const Conversion cases[] = {
        {R8(0.0), VT_BOOL, S_OK, Bool(false)},
        {R8(0.1), VT_BOOL, S_OK, Bool(true)},
        {R8(kNaN), VT_BOOL, S_OK, Bool(true)},
        {I4(-5), VT_BOOL, S_OK, Bool(true)},
        {UI1(0), VT_BOOL, S_OK, Bool(false)},
        {Bool(true), VT_I4, S_OK, I4(-1)},
        {Bool(true), VT_I2, S_OK, I2(-1)},
        {Bool(true), VT_R8, S_OK, R8(-1.0)},
        {Bool(false), VT_R4, S_OK, R4(0.0f)},
        {Bool(true), VT_UI1, S_OK, UI1(255)}, // all bits set
        {Bool(false), VT_UI4, S_OK, UI4(0)},
        {Bool(true), VT_BSTR, S_OK, Str(L"-1")},
        {Bool(false), VT_BSTR, S_OK, Str(L"0")},
        {Bool(true), VT_BSTR, S_OK, Str(L"True"), VARIANT_ALPHABOOL},
        {Bool(false), VT_BSTR, S_OK, Str(L"False"), VARIANT_ALPHABOOL},
        {Str(L"True"), VT_BOOL, S_OK, Bool(true)},
        {Str(L" false "), VT_BOOL, S_OK, Bool(false)},
        {Str(L"TRUE"), VT_BOOL, S_OK, Bool(true)},
        {Str(L"0"), VT_BOOL, S_OK, Bool(false)},
        {Str(L"-1"), VT_BOOL, S_OK, Bool(true)},
        {Str(L"0.0"), VT_BOOL, S_OK, Bool(false)},
        {Str(L"2"), VT_BOOL, S_OK, Bool(true)},
        {Str(L"yes"), VT_BOOL, DISP_E_TYPEMISMATCH, {}},
        {Str(L"truth"), VT_BOOL, DISP_E_TYPEMISMATCH, {}},
    };
    Check(cases, std::size(cases));
}

TEST(VariantChangeType, TextsBecomeNumbers) {
    // Commas between digits are skipped, and a fraction rounds half to even as for reals, so "2.5"
    // gives 2 and "3.5" gives 4. The longest integers need more than the 53 bits of a double, so
    // they come out exact only if they are not read through one. A number too small for a double,
    // such as 1e-400, becomes 0 and is no overflow.
    const Conversion cases[] = {
        {Str(L"42"), VT_I4, S_OK, I4(42)},
        {Str(L" -17 "), VT_I4, S_OK, I4(-17)},
        {Str(L"+8"), VT_I2, S_OK, I2(8)},
        {Str(L"1,234"), VT_I4, S_OK, I4(1234)},
        {Str(L"1,234.5"), VT_R8, S_OK, R8(1234.5)},
        {Str(L"2.5"), VT_I4, S_OK, I4(2)},
        {Str(L"3.5"), VT_I4, S_OK, I4(4)},
        {Str(L"1e3"), VT_I4, S_OK, I4(1000)},
        {Str(L"0.1"), VT_R8, S_OK, R8(0.1)},
        {Str(L"-1.5E2"), VT_R8, S_OK, R8(-150.0)},
        {Str(L".5"), VT_R8, S_OK, R8(0.5)},
        {Str(L"7."), VT_R8, S_OK, R8(7.0)},
        {Str(L"0.1"), VT_R4, S_OK, R4(0.1f)},
        {Str(L"-2147483648"), VT_I4, S_OK, I4(-2147483647 - 1)},
        {Str(L"18446744073709551615"), VT_UI8, S_OK, UI8(18446744073709551615u)},
        {Str(L"-9223372036854775808"), VT_I8, S_OK, I8(std::numeric_limits<LONGLONG>::min())},
        {Str(L"1e-400"), VT_R8, S_OK, R8(0.0)},
        {Str(L"0.00000000000000000000"), VT_R8, S_OK, R8(0.0)},
    };
    Check(cases, std::size(cases));
}

TEST(VariantChangeType, TextsThatOverflowOrAreNoNumber) {
    // The two refusals differ: overflow is for a proper number that does not fit, type mismatch
    // for a text that is no number. 18446744073709551616 must be told from the accepted value one
    // below it, although both round to the same double. 1e400 overflows even with an integer
    // target. Forms that the C library's strtod accepts, such as "0x10", "nan" and "inf", are
    // mismatches here.
    const Conversion cases[] = {
        {Str(L"2147483648"), VT_I4, DISP_E_OVERFLOW, {}},
        {Str(L"99999999999999999999999"), VT_I8, DISP_E_OVERFLOW, {}},
        {Str(L"99999999999999999999999999999999999999999"), VT_UI8, DISP_E_OVERFLOW, {}},
        {Str(L"18446744073709551616"), VT_UI8, DISP_E_OVERFLOW, {}},
        {Str(L"-1"), VT_UI4, DISP_E_OVERFLOW, {}},
        {Str(L"300"), VT_UI1, DISP_E_OVERFLOW, {}},
        {Str(L"1e400"), VT_R8, DISP_E_OVERFLOW, {}},
        {Str(L"1e400"), VT_I4, DISP_E_OVERFLOW, {}},
        {Str(L"3.5e38"), VT_R4, DISP_E_OVERFLOW, {}},
        {Str(L"12abc"), VT_I4, DISP_E_TYPEMISMATCH, {}},
        {Str(L""), VT_I4, DISP_E_TYPEMISMATCH, {}},
        {Str(L"   "), VT_R8, DISP_E_TYPEMISMATCH, {}},
        {Str(L"1.2.3"), VT_R8, DISP_E_TYPEMISMATCH, {}},
        {Str(L"e5"), VT_R8, DISP_E_TYPEMISMATCH, {}},
        {Str(L"1e"), VT_R8, DISP_E_TYPEMISMATCH, {}},
        {Str(L"--1"), VT_I4, DISP_E_TYPEMISMATCH, {}},
        {Str(L",12"), VT_I4, DISP_E_TYPEMISMATCH, {}},
        {Str(L"12,"), VT_I4, DISP_E_TYPEMISMATCH, {}},
        {Str(L"1 2"), VT_I4, DISP_E_TYPEMISMATCH, {}},
        {Str(L"0x10"), VT_I4, DISP_E_TYPEMISMATCH, {}},
        {Str(L"nan"), VT_R8, DISP_E_TYPEMISMATCH, {}},
        {Str(L"inf"), VT_R8, DISP_E_TYPEMISMATCH, {}},
        {Str(L"１２"), VT_I4, DISP_E_TYPEMISMATCH, {}}, // full-width digits
        {Str(L"*多种*"), VT_R8, DISP_E_TYPEMISMATCH, {}},
    };
    Check(cases, std::size(cases));
}

TEST(VariantChangeType, NumbersBecomeTexts) {
    // A double is written with up to 15 significant digits and a float with up to 7, as the thirds
    // show. The float needs its own limit: 0.1f widened to double and written with 15 digits would
    // give 0.100000001490116 instead of 0.1. Trailing zeros and the sign of a negative zero are
    // dropped.
    const Conversion cases[] = {
        {I4(-42), VT_BSTR, S_OK, Str(L"-42")},
        {UI1(200), VT_BSTR, S_OK, Str(L"200")},
        {UI8(18446744073709551615u), VT_BSTR, S_OK, Str(L"18446744073709551615")},
        {I8(std::numeric_limits<LONGLONG>::min()), VT_BSTR, S_OK, Str(L"-9223372036854775808")},
        {R8(2.5), VT_BSTR, S_OK, Str(L"2.5")},
        {R8(0.1), VT_BSTR, S_OK, Str(L"0.1")},
        {R8(-1234.5), VT_BSTR, S_OK, Str(L"-1234.5")},
        {R8(3.0), VT_BSTR, S_OK, Str(L"3")},
        {R8(1e20), VT_BSTR, S_OK, Str(L"1E+20")},
        {R8(-0.0), VT_BSTR, S_OK, Str(L"0")},
        {R8(1.0 / 3.0), VT_BSTR, S_OK, Str(L"0.333333333333333")},
        {R4(0.1f), VT_BSTR, S_OK, Str(L"0.1")},
        {R4(1.0f / 3.0f), VT_BSTR, S_OK, Str(L"0.3333333")},
    };
    Check(cases, std::size(cases));
}

TEST(VariantChangeType, EmptyNullAndUnknownTypes) {
    // Empty converts as zero, false or an empty text, while null is refused for numbers and texts.
    // A type outside the supported set answers DISP_E_BADVARTYPE, which differs from the mismatch
    // between two supported types.
    const Conversion cases[] = {
        {Empty(), VT_I4, S_OK, I4(0)},
        {Empty(), VT_R8, S_OK, R8(0.0)},
        {Empty(), VT_BSTR, S_OK, Str(L"")},
        {Empty(), VT_BOOL, S_OK, Bool(false)},
        {Empty(), VT_NULL, S_OK, Null()},
        {Null(), VT_EMPTY, S_OK, Empty()},
        {Null(), VT_I4, DISP_E_TYPEMISMATCH, {}},
        {Null(), VT_BSTR, DISP_E_TYPEMISMATCH, {}},
        {I4(1), VT_EMPTY, DISP_E_TYPEMISMATCH, {}},
        {Str(L"1"), VT_NULL, DISP_E_TYPEMISMATCH, {}},
        {I4(1), 6 /* VT_CY */, DISP_E_BADVARTYPE, {}},
        {I4(1), 7 /* VT_DATE */, DISP_E_BADVARTYPE, {}},
        {I4(1), VT_I4 | 0x4000 /* VT_BYREF */, DISP_E_BADVARTYPE, {}},
        {I4(7), VT_I4, S_OK, I4(7)},
        {Str(L"same"), VT_BSTR, S_OK, Str(L"same")},
    };
    Check(cases, std::size(cases));

    VARIANT date;
    VariantInit(&date);
    // Filled in by hand, as Make sets no value for this type. The value lies in a double just as
    // for VT_R8, yet the source's tag alone is enough for the refusal.
    date.vt = 7;
    date.dblVal = 45000.0;
    VARIANT dest;
    VariantInit(&dest);
    EXPECT_EQ(VariantChangeType(&dest, &date, 0, VT_R8), DISP_E_BADVARTYPE);
    EXPECT_EQ(dest.vt, VT_EMPTY);
}

TEST(VariantChangeType, RealTextsReadBackToTheSameNumber) {
    // None of these has more than 15 significant digits, so the text form loses nothing and
    // reading it gives the identical double. A value such as 1.0 / 3.0 would not come back the
    // same.
    const double values[] = {0.1, 123.456, -98765.4321, 1e-7, 6.02214076e23, 299792458.0};
    for (double value : values) {
        VARIANT v = Make(R8(value));
        // Source and destination are the same variant, so the result must be complete before the
        // old value is freed.
        ASSERT_EQ(VariantChangeType(&v, &v, 0, VT_BSTR), S_OK);
        ASSERT_EQ(VariantChangeType(&v, &v, 0, VT_R8), S_OK) << Describe(v);
        EXPECT_EQ(v.dblVal, value);
        VariantClear(&v);
    }
}

TEST(VariantChangeType, InPlaceConversionReplacesTheText) {
    VARIANT v = Make(Str(L"1,024"));
    ASSERT_EQ(VariantChangeType(&v, &v, 0, VT_I4), S_OK); // the text is freed (leak checker)
    EXPECT_EQ(v.vt, VT_I4);
    // A VT_I4 owns nothing, so no VariantClear is needed after this.
    EXPECT_EQ(v.lVal, 1024);
}

TEST(VariantChangeType, FailureLeavesTheDestinationAsItWas) {
    VARIANT dest = Make(Str(L"keep"));
    // Remembers the pointer itself: comparing it later shows that the destination still holds the
    // same BSTR and not an equal copy.
    const BSTR kept = dest.bstrVal;
    VARIANT source = Make(Str(L"abc"));
    EXPECT_EQ(VariantChangeType(&dest, &source, 0, VT_I4), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(dest.vt, VT_BSTR);
    EXPECT_EQ(dest.bstrVal, kept);
    // The in-place case is the stricter one, as the text that failed to convert is also the
    // destination that must survive.
    EXPECT_EQ(VariantChangeType(&source, &source, 0, VT_R8), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(source.vt, VT_BSTR);
    EXPECT_EQ(std::wcscmp(source.bstrVal, L"abc"), 0);
    VariantClear(&dest);
    VariantClear(&source);
}

// An object that counts its references, to see what variants do with them.
class Counted final : public IUnknown {
public:
    // Offers no interface, so code that holds this object can reach it only through the pointer it
    // was given.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
    // Does not delete at zero: the tests keep the object on the stack and read the count after the
    // variants have let go.
    ULONG STDMETHODCALLTYPE Release() override { return --refs; }
    // The first reference belongs to the test itself, so 1 means that no variant holds the object.
    ULONG refs = 1;
};

TEST(Variant, ClearFreesWhatTheVariantOwns) {
    VARIANT text = Make(Str(L"owned"));
    EXPECT_EQ(VariantClear(&text), S_OK); // the leak checker sees a text left behind
    EXPECT_EQ(text.vt, VT_EMPTY);

    Counted object;
    VARIANT unknown;
    VariantInit(&unknown);
    unknown.vt = VT_UNKNOWN;
    unknown.punkVal = &object;
    // The reference that the variant will own; setting punkVal by hand does not count one.
    // VariantClear gives it back, so the count goes from 2 to 1.
    object.AddRef();
    EXPECT_EQ(VariantClear(&unknown), S_OK);
    EXPECT_EQ(object.refs, 1u);
    EXPECT_EQ(unknown.vt, VT_EMPTY);

    VARIANT odd;
    VariantInit(&odd);
    odd.vt = 6; // VT_CY: not held here
    odd.llVal = 123;
    EXPECT_EQ(VariantClear(&odd), DISP_E_BADVARTYPE);
    // A refused clear must leave both tag and value alone, as it cannot know what the variant
    // owns.
    EXPECT_EQ(odd.vt, 6);
    EXPECT_EQ(odd.llVal, 123);
}

TEST(Variant, CopyDuplicatesTextsAndReferences) {
    const wchar_t withZero[] = {L'a', L'\0', L'b'};
    VARIANT source;
    VariantInit(&source);
    source.vt = VT_BSTR;
    // Given with its length, because SysAllocString, which Make uses, would stop at the zero and
    // keep just "a".
    source.bstrVal = SysAllocStringLen(withZero, 3);
    VARIANT dest = Make(I4(5));
    ASSERT_EQ(VariantCopy(&dest, &source), S_OK);
    EXPECT_EQ(dest.vt, VT_BSTR);
    // Each variant frees its own text, so a shared pointer would be freed twice.
    EXPECT_NE(dest.bstrVal, source.bstrVal);
    EXPECT_TRUE(Same(dest, source));

    Counted object;
    VARIANT unknown;
    VariantInit(&unknown);
    unknown.vt = VT_UNKNOWN;
    unknown.punkVal = &object;
    object.AddRef();
    ASSERT_EQ(VariantCopy(&dest, &unknown), S_OK); // the copied text is freed first
    EXPECT_EQ(dest.punkVal, &object);
    // One reference for the test, one for `unknown` and one for `dest`. Copying `dest` onto itself
    // below must leave it at 3, and the two clears bring it back to 1.
    EXPECT_EQ(object.refs, 3u);
    EXPECT_EQ(VariantCopy(&dest, &dest), S_OK);
    EXPECT_EQ(object.refs, 3u);
    VariantClear(&dest);
    VariantClear(&unknown);
    EXPECT_EQ(object.refs, 1u);
    VariantClear(&source);

    VARIANT odd;
    VariantInit(&odd);
    odd.vt = 7;
    VARIANT kept = Make(I4(9));
    EXPECT_EQ(VariantCopy(&kept, &odd), DISP_E_BADVARTYPE);
    EXPECT_EQ(kept.vt, VT_I4);
    EXPECT_EQ(kept.lVal, 9);
}

} // namespace
