// The bar-notation records with alternating diameters, densified spacings and "+" lists:
// what they read from text, how they print, and the limits their setters keep.
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/plugin/rebar_count_spec_list.h"
#include "tolvek/sys/plugin/rebar_dense_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace {

template <typename Record> std::wstring Printed(const Record& record, bool letters = true) {
    wchar_t text[Record::kFormatCapacity];
    std::wmemset(text, L'#', Record::kFormatCapacity);
    const int n = record.Format(text, letters);
    // A record without a text form answers 0 and may leave the buffer as it was.
    if (n == 0) return std::wstring();
    const std::wstring printed(text);
    EXPECT_EQ(n, static_cast<int>(printed.size())) << "the length answered";
    return printed;
}

bool ThrowsErr(void (*call)()) {
    try {
        call();
    } catch (const char* text) {
        return std::strcmp(text, "err") == 0;
    }
    return false;
}

TEST(RebarCountSpecList, JoinsGroupsAtPlusSigns) {
    const struct {
        const wchar_t* text;
        std::size_t items;
        int firstCount, secondCount; // -1: no such item
        int after;                   // offset of the answered position, -1 for null
    } cases[] = {
        {L"2C16+2C14", 2, 2, 2, 9},
        {L"2C16+2C16", 1, 4, -1, 9},
        {L"2C16 +2C14", 1, 2, -1, 4},                     // a blank before the plus ends the list
        {L"2C16+ 2C14", 2, 2, 2, 10},                     // one after it does not
        {L"4C25+2C25+2C20", 2, 6, 2, 14},                 // equal groups add up wherever they stand
        {L"(2C22)+2C22", 2, 2, 2, 11},                    // parentheses make a group of its own
        {L"2C16+", 1, 2, -1, 4},                          // a plus with nothing after it is not read
        {L"60000C16+10000C16", 1, 70000 - 65536, -1, 17}, // the sum keeps 16 bits
        {L"C16", 0, -1, -1, -1},
        {L"", 0, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<const void*>(c.text) << " #" << (&c - cases));
        sys::RebarCountSpecList list;
        sys::RebarCountSpecList::Parse(L"9C9", list); // emptied by every reading
        const wchar_t* after = sys::RebarCountSpecList::Parse(c.text, list);
        ASSERT_EQ(list.Size(), c.items);
        EXPECT_EQ(after == nullptr ? -1 : static_cast<int>(after - c.text), c.after);
        if (c.firstCount >= 0) {
            EXPECT_EQ(list.At(0).count, c.firstCount);
        }
        if (c.secondCount >= 0) {
            EXPECT_EQ(list.At(1).count, c.secondCount);
        }
        EXPECT_THROW(list.At(list.Size()), std::out_of_range);
    }
}

struct AltDenseCase {
    const wchar_t* text;
    int after; // -1: no match
    int length;
    int diameter, second, spacing, normal; // bytes and fields as stored
    const wchar_t* printed;
};

