// The secondary-wall group's commands on a scripted editor with the form shown: a wall drawn
// between two points in the group's texts and width, against the picked line as the space bar
// turns it, topped at the beam or slab above, numbered by its own counter, in one transaction;
// and openings put into the wall that holds both ends; and the fields as the user leaves them:
// trimmed, a width that is no positive number put back to 200, the chosen specification kept.
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/member_doubles.h"
#include "platform/dialogs/message_box.h"
#include "plugins/durvane/forms/placement_form/form_fields.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/forms/module_forms.h"
#include "plugins/durvane/forms/placement_form/fz_qiang_form.h"
#include "plugins/durvane/forms/placement_form/jie_gou_2_control.h"
#include "plugins/durvane/forms/placement_form/secondary_wall_commands.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"

namespace durvane {
namespace {

using testing::WallHost;

class PointEditor final : public korvath::testing::NullEditor {
public:
    ui::Form pane;
    std::deque<sys::PromptPointResult> answers; // in order; then a cancel
    std::vector<std::wstring> prompts;

    PointEditor() { pane.ShowModeless(nullptr); }
    LRESULT ShowPanel(ui::Control* form) override {
        if (auto* f = dynamic_cast<ui::Form*>(form)) {
            RECT r{0, 0, 320, 700};
            f->ShowEmbedded(pane.Hwnd(), &r);
        }
        return 0;
    }
    void Click(double x, double y) { answers.emplace_back(1, L"", 0, sys::Point3d(x, y, 0), sys::Point2d()); }
    void Type(const wchar_t* text) { answers.emplace_back(2, text, 0, sys::Point3d(), sys::Point2d()); }
    void Key(int key) { answers.emplace_back(3, L"", key, sys::Point3d(), sys::Point2d()); }
    // The pick of one entity, at a point; none when the id is 0.
    std::uint64_t picked = 0;
    sys::Point3d pickedAt;
    sys::PromptEntityResult& GetEntity(sys::PromptEntityResult& out, const wchar_t* prompt, sys::PromptFilter) override {
        prompts.emplace_back(prompt);
        return out = sys::PromptEntityResult(picked != 0 ? 1 : 0, L"", 0, pickedAt, picked);
    }
    sys::PromptPointResult& GetPointPlain(sys::PromptPointResult& out, const wchar_t* prompt) override {
        return GetPoint(out, prompt, nullptr);
    }
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig*) override {
        prompts.emplace_back(prompt);
        if (answers.empty()) return out = sys::PromptPointResult();
        out = answers.front();
        answers.pop_front();
        return out;
    }
};

class SecondaryWallTab : public ::testing::Test {
protected:
    void SetUp() override {
        host.document.editor = &editor;
        SecondaryWallNameCounter() = 1;
        ModuleWallForms().placementForm.reset();
        ShowPlaceWallForm();
        ASSERT_NE(PlaceWallFormInstance(), nullptr);
    }
    void TearDown() override { ModuleWallForms().placementForm.reset(); }
    JieGou_2_Control& Group() { return PlaceWallFormInstance()->secondaryWalls; }
    std::wstring ShownName() {
        wchar_t text[64] = {};
        Group().nameBox.GetText(text, 64);
        return text;
    }
    // The field's text typed over, then the group's 绘制 button takes the focus, as a user's
    // click on it does: the field's edit ends there.
    void TypeAndLeave(ui::Control& field, const std::wstring& text) {
        field.Focus();
        if (&field == &Group().nameBox || &field == &Group().widthBox) SendMessageW(field.Hwnd(), EM_SETSEL, 0, -1);
        widgettest::Type(text);
        Group().draw.Focus();
        widgettest::Pump();
    }
    static std::wstring Shown(ui::TextBox& box) {
        wchar_t text[64] = {};
        box.GetText(text, 64);
        return text;
    }
    std::vector<ErCiCGGQiangGj*> Made() {
        std::vector<ErCiCGGQiangGj*> out;
        for (std::uint64_t id : host.database.Floor(WallHost::kFloor).entities)
            if (auto* wall = dynamic_cast<ErCiCGGQiangGj*>(host.database.GetObject(id))) out.push_back(wall);
        return out;
    }
    WallHost host;
    PointEditor editor;
};

TEST_F(SecondaryWallTab, TwoPointsMakeAWallAgainstThePickedLine) {
    Group().widthBox.SetText(L"240");
    editor.Click(0, 0);
    editor.Click(3000, 0);
    CmdDrawSecondaryWall();
    std::vector<ErCiCGGQiangGj*> made = Made();
    ASSERT_EQ(made.size(), 1u);
    ErCiCGGQiangGj& wall = *made[0];
    ASSERT_EQ(wall.path.size(), 2u);
    EXPECT_EQ(wall.path[0].vertex.point, sys::Point2d(0, 0)) << "centred without a drawing";
    EXPECT_EQ(wall.path[1].vertex.point, sys::Point2d(3000, 0));
    EXPECT_EQ(wall.width, 240);
    EXPECT_EQ(wall.name, L"Q1");
    EXPECT_EQ(wall.material, L"混凝土");
    EXPECT_EQ(wall.topOffset, 0) << "nothing above";
    EXPECT_EQ(ShownName(), L"Q2+");
    EXPECT_EQ(host.database.commits, 1);
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"指定起点", L"指定终点"}));

    // The space bar while only the start is fixed turns centred into the picked line's right face.
    Group().widthBox.SetText(L"200");
    editor.Click(0, 0);
    editor.Key(32);
    editor.Click(3000, 0);
    CmdDrawSecondaryWall();
    made = Made();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1]->path[0].vertex.point, sys::Point2d(0, 100)) << "alignment 2";
    EXPECT_EQ(made[1]->name, L"Q2");
}

