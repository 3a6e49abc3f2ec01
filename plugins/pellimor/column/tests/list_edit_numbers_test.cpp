// The numbers typed into the rebar list's cells of a column's or a door's bars are the whole
// number at the start of the text, 0 (none) changing nothing, without a word. A value the bar
// would not read back as typed is refused too: a top bend of 1 or 65535 (the mechanical and the
// straight top); a leg, a straight part or a count below 1 and more door stations than the
// record counts, those said on the prompt line.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/renfang/cmen_kan_gu_jin.h"
#include "plugins/pellimor/renfang/cmen_kan_sp_gj.h"

namespace pellimor {
namespace {

// A main bar with a top bend of 300, the cell of row 1.
std::unique_ptr<sys::ZrRebar> MainBar() {
    auto bar = std::make_unique<CZhuJin_GangJin>();
    bar->barSet.isDowel = false;
    bar->barSet.topHook = 300;
    return bar;
}

// A hoop of the column with legs of 350 and 360 and groups of 10 and 5 stirrups.
std::unique_ptr<sys::ZrRebar> Hoop() {
    auto bar = std::make_unique<CGuJin_GangJin>();
    bar->shapeKind = kClosedHoop;
    bar->legLengths = {350, 360};
    bar->adjustedCounts = {10, 5};
    return bar;
}

// A door's hoop of segments 300 and 350 at the stations 50, 200, 350 and 50, 200.
std::unique_ptr<sys::ZrRebar> DoorHoop() {
    auto bar = std::make_unique<CMenKan_GuJin>(9);
    bar->kind = 1;
    bar->segmentLengths = {300, 350};
    bar->paths = {{{40, 40}, {360, 40}, {360, 260}, {40, 260}, {40, 40}}};
    bar->stationGroups = {{50, 200, 350}, {50, 200}};
    return bar;
}

long long TopHook(const sys::ZrRebar& b) { return static_cast<const CZhuJin_GangJin&>(b).barSet.topHook; }
long long SecondLeg(const sys::ZrRebar& b) { return static_cast<const CGuJin_GangJin&>(b).legLengths[1]; }
long long HoopCount(const sys::ZrRebar& b) {
    const auto& counts = static_cast<const CGuJin_GangJin&>(b).adjustedCounts;
    return counts[0] * 100 + counts[1]; // 1005: groups of 10 and 5
}
long long DoorSegment(const sys::ZrRebar& b) { return static_cast<const CMenKan_GuJin&>(b).segmentLengths[1]; }
long long DoorCount(const sys::ZrRebar& b) { return static_cast<const CMenKan_GuJin&>(b).GetCount(nullptr, 0); }

// A door straight bar of 3000 with a start leg of 200 and an end leg of -150.
std::unique_ptr<sys::ZrRebar> DoorStraight() {
    auto bar = std::make_unique<CMenKan_SpGJ>();
    bar->points = {{0, 0, 0}, {3000, 0, 0}};
    bar->startLeg = 200;
    bar->endLeg = -150;
    return bar;
}
long long StartLeg(const sys::ZrRebar& b) {
    return static_cast<const CMenKan_SpGJ&>(b).startLeg;
}
long long EndLeg(const sys::ZrRebar& b) {
    return static_cast<const CMenKan_SpGJ&>(b).endLeg;
}
long long Straight(const sys::ZrRebar& b) {
    const auto& p = static_cast<const CMenKan_SpGJ&>(b).points;
    return static_cast<long long>(p[1].x - p[0].x);
}

TEST(ColumnBarListNumbers, ACellTakesTheWholeNumberAtTheStartOfItsText) {
    testing::OpenProject project(L"/tmp");
    struct Case {
        const char* what;
        std::function<std::unique_ptr<sys::ZrRebar>()> make;
        int code;
        const wchar_t* text;
        bool taken;
        std::function<long long(const sys::ZrRebar&)> value;
        long long after;
        const wchar_t* said = nullptr;
    };
    const Case cases[] = {
        {"top bend", MainBar, 0x0101, L"250x", true, TopHook, 250},
        {"top bend", MainBar, 0x0101, L"250.9", true, TopHook, 250},
        {"top bend", MainBar, 0x0101, L"abc", false, TopHook, 300},
        {"top bend", MainBar, 0x0101, L"0", false, TopHook, 300},
        {"top bend", MainBar, 0x0101, L"-250", true, TopHook, -250},
        {"top bend", MainBar, 0x0101, L"1", false, TopHook, 300},
        {"top bend", MainBar, 0x0101, L"65535", false, TopHook, 300},
        {"top bend", MainBar, 0x0101, L"600", true, TopHook, 600},
        {"hoop leg", Hoop, 0x0101, L"380x", true, SecondLeg, 380},
        {"hoop leg", Hoop, 0x0101, L"380.5", true, SecondLeg, 380},
        {"hoop leg", Hoop, 0x0101, L"-380", false, SecondLeg, 360,
         L"长度 -380 不在 1～2147483647 之间，请重新输入"},
        {"hoop leg", Hoop, 0x0101, L"abc", false, SecondLeg, 360},
        {"hoop count", Hoop, 0x0600, L"12.5", true, HoopCount, 1002},
        {"hoop count", Hoop, 0x0600, L"12根", true, HoopCount, 1002},
        {"hoop count", Hoop, 0x0600, L"0", false, HoopCount, 1005},
        {"hoop count", Hoop, 0x0600, L"-3", false, HoopCount, 1005,
         L"根数 -3 不在 1～2147483647 之间，请重新输入"},
        {"door segment", DoorHoop, 0x0101, L"380mm", true, DoorSegment, 380},
        {"door segment", DoorHoop, 0x0101, L"38O", true, DoorSegment, 38},
        {"door segment", DoorHoop, 0x0101, L"300mm x", true, DoorSegment, 300},
        {"door segment", DoorHoop, 0x0101, L"-380", false, DoorSegment, 350,
         L"长度 -380 不在 1～2147483647 之间，请重新输入"},
        {"door segment", DoorHoop, 0x0101, L"O38", false, DoorSegment, 350},
        {"door count", DoorHoop, 0x0600, L"3个", true, DoorCount, 3},
        {"door count", DoorHoop, 0x0600, L"3", true, DoorCount, 3},
        {"door count", DoorHoop, 0x0600, L"-2", false, DoorCount, 5,
         L"根数 -2 不在 1～65535 之间，请重新输入"},
        {"door count", DoorHoop, 0x0600, L"70000", false, DoorCount, 5,
         L"根数 70000 不在 1～65535 之间，请重新输入"},
        // The door straight bar: a leg 50 to 9000 long (or 0), its sign kept; the straight part
        // any length above 0; a leg beside the length as "length+leg" or "leg+length".
        {"door start leg", DoorStraight, 0x0100, L"300", true, StartLeg, 300},
        {"door start leg", DoorStraight, 0x0100, L"300mm", true, StartLeg, 300},
        {"door start leg", DoorStraight, 0x0100, L"-300", true, StartLeg, -300},
        {"door start leg", DoorStraight, 0x0100, L"40", false, StartLeg, 200},
        {"door start leg", DoorStraight, 0x0100, L"9001", false, StartLeg, 200},
        {"door start leg", DoorStraight, 0x0100, L"abc", true, StartLeg, 0},
        {"door end leg", DoorStraight, 0x0102, L"250", true, EndLeg, -250},
        {"door straight", DoorStraight, 0x0101, L"2500.7", true, Straight, 2500},
        {"door straight", DoorStraight, 0x0101, L"2500abc", true, Straight, 2500},
        {"door straight", DoorStraight, 0x0101, L"0", false, Straight, 3000,
         L"长度 0 不在 1～2147483647 之间，请重新输入"},
        {"door straight", DoorStraight, 0x0101, L"-2500", false, Straight, 3000,
         L"长度 -2500 不在 1～2147483647 之间，请重新输入"},
    };
    for (const Case& c : cases) {
        project.app.prompts.clear();
        const std::unique_ptr<sys::ZrRebar> bar = c.make();
        EXPECT_EQ(bar->ApplyListEdit(c.code, c.text), c.taken)
            << c.what << " " << ::testing::PrintToString(c.text);
        EXPECT_EQ(c.value(*bar), c.after) << c.what << " " << ::testing::PrintToString(c.text);
        EXPECT_EQ(project.app.prompts,
                  c.said != nullptr ? std::vector<std::wstring>{c.said} : std::vector<std::wstring>{})
            << c.what << " " << ::testing::PrintToString(c.text);
    }
}

} // namespace
} // namespace pellimor
