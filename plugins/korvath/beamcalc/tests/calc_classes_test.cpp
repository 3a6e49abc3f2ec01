/*
 * Pins the small lookup functions that sort beam kinds, supports and bar diameters into the
 * classes the calculator works with. The tests need no host or floor: a default beam or support
 * with its kind set is enough input.
 */
#include <gtest/gtest.h>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/calc_classes.h"
#include "plugins/korvath/supports/beam_support.h"

namespace korvath {
namespace {

TEST(CalcClasses, BeamKindsByClass) {
    struct Case {
        std::uint8_t kind;
        bool frame;
        bool secondary;
        int sideBarRule;
    };
    // JZL counts as both frame and secondary, and LLK is a frame kind that still takes side bar
    // rule 10, as LL does, so no one answer can be derived from another alone.
    const Case cases[] = {
        {kBeamKindJL, true, false, 4},   {kBeamKindJCL, false, false, 12}, {kBeamKindKL, true, false, 4},
        {kBeamKindXTL, true, false, 4},  {kBeamKindKZL, true, false, 4},   {kBeamKindLL, false, false, 10},
        {kBeamKindLLK, true, false, 10}, {kBeamKindL, false, true, 12},    {kBeamKindJZL, true, true, 4},
        {kBeamKindAL, false, false, 12}, {kBeamKindQL, false, true, 12},   {kBeamKindNone, false, false, 12},
    };
    for (const Case& c : cases) {
        // The cast makes the trace print a number; a uint8_t would stream as a character.
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(IsFrameClass(c.kind), c.frame);
        EXPECT_EQ(IsSecondaryClass(c.kind), c.secondary);
        ZrdFoucs beam;
        beam.notation.Kind = c.kind;
        EXPECT_EQ(SideBarRuleClass(beam), c.sideBarRule);
    }
}

TEST(CalcClasses, SupportsAndDiameters) {
    BeamSupport column;
    column.kind = kSupportColumn;
    EXPECT_EQ(AnchorClass(column), kSupportColumn);
    column.isFrameColumn = false;
    EXPECT_EQ(AnchorClass(column), kSupportWall) << "a plain column anchors like a wall";
    BeamSupport lintel;
    lintel.kind = kSupportDoorLintel;
    EXPECT_EQ(AnchorClass(lintel), kSupportBeam);
    BeamSupport footing;
    footing.kind = kSupportFooting;
    EXPECT_EQ(AnchorClass(footing), kSupportFoundation);

    EXPECT_EQ(SmallerNonZero(25, 20), 20);
    // Zero means no diameter here, so a plain minimum would give the wrong answer, 0.
    EXPECT_EQ(SmallerNonZero(25, 0), 25);
    EXPECT_EQ(SmallerNonZero(20, 25), 20);
    EXPECT_EQ(SmallerNonZero(20, 20), 20);
}

} // namespace
} // namespace korvath