TEST(RebarAltDenseSpacingSpec, ReadsAlternatingAndDensifiedNotations) {
    const AltDenseCase cases[] = {
        {L"C10/8@100/200", 13, 13, 10, 8, 100, 200, L"C10/8@100/200"},
        {L"C10/C8@100", 10, 10, 10, 8, 100, 0, L"C10/8@100"},
        {L"C10/8@100", 9, 9, 10, 8, 100, 0, L"C10/8@100"},
        {L"C10@100/100", 11, 11, 10, 0, 100, 0, L"C10@100"}, // an equal normal spacing is not kept
        {L"C10-100", 7, 7, 10, 0, 100, 0, L"C10@100"},
        {L"C10@100/", 7, 7, 10, 0, 100, 0, L"C10@100"}, // a bare "/" is not read
        {L"C10@100/5", 7, 7, 10, 0, 100, 0, L"C10@100"},
        {L"C10@1000", -1, 0, 0, 0, 0, 0, L""},
        {L"C10@5", -1, 0, 0, 0, 0, 0, L""},
        {L"C12/8 C10@200", 13, 7, 10, 0, 200, 0, L"C10@200"}, // the first candidate fails at the blank
        {L"C8.5/10@150", 11, 11, 0x80 | 8, 10, 150, 0, L"C8.5/10@150"},
        {L"C10/10@200", 10, 10, 10, 10, 200, 0, L"C10@200"}, // an equal second diameter is not printed
        {L"箍C10@100/200B", 12, 11, 10, 0, 100, 200, L"C10@100/200"},
        {L"C10/@100", -1, 0, 0, 0, 0, 0, L""},
    };
    for (const AltDenseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "#" << (&c - cases));
        sys::RebarAltDenseSpacingSpec spec;
        spec.normalSpacing = 77; // cleared by every reading
        int length = -1;
        const wchar_t* after = spec.ParsePrefix(c.text, &length);
        EXPECT_EQ(after == nullptr ? -1 : static_cast<int>(after - c.text), c.after);
        EXPECT_EQ(length, c.length);
        EXPECT_EQ(spec.diameterByte, c.diameter);
        EXPECT_EQ(spec.secondDiameterByte, c.second);
        EXPECT_EQ(spec.Spacing(), c.spacing);
        EXPECT_EQ(spec.normalSpacing, c.normal);
        if (c.after >= 0) {
            EXPECT_EQ(spec.Spec().grade, 3);
        }
        EXPECT_EQ(Printed(spec), c.printed);
        // What is printed reads back to the same text.
        EXPECT_EQ(Printed(sys::RebarAltDenseSpacingSpec::FromText(Printed(spec).c_str())), c.printed);
    }
}

TEST(RebarAltSpacingSpec, ReadsWithoutTheNormalSpacing) {
    sys::RebarAltSpacingSpec spec;
    int length = 0;
    const wchar_t text[] = L"C10/8@100/200";
    EXPECT_EQ(spec.ParsePrefix(text, &length), text + 9);
    EXPECT_EQ(length, 9);
    EXPECT_EQ(Printed(spec), L"C10/8@100");
    EXPECT_EQ(spec.SecondSpec().DiameterInt(), 8);
    spec.secondDiameterByte = 0;
    EXPECT_EQ(spec.SecondSpec().DiameterInt(), 10);
    EXPECT_EQ(sys::RebarAltSpacingSpec::FromText(L"C10/C8@100").secondDiameterByte, 8);
}

TEST(RebarAltSpacingSpec, SetSpecsStoresDiametersOnlyInRange) {
    const struct {
        float first, second;
        int grade;
        const wchar_t* printed; // after SetSpacing(200), from "A12@150"
    } cases[] = {
        {10, 8, 3, L"C10/8@200"},      {10, 10, 3, L"C10@200"},
        {10, 0, 3, L"C10@200"},        {10, 100, 3, L"C10@200"}, // a second diameter out of range is left out
        {12.1f, 8, 3, L"C12.5/8@200"},                           // any fraction is half a millimetre
        {4.5f, 8, 3, L"C12@200"},                                // first out of range: only the grade changes
        {100, 8, 3, L"C12@200"},       {10, 8, 0, L"A10/8@200"}, // grade 0 keeps the grade
        {10, 8, 16, L"A10/8@200"},                               // above 15 too
    };
    for (const auto& c : cases) {
        sys::RebarAltSpacingSpec spec = sys::RebarAltSpacingSpec::FromText(L"A12@150");
        spec.SetSpecs(c.grade, c.first, c.second);
        spec.SetSpacing(200);
        EXPECT_EQ(Printed(spec), c.printed) << c.first << " " << c.second << " " << c.grade;
    }
}

