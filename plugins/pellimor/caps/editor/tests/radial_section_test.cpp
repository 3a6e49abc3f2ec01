// A radial-bar shape's side section: a selected bar on a single slope draws its bent path
// over the section with its three editable texts and becomes the current one; a drop panel
// gives it no section, and on a variable slope a bar named neither 上放射筋 nor 下放射筋 draws
// no section path.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <memory>
#include <string>

#include "plugins/pellimor/caps/editor/form_zhu_mao.h"
#include "plugins/pellimor/caps/editor/zhu_mao_bar_shape.h"
#include "plugins/pellimor/caps/editor/zhu_mao_ce_shi_fu_shi_shape.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/quickcanvas/tests/recording_renderer.h"

namespace pellimor {
namespace {

class CapRadialSection : public ::testing::Test {
protected:
    CapRadialSection() {
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        column.sectionOutlines = {BianKuang_Base(v, 4)};
    }
    ZhuMao_XieJin_Shape* Open(int kind, const wchar_t* name) {
        ZhuMao_Data data;
        data.kind = static_cast<std::uint8_t>(kind);
        column.cap = CZhuMao_ZuJian(data, &column);
        form = std::make_unique<Form_ZhuMao>(&column.cap);
        form->canvas.LoadComponent(database, column.cap);
        auto* shape = new ZhuMao_XieJin_Shape(&form->canvas);
        shape->bar.name = name;
        shape->bar.gradeDiameter = sys::GradeDiameter(3, 12);
        shape->bar.topHook = L"15d";
        shape->bar.bottomHook = L"Lae";
        shape->bar.bars.push_back({{-450, 300, -100}, {50, 300, -600}});
        form->canvas.AddShape(shape);
        return shape;
    }
    // The section paths drawn, by their bends: the bars here have a top hook (15d) and none
    // at the bottom (Lae), so each section path bends once, where its top piece meets the
    // slope; the plan bar and its hook piece are straight.
    class BendCounter final : public quicktest::StrokeSink {
    public:
        void DrawArc(const sys::Point2d& c, double r, double start, double sweep, double width) override {
            ++bends;
            StrokeSink::DrawArc(c, r, start, sweep, width);
        }
        int bends = 0;
    };
    static int SectionPaths(const BendCounter& sink) { return sink.bends; }
    CZhuGouJian column;
    sys::InDatabase database{nullptr};
    std::unique_ptr<Form_ZhuMao> form;
};

TEST_F(CapRadialSection, ASelectedBarOnASingleSlopeDrawsBothSidesWithItsTextsAndBecomesCurrent) {
    ZhuMao_XieJin_Shape* shape = Open(SingleSlope, L"放射筋");
    BendCounter sink;
    shape->Draw(&sink, true);
    EXPECT_EQ(SectionPaths(sink), 2) << "left and right faces";
    std::vector<std::wstring> texts;
    for (const auto& t : sink.texts) texts.push_back(t.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"15d"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"Lae"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"C12"), texts.end());
    EXPECT_TRUE(shape->current);
    BendCounter unselected;
    shape->current = false;
    shape->Draw(&unselected, false);
    EXPECT_EQ(SectionPaths(unselected), 0) << "neither selected nor current: plan only";
}

TEST_F(CapRadialSection, AThirtyCharacterHookTextIsDrawnWhole) {
    ZhuMao_XieJin_Shape* shape = Open(SingleSlope, L"放射筋");
    shape->bar.bottomHook = L"10d+0*1+0*2+0*3+0*4+0*5+0*6+00";
    ASSERT_EQ(shape->bar.bottomHook.size(), 30u);
    BendCounter sink;
    shape->Draw(&sink, true);
    std::vector<std::wstring> texts;
    for (const auto& t : sink.texts) texts.push_back(t.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), shape->bar.bottomHook), texts.end());
}

TEST_F(CapRadialSection, DropPanelsAndUnnamedBarsOnAVariableSlopeDrawNoSection) {
    struct Case {
        int kind;
        const wchar_t* name;
        int paths;
    } cases[] = {
        {DropPanel, L"放射筋", 0},
        {Cage, L"放射筋", 0},
        {VariableSlope, L"放射筋", 0},
        {VariableSlope, L"下放射筋", 2},
        {SlopeAndPanel, L"放射筋", 2},
    };
    for (const Case& c : cases) {
        ZhuMao_XieJin_Shape* shape = Open(c.kind, c.name);
        BendCounter sink;
        shape->Draw(&sink, true);
        EXPECT_EQ(SectionPaths(sink), c.paths) << c.kind;
    }
}

} // namespace
} // namespace pellimor