// The message boxes shown, answered at once with OK: "caption|text".
std::vector<std::wstring> g_widthBoxes;
int CALLBACK RecordWidthBox(void*, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
    g_widthBoxes.push_back(std::wstring(caption) + L"|" + text);
    return IDOK;
}

// 墙宽 left after a change keeps its trimmed text when the text's leading whole number is a
// width, and shows 200 again otherwise (no number, 0, and a negative width, which would turn the
// wall inside out), without a message. A wall drawn then takes the leading whole number of what
// the box shows.
TEST_F(SecondaryWallTab, AWidthLeftKeepsItsTextWhenItsLeadingNumberIsAWidth) {
    struct Case {
        const wchar_t* typed;
        const wchar_t* shown;
    } const cases[] = {
        {L"240", L"240"}, {L"abc", L"200"},    {L"0", L"200"},          {L"-200", L"200"},
        {L"180.5", L"180.5"}, {L" 190mm ", L"190mm"}, {L"240", L"240"}, {L"x240", L"200"},
        {L" 190mm ", L"190mm"},
    };
    PlatformSetMessageBoxHook(&RecordWidthBox, nullptr);
    g_widthBoxes.clear();
    host.app.prompts.clear();
    for (const Case& c : cases) {
        Group().widthBox.SetText(c.typed);
        Group().widthBox.EditFinished.Fire(&Group().widthBox, nullptr);
        EXPECT_EQ(ShownText(Group().widthBox), c.shown) << c.typed;
        EXPECT_EQ(Group().storedWidth, c.shown) << c.typed;
    }
    PlatformSetMessageBoxHook(nullptr, nullptr);
    EXPECT_TRUE(g_widthBoxes.empty());
    EXPECT_TRUE(host.app.prompts.empty());
    editor.Click(0, 0);
    editor.Click(3000, 0);
    CmdDrawSecondaryWall();
    ASSERT_EQ(Made().size(), 1u);
    EXPECT_EQ(Made()[0]->width, 190);

    // A box not yet left is read when the command runs: "310abc" draws 310 wide; a width of no
    // number (0) would have no body, and the command ends without a wall, saying nothing.
    Group().widthBox.SetText(L"310abc");
    editor.Click(0, 1000);
    editor.Click(3000, 1000);
    CmdDrawSecondaryWall();
    ASSERT_EQ(Made().size(), 2u);
    EXPECT_EQ(Made()[1]->width, 310);
    Group().widthBox.SetText(L"abc");
    editor.Click(0, 2000);
    CmdDrawSecondaryWall();
    EXPECT_EQ(Made().size(), 2u);
    EXPECT_TRUE(host.app.prompts.empty());
}

// Typed and not left, the width is not kept: a window made again shows the one left last.
TEST_F(SecondaryWallTab, AWidthTypedButNotLeftIsNotKept) {
    TypeAndLeave(Group().widthBox, L"250");
    Group().widthBox.SetText(L"370");
    DestroyWindow(PlaceWallFormInstance()->Hwnd());
    ShowPlaceWallForm();
    EXPECT_EQ(Shown(Group().widthBox), L"250");
}

