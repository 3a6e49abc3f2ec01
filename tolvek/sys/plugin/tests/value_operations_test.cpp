#include <string>

#include <gtest/gtest.h>

#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/assign_wstring.h"
#include "tolvek/sys/rebar/zr_rebar.h"

TEST(VariantNarrowing, ValuesKeepTheirLowBits) {
    const struct {
        sys::Variant value;
        int uint8, uint16;
    } cases[] = {
        {sys::Variant::FromString(L"300"), 44, 300},
        {sys::Variant::FromString(L"70000"), 112, 4464},
        {sys::Variant::FromString(L"abc"), 0, 0},
        {sys::Variant::FromInt(70000), 112, 4464},
        {sys::Variant::FromInt8(-1), 255, 65535},
        {sys::Variant::FromInt16(-2), 254, 65534},
        {sys::Variant::FromUInt8(200), 200, 200},
        {sys::Variant::FromUInt16(0x1234), 0x34, 0x1234},
        {sys::Variant::FromUInt(0x12345678), 0x78, 0x5678},
        {sys::Variant::FromInt64(-3), 253, 65533},
        {sys::Variant::FromUInt64(0x1122334455667788ull), 0x88, 0x7788},
        {sys::Variant::FromDouble(300.9), 44, 300},
        {sys::Variant::FromDouble(-1.5), 255, 65535},
        {sys::Variant::FromDouble(1e300), 255, 65535},  // saturated to the largest int first
        {sys::Variant::FromFloat(std::nanf("")), 0, 0},
        {sys::Variant::FromBool(true), 1, 1},
        {sys::Variant(), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToUInt8(), c.uint8) << "type " << c.value.Type();
        EXPECT_EQ(c.value.ToUInt16(), c.uint16) << "type " << c.value.Type();
    }
}

TEST(VariantNarrowing, SettersReleaseAStringAndSetTheirType) {
    sys::Variant v = sys::Variant::FromString(L"梁");
    v.AssignUInt8(250);
    EXPECT_EQ(v.Type(), 17);
    EXPECT_EQ(v.GetString(), nullptr);
    EXPECT_EQ(v.ToUInt(), 250u);
    v.AssignUInt16(0x12345);
    EXPECT_EQ(v.Type(), 18);
    EXPECT_EQ(v.ToUInt(), 0x2345u);
    v.AssignUInt(4000000000u);
    EXPECT_EQ(v.Type(), 23);
    EXPECT_EQ(v.ToUInt(), 4000000000u);
}

TEST(ValueOperations, AssignWStringReplacesTheContent) {
    std::wstring target = L"old text";
    EXPECT_EQ(&sys::AssignWString(target, L"C8@200"), &target);
    EXPECT_EQ(target, L"C8@200");
    sys::AssignWString(target, target);
    EXPECT_EQ(target, L"C8@200");
}

TEST(ValueOperations, ABarKnowsItsOwner) {
    EXPECT_EQ(sys::ZrRebar(0x1234567890ull).OwnerId(), 0x1234567890ull);
    EXPECT_EQ(sys::ZrRebar().OwnerId(), 0u);
}
