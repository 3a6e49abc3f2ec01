// A placed node in a window selection: wholly inside the dragged box it is taken, partly
// inside it is not; any touch takes it in a crossing selection.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/node_library.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/pick/in_world_point.h"

namespace pellimor {
namespace {

// Draws one placed node through a pick sink four times, each with its own box and mode, and
// compares what the sink decides with the expected answer.
TEST(NodeWindowPick, TheWholeNodeInsideTheBoxIsTaken) {
    testing::OpenProject project(L"/tmp");
    testing::ProjectFloor floor;
    floor.storeyHeight = 3000;
    constexpr std::uint64_t kFloor = 0x313;
    project.document.database.Store(kFloor, &floor);
    project.document.database.buildings[0]->floors = {kFloor};
    std::unique_ptr<CZaoXingGouJian> node;
    // The loop takes the template by its name, not its index; without a match node stays null and
    // the ASSERT below ends the test before it is used.
    for (const auto& drawing : BuildNodeTemplates())
        if (drawing->name == L"矩形") node = CZaoXingGouJian::FromDetail(*drawing);
    ASSERT_NE(node, nullptr);
    node->SetBlockHandle(kFloor);
    node->fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(3000, 0), sys::PolyVertex(3000, 3000),
                         sys::PolyVertex(0, 3000)};
    // 1 mm to 0.1 pixel: the floor's (0, 0) at pixel (500, 500), y up the window.
    const sys::Matrix44 toNdc = sys::Matrix44::Scaling(1.0 / 5000, 1.0 / 5000, 1.0 / 5000);
    // In the table mode 2 is the window selection and mode 0 the crossing one.
    struct Case {
        const char* what;
        sys::PickBox box;
        int mode;
        bool taken;
    };
    // Pixels turn into millimetres as x = (px - 500) * 10 and y = (500 - py) * 10. The path covers
    // pixels 500 to 800 across and 200 to 500 down; a lower edge at 505 is y = -50, which cuts the
    // section off there, while 550 reaches y = -500.
    const Case cases[] = {
        {"window round the whole node", sys::PickBox(450, 150, 850, 550), 2, true},
        {"window missing the band below row A", sys::PickBox(450, 150, 850, 505), 2, false},
        {"crossing over a piece", sys::PickBox(600, 480, 620, 520), 0, true},
        {"crossing beside it", sys::PickBox(100, 100, 120, 120), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sys::InWorldPoint sink(0, 0, 1000, 1000, toNdc, sys::Matrix44(), 0, 0, sys::PickPixel{0, 0}, c.box, c.mode,
                               sys::kRenderPlan);
        node->WorldDraw(&sink, sys::kColorModeNormal);
        // The counts are copied before TakeResult, so a failure message shows what the drawing
        // alone produced.
        const int outside = sink.counts[0], crossing = sink.counts[1], inside = sink.counts[2];
        EXPECT_EQ(sink.TakeResult(), c.taken) << outside << " " << crossing << " " << inside;
    }
}

} // namespace
} // namespace pellimor
