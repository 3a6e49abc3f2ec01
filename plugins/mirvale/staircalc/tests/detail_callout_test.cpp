// The stair beam's and the platform slab's parts of the flight and landing details: their
// section lines, their callouts (shorter in the formwork edition) and the callouts edited back;
// and the assembly's section, which runs from the flight to TL3.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/scoped_app_instance.h"
#include "plugins/mirvale/staircalc/lt_zz.h"
#include "plugins/mirvale/staircalc/mirvale_data_at.h"
#include "plugins/mirvale/staircalc/ping_tai_ban_data.h"
#include "plugins/mirvale/staircalc/ti_liang_data.h"
#include "tolvek/sys/quickcanvas/tests/recording_renderer.h"

namespace mirvale {
namespace {

class Edition final : public korvath::testing::NullApplication {
public:
    std::int32_t tag = 0x3130305A;
    std::int32_t GetEditionTag() override { return tag; }
};

TEST(BeamCallout, NameSizeAndNotationBesideTheLeaderOnlyTheSizeInTheFormworkEdition) {
    Edition app;
    korvath::testing::ScopedAppInstance scope(&app);
    TiLiangData beam;
    quicktest::StrokeSink render;
    beam.DrawCallout(&render, 0x00FF00, {0, 0}, {500, 300}, 120, 1);
    EXPECT_EQ(render.lastColor, 0x00FF00);
    ASSERT_GE(render.strokes.size(), 1u) << "the leader, before the text";
    EXPECT_EQ(render.strokes[0].a.x, 0);
    EXPECT_EQ(render.strokes[0].b.x, 500);
    EXPECT_EQ(render.strokes[0].b.y, 300);
    ASSERT_EQ(render.texts.size(), 1u);
    EXPECT_EQ(render.texts[0].text, L"TL1 200x400\nC8@200\n2C18;2C16");
    EXPECT_EQ(render.texts[0].at.x, 520);
    EXPECT_EQ(render.texts[0].at.y, 290);
    EXPECT_EQ(render.texts[0].height, 120);
    EXPECT_EQ(render.texts[0].alignment, 1);
    EXPECT_EQ(render.texts[0].widthFactor, 0.75);
    EXPECT_EQ(render.textTag, 0) << "the caller sets the tag";

    const struct {
        std::int32_t edition;
        int width;
        const wchar_t* notation;
        const wchar_t* shown;
    } cases[] = {
        {0x3130306D, 200, L"C8@200\n2C18;2C16", L"TL1 200x400"},
        {0x3130305A, 200, L"", L"TL1 200x400"},
        {0x3130305A, 0, L"C8@200\n2C18;2C16", L"TL1"},
    };
    for (const auto& c : cases) {
        app.tag = c.edition;
        beam.width = static_cast<std::uint16_t>(c.width);
        beam.notation = c.notation;
        quicktest::StrokeSink r;
        beam.DrawCallout(&r, 1, {0, 0}, {0, 0}, 100, 0);
        ASSERT_EQ(r.texts.size(), 1u);
        EXPECT_EQ(r.texts[0].text, c.shown);
    }
    beam.name.assign(300, L'T');
    quicktest::StrokeSink longer;
    beam.DrawCallout(&longer, 1, {0, 0}, {0, 0}, 100, 0);
    EXPECT_EQ(longer.texts.at(0).text.size(), 99u) << "cut at the buffer's end";
}

TEST(BeamCallout, AnEditedCalloutGivesNameSizeAndANotationInNormalForm) {
    const struct {
        const wchar_t* text;
        const wchar_t* name;
        int width;
        int height;
        const wchar_t* notation;
    } cases[] = {
        {L"TL2 250x450\nC8@200\n3C20;3C20", L"TL2", 250, 450, L"C8@200\n3C20;3C20"},
        {L"TL 1 200x400", L"TL 1", 200, 400, L""},
        {L"TL3 200x300\n2C20;", L"TL3", 200, 300, L"C8@200\n2C20;2C18"},
        {L"TL4 300x500 C8@100\n2C20;2C20", L"TL4", 300, 500, L"C8@200\n2C20;2C20"},
        {L"TL1 200X400", L"TL", 0, 350, L""},
    };
    for (const auto& c : cases) {
        TiLiangData beam;
        beam.beamHeight = 350;
        EXPECT_TRUE(beam.ParseCallout(c.text));
        EXPECT_EQ(beam.name, c.name) << c.text;
        EXPECT_EQ(beam.width, c.width) << c.text;
        EXPECT_EQ(beam.beamHeight, c.height) << c.text;
        EXPECT_EQ(beam.notation, c.notation) << c.text;
    }
}

// The size is the first "<blank><digits>x<digits>" anywhere in the text, each run of digits its
// whole number, without a word: "TL2 0x400" is the absent beam, a size that is no run of digits
// (abcx400, 250.5x500) is no size and resets the beam to "TL" of width 0. Only a number past the
// 16 bits the beam keeps it in is refused, naming 截面, and leaves the beam as it was (it was
// kept as its low 16 bits). The beam starts as TL2 200x400 with the notation C8@200.
TEST(BeamCallout, AnEditedSizeIsItsRunsOfDigits) {
    const struct {
        const wchar_t* text;
        bool taken;
        const wchar_t* name;
        int width, height;
        const wchar_t* notation;
        const wchar_t* said;
    } cases[] = {
        {L"TL5 0x400\nC8@100", true, L"TL5", 0, 400, L"C8@100\n2C18;2C18", L""},
        {L"TL5 abcx400", true, L"TL", 0, 400, L"", L""},
        {L"TL6 250.5x500", true, L"TL", 0, 400, L"", L""},
        {L"TL5 200x4o0", true, L"TL5", 200, 4, L"C8@200\n2C18;2C18", L""},
        {L"标注\nTL7 300x500", true, L"TL7", 300, 500, L"", L""},
        {L"TL5 65535x400", true, L"TL5", 65535, 400, L"", L""},
        {L"TL5 99999999999x400", false, L"TL2", 200, 400, L"C8@200", L"截面 99999999999 不在 0～65535 之间，请重新输入"},
        {L"TL5 200x70000", false, L"TL2", 200, 400, L"C8@200", L"截面 70000 不在 0～65535 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.text)));
        TiLiangData beam;
        beam.name = L"TL2";
        beam.notation = L"C8@200";
        std::wstring said;
        EXPECT_EQ(beam.ParseCallout(c.text, &said), c.taken);
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(beam.name, c.name);
        EXPECT_EQ(beam.width, c.width);
        EXPECT_EQ(beam.beamHeight, c.height);
        EXPECT_EQ(beam.notation, c.notation);
    }
}

TEST(SlabCallout, NameThicknessAndNotationUnderItsTagBelowTheAnchor) {
    Edition app;
    korvath::testing::ScopedAppInstance scope(&app);
    PingTaiBanData slab;
    slab.width = 1500;
    quicktest::StrokeSink render;
    slab.DrawCallout(&render, 0x00FF00, {1000, 0}, 150, 1);
    ASSERT_EQ(render.texts.size(), 1u);
    EXPECT_EQ(render.texts[0].text, L"TB1 H=100\nT:C8@200\nB:C8@200");
    EXPECT_EQ(render.texts[0].at.x, 1000);
    EXPECT_EQ(render.texts[0].at.y, -240);
    EXPECT_EQ(render.textTag, 0x2000001);

    app.tag = 0x3130306D;
    quicktest::StrokeSink formwork;
    slab.DrawCallout(&formwork, 1, {0, 0}, 150, 1);
    EXPECT_EQ(formwork.texts.at(0).text, L"TB1 H=100");
    app.tag = 0x3130305A;
    slab.width = 0;
    quicktest::StrokeSink flat;
    slab.DrawCallout(&flat, 1, {0, 0}, 150, 1);
    EXPECT_EQ(flat.texts.at(0).text, L"TB1") << "no depth, the name alone";
}

TEST(SlabCallout, AnEditedCalloutGivesNameThicknessAndTheLinesAfterIt) {
    const struct {
        const wchar_t* text;
        const wchar_t* name;
        int thickness;
        const wchar_t* notation;
    } cases[] = {
        {L"TB2 H=120\nT:C8@150\nB:C8@150\n\n", L"TB2", 120, L"T:C8@150\nB:C8@150"},
        {L"TB3 H=90", L"TB3", 90, L""},
        {L"TB3H=90", L"TB", 77, L""},
    };
    for (const auto& c : cases) {
        PingTaiBanData slab;
        slab.slabThickness = 77;
        slab.width = 1500;
        EXPECT_TRUE(slab.ParseCallout(c.text));
        EXPECT_EQ(slab.name, c.name) << c.text;
        EXPECT_EQ(slab.slabThickness, c.thickness) << c.text;
        EXPECT_EQ(slab.notation, c.notation) << c.text;
        EXPECT_EQ(slab.width, 1500) << "the depth stays";
    }
}

// The thickness is the first run of digits after a blank and two characters anywhere in the
// text, the notation what follows it less one character, without a word: H=abc or H=-120 is no
// thickness and resets the slab to "TB" without its notation, H=0 is the slab neither drawn nor
// reinforced. Only a thickness past the int32 it is kept in is refused, naming H, and leaves the
// slab as it was. The slab starts as TB1 of 77 with the notation T:C8@200 / B:C8@200.
TEST(SlabCallout, AnEditedThicknessIsItsRunOfDigits) {
    const struct {
        const wchar_t* text;
        bool taken;
        const wchar_t* name;
        int thickness;
        const wchar_t* notation;
        const wchar_t* said;
    } cases[] = {
        {L"TB2 H=abc\nT:C8@150", true, L"TB", 77, L"", L""},
        {L"TB2 H=-120", true, L"TB", 77, L"", L""},
        {L"TB2 H=0", true, L"TB2", 0, L"", L""},
        {L"TB5 H=120.5", true, L"TB5", 120, L"5", L""},
        {L"TB5 H=120mm\nT:C10@150", true, L"TB5", 120, L"m\nT:C10@150", L""},
        {L"TB2 H=2147483647", true, L"TB2", 2147483647, L"", L""},
        {L"TB2 H=99999999999\nT:C8@150", false, L"TB1", 77, L"T:C8@200\nB:C8@200",
         L"H 99999999999 不在 0～2147483647 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.text)));
        PingTaiBanData slab;
        slab.slabThickness = 77;
        std::wstring said;
        EXPECT_EQ(slab.ParseCallout(c.text, &said), c.taken);
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(slab.name, c.name);
        EXPECT_EQ(slab.slabThickness, c.thickness);
        EXPECT_EQ(slab.notation, c.notation);
    }
}

TEST(DetailSection, TheAssemblyRunsFromTheFlightToTL3WithTheBeamsOpenTowardsThePlatform) {
    LT_ZZ a;
    a.flight = std::make_unique<MirvaleData_AT>();
    a.platform.width = 1500;
    a.platform.slabThickness = 120;
    a.beams[2].beamHeight = 300;
    quicktest::StrokeSink render;
    sys::Point2d p{0, 0};
    a.DrawSection(&render, 0xFF0000, p, 250, -1);
    const double L = a.flight->TotalLength(), H = a.flight->TotalHeight();
    EXPECT_NEAR(p.x, -(L + 200 + 1500), 1e-9) << "advanced past the platform";
    EXPECT_NEAR(p.y, H - 300, 1e-9);
    // The flight's profile, then TL1's four lines, the platform's two and TL3's four.
    ASSERT_GE(render.strokes.size(), 10u);
    const std::size_t n = render.strokes.size();
    const auto at = [&](std::size_t i) { return render.strokes[n - 10 + i]; };
    // TL1 at (−L, H − 400): its side x = 200 stops 100 below its top.
    EXPECT_NEAR(at(1).a.x, -L - 200, 1e-9);
    EXPECT_NEAR(at(1).a.y, H - 400 + 300, 1e-9);
    EXPECT_NEAR(at(3).a.y, H - 400 + 400, 1e-9) << "the side x = 0 is whole";
    // The platform's lines from TL1's far side at the slab's soffit.
    EXPECT_NEAR(at(4).a.x, -L - 200, 1e-9);
    EXPECT_NEAR(at(4).b.x, -L - 200 - 1500, 1e-9);
    EXPECT_NEAR(at(4).a.y, H - 120, 1e-9);
    EXPECT_NEAR(at(5).a.y, H, 1e-9);
    // TL3: its side x = 0 (towards the platform) stops 100 below its top.
    EXPECT_NEAR(at(9).a.x, p.x, 1e-9);
    EXPECT_NEAR(at(9).a.y, p.y + 200, 1e-9);
    EXPECT_NEAR(at(7).a.y, p.y + 300, 1e-9);

    a.beams[2].width = 0;
    a.platform.slabThickness = 0;
    quicktest::StrokeSink few;
    sys::Point2d q{0, 0};
    a.DrawSection(&few, 1, q, 250, 1);
    EXPECT_EQ(few.strokes.size(), render.strokes.size() - 6) << "an absent TL3 and a slab without thickness draw nothing";
    LT_ZZ none;
    sys::Point2d r{5, 5};
    none.DrawSection(&few, 1, r, 250, 1);
    EXPECT_EQ(r.x, 5);
}

} // namespace
} // namespace mirvale
