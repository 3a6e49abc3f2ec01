// The pane's conversions between an entity's value and the grid's, both ways, and the
// colours taken for black.
#include <gtest/gtest.h>

#include <cstring>

#include "host/project/property_values.h"

// Only four grid types for numbers and flags come out of this table: both floating types widen to
// VT_R8, unsigned 64-bit keeps VT_UI8, bool keeps VT_BOOL, and the remaining integers, signed
// 64-bit included, become VT_INT. The entity's own integer width is therefore not kept on the way
// to the grid.
TEST(PropertyValues, VariantToOleFollowsTheTypeTable) {
    struct Case {
        sys::Variant value;
        VARTYPE vt;
    };
    const Case cases[] = {
        {sys::Variant::FromFloat(1.5f), VT_R8},         {sys::Variant::FromDouble(2.5), VT_R8},
        {sys::Variant::FromUInt64(1ull << 40), VT_UI8}, {sys::Variant::FromBool(true), VT_BOOL},
        {sys::Variant::FromString(L"图层1"), VT_BSTR},  {sys::Variant::FromInt(-7), VT_INT},
        {sys::Variant::FromUInt(0xFF0000u), VT_INT},    {sys::Variant::FromInt16(3), VT_INT},
        {sys::Variant::FromUInt8(200), VT_INT},         {sys::Variant::FromInt64(-5), VT_INT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.Type());
        const COleVariant ole = VariantToOle(c.value);
        EXPECT_EQ(ole.vt, c.vt);
    }
    EXPECT_DOUBLE_EQ(VariantToOle(sys::Variant::FromFloat(1.5f)).dblVal, 1.5);
    // 1 << 40 has no bits in its low 32, so a conversion that passed through a 32-bit integer
    // would give 0 here.
    EXPECT_EQ(VariantToOle(sys::Variant::FromUInt64(1ull << 40)).ullVal, 1ull << 40);
    // VARIANT_TRUE is -1, so storing a C++ true as 1 would fail this check.
    EXPECT_EQ(VariantToOle(sys::Variant::FromBool(true)).boolVal, VARIANT_TRUE);
    EXPECT_EQ(VariantToOle(sys::Variant::FromBool(false)).boolVal, 0);
    EXPECT_STREQ(VariantToOle(sys::Variant::FromString(L"图层1")).bstrVal, L"图层1");
    EXPECT_EQ(VariantToOle(sys::Variant::FromInt(-7)).intVal, -7);
    // 200 read as a signed byte would be -56; the value must widen unsigned.
    EXPECT_EQ(VariantToOle(sys::Variant::FromUInt8(200)).intVal, 200);
    // An empty value has no grid type and throws a plain C string, which a handler for
    // std::exception would not catch.
    EXPECT_THROW(VariantToOle(sys::Variant()), const char*);
}

TEST(PropertyValues, OleToVariantTakesOnlyTheGridsTypes) {
    // One variable takes each result in turn, so every success must replace both the type and the
    // value left by the one before.
    sys::Variant out;
    ASSERT_TRUE(OleToVariant(COleVariant(2.5), &out));
    EXPECT_EQ(out.Type(), sys::Variant::kDouble);
    EXPECT_DOUBLE_EQ(out.ToDouble(), 2.5);
    ASSERT_TRUE(OleToVariant(COleVariant(static_cast<unsigned long long>(1ull << 40)), &out));
    EXPECT_EQ(out.Type(), sys::Variant::kUInt64);
    EXPECT_EQ(out.ToUInt64(), 1ull << 40);
    ASSERT_TRUE(OleToVariant(COleVariant(true), &out));
    EXPECT_EQ(out.Type(), sys::Variant::kBool);
    EXPECT_TRUE(out.ToBool());
    ASSERT_TRUE(OleToVariant(COleVariant(L"名称"), &out));
    EXPECT_EQ(out.Type(), sys::Variant::kString);
    EXPECT_STREQ(out.GetString(), L"名称");
    ASSERT_TRUE(OleToVariant(COleVariant(5, VT_INT), &out));
    EXPECT_EQ(out.Type(), sys::Variant::kInt32);
    EXPECT_EQ(out.ToInt(), 5);
    ASSERT_TRUE(OleToVariant(COleVariant(6, VT_I4), &out));
    EXPECT_EQ(out.Type(), sys::Variant::kInt32);
    EXPECT_EQ(out.ToInt(), 6);

    // Types the grid does not make for the pane are refused and leave the value alone.
    const sys::Variant before = out;
    // At this point the variable holds the int 6, and the refusals must leave it so. Signed 64-bit
    // is refused although unsigned 64-bit is accepted above.
    EXPECT_FALSE(OleToVariant(COleVariant(static_cast<long long>(9)), &out)); // VT_I8
    EXPECT_FALSE(OleToVariant(COleVariant(), &out));                          // VT_EMPTY
    EXPECT_TRUE(out.Equals(before));
    EXPECT_FALSE(OleToVariant(COleVariant(1.0), nullptr));
}

TEST(PropertyValues, DarkColours) {
    struct Case {
        COLORREF colour;
        bool dark;
    };
    // Two rules show in these pairs. All channels below 30 is dark: 29, 29, 29 passes, 30, 29, 29
    // does not. Otherwise luminance decides, with the limit near 20: by the usual weights 0.299,
    // 0.587 and 0.114, green 33 gives 19.4 and 35 gives 20.5, blue 170 gives 19.4 and 180 gives
    // 20.5.
    const Case cases[] = {
        {RGB(0, 0, 0), true},     {RGB(10, 10, 10), true},     {RGB(29, 29, 29), true},
        {RGB(30, 29, 29), false}, {RGB(60, 0, 0), true},       {RGB(70, 0, 0), false},
        {RGB(0, 33, 0), true},    {RGB(0, 35, 0), false},      {RGB(0, 0, 170), true},
        {RGB(0, 0, 180), false},  {RGB(255, 255, 255), false}, {RGB(200, 10, 10), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(IsDarkColour(c.colour), c.dark);
    }
}