TEST_F(SecondaryWallTab, TypedNamesAndSpecificationsAreTrimmedAndKept) {
    TypeAndLeave(Group().nameBox, L" Q5+ ");
    EXPECT_EQ(Shown(Group().nameBox), L"Q5+");
    EXPECT_EQ(Group().storedName, L"Q5+");
    TypeAndLeave(Group().specBox, L"  C35 ");
    EXPECT_EQ(ShownText(Group().specBox), L"C35");
    EXPECT_EQ(Group().storedSpec, L"C35");
    TypeAndLeave(Group().specBox, L" 自定义 ");
    EXPECT_EQ(Group().storedSpec, L"自定义") << "kept even when it has no list form";
    EXPECT_EQ(ShownText(Group().specBox), L" 自定义 ") << "and left in the box as typed";
    TypeAndLeave(Group().materialBox, L" 砌块 ");
    EXPECT_EQ(Group().storedMaterial, L"砌块");
}

TEST_F(SecondaryWallTab, AChosenSpecificationIsKeptWhenTheFormIsMadeAgain) {
    struct Case {
        int material, choice;
        const wchar_t* spec;
    } cases[] = {
        {1, 4, L"C30"},         // 按楼层(C…), C15, C20, C25, C30
        {2, 1, L"600*240*150"}, // 600*200*200, 600*240*150
        {0, 0, L"240*115*53"},
    };
    for (const Case& c : cases) {
        FZQiangForm* form = PlaceWallFormInstance();
        ASSERT_NE(form, nullptr);
        Group().materialBox.SetSelectedIndex(c.material);
        Group().materialBox.SelectedIndexChanged.Fire(&Group().materialBox, nullptr);
        Group().specBox.SetSelectedIndex(c.choice);
        Group().specBox.SelectedIndexChanged.Fire(&Group().specBox, nullptr);
        EXPECT_EQ(Group().storedSpec, c.spec);
        // Another panel takes the pane: the window goes, and the form comes back with its own.
        DestroyWindow(form->Hwnd());
        ShowPlaceWallForm();
        EXPECT_EQ(ShownText(Group().specBox), c.spec);
        editor.Click(0, 1000.0 * c.material);
        editor.Click(3000, 1000.0 * c.material);
        CmdDrawSecondaryWall();
        ASSERT_FALSE(Made().empty());
        EXPECT_EQ(Made().back()->spec, c.spec);
    }
}

