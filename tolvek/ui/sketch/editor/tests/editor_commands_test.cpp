// The sketch element's context menus, commands and value texts, driven through the
// control's hover as the menus leave it: which items each thing offers, what each command
// does to the vertices, and how edited lengths, angles and labels are read back.
#include <gtest/gtest.h>

#include <functional>

#include "tolvek/ui/sketch/editor/tests/editor_fixture.h"

namespace {

using namespace editortest;

// A bar bending twice to one side: (20, 20) → (20, 80) → (120, 80) → (120, 20).
std::vector<ui::SketchVertex> Bent() {
    // The third argument is the value of the segment that starts at the vertex, so the last vertex
    // needs none.
    return {V(20, 20, 300), V(20, 80, 1000), V(120, 80, 300), V(120, 20)};
}

// Straight from (20, 50) to (180, 50) with one joint of the given flags inside.
std::vector<ui::SketchVertex> WithJoint(int jointFlags) {
    // Bit 0 of the flags makes a vertex a joint and the joint's type sits from bit 12 up, so
    // callers pass the type already shifted.
    return {V(20, 50, 1500), V(100, 50, 1500, 1 | jointFlags), V(180, 50)};
}

class SketchCommandTest : public EditorTest {
protected:
    // What the code means hangs on the kind. A vertex grip carries the vertex index, an arc's
    // middle grip 0x100 plus the segment index. A text has its sort in the high byte (1 value, 2
    // label, 3 angle) and its index in the low one. A line or arc piece counts from one, so code 2
    // is the segment from vertex 1 to vertex 2.
    void SetHover(std::int8_t kind, int code) {
        Hit& hover = editor_.Hover();
        hover = Hit();
        hover.kind = kind;
        hover.code = code;
        hover.element = &Element();
    }
    // Separators have id 0 and are listed as a dash, so an expected list pins their places as well
    // as the order of the items.
    std::vector<std::wstring> Texts() {
        std::vector<std::wstring> out;
        for (const Sketch::MenuItem& item : Element().MenuItems())
            out.push_back(item.id == 0 ? L"-" : item.text);
        return out;
    }
};

TEST_F(SketchCommandTest, EachThingOffersItsMenu) {
    std::vector<ui::SketchVertex> bar = LWithHook();
    bar[0].flags |= 1u << 3;
    struct Case {
        const char* name;
        std::vector<ui::SketchVertex> sketch;
        std::int8_t kind;
        int code;
        std::vector<std::wstring> items;
    };
    std::vector<ui::SketchVertex> hook135 = Straight();
    hook135[1].flags = static_cast<std::uint16_t>(EndFlags(ui::kEndHook135));
    std::vector<ui::SketchVertex> angleShown = Bent();
    // Bit 7 has two meanings: on a bend inside the bar it shows the angle, on a bar end it picks
    // the side of the hook.
    angleShown[1].flags |= 0x80;
    std::vector<ui::SketchVertex> uprightOffCentre = Straight();
    // With bit 9 set the menu offers the aligned display instead of the level one, and a label
    // position other than 0 is what adds the centring item.
    uprightOffCentre[0].flags |= 0x200;
    uprightOffCentre[0].labelPos = 0.5f;
    const Case cases[] = {
        {"a bar end with a 135 hook: every end but the current one",
         hook135,
         Hit::kGrip,
         1,
         {L"套筒", L"正丝", L"反丝套筒", L"反丝", L"长丝", L"机械", L"对焊", L"-", L"弯钩180", L"弯钩90",
          L"弯钩反向", L"-", L"取消端部"}},
        {"a bare bar end: no turn and no removal",
         Straight(),
         Hit::kGrip,
         0,
         {L"套筒", L"正丝", L"反丝套筒", L"反丝", L"长丝", L"机械", L"对焊", L"-", L"弯钩180", L"弯钩135",
          L"弯钩90"}},
        {"a coupler end: removal, no turn",
         [] {
             auto s = Straight();
             s[0].flags = static_cast<std::uint16_t>(EndFlags(ui::kEndCoupler));
             return s;
         }(),
         Hit::kGrip,
         0,
         {L"正丝", L"反丝套筒", L"反丝", L"长丝", L"机械", L"对焊", L"-", L"弯钩180", L"弯钩135", L"弯钩90",
          L"-", L"取消端部"}},
        {"a welded joint",
         WithJoint(ui::kJointButtWeld << 12),
         Hit::kGrip,
         1,
         {L"搭接", L"套筒", L"反丝套筒", L"单面焊", L"双面焊", L"冷挤压", L"-", L"删除接头"}},
        {"a bend without its angle", Bent(), Hit::kGrip, 1, {L"显示角度标注"}},
        {"a bend showing its angle", angleShown, Hit::kGrip, 1, {L"隐藏角度标注", L"角度标注位置"}},
        {"an arc's middle grip", Straight(), Hit::kGrip, 0x100, {L"设为直段", L"镜像弧"}},
        {"an extension grip", Straight(), Hit::kGrip, 0x201, {}},
        {"a segment value in the middle", Straight(), Hit::kText, 0x100, {L"水平显示", L"位置切换"}},
        {"an upright segment value off the middle",
         uprightOffCentre,
         Hit::kText,
         0x100,
         {L"对齐显示", L"位置切换", L"居中"}},
        {"an angle figure", Bent(), Hit::kText, 0x301, {L"隐藏角度标注", L"角度标注位置"}},
        {"a label", Bent(), Hit::kText, 0x201, {}},
        {"a straight piece", Straight(), Hit::kLine, 1, {L"设为弧段", L"-", L"添加接头"}},
        {"an arc piece", Straight(), Hit::kArc, 1, {L"设为直段", L"镜像弧", L"-", L"添加接头"}},
        {"an inert piece", Straight(), Hit::kInert, 0, {}},
        {"nothing", Straight(), Hit::kNone, 0, {}},
    };
    Open(Straight());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vertices() = c.sketch;
        SetHover(c.kind, c.code);
        EXPECT_EQ(Texts(), c.items);
    }
}

