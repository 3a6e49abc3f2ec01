/*
 * Checks the small accessors on sections, stirrups, bars and beam names that give out packed
 * values or facts derived from them. Sections and bars are filled directly, while the notation
 * test goes through the parser and the beam's name.
 */
#include <gtest/gtest.h>

#include "plugins/korvath/beam/packed_words.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/notation/beam_notation.h"

namespace korvath {
namespace {

TEST(PackedRecordAccessors, SectionHeights)
{
    struct Case {
        std::uint16_t width, height, second;
        int minHeight, maxHeight;
        bool hasSecond, empty;
    };
    // A second height of 0 means there is none and must not count as the minimum: 600 with 0 gives
    // 600 for both. A section is empty as soon as its width or height is 0, even though its
    // heights are still reported.
    const Case cases[] = {
        {300, 600, 800, 600, 800, true, false},
        {300, 600, 450, 450, 600, true, false},
        {300, 600, 0, 600, 600, false, false},
        {300, 0, 0, 0, 0, false, true},
        {0, 600, 0, 600, 600, false, true},
    };
    for (const Case& c : cases) {
        const notation::BeamSection s{c.width, c.height, c.second};
        EXPECT_EQ(s.MinHeight(), c.minHeight) << c.height << "/" << c.second;
        EXPECT_EQ(s.MaxHeight(), c.maxHeight) << c.height << "/" << c.second;
        EXPECT_EQ(s.HasSecondHeight(), c.hasSecond);
        EXPECT_EQ(s.IsEmpty(), c.empty) << c.width << "x" << c.height;
        EXPECT_EQ(PackedWord0(s), c.width);
        EXPECT_EQ(PackedWord2(s), c.second);
    }
}

TEST(PackedRecordAccessors, NotationItemsAndKinds)
{
    notation::BeamNotation n;
    ASSERT_TRUE(notation::ParseBeamNotation(L"LL2 250x700/500 C10@100(2) 2C20;2C20", &n));
    notation::BeamSection section;
    n.GetSection(&section);
    EXPECT_EQ(section, (notation::BeamSection{250, 700, 500}));
    EXPECT_TRUE(n.SectionHasSecondHeight());
    StirrupSpec stirrups;
    n.GetStirrups(&stirrups);
    EXPECT_EQ(PackedWord2(stirrups), 100);
    // A single spacing in the notation is the dense one; the normal spacing stays 0.
    EXPECT_EQ(stirrups.NormalSpacing(), 0);
    std::uint8_t diameter = 0;
    EXPECT_EQ(stirrups.dense.GetDiameter(&diameter), 10);
    EXPECT_EQ(diameter, 10);
    n.SetSection(notation::BeamSection{300, 600, 0});
    EXPECT_FALSE(n.SectionHasSecondHeight());

    struct Kind {
        const wchar_t* name;
        bool foundation, coupling;
    };
    // The kind follows from the whole prefix, so LL1 is a coupling beam while L1 and KL1 are not.
    for (const Kind& k : {Kind{L"JL1", true, false}, Kind{L"JCL1", true, false}, Kind{L"LL1", false, true},
                          Kind{L"LLK1", false, true}, Kind{L"KL1", false, false}, Kind{L"L1", false, false}}) {
        ZrdFoucs beam;
        beam.notation.SetName(k.name);
        EXPECT_EQ(beam.IsFoundationBeam(), k.foundation) << k.name;
        EXPECT_EQ(beam.IsCouplingBeam(), k.coupling) << k.name;
        EXPECT_EQ(beam.Kind(), beam.notation.KindByte());
    }
}

TEST(PackedRecordAccessors, HalfMillimetreBitTravelsWithTheDiameter)
{
    RebarSpec spec;
    spec.SetRaw(3, 0x80 | 6);
    std::uint8_t out = 0;
    // The getter does not mask the top bit: the result is 0x86, or 134, not 6.
    EXPECT_EQ(spec.GetDiameter(&out), 0x86);
    EXPECT_EQ(out, 0x86);
    SideBarSpec side;
    side.spec = spec;
    RebarSpec copy;
    EXPECT_EQ(side.GetSpec(&copy), &copy);
    EXPECT_EQ(copy, spec);
}

} // namespace
} // namespace korvath
