// The section form's part tools that pick with a box: the hit test finds the joints of one bar,
// the copings and the strengthening parts that a box (or a click) meets through the canvas's
// pick renderer; 修改接头 writes the module's joint choice into the joints in the box and
// 删除部件 empties the copings and strengthening parts there, each as one change and one undo
// record.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/forms/erci_bar_commands.h"
#include "plugins/durvane/forms/wall_joint_choice.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/forms/section_commands.h"
#include "plugins/durvane/sections/section_form_logic.h"
#include "plugins/durvane/sections/section_part_hits.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/quick/quick_pack_draw.h"
#include "tolvek/sys/quickgl/quick_gl_records.h"

namespace durvane {
namespace {

using sys::Bound2d;
using testing::WallHost;
using sys::Point2d;
using sys::QuickDraw;

// A window renderer of a 2000 x 1000 pixel view, 10 mm a pixel, y up from its bottom edge,
// whose pick renderer is the library's own.
class PickingRenderer final : public QuickDraw::IRender {
public:
    std::intptr_t Command(int code, void* data) override {
        if (code == 100) return 1;
        if (code == 11) {
            auto* p = static_cast<Point2d*>(data);
            *p = Point2d(p->x / 10.0, 1000.0 - p->y / 10.0);
            return 1;
        }
        if (code == 6 && data != nullptr) {
            const auto* r = static_cast<const sys::quick::PickRecord*>(data);
            const RECT viewport{0, 0, 2000, 1000};
            const sys::Matrix44 view = sys::Matrix44::Multiply(sys::Matrix44::Scaling(1.0 / 10000, 1.0 / 5000, 1.0),
                                                               sys::Matrix44::Translation(-1.0, -1.0, 0.0));
            pick.Reset(viewport, view, RECT{r->left, r->top, r->right, r->bottom}, r->mode);
            ++picks;
            return reinterpret_cast<std::intptr_t>(static_cast<QuickDraw::IRender*>(&pick));
        }
        return 0;
    }
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int) override {}
    void SetItem(const void*) override {}
    void DrawLine(const Point2d&, const Point2d&) override {}
    void DrawBulgePolyline(const sys::PolyVertex*, int, double, bool) override {}
    void DrawPolyline(const Point2d*, int, double, bool) override {}
    void DrawBulgeSegment(const Point2d&, const Point2d&, double, double) override {}
    void DrawArc(const Point2d&, double, double, double, double) override {}
    void DrawCircle(const Point2d&, double) override {}
    void FillCircle(const Point2d&, double) override {}
    void SetTextKey(std::uint64_t) override {}
    IRender* DrawText(const wchar_t*, int, const Point2d&, double, double, int, double) override { return this; }
    IRender* DrawMText(const wchar_t*, unsigned, const Point2d*, double, double, int, double, double) override {
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0; }

    sys::Quick_Pack_Draw pick;
    int picks = 0;
};

// The chosen sections and the box of the last pick prompt.
class BoxPrompts final : public ErciCommandPrompts {
public:
    std::vector<QuickDraw::IShape*> chosen;
    Bound2d box;
    int answer = 1;
    std::vector<std::wstring> prompts;
    int GetShapes(QuickDraw&, const wchar_t* prompt, QuickDraw::Filter filter, std::vector<QuickDraw::IShape*>* out,
                  std::wstring*, Bound2d* outBox) override {
        prompts.emplace_back(prompt);
        for (QuickDraw::IShape* s : chosen)
            if (filter == nullptr || filter(s)) out->push_back(s);
        if (outBox != nullptr) *outBox = box;
        return answer;
    }
};

struct SectionPartHits : ::testing::Test {
    SectionPartHits() {
        canvas.floors = {{L"1层", 11, 0, 3000}, {L"2层", 12, 3000, 3000}, {L"3层", 13, 6000, 3000}};
        canvas.renderer = &renderer;
        InstalledErciPrompts() = &prompts;
        item = new Q_TuYuan();
        item->canvas = &canvas;
        item->x = 5000;
        item->record.bottom = 0;
        item->record.top = 9000;
        item->record.ResetLevels(canvas.floors);
        for (WallSectionLevel& level : item->record.levels) {
            level.joints.rightKind = level.joints.leftKind = level.joints.middleKind = 3;
            level.joints.rightText = level.joints.leftText = level.joints.middleText = L"1.2*Lae";
        }
        canvas.AddShape(item); // the canvas owns it
    }
    ~SectionPartHits() override {
        InstalledErciPrompts() = nullptr;
        canvas.renderer = nullptr;
    }
    // 30 mm (3 pixels) beside the right bar's joint mark of a level: within a click's pick
    // square, off the stroke itself.
    Point2d RightJoint(int level) {
        std::int32_t lb = 0, lt = 0;
        item->record.LevelRange(level, canvas.floors, lb, lt);
        const WallSectionLevel& l = item->record.levels[static_cast<std::size_t>(level)];
        return Point2d(item->record.LevelX(level, item->x) + 2.0 * l.thickness - 80 + 30, lb + 0.5 * (lt - lb) - 100);
    }
    Bound2d Whole() const { return Bound2d(Point2d(2000, -2000), Point2d(9000, 10000)); }