TEST_F(SketchCommandTest, MenuIdsFollowTheirItems) {
    Open(WithJoint(0));
    SetHover(Hit::kGrip, 1);
    const std::vector<Sketch::MenuItem> items = Element().MenuItems();
    // Seven joint types less the current type 0 make six items, then come the separator and the
    // deletion: eight. A type's id is 20 plus its number, so the first item is 21 and the last
    // type 26.
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[0], (Sketch::MenuItem{L"套筒", 21}));
    EXPECT_EQ(items[5], (Sketch::MenuItem{L"冷挤压", 26}));
    EXPECT_EQ(items[7], (Sketch::MenuItem{L"删除接头", 29}));
}

struct CommandCase {
    const char* name;
    std::vector<ui::SketchVertex> sketch;
    std::int8_t kind;
    int code;
    // In the table ids 1 to 4 set the end type of the same number, 14 turns a hook, 15 removes the
    // end, 25 sets joint type 5 and 29 deletes the joint. The 30s change a piece, the 40s a bend's
    // angle and the 50s a value text.
    unsigned id;
    std::function<void(const std::vector<ui::SketchVertex>&)> check;
};

TEST_F(SketchCommandTest, CommandsChangeTheVertices) {
    auto withEnd = [](std::vector<ui::SketchVertex> s, int index, int end, bool turned) {
        // 0xF8 covers bits 3 to 7, the end type and the side, so both are cleared before the new
        // ones go in and the other flags stay. Without the clearing, a new type would mix with the
        // old one's bits.
        s[static_cast<std::size_t>(index)].flags = static_cast<std::uint16_t>(
            (s[static_cast<std::size_t>(index)].flags & ~0xF8) | EndFlags(end) | (turned ? 0x80 : 0));
        return s;
    };
    std::vector<ui::SketchVertex> angle30 = Bent();
    angle30[1].angle = 30;
    std::vector<ui::SketchVertex> arc = Straight();
    // The bulge is kept by the vertex where the segment starts, and its sign gives the side, so
    // mirroring turns 0.4 into -0.4.
    arc[0].bulge = 0.4f;
    std::vector<ui::SketchVertex> ref2 = Bent();
    // Bits 10 and 11 hold the place of the angle figure. From place 2, command 42 goes to 0 when
    // given on the grip but to 3 when given on the figure itself.
    ref2[2].flags |= 2 << 10;
    const CommandCase cases[] = {
        {"hook 90 turned to hook 180 keeps its side", withEnd(Bent(), 3, ui::kEndHook90, true), Hit::kGrip, 3,
         3,
         [](const auto& v) {
             EXPECT_EQ(v[3].EndType(), 3);
             EXPECT_TRUE(v[3].OtherSide());
         }},
        // The last two segments of Bent turn so that the default side has bit 7.
        {"hook 90 turned to coupler goes back to the default side", withEnd(Bent(), 3, ui::kEndHook90, false),
         Hit::kGrip, 3, 4,
         [](const auto& v) {
             // The bar goes in with bit 7 clear, so a set bit here can come only from the
             // command's choice of the default side.
             EXPECT_EQ(v[3].EndType(), 4);
             EXPECT_TRUE(v[3].OtherSide());
         }},
        // Bent turns one way: the cross-product rule gives both new hooks bit 7 or neither.
        {"a new hook at the start follows the turn", Bent(), Hit::kGrip, 0, 1,
         [](const auto& v) {
             // Worked out for Bent: (20 - 20) * (80 - 80) - (20 - 80) * (120 - 20) = 6000, which
             // is not below zero, so bit 7 has to be clear.
             const float cross =
                 (v[0].x - v[1].x) * (v[2].y - v[1].y) - (v[0].y - v[1].y) * (v[2].x - v[1].x);
             EXPECT_EQ(v[0].EndType(), 1);
             EXPECT_EQ(v[0].OtherSide(), cross < 0);
         }},
        {"a new hook at the end follows the turn", Bent(), Hit::kGrip, 3, 2,
         [](const auto& v) {
             // At this end (120 - 120) * (80 - 80) - (20 - 80) * (20 - 120) = -6000, so bit 7 has
             // to be set.
             const float cross =
                 (v[3].x - v[2].x) * (v[1].y - v[2].y) - (v[3].y - v[2].y) * (v[1].x - v[2].x);
             EXPECT_EQ(v[3].EndType(), 2);
             EXPECT_EQ(v[3].OtherSide(), cross < 0);
         }},
        {"on a two-vertex bar a new end type clears the side", withEnd(Straight(), 1, ui::kEndCoupler, true),
         Hit::kGrip, 1, 1,
         [](const auto& v) {
             // Two vertices make no bend that could decide a side, so bit 7, set beforehand, is
             // expected to be cleared rather than kept.
             EXPECT_EQ(v[1].EndType(), 1);
             EXPECT_FALSE(v[1].OtherSide());
         }},
        {"turn the hook", withEnd(Straight(), 1, ui::kEndHook135, false), Hit::kGrip, 1, 14,
         [](const auto& v) { EXPECT_TRUE(v[1].OtherSide()); }},
        {"remove the end keeps bit 7", withEnd(Straight(), 1, ui::kEndHook135, true), Hit::kGrip, 1, 15,
         [](const auto& v) {
             EXPECT_EQ(v[1].EndType(), 0);
             EXPECT_TRUE(v[1].OtherSide());
         }},
        {"joint type", WithJoint(0), Hit::kGrip, 1, 25,
         [](const auto& v) {
             EXPECT_EQ(v[1].JointType(), 5);
             EXPECT_TRUE(v[1].IsJoint());
         }},
        {"delete the joint", WithJoint(0), Hit::kGrip, 1, 29,
         [](const auto& v) {
             // The joint at x = 100 is gone and the bar's real end at x = 180 has moved up to
             // index 1.
             ASSERT_EQ(v.size(), 2u);
             EXPECT_FLOAT_EQ(+v[1].x, 180);
         }},
        {"deleting a joint on a bar end does nothing", Straight(), Hit::kGrip, 1, 29,
         [](const auto& v) { EXPECT_EQ(v.size(), 2u); }},
        {"show a bend's angle: 45 where it was unknown", Bent(), Hit::kGrip, 1, 40,
         [](const auto& v) {
             // An angle of 0 counts as unknown, and showing it stores 45 along with setting bit 7.
             EXPECT_TRUE(v[1].OtherSide());
             EXPECT_EQ(+v[1].angle, 45);
         }},
        {"show a bend's angle: a known angle stays", angle30, Hit::kGrip, 1, 40,
         [](const auto& v) { EXPECT_EQ(+v[1].angle, 30); }},
        {"hide the angle", Bent(), Hit::kGrip, 2, 41, [](const auto& v) { EXPECT_FALSE(v[2].OtherSide()); }},
        {"angle place from the grip: 0 to 1", Bent(), Hit::kGrip, 2, 42,
         [](const auto& v) { EXPECT_EQ((v[2].flags >> 10) & 3, 1); }},
        {"angle place from the grip: 2 to 0", ref2, Hit::kGrip, 2, 42,
         [](const auto& v) { EXPECT_EQ((v[2].flags >> 10) & 3, 0); }},
        {"angle place from the figure: 2 to 3", ref2, Hit::kText, 0x302, 42,
         [](const auto& v) { EXPECT_EQ((v[2].flags >> 10) & 3, 3); }},
        {"straighten from the middle grip", arc, Hit::kGrip, 0x100, 32,
         [](const auto& v) { EXPECT_EQ(+v[0].bulge, 0.0f); }},
        {"mirror from the middle grip", arc, Hit::kGrip, 0x100, 33,
         [](const auto& v) { EXPECT_FLOAT_EQ(+v[0].bulge, -0.4f); }},
        {"value along or level", Straight(), Hit::kText, 0x100, 50,
         [](const auto& v) { EXPECT_TRUE(v[0].Upright()); }},
        {"value to the other side", Straight(), Hit::kText, 0x100, 51,
         [](const auto& v) { EXPECT_TRUE(v[0].LabelBelow()); }},
        {"make a straight piece an arc: a half circle", Bent(), Hit::kLine, 2, 31,
         [](const auto& v) { EXPECT_FLOAT_EQ(+v[1].bulge, 1.0f); }},
        {"a piece after a joint bends its whole run", WithJoint(0), Hit::kLine, 2, 31,
         [](const auto& v) {
             // Code 2 is the segment that starts at the joint. The command goes back over the
             // joint to the vertex where the run begins and puts the half circle's bulge there, so
             // the joint's own bulge stays 0.
             EXPECT_FLOAT_EQ(+v[0].bulge, 1.0f);
             EXPECT_EQ(+v[1].bulge, 0.0f);
         }},
        {"mirror an arc piece", arc, Hit::kArc, 1, 33,
         [](const auto& v) { EXPECT_FLOAT_EQ(+v[0].bulge, -0.4f); }},
        {"add a joint: the new piece repeats the value", Straight(), Hit::kLine, 1, 34,
         [](const auto& v) {
             ASSERT_EQ(v.size(), 3u);
             EXPECT_TRUE(v[1].IsJoint());
             // The value is copied and not split: each half shows the full 3000.
             EXPECT_EQ(+v[1].value, 3000);
             EXPECT_EQ(+v[0].value, 3000);
             EXPECT_EQ(+v[0].labelPos, 0.0f);
         }},
    };
    Open(Straight());
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        Vertices() = c.sketch;
        SetHover(c.kind, c.code);
        Element().OnCommand(c.id);
        c.check(Vertices());
    }
}