TEST(RebarAltDenseSpacingSpec, SetSpacingsCapsAndDropsAnEqualNormalSpacing) {
    const struct {
        int densified, normal;
        int storedSpacing, storedNormal;
        const wchar_t* printed;
    } cases[] = {
        {100, 200, 100, 200, L"C8@100/200"},
        {100, 100, 100, 0, L"C8@100"},
        {100, 0, 100, 0, L"C8@100"},
        {5000, 0, 4095, 0, L"C8@4095"},
        {5000, 9000, 4095, 0, L"C8@4095"},      // both capped, then equal
        {100, 2000, 100, 2000, L"C8@100/2000"}, // a normal spacing no text can give is written whole
        {4095, 4094, 4095, 4094, L"C8@4095/4094"},
    };
    for (const auto& c : cases) {
        sys::RebarAltDenseSpacingSpec spec = sys::RebarAltDenseSpacingSpec::FromText(L"C8@150/250");
        spec.SetSpacings(c.densified, c.normal);
        EXPECT_EQ(spec.Spacing(), c.storedSpacing);
        EXPECT_EQ(spec.normalSpacing, c.storedNormal);
        EXPECT_EQ(spec.Spec().grade, 3) << "the grade is kept";
        EXPECT_EQ(Printed(spec), c.printed);
    }
}

TEST(RebarAltDenseSpacingSpec, TheLongestTextFitsItsBufferExactly) {
    // Every field at its widest, into a heap buffer of exactly the capacity: a write past
    // it is caught by the address checker.
    sys::RebarAltDenseSpacingSpec spec;
    spec.diameterByte = 0xFF;
    spec.secondDiameterByte = 0xFE;
    spec.word = static_cast<std::uint16_t>((10 << 12) | 4095);
    spec.normalSpacing = 4094;
    auto buffer = std::make_unique<wchar_t[]>(sys::RebarAltDenseSpacingSpec::kFormatCapacity);
    const int n = spec.Format(buffer.get(), true);
    EXPECT_EQ(std::wstring(buffer.get()), L"J127.5/126.5@4095/4094");
    EXPECT_EQ(n + 1, sys::RebarAltDenseSpacingSpec::kFormatCapacity);
}

TEST(RebarDenseSpacingSpec, PrintsTheNormalSpacingOnlyWhenItDiffers) {
    const struct {
        int spacing, normal;
        const wchar_t* printed;
    } cases[] = {
        {100, 200, L"C8@100/200"},
        {100, 0, L"C8@100"},
        {100, 100, L"C8@100"},
        {4095, 4094, L"C8@4095/4094"},
    };
    for (const auto& c : cases) {
        sys::RebarDenseSpacingSpec spec;
        spec.diameterByte = 8;
        spec.word = static_cast<std::uint16_t>((3 << 12) | c.spacing);
        spec.normalSpacing = static_cast<std::uint16_t>(c.normal);
        EXPECT_EQ(spec.NormalSpacing(), c.normal == 0 ? c.spacing : c.normal);
        EXPECT_EQ(Printed(spec), c.printed);
        EXPECT_EQ(Printed(spec, false), std::wstring(1, wchar_t{0x84}) + (c.printed + 1));
    }
    sys::RebarDenseSpacingSpec cleared;
    cleared.normalSpacing = 5;
    cleared.Clear();
    EXPECT_EQ(Printed(cleared), L"");
}

TEST(RebarCountSpec, FormatsWithItsParenthesesAndRefusesIncompleteRecords) {
    const struct {
        const wchar_t* text; // read first
        int grade;           // then SetSpec with this grade and diameter, unless -1
        float diameter;
        const wchar_t* printed;
        bool valid;
    } cases[] = {
        {L"2C16", -1, 0, L"2C16", true},       {L"(2C22)", -1, 0, L"(2C22)", true},
        {L"(2C22", -1, 0, L"2C22", true},      {L"2C16", 2, 20.5f, L"2B20.5", true},
        {L"(2C16)", 4, 0, L"(2D16)", true}, // the grade changes, the parentheses stay
        {L"2C16", 3, 4.9f, L"2C16", true},  // a diameter below 5 is none
        {L"2C16", 11, 16, L"", false},      // grades above 10 have no text
        {L"2C16", 16, 16, L"2C16", true},   // above 15 keeps the grade
        {L"65535C8", -1, 0, L"65535C8", true}, {L"C16", -1, 0, L"", false},
    };
    for (const auto& c : cases) {
        sys::RebarCountSpec spec = sys::RebarCountSpec::FromText(c.text);
        if (c.grade >= 0) spec.SetSpec(c.grade, c.diameter);
        EXPECT_EQ(Printed(spec), c.printed) << static_cast<const void*>(c.text);
        EXPECT_EQ(spec.IsValid(), c.valid);
    }
}

