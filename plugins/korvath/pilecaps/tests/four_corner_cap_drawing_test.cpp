// The plan of the four-cornered caps (the pile beam and the pile cage): the fill the options ask
// for, a locked cap's hatch in place of a pattern fill, each edge as its own item on request,
// the white outline and the name at the cap's middle.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/pilecaps/four_corner_cap_drawing.h"
#include "plugins/korvath/pilecaps/tests/pile_test_support.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/variant.h"

namespace korvath {
namespace {

const std::vector<sys::Point2d> kCorners = {{0, 0}, {2000, 0}, {2000, 800}, {0, 800}};

struct Case {
    const char* what;
    int fill;
    bool locked;
    int flags;
    std::size_t fills;   // FillPolygon2d calls
    double fillType;     // of the first
    std::size_t hatches; // DrawVertexBuffer calls
    std::size_t entities;
};

// The module's options and display toggles are the module's own for the process: each case
// sets them and the test puts back what the other tests expect.
class ModuleDisplayKept {
public:
    ModuleDisplayKept()
        : fill_(FoundationOptionsOfModule().pileCapFillType), name_(ModuleDisplayToggles().pileCapName) {}
    ~ModuleDisplayKept() {
        FoundationOptionsOfModule().pileCapFillType = fill_;
        ModuleDisplayToggles().pileCapName = name_;
    }

private:
    sys::Variant fill_;
    std::uint8_t name_;
};

TEST(FourCornerCapDrawing, FillHatchEdgesOutlineAndName) {
    const ModuleDisplayKept kept;
    const Case cases[] = {
        {"transparent solid", 0, false, 0, 1, 0.0, 0, 0},
        {"transparent solid, locked", 0, true, 0, 1, 0.0, 1, 0},
        {"pattern 1", 1, false, 0, 1, 1.0, 0, 0},
        {"pattern 1 gives way to the lock hatch", 1, true, 0, 0, 0.0, 1, 0},
        {"pattern 2 gives way to the lock hatch", 2, true, 0, 0, 0.0, 1, 0},
        {"pattern 3 stays under the lock hatch", 3, true, 0, 1, 3.0, 1, 0},
        // Four edges tagged 4, 1, 2, 3, then back to 0.
        {"each edge its own item", 0, false, 0x04, 1, 0.0, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::HostFixture host;
        FoundationOptionsOfModule().pileCapFillType = sys::Variant::FromInt(c.fill);
        ModuleDisplayToggles().pileCapName = 1;
        sys::PatternFill hatch;
        drawtest::RecordingSink sink;
        DrawFourCornerCapPlan(&sink, c.flags, kCorners, c.locked, hatch, {1000, 400}, L"CTL-1");
        const auto fills = sink.CallsOf("FillPolygon2d");
        ASSERT_EQ(fills.size(), c.fills);
        if (!fills.empty()) {
            EXPECT_EQ(fills[0].args[1], c.fillType);
        }
        EXPECT_EQ(sink.CallsOf("DrawVertexBuffer").size(), c.hatches);
        EXPECT_EQ(hatch.count != 0, c.locked) << "the hatch is built on a locked cap's first drawing";
        const auto entities = sink.CallsOf("SetEntity");
        ASSERT_EQ(entities.size(), c.entities);
        if (c.entities == 5) {
            EXPECT_EQ(entities[0].args[0], 4);
            EXPECT_EQ(entities[1].args[0], 1);
            EXPECT_EQ(entities[3].args[0], 3);
            EXPECT_EQ(entities[4].args[0], 0);
            const auto edges = sink.CallsOf("DrawLine2d");
            ASSERT_EQ(edges.size(), 4u);
            EXPECT_EQ(edges[0].args[1], 800) << "the first item is the edge from the last corner";
            EXPECT_EQ(edges[0].args[4], 0);
            EXPECT_EQ(edges[1].args[3], 2000) << "then the first corner's edge";
        }
        EXPECT_EQ(sink.CallsOf("DrawPolyline").size(), 1u);
        ASSERT_EQ(sink.texts.size(), 1u);
        EXPECT_EQ(sink.texts[0].text, L"CTL-1");
        EXPECT_EQ(sink.texts[0].position.x, 1000);
        EXPECT_EQ(sink.texts[0].position.y, 400);
    }
}

TEST(FourCornerCapDrawing, NoNameWhileTheDisplayHidesIt) {
    const ModuleDisplayKept kept;
    testing::HostFixture host;
    ModuleDisplayToggles().pileCapName = 0;
    sys::PatternFill hatch;
    drawtest::RecordingSink sink;
    DrawFourCornerCapPlan(&sink, 0, kCorners, false, hatch, {1000, 400}, L"CTL-1");
    EXPECT_TRUE(sink.texts.empty());
}

} // namespace
} // namespace korvath