TEST_F(SecondaryWallTab, TheButtonRowIsArcThenOpeningThenDraw) {
    HWND group = Group().Hwnd();
    ASSERT_NE(group, nullptr);
    RECT client{};
    GetClientRect(group, &client);
    auto placed = [&](ui::Button& button) {
        RECT r{};
        GetWindowRect(button.Hwnd(), &r);
        MapWindowPoints(nullptr, group, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    // Three buttons t = (W - 28) / 3 wide with gaps of 10 from x = 4: in a group 300 wide
    // t = 90, at x = 4, 104 and 204.
    const int t = (client.right - Scaled(28)) / 3;
    const int y = Scaled(Group().FieldHeight() + 20);
    struct Case {
        ui::Button* button;
        int x;
    } cases[] = {{&Group().arc, Scaled(4)}, {&Group().openings, Scaled(14) + t}, {&Group().draw, Scaled(24) + 2 * t}};
    for (const Case& c : cases) {
        const RECT r = placed(*c.button);
        EXPECT_EQ(r.left, c.x);
        EXPECT_EQ(r.top, y);
        EXPECT_EQ(r.right - r.left, t);
    }
}

TEST_F(SecondaryWallTab, AlignmentsPutTheLineOnAFace) {
    sys::Point2d p0(0, 0), p1(3000, 0);
    AlignSecondaryWall(0, 200, p0, p1);
    EXPECT_EQ(p0, sys::Point2d(0, -100));
    EXPECT_EQ(p1, sys::Point2d(3000, -100));
    p0 = {0, 0};
    p1 = {3000, 0};
    AlignSecondaryWall(2, 200, p0, p1);
    EXPECT_EQ(p0, sys::Point2d(0, 100));
    AlignSecondaryWall(1, 200, p0, p1);
    EXPECT_EQ(p0, sys::Point2d(0, 100));
}

TEST_F(SecondaryWallTab, ANearEndIsIgnoredAndACancelMakesNothing) {
    editor.Click(0, 0);
    editor.Click(5, 0);
    editor.Click(3000, 0);
    CmdDrawSecondaryWall();
    ASSERT_EQ(Made().size(), 1u);
    EXPECT_EQ(Made()[0]->path[1].vertex.point, sys::Point2d(3000, 0));
    EXPECT_EQ(editor.prompts.size(), 3u) << "asked again after the near point";
    editor.Click(0, 0);
    CmdDrawSecondaryWall();
    EXPECT_EQ(Made().size(), 1u);
    EXPECT_EQ(host.database.begun, 1) << "no transaction without a wall";
}

// A beam of one span over everything with its underside at 2800.
class LowBeam final : public sys::Entity {
public:
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    bool GetProperty(int key, void* out) const override {
        struct SpanBox {
            std::int32_t index;
            void* box;
        };
        struct SpanHeight {
            std::int32_t index, height, top, bottom;
        };
        switch (key) {
        case 11: *static_cast<std::int32_t*>(out) = 1; return true;
        case 13:
            *static_cast<sys::Bound2d*>(static_cast<SpanBox*>(out)->box) =
                sys::Bound2d(sys::Point2d(-1e5, -1e5), sys::Point2d(1e5, 1e5));
            return true;
        case 114:
            static_cast<SpanHeight*>(out)->height = 500;
            static_cast<SpanHeight*>(out)->top = 3300;
            return true;
        default: return false;
        }
    }
    void Write(sys::WriteStream*) const override {}

private:
    sys::ClassDescriptor descriptor_{"ZrdFoucs", &sys::Entity::ClassDesc, nullptr};
};

TEST_F(SecondaryWallTab, TheTopStopsUnderTheBeamAbove) {
    host.database.Put(std::make_unique<LowBeam>(), WallHost::kFloor);
    editor.Click(0, 0);
    editor.Click(3000, 0);
    CmdDrawSecondaryWall();
    ASSERT_EQ(Made().size(), 1u);
    EXPECT_EQ(Made()[0]->topOffset, -200);
}

// An opening's size typed at its prompt: a match of "(\d+)[+,](\d+)" anywhere sets the sill and
// the height; else the leading whole number, when it is not 0, is the height. Nothing is said.
// A negative height is refused (the opening would be inside out); a text that sets nothing
// changes neither size. The sizes start at sill 300 and height 1500.
TEST_F(SecondaryWallTab, AnOpeningSizeIsReadAsTheOpeningPromptReadsIt) {
    struct Case {
        const wchar_t* typed;
        bool set;
        std::int32_t sill, height;
    };
    const Case cases[] = {
        {L"900,2100", true, 900, 2100},
        {L"1500", true, 300, 1500},
        {L"300+600", true, 300, 600},
        {L"+1200", true, 300, 1200},   // a signed height, no pair
        {L"12ab", true, 300, 12},      // its leading digits
        {L"0", false, 300, 1500},
        {L"abc", false, 300, 1500},
        {L"-5", false, 300, 1500},
        {L"900,0", true, 900, 0},
        {L"900,21x", true, 900, 21},
        {L"900,", true, 300, 900},     // no pair: the leading 900 is the height
        {L"-1,2100", true, 1, 2100},   // the pair found after the sign
        {L"9x,2100", true, 300, 9},
        {L"900+2100+5", true, 900, 2100},
        {L"900.4,2100.6", true, 4, 2100},
        {L"2147483648", true, 300, 2147483647},
    };
    for (const Case& c : cases) {
        std::int32_t sill = 300, height = 1500;
        EXPECT_EQ(ReadOpeningSize(c.typed, sill, height), c.set) << c.typed;
        EXPECT_EQ(sill, c.sill) << c.typed;
        EXPECT_EQ(height, c.height) << c.typed;
    }
}

TEST_F(SecondaryWallTab, AnOpeningGoesIntoTheWallThatHoldsBothEnds) {
    editor.Click(0, 0);
    editor.Click(3000, 0);
    CmdDrawSecondaryWall();
    ASSERT_EQ(Made().size(), 1u);
    editor.prompts.clear();
    editor.Type(L"900,2100");
    editor.Click(2000, 0);
    editor.Click(1000, 0);
    CmdAddSecondaryWallOpening();
    ErCiCGGQiangGj& wall = *Made()[0];
    ASSERT_EQ(wall.path[0].openings.size(), 1u);
    const ErCiOpening& o = wall.path[0].openings[0];
    EXPECT_EQ(o.start, 1000);
    EXPECT_EQ(o.end, 2000);
    EXPECT_EQ(o.bottom, 900);
    EXPECT_EQ(o.height, 2100);
    EXPECT_EQ(editor.prompts,
              (std::vector<std::wstring>{L"选择洞口起点，洞高1000", L"选择洞口起点，洞高900+2100",
                                         L"选择洞口终点，洞高900+2100"}));

    editor.Click(1000, 0);
    editor.Click(1050, 0);
    CmdAddSecondaryWallOpening();
    EXPECT_EQ(wall.path[0].openings.size(), 1u) << "narrower than 100 mm";
    editor.Click(1000, 0);
    editor.Click(5000, 0);
    CmdAddSecondaryWallOpening();
    EXPECT_EQ(wall.path[0].openings.size(), 1u) << "one end outside the wall";
    wall.locked = true;
    editor.Click(1000, 0);
    editor.Click(2000, 0);
    CmdAddSecondaryWallOpening();
    EXPECT_EQ(wall.path[0].openings.size(), 1u) << "a locked wall takes none";
}

TEST_F(SecondaryWallTab, OnAClockwiseArcTheDistancesRunFromTheFirstNode) {
    auto made = std::make_unique<ErCiCGGQiangGj>(std::vector<sys::PolyVertex>{sys::PolyVertex(0, 0), sys::PolyVertex(2000, 0)});
    made->path[0].vertex.bulge = -1.0f; // the half circle above, through (1000, 1000)
    const std::uint64_t id = host.database.Put(std::move(made), WallHost::kFloor);
    const double r = 1000, c = 0.7071067811865476;
    editor.Click(1000 - r * c, r * c); // a quarter of the half circle from the start
    editor.Click(1000, r);             // the top
    CmdAddSecondaryWallOpening();
    auto* wall = dynamic_cast<ErCiCGGQiangGj*>(host.database.GetObject(id));
    ASSERT_NE(wall, nullptr);
    ASSERT_EQ(wall->path[0].openings.size(), 1u);
    EXPECT_NEAR(wall->path[0].openings[0].start, 3.14159265358979 * r / 4, 1e-6);
    EXPECT_NEAR(wall->path[0].openings[0].end, 3.14159265358979 * r / 2, 1e-6);

    // Counter-clockwise below the chord: past the half turn the angles wrap.
    wall->path[0].vertex.bulge = 1.0f;
    wall->path[0].openings.clear();
    editor.Click(1000 - r * c, -r * c);
    editor.Click(1000, -r);
    CmdAddSecondaryWallOpening();
    ASSERT_EQ(wall->path[0].openings.size(), 1u);
    EXPECT_NEAR(wall->path[0].openings[0].start, 3.14159265358979 * r / 4, 1e-6);
    EXPECT_NEAR(wall->path[0].openings[0].end, 3.14159265358979 * r / 2, 1e-6);
}

TEST_F(SecondaryWallTab, ASegmentTurnedIntoAnArcKeepsItsItemsOnTheCorners) {
    auto made = std::make_unique<ErCiCGGQiangGj>(std::vector<sys::PolyVertex>{sys::PolyVertex(0, 0), sys::PolyVertex(2000, 0)});
    ErCiXYJ row;
    row.owner = made.get();
    row.FromPoints({100, 300}, {1900, 300}, {0, 100}, {0, 2900}, 3);
    made->barItems = {row};
    made->barItems[0].owner = made.get();
    const std::uint64_t id = host.database.Put(std::move(made), WallHost::kFloor);
    auto* wall = dynamic_cast<ErCiCGGQiangGj*>(host.database.GetObject(id));
    ASSERT_NE(wall, nullptr);
    editor.picked = id;
    editor.pickedAt = sys::Point3d(1000, 50, 0);
    editor.Click(1000, -1000); // a half circle below
    CmdArcSecondaryWall();
    EXPECT_FLOAT_EQ(wall->path[0].vertex.bulge, 1.0f);
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"选择需要转弧的段", L"指定弧度"}));
    EXPECT_EQ(wall->barItems[0].alongStart, 100);
    EXPECT_EQ(wall->barItems[0].alongEnd, wall->Length() - 100) << "the end stays 100 from the far corner";
    EXPECT_EQ(wall->derivedItems.size(), 1u) << "now an arc wall: the far face's copy";
    EXPECT_EQ(host.database.commits, 1);

    editor.pickedAt = sys::Point3d(1000, -1000, 0); // on the arc now
    CmdArcSecondaryWall();                           // "指定弧度" cancelled
    EXPECT_EQ(wall->path[0].vertex.bulge, 0.0f) << "straight again";
    EXPECT_TRUE(wall->derivedItems.empty());

    editor.prompts.clear();
    editor.pickedAt = sys::Point3d(1000, 5000, 0);
    CmdArcSecondaryWall();
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"选择需要转弧的段"})) << "the pick is outside the wall";
    wall->locked = true;
    editor.pickedAt = sys::Point3d(1000, 50, 0);
    const int begun = host.database.begun;
    CmdArcSecondaryWall();
    EXPECT_EQ(host.database.begun, begun) << "a locked wall is left";
}