// Starting from a coupler makes the first command pick the hook's side by itself. Command 14 then
// flips it, 4 goes to a coupler and 1 back to the hook; the flip must not survive that detour.
TEST_F(SketchCommandTest, AHookChangedAwayAndBackReturnsToItsDefaultSide) {
    std::vector<ui::SketchVertex> bar = Bent();
    bar[3].flags = static_cast<std::uint16_t>(EndFlags(ui::kEndCoupler));
    Open(bar);
    SetHover(Hit::kGrip, 3);
    Element().OnCommand(1);
    const bool defaultSide = Vertices()[3].OtherSide();
    // A grip command clears the hover, so without setting it again the next command would have no
    // grip to act on.
    SetHover(Hit::kGrip, 3);
    Element().OnCommand(14);
    EXPECT_NE(Vertices()[3].OtherSide(), defaultSide);
    SetHover(Hit::kGrip, 3);
    Element().OnCommand(4);
    SetHover(Hit::kGrip, 3);
    Element().OnCommand(1);
    EXPECT_EQ(Vertices()[3].OtherSide(), defaultSide);
}

// A grip command can take a vertex out, as 29 does, and a grip code kept in the hover would then
// name another vertex or none. A text command such as 51 leaves the vertices in place, so its code
// stays good.
TEST_F(SketchCommandTest, GripCommandsClearTheHoverAndTextCommandsKeepIt) {
    Open(Bent());
    SetHover(Hit::kGrip, 1);
    Element().OnCommand(40);
    EXPECT_EQ(editor_.Hover().kind, Hit::kNone);
    SetHover(Hit::kText, 0x100);
    Element().OnCommand(51);
    EXPECT_EQ(editor_.Hover().kind, Hit::kText);
}

