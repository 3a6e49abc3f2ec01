// The isolated footing's rows in the property pane and its texts typed in place.
#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/footing/zrd_foot.h"
#include "tolvek/sys/entity/variant.h"

namespace korvath {
namespace {

// Applies a row; the shown text, or "(refused)".
std::wstring Apply(ZrdFoot& foot, const wchar_t* name, const wchar_t* text) {
    sys::Variant value = sys::Variant::FromString(text);
    if (!foot.SetProperty(name, &value)) return L"(refused)";
    const wchar_t* shown = value.GetString();
    return shown != nullptr ? shown : L"";
}

TEST(ZrdFootEdits, CoverRotationGradeAndSize) {
    testing::HostFixture host;
    host.document.covers[0] = 40;
    ZrdFoot foot;
    // The cover is 10 to 250, or 0 for the project's: a number outside them is refused on the
    // prompt line and the footing keeps its cover, never limited to 250 nor given to the project.
    const struct {
        const wchar_t* text;
        int stored;
        const wchar_t* shown;
        const wchar_t* said; // empty: nothing said
    } covers[] = {
        {L"5", 0, L"(refused)", L"底保护层 5 不在 10～250 之间，请重新输入"},
        {L"300", 0, L"(refused)", L"底保护层 300 不在 10～250 之间，请重新输入"},
        {L"10", 10, L"10", L""},
        // 40.9 rounds half away from zero to 41.
        {L"40.9", 41, L"41", L"底保护层 40.9 已取整为 41"},
        {L"abc", 41, L"(refused)", L"底保护层 “abc” 不是数，请输入 10～250 之间的数"},
        {L"0", 0, L"按设置[40]", L""},
    };
    for (const auto& c : covers) {
        host.app.prompts.clear();
        EXPECT_EQ(Apply(foot, L"底保护层", c.text), c.shown) << c.text;
        EXPECT_EQ(foot.cover, c.stored) << c.text;
        EXPECT_EQ(host.app.prompts, std::wstring(c.said).empty() ? std::vector<std::wstring>{}
                                                                  : std::vector<std::wstring>{c.said})
            << c.text;
    }

    // A turn at most: -90 and 720 are refused and the footing keeps its 40 degrees (stored as
    // the single-precision 0.017453292 x 40 = 0.69813168 rad and shown whole, not as 39).
    host.app.prompts.clear();
    EXPECT_EQ(Apply(foot, L"旋转角度", L"40"), L"40");
    EXPECT_FLOAT_EQ(static_cast<float>(foot.params.rotation), 0.69813168F);
    EXPECT_EQ(Apply(foot, L"旋转角度", L"-90"), L"(refused)");
    EXPECT_EQ(Apply(foot, L"旋转角度", L"720"), L"(refused)");
    EXPECT_FLOAT_EQ(static_cast<float>(foot.params.rotation), 0.69813168F);
    EXPECT_EQ(host.app.prompts, (std::vector<std::wstring>{L"旋转角度 -90 不在 0～360 之间，请重新输入",
                                                           L"旋转角度 720 不在 0～360 之间，请重新输入"}));
    // 270 degrees: 0.017453292 x 270 in single precision.
    EXPECT_EQ(Apply(foot, L"旋转角度", L"270"), L"270");
    EXPECT_FLOAT_EQ(static_cast<float>(foot.params.rotation), 4.71238899F);

    EXPECT_EQ(Apply(foot, L"砼强度", L"C35"), L"C35");
    EXPECT_EQ(foot.lockAndGrade, 70);
    EXPECT_EQ(Apply(foot, L"砼强度", L"默认[C30]"), L"默认[C30]");
    EXPECT_EQ(foot.lockAndGrade, 0);
    // A grade is kept in seven bits: C200 and a text with no number after its letter are refused
    // on the prompt line, the footing keeping C35, never put back on the floor's.
    EXPECT_EQ(Apply(foot, L"砼强度", L"C35"), L"C35");
    host.app.prompts.clear();
    EXPECT_EQ(Apply(foot, L"砼强度", L"C200"), L"(refused)");
    EXPECT_EQ(Apply(foot, L"砼强度", L"Cabc"), L"(refused)");
    EXPECT_EQ(foot.lockAndGrade, 70);
    EXPECT_EQ(host.app.prompts, (std::vector<std::wstring>{L"砼强度 200 不在 0～127 之间，请重新输入",
                                                           L"砼强度 “abc” 不是数，请输入 0～127 之间的数"}));
    EXPECT_EQ(Apply(foot, L"砼强度", L"默认[C30]"), L"默认[C30]");

    // A text that is no size, or a side outside 200 to 100000, keeps the sizes, is not
    // reported as applied and is said on the prompt line with the field, the text and the
    // range; a side is never raised to 200 in silence.
    const struct {
        const wchar_t* typed;
        const wchar_t* said;
    } refused[] = {
        {L"2000x1600", L"尺寸只接受 长x宽x高（毫米，长宽高各为 200～100000 的整数）：“2000x1600”不能采用，仍为 1400x1400x300"},
        {L"150x1600x100", L"尺寸 150 不在 200～100000 之间，请重新输入"},
        {L"2000x1600x999999", L"尺寸 999999 不在 200～100000 之间，请重新输入"},
    };
    for (const auto& c : refused) {
        host.app.prompts.clear();
        EXPECT_EQ(Apply(foot, L"尺寸", c.typed), L"(refused)") << c.typed;
        EXPECT_EQ(foot.params.SizeText(), L"1400x1400x300") << c.typed;
        EXPECT_EQ(host.app.prompts, std::vector<std::wstring>{c.said}) << c.typed;
    }
    host.app.prompts.clear();
    EXPECT_EQ(Apply(foot, L"尺寸", L"2000x1600x500"), L"2000x1600x500");
    EXPECT_EQ(Apply(foot, L"尺寸", L"２０００ｘ２００ｘ５００"), L"2000x200x500");
    EXPECT_TRUE(host.app.prompts.empty());

    EXPECT_EQ(Apply(foot, L"X向", L"无"), L"");
    EXPECT_TRUE(foot.params.barsX.spec.IsEmpty());
    EXPECT_EQ(Apply(foot, L"筏板底筋", L"断开"), L"断开");
    EXPECT_TRUE(foot.params.RaftBottomBarsBroken());
    EXPECT_EQ(Apply(foot, L"其它", L"1"), L"(refused)");

    foot.SetLocked(true);
    EXPECT_EQ(Apply(foot, L"编号", L"J-9"), L"(refused)");
    foot.SetTextField(1, L"J-9", 0);
    EXPECT_EQ(foot.params.name, L"J-9") << "a name typed in place applies to a locked footing too";
}

TEST(ZrdFootEdits, InPlaceSecondTierAndSides) {
    FootingParams params = FootingParams::ForKind(FootingBlock::kStepped);
    params.tiers[0].length = 2000;
    params.tiers[0].width = 1600;
    ZrdFoot foot(params);
    foot.SetTextField(0x102, L"==600", 0);
    EXPECT_EQ(foot.params.tiers[1].x, 600);
    EXPECT_EQ(foot.params.tiers[1].length, 800);
    EXPECT_EQ(foot.params.tiers[1].y, 600);
    EXPECT_EQ(foot.params.tiers[1].width, 400);

    ZrdFoot sized(params);
    sized.SetTextField(0x103, L"600", 0);
    EXPECT_EQ(sized.params.tiers[1].x, 700);
    EXPECT_EQ(sized.params.tiers[1].length, 600);

    foot.SetTextField(0x12, L"=sj", 0);
    EXPECT_EQ(foot.reductionModes, 0x55);
    foot.SetTextField(0x12, L"BSJ", 0);
    EXPECT_EQ(foot.ReductionMode(2), kDoNotReduce);
    EXPECT_EQ(foot.ReductionMode(1), kReduce);
    foot.SetTextField(0x11, L"s", 0);
    EXPECT_EQ(foot.ReductionMode(1), kReduce) << "s alone changes nothing";
    foot.SetTextField(0x11, L"0", 0);
    EXPECT_EQ(foot.ReductionMode(1), kReduceAutomatic);
}

} // namespace
} // namespace korvath