    WallHost host;
    PouMianTu_List canvas;
    PickingRenderer renderer;
    BoxPrompts prompts;
    Q_TuYuan* item = nullptr;
};

TEST_F(SectionPartHits, ABoxFindsOnlyThePartsOfItsKindAndNothingWithoutARendererOrABox) {
    ASSERT_EQ(item->record.levels.size(), 3u);
    std::vector<std::intptr_t> tags;
    EXPECT_TRUE(HitParts(canvas, &Q_TuYuan::EnumRightJoints, item, Whole(), tags));
    EXPECT_EQ(HitJoints(canvas, *item, 1, Whole()).size(), 3u) << "one joint record a level";
    EXPECT_TRUE(HitCopings(canvas, *item, Whole()).empty()) << "a section without copings draws none";

    // A click on level 1's right joint: that level's record for the right bar only.
    const Bound2d click(RightJoint(1));
    const std::vector<SectionJointSpec*> right = HitJoints(canvas, *item, 1, click);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0], &item->record.levels[1].joints);
    EXPECT_TRUE(HitJoints(canvas, *item, 11, click).empty()) << "the left bar's mark stands elsewhere";

    EXPECT_FALSE(HitParts(canvas, &Q_TuYuan::EnumRightJoints, item, Bound2d(), tags)) << "an empty box";
    EXPECT_FALSE(HitParts(canvas, nullptr, item, Whole(), tags));
    EXPECT_FALSE(HitParts(canvas, &Q_TuYuan::EnumRightJoints, nullptr, Whole(), tags));
    canvas.renderer = nullptr;
    EXPECT_FALSE(HitParts(canvas, &Q_TuYuan::EnumRightJoints, item, Whole(), tags));
    EXPECT_TRUE(tags.empty());
}

// The choice the joint drop-down first shows is 搭接 with the settings' own default lap formula,
// whatever lap the project open at that time has set.
TEST(SectionJointChoice, StartsAsALapWithTheDefaultLapFormulaNotTheProjects) {
    QiangSetting& settings = ModuleWallSettings();
    const std::wstring kept = settings.VerticalLap;
    settings.VerticalLap = L"1.4*Lae";
    const WallJointChoice first;
    settings.VerticalLap = kept;
    EXPECT_EQ(first.typeIndex, 2); // 搭接
    EXPECT_EQ(first.lengthText, L"1.2*Lae");
}

