// The numbers typed into the rebar list's cells of a column's or a door's bars follow the one
// rule for typed numbers: a text that is no number, or one outside the cell's range, is
// refused on the prompt line with the field, the text and the range, and the bar keeps its
// value; a number past the millimetre is taken rounded, and said so.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/renfang/cmen_kan_gu_jin.h"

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

TEST(ColumnBarListNumbers, ARefusedTextKeepsTheBarsValueAndIsSaid) {
    testing::OpenProject project(L"/tmp");
    struct Case {
        const char* what;
        std::function<std::unique_ptr<sys::ZrRebar>()> make;
        int code;
        const wchar_t* text;
        bool taken;
        std::function<long long(const sys::ZrRebar&)> value;
        long long after;
        std::wstring prompt; // empty: nothing said
    };
    const Case cases[] = {
        // "250x" was once 250; a top bend of 1 or 65535 once turned the top mechanical or
        // straight.
        {"top bend", MainBar, 0x0101, L"250x", false, TopHook, 300, L"弯钩 “250x” 不是数，请输入 2～65534 之间的数"},
        {"top bend", MainBar, 0x0101, L"1", false, TopHook, 300, L"弯钩 1 不在 2～65534 之间，请重新输入"},
        {"top bend", MainBar, 0x0101, L"65535", false, TopHook, 300, L"弯钩 65535 不在 2～65534 之间，请重新输入"},
        {"top bend", MainBar, 0x0101, L"250", true, TopHook, 250, L""},
        // "380x" was once 380, -380 a leg of -380.
        {"hoop leg", Hoop, 0x0101, L"380x", false, SecondLeg, 360, L"长度 “380x” 不是数，请输入 1～2147483647 之间的数"},
        {"hoop leg", Hoop, 0x0101, L"-380", false, SecondLeg, 360, L"长度 -380 不在 1～2147483647 之间，请重新输入"},
        {"hoop leg", Hoop, 0x0101, L"380.5", true, SecondLeg, 381, L"长度 380.5 已取整为 381"},
        // 12.5 stirrups were once 12.
        {"hoop count", Hoop, 0x0600, L"12.5", true, HoopCount, 1003, L"根数 12.5 已取整为 13"},
        {"hoop count", Hoop, 0x0600, L"0", false, HoopCount, 1005, L"根数 0 不在 1～2147483647 之间，请重新输入"},
        {"door segment", DoorHoop, 0x0101, L"380mm", true, DoorSegment, 380, L""},
        {"door segment", DoorHoop, 0x0101, L"38O", false, DoorSegment, 350, L"长度 “38O” 不是数，请输入 1～2147483647 之间的数"},
        {"door count", DoorHoop, 0x0600, L"3个", false, DoorCount, 5, L"根数 “3个” 不是数，请输入 1～65535 之间的数"},
        {"door count", DoorHoop, 0x0600, L"3", true, DoorCount, 3, L""},
    };
    for (const Case& c : cases) {
        project.app.prompts.clear();
        const std::unique_ptr<sys::ZrRebar> bar = c.make();
        EXPECT_EQ(bar->ApplyListEdit(c.code, c.text), c.taken) << c.what << " " << c.text;
        EXPECT_EQ(c.value(*bar), c.after) << c.what << " " << c.text;
        EXPECT_EQ(project.app.prompts, c.prompt.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.prompt})
            << c.what << " " << c.text;
    }
}

} // namespace
} // namespace pellimor