TEST(RebarSpacingSpec, SettersKeepWhatTheyDoNotReplace) {
    sys::RebarSpacingSpec spec = sys::RebarSpacingSpec::FromText(L"C8@200");
    spec.SetSpacing(99999);
    EXPECT_EQ(Printed(spec), L"C8@4095");
    spec.SetSpec(0, 12.5f);
    EXPECT_EQ(Printed(spec), L"C12.5@4095");
    spec.SetSpec(2, 200);
    EXPECT_EQ(Printed(spec), L"B12.5@4095");
    EXPECT_NE(spec.AssignText(L"x A6@150"), nullptr);
    EXPECT_EQ(Printed(spec), L"A6@150");
}

TEST(RebarNotationSetters, NegativeArgumentsThrowErrAndStoreNothing) {
    EXPECT_TRUE(ThrowsErr([] { sys::RebarAltDenseSpacingSpec().SetSpacings(-1, 100); }));
    EXPECT_TRUE(ThrowsErr([] { sys::RebarAltDenseSpacingSpec().SetSpacings(100, -1); }));
    EXPECT_TRUE(ThrowsErr([] { sys::RebarAltDenseSpacingSpec().SetSpecs(-3, 8, 8); }));
    EXPECT_TRUE(ThrowsErr([] { sys::RebarAltSpacingSpec().SetSpecs(3, 8, -8); }));
    EXPECT_TRUE(ThrowsErr([] { sys::RebarAltSpacingSpec().SetSpacing(-200); }));
    EXPECT_TRUE(ThrowsErr([] { sys::RebarSpacingSpec().SetSpacing(-200); }));
    EXPECT_TRUE(ThrowsErr([] { sys::RebarSpacingSpec().SetSpec(3, -0.5f); }));
    EXPECT_TRUE(ThrowsErr([] { sys::RebarCountSpec().SetSpec(-1, 16); }));
    EXPECT_TRUE(ThrowsErr([] { sys::GradeDiameter().SetFrom(3, -16); }));
    EXPECT_TRUE(ThrowsErr([] { sys::GradeDiameter().SetFrom(3, std::numeric_limits<float>::quiet_NaN()); }));

    sys::RebarAltDenseSpacingSpec spec = sys::RebarAltDenseSpacingSpec::FromText(L"C8@100/200");
    const sys::RebarAltDenseSpacingSpec before = spec;
    EXPECT_THROW(spec.SetSpacings(300, -1), const char*);
    EXPECT_EQ(std::memcmp(&spec, &before, sizeof spec), 0);
}

TEST(GradeDiameter, SetFromHasItsOwnGradeAndHalfMillimetreRules) {
    const struct {
        int grade;
        float diameter;
        int storedGrade; // from grade 2
        int storedDiameter;
    } cases[] = {
        {3, 12.5f, 3, 0x80 | 12},
        {3, 12.45f, 3, 12}, // only the first decimal counts
        {3, 12.4f, 3, 12},
        {9, 8, 9, 8},
        {10, 8, 1, 8}, // 10 to 15 become 1
        {15, 8, 1, 8},
        {16, 8, 2, 8}, // above 15 keeps the grade
        {0, 8, 2, 8},
        {3, 130, 3, 2}, // no range check: the low 7 bits
        {3, 0, 3, 0},
    };
    for (const auto& c : cases) {
        sys::GradeDiameter spec(2, 20);
        spec.SetFrom(c.grade, c.diameter);
        EXPECT_EQ(spec.grade, c.storedGrade) << c.grade << " " << c.diameter;
        EXPECT_EQ(spec.diameter, c.storedDiameter) << c.grade << " " << c.diameter;
    }
}

} // namespace
