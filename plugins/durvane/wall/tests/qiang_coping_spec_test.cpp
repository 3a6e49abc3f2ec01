// The coping's text form: what typed texts give, and that a shown coping reads back to itself
// (the texts below the first few are inputs the notation fuzz target found).
#include <string>

#include <gtest/gtest.h>

#include "plugins/durvane/wall/qiang_coping_spec.h"

namespace durvane {
namespace {

TEST(CopingText, TypedTextsAndTheirShownForms) {
    struct Case {
        const wchar_t* typed;
        int kind;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {L"", QiangCopingSpec::kNone, L""},
        {L"无", QiangCopingSpec::kNone, L""},
        {L"4C18", QiangCopingSpec::kCopingBars, L"4C18"},
        {L"2C18", QiangCopingSpec::kCopingBars, L"2C18"},
        {L"4C18;2C16;C8@200;300(4)", QiangCopingSpec::kCopingBeam, L"4C18;2C16;C8@200;300(4)"},
        {L"2C18+2C16;4C16;C8@200;300", QiangCopingSpec::kCopingBeam, L"2C18+2C16;4C16;C8@200;300"},
        // Grade code 10 is shown "J", which no reader takes: such a text is refused.
        {L"%2%%13981Cdd;", QiangCopingSpec::kNone, L""},
        {L"4\u008b18", QiangCopingSpec::kNone, L""},
        {L"4C18;2C16;\u008b8@200;300", QiangCopingSpec::kNone, L""},
        // Groups of one grade and diameter whose 16-bit sum comes round to 0 show nothing.
        {L"65535C18+1C18", QiangCopingSpec::kNone, L""},
        {L"65535C18+1C18+4C20", QiangCopingSpec::kNone, L""},
    };
    for (const Case& c : cases) {
        const QiangCopingSpec coping(c.typed);
        EXPECT_EQ(coping.Kind(), c.kind) << std::wstring(c.typed).size();
        const std::wstring shown = QiangCopingSpec::Format(coping);
        EXPECT_EQ(shown, c.shown);
        const QiangCopingSpec again(shown.c_str());
        EXPECT_EQ(again.Kind(), coping.Kind()) << shown.size();
        EXPECT_EQ(QiangCopingSpec::Format(again), shown);
    }
}

// A beam's coping typed over as 2C18: 2 bars, halved to 1 on top and 1 below, fewer than 2, so
// it is plain. The stirrup loses its spacing only: its bar stays for a beam typed later.
TEST(CopingText, APlainCopingKeepsTheStirrupsBarWithoutItsSpacing) {
    QiangCopingSpec coping(L"4C18;2C16;C10@150;300(4)");
    ASSERT_EQ(coping.Kind(), QiangCopingSpec::kCopingBeam);
    QiangCopingSpec::Parse(coping, L"2C18");
    EXPECT_EQ(coping.Kind(), QiangCopingSpec::kCopingBars);
    EXPECT_EQ(coping.stirrup.Spacing(), 0);
    EXPECT_EQ(coping.stirrup.Spec().DiameterInt(), 10);
    EXPECT_EQ(coping.height, 0);
    EXPECT_EQ(coping.legs, 4) << "the legs stay";
    EXPECT_EQ(QiangCopingSpec::Format(coping), L"2C18");
}

TEST(CopingText, ARefusedTextLeavesTheCopingAsItWas) {
    QiangCopingSpec coping(L"4C18;2C16;C8@200;300(4)");
    const QiangCopingSpec before = coping;
    QiangCopingSpec::Parse(coping, L"4\u008b18");
    EXPECT_TRUE(coping == before);
    QiangCopingSpec::Parse(coping, L"4C20");
    EXPECT_EQ(QiangCopingSpec::Format(coping), L"4C20");
}

} // namespace
} // namespace durvane