TEST_F(SketchCommandTest, AddingAJointKeepsBothPiecesShowingTheValue) {
    Open(Straight());
    SetHover(Hit::kLine, 1);
    Element().OnCommand(34);
    // The drawer puts the joint in the middle; both pieces carry a value text of 3000.
    ui::SketchEditControl::ValueEdit first, second;
    ASSERT_TRUE(Element().GetValue(0x100, &first));
    ASSERT_TRUE(Element().GetValue(0x101, &second));
    EXPECT_EQ(first.text, L"3000");
    EXPECT_EQ(second.text, L"3000");
    // GetValue may answer with a later segment than the one asked for, so the low byte of the tag
    // shows that this text really is the second piece's.
    EXPECT_EQ(second.tag & 0xFF, 1);
    EXPECT_FLOAT_EQ(+Vertices()[1].x, 100);
}

TEST_F(SketchCommandTest, GetValueFindsTheFirstValueOfTheKindAtOrAfterTheIndex) {
    std::vector<ui::SketchVertex> bar = Bent();
    bar[1].value = 0;
    bar[1].flags |= KindFlags(3); // a value that shows nothing
    Open(bar);
    ui::SketchEditControl::ValueEdit edit;
    ASSERT_TRUE(Element().GetValue(0x101, &edit));
    // Segment 1 has no text to give, so the search that starts at 0x101 passes over it and answers
    // with segment 2.
    EXPECT_EQ(edit.tag, 0x102);
    EXPECT_EQ(edit.text, L"300");
    EXPECT_EQ(edit.selectionAnchor, -1);
    EXPECT_EQ(edit.caret, 3);
    EXPECT_EQ(edit.element, &Element());
    ui::SketchEditControl::ValueEdit untouched;
    untouched.text = L"keep";
    // Index 3 is the last vertex, which starts no segment, so nothing is found and the caller's
    // edit must stay as it was.
    EXPECT_FALSE(Element().GetValue(0x103, &untouched));
    EXPECT_EQ(untouched.text, L"keep");
}