TEST_F(SectionPartHits, TheJointChoiceGoesIntoEveryJointOfTheThreeBarsInTheBoxAndOneUndoTakesItBack) {
    for (WallSectionLevel& level : item->record.levels) level.layers = 3; // a middle bar too
    item->DrawSection(&renderer, nullptr); // drawing settles the joints' heights into their storeys
    const WallSectionRecord before = item->record;
    WallJointChoice& choice = ModuleJointChoice();
    const WallJointChoice kept = choice;
    choice.typeIndex = 0; // 对焊
    choice.lengthText = L"35d";
    prompts.chosen = {item};
    prompts.box = Whole();
    qiang_pmt::CmdSetJoints(&canvas);
    choice = kept;
    ASSERT_EQ(prompts.prompts, std::vector<std::wstring>{L"选择接头"});
    for (const WallSectionLevel& level : item->record.levels) {
        EXPECT_EQ(level.joints.rightKind, 1);
        EXPECT_EQ(level.joints.leftKind, 1);
        EXPECT_EQ(level.joints.middleKind, 1);
        EXPECT_EQ(level.joints.rightText, L"35d");
        EXPECT_EQ(level.joints.leftText, L"35d");
        EXPECT_EQ(level.joints.middleText, L"35d");
    }
    EXPECT_EQ(canvas.changeCount, 1);
    EXPECT_TRUE(UndoSectionEdit(canvas));
    auto* live = dynamic_cast<Q_TuYuan*>(canvas.ShapesBegin().Shape());
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->record.levels == before.levels) << "one record held the section as it was";
    EXPECT_EQ(canvas.changeCount, 0);
}

TEST_F(SectionPartHits, AClickSetsOnlyTheJointUnderItAndAClickBesideEveryJointOnlyCounts) {
    SetJointsInBox(canvas, {item}, Bound2d(RightJoint(2)), 2, L"");
    EXPECT_EQ(item->record.levels[2].joints.rightKind, 2);
    EXPECT_EQ(item->record.levels[2].joints.leftKind, 3);
    EXPECT_EQ(item->record.levels[1].joints.rightKind, 3);
    EXPECT_EQ(item->record.levels[0].joints.rightKind, 3);

    SetJointsInBox(canvas, {item}, Bound2d(Point2d(9500, 500)), 2, L"");
    EXPECT_EQ(canvas.changeCount, 2) << "the pick was accepted";
    EXPECT_TRUE(UndoSectionEdit(canvas)) << "the empty record was dropped: this undoes the first";
    EXPECT_EQ(item->record.levels[2].joints.rightKind, 3);
    EXPECT_FALSE(UndoSectionEdit(canvas));
}

TEST_F(SectionPartHits, RemovingPartsEmptiesTheCopingsAndStrengtheningBarsInTheBoxInOneRecord) {
    QiangCopingSpec::Parse(item->record.levels[2].coping, L"2C18;2C16;C8@200");
    QiangCopingSpec::Parse(item->record.levels[0].coping, L"2C16");
    SectionStrengtheningBar& part = item->record.levels[1].topParts[0];
    part.upperText = L"H/3";
    part.lowerText = L"H/3";
    item->DrawSection(&renderer, nullptr);
    const WallSectionRecord before = item->record;

    // A box over the upper two storeys only, clear of the lowest coping's label: that coping
    // stays.
    prompts.chosen = {item};
    prompts.box = Bound2d(Point2d(2000, 4000), Point2d(9000, 10000));
    qiang_pmt::CmdClearParts(&canvas);
    ASSERT_EQ(prompts.prompts, std::vector<std::wstring>{L"选择要删除的增强筋/压顶筋/压顶梁"});
    EXPECT_TRUE(item->record.levels[2].coping.topBars.Empty());
    EXPECT_TRUE(item->record.levels[2].coping.bottomBars.Empty());
    EXPECT_FALSE(item->record.levels[2].coping.stirrup.IsValid());
    EXPECT_FALSE(item->record.levels[0].coping.topBars.Empty());
    EXPECT_TRUE(part.upperText.empty());
    EXPECT_TRUE(part.lowerText.empty());
    EXPECT_EQ(canvas.changeCount, 1);

    EXPECT_TRUE(UndoSectionEdit(canvas));
    auto* live = dynamic_cast<Q_TuYuan*>(canvas.ShapesBegin().Shape());
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->record.levels == before.levels) << "coping and part came back together";
    EXPECT_FALSE(UndoSectionEdit(canvas)) << "one record for both";

    // A cancelled prompt changes and counts nothing.
    prompts.answer = 0;
    qiang_pmt::CmdClearParts(&canvas);
    EXPECT_EQ(canvas.changeCount, 0);
}

} // namespace
} // namespace durvane