TEST_F(SecondaryWallTab, AChosenTemplateGivesTheNewWallItsBars) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("erci-tab-" + std::to_string(::getpid()));
    const std::filesystem::path templates = folder / std::filesystem::path(u8"墙") / "ErCi";
    std::filesystem::create_directories(templates);
    const std::string ascii = folder.string();
    host.document.folder = std::wstring(ascii.begin(), ascii.end());
    std::ofstream(templates / "two.zqmb") << "<ZQMB><ZPJ S_E=\"3\" Num=\"0\" Range=\"100,300;100,300;1500,100;1500,100;\" "
                                             "Fx=\"sp\" Jb=\"C10@150\" Loc=\"3\"/><ZPJ Num=\"2\" Range=\"50,50;50,2950;\" "
                                             "Fx=\"sz\" Loc=\"1\"/></ZQMB>";
    std::ofstream(templates / "bad.zqmb") << "<ZQMB><ZPJ></ZQMB>";
    // What the form's save writes for a wall without bar rows: no bytes at all.
    std::ofstream(templates / "none.zqmb").flush();
    Group().templateBox.DropDown.Fire(&Group().templateBox, nullptr);
    HWND box = Group().templateBox.Hwnd();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(SendMessageW(box, CB_GETCOUNT, 0, 0), 4) << "无 and the three templates";
    auto choose = [&](const wchar_t* name) {
        for (int i = 1; i < 4; ++i) {
            wchar_t text[32] = {};
            SendMessageW(box, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            if (std::wstring(text) == name) Group().templateBox.SetSelectedIndex(i);
        }
    };
    choose(L"two");
    editor.Click(0, 0);
    editor.Click(3000, 0);
    CmdDrawSecondaryWall();
    std::vector<ErCiCGGQiangGj*> made = Made();
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(made[0]->barItems.size(), 2u);
    EXPECT_EQ(made[0]->barItems[0].owner, made[0]);
    EXPECT_EQ(made[0]->barItems[0].alongEnd, 2900) << "the end 100 from the far corner";
    EXPECT_EQ(made[0]->barItems[1].count, 2);

    choose(L"bad");
    editor.Click(0, 1000);
    editor.Click(3000, 1000);
    CmdDrawSecondaryWall();
    EXPECT_EQ(Made().size(), 1u) << "a template that does not read makes no wall";
    ASSERT_FALSE(host.app.messages.empty());
    EXPECT_EQ(host.app.messages.back(), L"bad.zqmb无法读取：XML格式不对。\n未放置墙。");

    choose(L"none");
    const std::size_t told = host.app.messages.size();
    editor.Click(0, 2000);
    editor.Click(3000, 2000);
    CmdDrawSecondaryWall();
    made = Made();
    ASSERT_EQ(made.size(), 2u) << "the empty template of a wall without rows still makes its wall";
    EXPECT_TRUE(made[1]->barItems.empty());
    EXPECT_EQ(host.app.messages.size(), told);
    std::filesystem::remove_all(folder);
}

TEST_F(SecondaryWallTab, TheButtonsRunTheirCommands) {
    Group().arc.Click.Fire(&Group().arc, nullptr);
    EXPECT_EQ(host.document.lastCommand, &CmdArcSecondaryWall);
    Group().pickName.Click.Fire(&Group().pickName, nullptr);
    EXPECT_EQ(host.document.lastCommand, &CmdPickSecondaryWallName);
    Group().draw.Click.Fire(&Group().draw, nullptr);
    EXPECT_EQ(host.document.lastCommand, &CmdDrawSecondaryWall);
    Group().openings.Click.Fire(&Group().openings, nullptr);
    EXPECT_EQ(host.document.lastCommand, &CmdAddSecondaryWallOpening);
}

} // namespace
} // namespace durvane
