// The kind tests of picked drawing items.
#include <gtest/gtest.h>

#include "plugins/korvath/common/cad_entity_tags.h"
#include "tolvek/sys/cad/cad_arc.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"

namespace korvath {
namespace {

TEST(CadEntityTags, LinesAndPolylinesPassTheFilterTextsAndArcsDoNot) {
    sys::CadLine line;
    sys::CadPolyline polyline;
    sys::CadText text;
    sys::CadArc arc;
    const struct {
        sys::CadEntity* item;
        bool isLine;
        bool passes;
    } cases[] = {
        {&line, true, true},
        {&polyline, false, true},
        {&text, false, false},
        {&arc, false, false},
        {nullptr, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TypeTagIs(c.item, "line"), c.isLine);
        EXPECT_EQ(IsLineOrPolyline(c.item), c.passes);
    }
    // The whole tag counts: the first four letters of "lines" are a line's, the tag is not.
    EXPECT_FALSE(TypeTagIs(&line, "lines"));
    EXPECT_TRUE(TypeTagIs(&text, "text"));
}

} // namespace
} // namespace korvath