TEST_F(SketchCommandTest, EditedTextsAreWrittenBack) {
    struct Case {
        const char* name;
        std::vector<ui::SketchVertex> sketch;
        int tag;
        const wchar_t* text;
        bool result;
        std::function<void(const std::vector<ui::SketchVertex>&)> check;
    };
    // Four vertices whose middle segment lies between two joints.
    const std::vector<ui::SketchVertex> jointed = {V(0, 0, 100), V(10, 0, 200, 1), V(20, 0, 300, 1), V(30, 0),
                                                   V(40, 0)};
    const Case cases[] = {
        {"one number", Straight(), 0x100, L"2500", true,
         [](const auto& v) {
             // The value kinds are 0 for one number, 1 for a count, 2 for a range and 3 for no
             // value.
             EXPECT_EQ(v[0].ValueKind(), 0);
             EXPECT_EQ(+v[0].value, 2500);
         }},
        {"a product on a two-vertex bar: a count", Straight(), 0x100, L"300*5", true,
         [](const auto& v) {
             // The sign alone does not decide the kind: 300*5 is a count on a two-vertex bar and
             // between two joints, yet a range on the first segment of Bent, and 300~500 between
             // two joints is stored as a count.
             EXPECT_EQ(v[0].ValueKind(), 1);
             EXPECT_EQ(+v[0].value, 300);
             EXPECT_EQ(+v[0].value2, 5);
         }},
        {"a product off the joints of a longer bar: a range", Bent(), 0x100, L"300*5", true,
         [](const auto& v) {
             EXPECT_EQ(v[0].ValueKind(), 2);
             EXPECT_EQ(+v[0].value, 300);
             EXPECT_EQ(+v[0].value2, 5);
         }},
        {"a product between two joints: a count", jointed, 0x101, L"300*5", true,
         [](const auto& v) { EXPECT_EQ(v[1].ValueKind(), 1); }},
        {"a range between two joints: a count", jointed, 0x101, L"300~500", true,
         [](const auto& v) { EXPECT_EQ(v[1].ValueKind(), 1); }},
        {"a range elsewhere", Straight(), 0x100, L"300~500", true,
         [](const auto& v) {
             EXPECT_EQ(v[0].ValueKind(), 2);
             EXPECT_EQ(+v[0].value2, 500);
         }},
        {"an empty length: no value", Straight(), 0x100, L"", true,
         [](const auto& v) {
             // Kind 3 alone would not do: the 3000 the bar came with has to be cleared as well.
             EXPECT_EQ(v[0].ValueKind(), 3);
             EXPECT_EQ(v[0].Value64(), 0u);
         }},
        {"letters: no value", Straight(), 0x100, L"abc", true,
         [](const auto& v) { EXPECT_EQ(v[0].ValueKind(), 3); }},
        {"angle 179 is kept", Bent(), 0x301, L"179", true,
         [](const auto& v) { EXPECT_EQ(+v[1].angle, 179); }},
        {"angle 180 is refused", Bent(), 0x301, L"180", false,
         [](const auto& v) { EXPECT_EQ(+v[1].angle, 0); }},
        {"angle 0 is refused", Bent(), 0x301, L"0", false, [](const auto& v) { EXPECT_EQ(+v[1].angle, 0); }},
        {"a label stops at a space", Bent(), 0x201, L"ABC DE", true,
         [](const auto& v) {
             // The space ends the label: ABC is kept, and the zero after it shows that nothing of
             // DE came through.
             EXPECT_EQ(+v[1].label[0], 'A');
             EXPECT_EQ(+v[1].label[2], 'C');
             EXPECT_EQ(+v[1].label[3], 0);
         }},
        {"a label is cut to five", Bent(), 0x200, L"ABCDEFG", true,
         [](const auto& v) { EXPECT_EQ(+v[0].label[4], 'E'); }},
        {"a label beginning with a space is empty", Bent(), 0x200, L" AB", true,
         [](const auto& v) { EXPECT_FALSE(v[0].HasLabel()); }},
        {"an unknown kind", Bent(), 0x400, L"1", false, [](const auto&) {}},
        {"an index beyond the bar", Bent(), 0x109, L"1", false, [](const auto&) {}},
    };
    Open(Straight());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vertices() = c.sketch;
        ui::SketchEditControl::ValueEdit edit;
        edit.element = &Element();
        edit.tag = c.tag;
        edit.text = c.text;
        // Refusals run their check too. SetValue returns false for the angles 0 and 180, for an
        // unknown kind and for index 9 on a four-vertex bar, and after a refused angle the check
        // shows that the stored one is still 0.
        EXPECT_EQ(Element().SetValue(&edit), c.result);
        c.check(Vertices());
    }
}

} // namespace
