// Which of two beams that meet gives way: the rule decides for each pair from both sides,
// and for every pair exactly one of the two is cut; at a crossing and at a corner by where
// the beams lie, never by which was drawn first.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "plugins/zelmont/beam/beam_junction_rule.h"

namespace zelmont {
namespace {

BeamFormSection Section(int width, int height, int endHeight = 0) {
    BeamFormSection s;
    s.width = static_cast<std::uint16_t>(width);
    s.height = static_cast<std::uint16_t>(height);
    s.endHeight = static_cast<std::uint16_t>(endHeight);
    return s;
}

// Along x from (0, 0) to (6000, 0) unless other axis ends are given.
JunctionParty Party(BeamFormSection section, bool frame, bool ends, std::uint64_t handle,
                    sys::Point2d start = {0, 0}, sys::Point2d end = {6000, 0}) {
    return {section, frame, ends, handle, start, end};
}

struct BeamJunctionRuleJunctionCase {
    const char* name;
    JunctionParty a;
    JunctionParty b;
    bool aCut;
    bool bCut;
};

TEST(BeamJunctionRule, OneOfTwoBeamsGivesWay) {
    const BeamFormSection kl = Section(300, 600);
    const BeamJunctionRuleJunctionCase cases[] = {
        {"a lower beam is cut", Party(Section(300, 500), true, false, 1), Party(kl, false, false, 2), true,
         false},
        {"of equal heights the narrower is cut", Party(Section(250, 600), true, false, 1),
         Party(kl, false, true, 2), true, false},
        {"a taller but narrower beam runs through a lower wider one",
         Party(Section(250, 700), false, false, 2), Party(Section(400, 600), true, false, 1), false, true},
        {"the larger end height counts", Party(Section(300, 500, 700), false, false, 2),
         Party(Section(300, 650), false, false, 1), false, true},
        {"a frame beam runs through an L of its section", Party(kl, true, false, 2),
         Party(kl, false, false, 1), false, true},
        {"a frame beam runs through even where it ends", Party(kl, true, true, 2), Party(kl, false, false, 1),
         false, true},
        {"of equal kinds the beam that ends stops (T)", Party(kl, true, false, 2), Party(kl, true, true, 1),
         false, true},
        // Crossing at their middles (3000, 0): the one along x runs through, drawn first or not.
        {"at a crossing the beam along x runs through", Party(kl, true, false, 1),
         Party(kl, true, false, 2, {3000, -3000}, {3000, 3000}), false, true},
        {"the same drawn the other way round", Party(kl, true, false, 2),
         Party(kl, true, false, 1, {3000, -3000}, {3000, 3000}), false, true},
        {"two L beams crossing likewise", Party(kl, false, false, 7, {3000, 3000}, {3000, -3000}),
         Party(kl, false, false, 3, {6000, 0}, {0, 0}), true, false},
        // Off their middles: the one whose middle lies further left, then lower, runs through.
        {"a crossing off the middles", Party(kl, true, false, 1, {0, 1000}, {6000, 1000}),
         Party(kl, true, false, 2, {2000, -3000}, {2000, 3000}), true, false},
        // An L corner at (0, 0): the beam along y has its middle at x = 0, left of 3000.
        {"at a corner the beam further left keeps it", Party(kl, true, true, 1),
         Party(kl, true, true, 2, {0, 0}, {0, 6000}), true, false},
        {"whichever was drawn first", Party(kl, true, true, 2), Party(kl, true, true, 1, {0, 6000}, {0, 0}),
         true, false},
        // A corner at (6000, 0) with a diagonal beam whose middle (3000, 3000) lies above
        // the other's (3000, 0): the lower one keeps it.
        {"of middles one above the other the lower keeps it", Party(kl, true, true, 2),
         Party(kl, true, true, 1, {0, 6000}, {6000, 0}), false, true},
        {"a corner of the lower pair", Party(kl, true, true, 1, {0, 6000}, {6000, 6000}),
         Party(kl, true, true, 2, {6000, 0}, {6000, 6000}), false, true},
        // Beams within 1 mm of one another: no place tells them apart.
        {"one beam drawn over another", Party(kl, true, false, 1), Party(kl, true, false, 2, {0.5, 0.5}, {6000.5, 0.5}),
         false, true},
    };
    for (const BeamJunctionRuleJunctionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(YieldsAtJunction(c.a, c.b), c.aCut);
        EXPECT_EQ(YieldsAtJunction(c.b, c.a), c.bCut);
    }
}

TEST(BeamJunctionRule, FrameBeamsByName) {
    const struct {
        const wchar_t* name;
        bool frame;
    } cases[] = {
        {L"KL1", true},  {L"WKL12", true}, {L"KZL3a", true}, {L"kl2", true}, {L"KL", true},    {L"L1", false},
        {L"LL1", false}, {L"XL2", false},  {L"KLL1", false}, {L"", false},   {L"JKL1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsFrameBeamName(c.name), c.frame) << std::string(c.name, c.name + std::wcslen(c.name));
    }
}

} // namespace
} // namespace zelmont
