// The connection schematic's drawing and its in-place edits, on a canvas without a window:
// the texts each tag carries, what typing into them changes, the label, the arrangement, the
// drag rule and the export twin.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/views/cshi_yi_tu.h"
#include "plugins/pellimor/views/zhu_lj_syt.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/vector_image.h"

namespace pellimor {
namespace {

// Records the texts with the tag set before each (0: none) and counts the other calls.
class TextRecorder final : public sys::QuickDraw::IRender {
public:
    struct Drawn {
        std::intptr_t tag;
        std::wstring text;
        sys::Point2d at;
    };
    std::intptr_t Command(int, void*) override { return 0; }
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int) override {}
    void SetItem(const void* item) override { items.push_back(reinterpret_cast<std::intptr_t>(item)); }
    void DrawLine(const sys::Point2d&, const sys::Point2d&) override { ++lines; }
    void DrawBulgePolyline(const sys::PolyVertex*, int, double, bool) override {}
    void DrawPolyline(const sys::Point2d*, int, double, bool) override { ++strokes; }
    void DrawBulgeSegment(const sys::Point2d&, const sys::Point2d&, double, double) override {}
    void DrawArc(const sys::Point2d&, double, double, double, double) override {}
    void DrawCircle(const sys::Point2d&, double) override {}
    void FillCircle(const sys::Point2d&, double) override { ++dots; }
    void SetTextKey(std::uint64_t key) override { pending = key; }
    IRender* DrawText(const wchar_t* text, int length, const sys::Point2d& at, double, double, int,
                      double) override {
        texts.push_back({pending, std::wstring(text, length), at});
        pending = 0;
        return this;
    }
    IRender* DrawMText(const wchar_t*, unsigned, const sys::Point2d*, double, double, int, double,
                       double) override {
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0; }

    // The text under the tag; "?" when none or more than one carries it.
    std::wstring Tagged(std::intptr_t tag) const {
        std::wstring found = L"?";
        int count = 0;
        for (const Drawn& d : texts)
            if (d.tag == tag) {
                found = d.text;
                ++count;
            }
        return count == 1 ? found : L"?";
    }

    std::intptr_t pending = 0;
    std::vector<Drawn> texts;
    std::vector<std::intptr_t> items;
    int lines = 0;
    int strokes = 0;
    int dots = 0;
};

// Floors of 3000 mm, ids 0x501..; the schematic's items 750 / 1500 with the joint type.
class SchematicDrawing : public ::testing::Test {
protected:
    void SetFloors(int count) {
        canvas.floors.clear();
        for (int i = 0; i < count; ++i)
            canvas.floors.push_back({L"F" + std::to_wstring(i + 1), 0x501u + static_cast<unsigned>(i), 3000 * i, 3000});
    }
    Zhu_LjSyt* AddUser(std::uint8_t jointType, std::uint8_t letter = 'C', std::uint8_t diameter = 20) {
        Zhu_LjSyt* shape = CreateUserSchematicShape(&canvas, 0, letter, diameter, jointType, nullptr, nullptr);
        canvas.AddShape(shape);
        return shape;
    }
    TextRecorder Drawn(Zhu_LjSyt& shape) {
        TextRecorder r;
        shape.Draw(&r, false);
        return r;
    }
    static void Type(Zhu_LjSyt& shape, std::uint64_t tag, const std::wstring& text, sys::QuickDraw* on) {
        shape.SetText(tag, text.c_str(), static_cast<unsigned>(text.size()), on);
    }
    static std::vector<std::int32_t> LowHeights(const Zhu_LjSyt& shape) {
        std::vector<std::int32_t> out;
        for (const ConnectionFloorItem& item : shape.schematic.items) out.push_back(item.lowHeight);
        return out;
    }

    CShiYiTu canvas;
};

TEST_F(SchematicDrawing, ButtWeldPiecesReadTheStoreyTheLastFloorLessItsHookAndTheFirstPieceItsAnchorage) {
    SetFloors(4);
    Zhu_LjSyt& shape = *AddUser(0);
    const TextRecorder r = Drawn(shape);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.Tagged(10 * i + 2), L"3000") << "left piece of floor " << i;
        EXPECT_EQ(r.Tagged(10 * i + 7), L"3000") << "right piece of floor " << i;
        EXPECT_EQ(r.Tagged(10 * i + 1), L"750");
        EXPECT_EQ(r.Tagged(10 * i + 6), L"1500");
    }
    EXPECT_EQ(r.Tagged(32), L"?") << "the last floor's piece cannot be edited";
    int untagged2200 = 0;
    int untagged1500 = 0;
    for (const TextRecorder::Drawn& d : r.texts) {
        untagged2200 += d.tag == 0 && d.text == L"2200";
        untagged1500 += d.tag == 0 && d.text == L"1450";
    }
    EXPECT_EQ(untagged2200, 1) << "left bar: 3000 - 50 - 750";
    EXPECT_EQ(untagged1500, 1) << "right bar: 3000 - 50 - 1500";
    EXPECT_EQ(r.Tagged(4), L"1250") << "750 + the anchorage of 500";
    EXPECT_EQ(r.Tagged(9), L"2000");
    EXPECT_EQ(r.dots, 8) << "a butt weld is a dot on each bar of each floor";
    EXPECT_EQ(r.Tagged(10 * 5 + 1), L"C20") << "the label";
}

TEST_F(SchematicDrawing, AnEqualsSignSetsTheJointHeightFromThatFloorUpAPlainNumberThatFloorAlone) {
    SetFloors(5);
    Zhu_LjSyt& shape = *AddUser(0);
    Type(shape, 11, L"=800", &canvas); // low height, floor 2 (index 1)
    EXPECT_EQ(LowHeights(shape), (std::vector<std::int32_t>{750, 800, 800, 800, 800}));
    EXPECT_EQ(canvas.changeCount, 1);
    Type(shape, 21, L"600", &canvas);
    EXPECT_EQ(LowHeights(shape), (std::vector<std::int32_t>{750, 800, 600, 800, 800}));
    EXPECT_EQ(shape.schematic.items[2].highHeight, 1500) << "the other bar keeps its height";
    EXPECT_EQ(canvas.changeCount, 2);
    ASSERT_TRUE(canvas.Undo());
    EXPECT_EQ(LowHeights(shape), (std::vector<std::int32_t>{750, 800, 800, 800, 800})) << "one undo step each";

    // On a fresh schematic the plain number in the same place changes floor 2 alone.
    Zhu_LjSyt& fresh = *AddUser(0);
    Type(fresh, 11, L"800", &canvas);
    EXPECT_EQ(LowHeights(fresh), (std::vector<std::int32_t>{750, 800, 750, 750, 750}));
}

TEST_F(SchematicDrawing, TypingAPieceLengthMovesTheNextJointAndWithEqualsEveryPieceAbove) {
    SetFloors(4);
    Zhu_LjSyt& shape = *AddUser(0);
    Type(shape, 2, L"3200", &canvas);
    EXPECT_EQ(LowHeights(shape), (std::vector<std::int32_t>{750, 950, 750, 750}));
    EXPECT_EQ(Drawn(shape).Tagged(2), L"3200");
    Type(shape, 2, L"=2800", &canvas);
    EXPECT_EQ(LowHeights(shape), (std::vector<std::int32_t>{750, 550, 350, 150}));
    const TextRecorder r = Drawn(shape);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.Tagged(10 * i + 2), L"2800") << i;
    Type(shape, 4, L"1000", &canvas); // the first piece: jh = 1000 - depth
    EXPECT_EQ(shape.schematic.items[0].lowHeight, 500);
}

// A joint height or a piece length typed into the schematic is the whole number at the start of
// the text, or after the "=" that carries it upwards, 0 when there is none, nothing said; a
// fraction is left at its point. Floors of 3000 mm, butt welds (no joint length), heights 750 and
// 1500: a piece of floor i puts the next floor's joint at its length + 750 - 3000, the first piece
// (tag 4) the first joint at its length - the depth of 500.
TEST_F(SchematicDrawing, ATypedHeightOrPieceIsTheWholeNumberItBeginsWith) {
    testing::OpenProject project(L"/tmp");
    SetFloors(4);
    const struct {
        std::uint64_t tag;
        const wchar_t* typed;
        std::vector<std::int32_t> low, high;
    } cases[] = {
        {11, L"abc", {750, 0, 750, 750}, {1500, 1500, 1500, 1500}},
        {11, L"", {750, 0, 750, 750}, {1500, 1500, 1500, 1500}},
        {11, L"8o0", {750, 8, 750, 750}, {1500, 1500, 1500, 1500}},
        {11, L"=8o0", {750, 8, 8, 8}, {1500, 1500, 1500, 1500}},
        {11, L"800.4", {750, 800, 750, 750}, {1500, 1500, 1500, 1500}},
        {11, L" 900mm", {750, 900, 750, 750}, {1500, 1500, 1500, 1500}},
        {11, L"-300", {750, -300, 750, 750}, {1500, 1500, 1500, 1500}},
        {11, L"=", {750, 0, 0, 0}, {1500, 1500, 1500, 1500}},
        {11, L"99999999999", {750, 2147483647, 750, 750}, {1500, 1500, 1500, 1500}},
        {16, L"1200x", {750, 750, 750, 750}, {1500, 1200, 1500, 1500}},
        {2, L"3200x", {750, 950, 750, 750}, {1500, 1500, 1500, 1500}},
        {2, L"0", {750, -2250, 750, 750}, {1500, 1500, 1500, 1500}},
        {2, L"-1000", {750, -3250, 750, 750}, {1500, 1500, 1500, 1500}},
        {2, L"=2800.9", {750, 550, 350, 150}, {1500, 1500, 1500, 1500}},
        {7, L"abc", {750, 750, 750, 750}, {1500, -1500, 1500, 1500}},
        {4, L"1000.9", {500, 750, 750, 750}, {1500, 1500, 1500, 1500}},
        {4, L"abc", {-500, 750, 750, 750}, {1500, 1500, 1500, 1500}},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.tag) + " " + ::testing::PrintToString(c.typed);
        Zhu_LjSyt& shape = *AddUser(0);
        const int changes = canvas.changeCount;
        project.app.prompts.clear();
        Type(shape, c.tag, c.typed, &canvas);
        EXPECT_EQ(LowHeights(shape), c.low) << name;
        std::vector<std::int32_t> high;
        for (const ConnectionFloorItem& item : shape.schematic.items)
            high.push_back(item.highHeight);
        EXPECT_EQ(high, c.high) << name;
        EXPECT_EQ(project.app.prompts, std::vector<std::wstring>{}) << name;
        EXPECT_EQ(canvas.changeCount, changes + 1) << name;
    }
}

// A piece that would put its joint past what the record's int32 holds, where it would wrap round
// to the far end, is refused on the prompt line naming 长度, the number and the lengths that piece
// can have; the schematic and the window's count of changes stay as they were.
TEST_F(SchematicDrawing, APieceThatWouldCarryItsJointPastTheRecordIsRefusedOnThePromptLine) {
    testing::OpenProject project(L"/tmp");
    SetFloors(4);
    const struct {
        std::int32_t firstLow; // floor 1's low height before the edit
        std::uint64_t tag;
        const wchar_t* typed;
        std::wstring said;
    } cases[] = {
        // 2147483000 - 3000 = 2147480000 above floor 2: a piece of at most 2147483647 - 2147480000
        // = 3647 ends within what the record holds, 3700 at 2147483700 beyond it.
        {2147483000, 2, L"3700", L"长度 3700 不在 -2147483648～3647 之间，请重新输入"},
        // Carried up: floor 2's joint at 2147483000 - 2250 = 2147480750, floor 3's at
        // 2147480750 + 2147483000 - 3000, beyond; 2147483647 - (2147480750 - 3000) = 5897.
        {750, 2, L"=2147483000", L"长度 2147483000 不在 -2147483648～5897 之间，请重新输入"},
        // The first piece less the depth of 500: -2147483648 - 500 is below the int's end.
        {750, 4, L"-2147483648", L"长度 -2147483648 不在 -2147483148～2147483647 之间，请重新输入"},
        {750, 4, L"-99999999999", L"长度 -2147483648 不在 -2147483148～2147483647 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        Zhu_LjSyt& shape = *AddUser(0);
        shape.schematic.items[0].lowHeight = c.firstLow;
        const int changes = canvas.changeCount;
        project.app.prompts.clear();
        Type(shape, c.tag, c.typed, &canvas);
        EXPECT_EQ(project.app.prompts, std::vector<std::wstring>{c.said}) << c.typed;
        EXPECT_EQ(LowHeights(shape), (std::vector<std::int32_t>{c.firstLow, 750, 750, 750})) << c.typed;
        EXPECT_EQ(canvas.changeCount, changes) << c.typed << ": a refused text is no change";
    }
    // The foundation top beside the default schematic, in metres: the number the text begins
    // with, without a word; one the level cannot hold is refused, is no change, and the building
    // keeps its level; taken, it counts as one.
    Zhu_LjSyt& standard = *AddUser(0);
    GetCurrentBuildingSchematics().foundationTop = -1500;
    const int changes = canvas.changeCount;
    project.app.prompts.clear();
    Type(standard, 10 * (4 + 1) + 2, L"3000000", &canvas);
    EXPECT_EQ(project.app.prompts,
              std::vector<std::wstring>{L"基础顶 3000000 不在 -2147483.647～2147483.647 之间，请重新输入"});
    EXPECT_EQ(GetCurrentBuildingSchematics().foundationTop, -1500);
    EXPECT_EQ(canvas.changeCount, changes);
    project.app.prompts.clear();
    Type(standard, 10 * (4 + 1) + 2, L"-1.2x", &canvas);
    EXPECT_EQ(project.app.prompts, std::vector<std::wstring>{});
    EXPECT_EQ(GetCurrentBuildingSchematics().foundationTop, -1200);
    EXPECT_EQ(canvas.changeCount, changes + 1);

    // A piece of 2147483647 ends at 2147483647 - 2250, within the record.
    Zhu_LjSyt& shape = *AddUser(0);
    Type(shape, 2, L"2147483647", &canvas);
    EXPECT_EQ(LowHeights(shape), (std::vector<std::int32_t>{750, 2147481397, 750, 750}));
}

TEST_F(SchematicDrawing, TheLabelTakesALetterUpperCasedAndTheNumberAfterIt) {
    SetFloors(2);
    Zhu_LjSyt& shape = *AddUser(0, 'B', 18);
    const std::uint64_t label = 10 * (2 + 1) + 1;
    Type(shape, label, L"c25", &canvas);
    EXPECT_EQ(shape.schematic.gradeLetter, 'C');
    EXPECT_EQ(shape.schematic.minDiameter, 25);
    Type(shape, label, L"732", &canvas);
    EXPECT_EQ(shape.schematic.gradeLetter, 'C') << "no letter: unchanged";
    EXPECT_EQ(shape.schematic.minDiameter, 32);
    Type(shape, 999, L"5", &canvas);
    EXPECT_EQ(canvas.changeCount, 3) << "a tag that matches nothing still counts";
    shape.schematic.minDiameter = 0;
    const TextRecorder r = Drawn(shape);
    bool standard = false;
    for (const TextRecorder::Drawn& d : r.texts) standard = standard || (d.text == L"默认" && d.tag == 0);
    EXPECT_TRUE(standard) << "a minimum diameter of 0 is labelled 默认 and cannot be edited";
}

// The label: its first character's place is the letter's, the whole number after it the
// diameter, 0 when there is none (a schematic the label then calls 默认), nothing said. The
// schematic keeps the diameter in a byte: one outside 0..255, which would come back as another
// (C300 as C44), is refused on the prompt line naming 适用钢筋, the schematic keeping its C25 and
// the window its count of changes.
TEST_F(SchematicDrawing, TheLabelsDiameterIsTheWholeNumberAfterTheFirstCharacter) {
    testing::OpenProject project(L"/tmp");
    SetFloors(2);
    const std::uint64_t label = 10 * (2 + 1) + 1;
    const struct {
        const wchar_t* typed;
        std::uint8_t letter, diameter;
        const wchar_t* said;
    } cases[] = {
        {L"b255", 'B', 255, nullptr},
        {L"A16.5", 'A', 16, nullptr},
        {L"B20x", 'B', 20, nullptr},
        {L"Cx", 'C', 0, nullptr},
        {L"B", 'B', 0, nullptr},
        {L"", 'C', 0, nullptr},
        {L"B0", 'B', 0, nullptr},
        {L"25", 'C', 5, nullptr},
        {L"b 18", 'B', 18, nullptr},
        {L"C300", 'C', 25, L"适用钢筋 300 不在 0～255 之间，请重新输入"},
        {L"B-1", 'C', 25, L"适用钢筋 -1 不在 0～255 之间，请重新输入"},
        {L"B99999999999", 'C', 25, L"适用钢筋 99999999999 不在 0～255 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        const std::string name = ::testing::PrintToString(c.typed);
        Zhu_LjSyt& shape = *AddUser(0, 'C', 25);
        const int changes = canvas.changeCount;
        project.app.prompts.clear();
        Type(shape, label, c.typed, &canvas);
        EXPECT_EQ(shape.schematic.gradeLetter, c.letter) << name;
        EXPECT_EQ(shape.schematic.minDiameter, c.diameter) << name;
        EXPECT_EQ(project.app.prompts,
                  c.said != nullptr ? std::vector<std::wstring>{c.said} : std::vector<std::wstring>{})
            << name;
        EXPECT_EQ(canvas.changeCount, changes + (c.said != nullptr ? 0 : 1)) << name;
    }
}

TEST_F(SchematicDrawing, ALapShowsItsExpressionAndAnEmptyFloorListDrawsNothing) {
    SetFloors(2);
    Zhu_LjSyt& shape = *AddUser(2);
    shape.schematic.items[0].lengthText = L"600";
    const TextRecorder r = Drawn(shape);
    EXPECT_EQ(r.Tagged(3), L"600");
    EXPECT_EQ(r.Tagged(8), L"600") << "a floor's item serves both bars";
    Type(shape, 3, L"35d", &canvas);
    EXPECT_EQ(shape.schematic.items[0].lengthText, L"35d");
    canvas.floors.clear();
    const TextRecorder none = Drawn(shape);
    EXPECT_TRUE(none.texts.empty());
    EXPECT_EQ(none.strokes, 0);
}

TEST_F(SchematicDrawing, TheUserSchematicsStandSideBySideTheLastListedNearest) {
    SetFloors(1);
    Zhu_LjSyt* first = AddUser(0);
    Zhu_LjSyt* second = AddUser(0);
    Zhu_LjSyt* third = AddUser(0);
    auto standard = std::make_unique<Zhu_LjSyt_MoRen>();
    standard->canvas = &canvas;
    Zhu_LjSyt* kept = standard.get();
    canvas.AddShape(standard.release());
    ArrangeUserSchematics(&canvas);
    EXPECT_EQ(third->position, 1500);
    EXPECT_EQ(second->position, 3000);
    EXPECT_EQ(first->position, 4500);
    EXPECT_EQ(kept->position, 0) << "the default schematic is not arranged";
    std::vector<Zhu_LjSyt*> users;
    CollectUserSchematics(&canvas, users);
    EXPECT_EQ(users, (std::vector<Zhu_LjSyt*>{first, second, third}));
    first->position = 10000;
    ArrangeUserSchematics(&canvas);
    EXPECT_EQ(first->position, 1500) << "the one furthest right comes first";
    EXPECT_EQ(second->position, 3000);
    EXPECT_EQ(third->position, 4500);
}

TEST_F(SchematicDrawing, AUserSchematicDragsSidewaysOnlyTheDefaultNotAtAll) {
    SetFloors(1);
    Zhu_LjSyt& user = *AddUser(0);
    Zhu_LjSyt_MoRen standard;
    EXPECT_TRUE(user.IsDraggable());
    EXPECT_FALSE(standard.IsDraggable());
    sys::Point2d delta(120, 340);
    user.ConstrainDrag(delta, sys::Point2d(0, 0));
    EXPECT_EQ(delta.y, 0);
    EXPECT_EQ(delta.x, 120);
    user.TransformBy(sys::Matrix44::Translation(99.6, 50, 0), nullptr);
    EXPECT_EQ(user.position, 100);
    std::unique_ptr<sys::QuickDraw::IShape> copy(standard.Clone(nullptr));
    auto* twin = dynamic_cast<Zhu_LjSyt*>(copy.get());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->IsDefault(), 1) << "a copy keeps its class";
}

TEST_F(SchematicDrawing, ThePickDrawingReportsEachFloorsItemAroundItsJointSymbol) {
    SetFloors(3);
    Zhu_LjSyt& shape = *AddUser(0);
    TextRecorder pick;
    shape.PickFloorItems(&pick);
    std::vector<std::intptr_t> reported;
    for (std::intptr_t item : pick.items)
        if (item != 0) reported.push_back(item);
    ASSERT_EQ(reported.size(), 6u) << "two bars on each of three floors";
    EXPECT_EQ(reported[0], reinterpret_cast<std::intptr_t>(&shape.schematic.items[0]));
    EXPECT_EQ(reported[5], reinterpret_cast<std::intptr_t>(&shape.schematic.items[2]));
    EXPECT_EQ(pick.items.size(), 12u) << "each report is ended";
}

TEST_F(SchematicDrawing, TheExportTwinRecordsTheSameTextsWithoutTags) {
    SetFloors(3);
    Zhu_LjSyt& shape = *AddUser(0);
    const TextRecorder r = Drawn(shape);
    sys::VectorImage image;
    DrawSchematicToImage(shape, image);
    std::vector<std::wstring> drawn;
    for (const TextRecorder::Drawn& d : r.texts) drawn.push_back(d.text);
    std::vector<std::wstring> recorded;
    int lines = 0;
    int dots = 0;
    for (const sys::VectorImage::Item& item : image.items) {
        if (item.kind == sys::VectorImage::kText) recorded.push_back(item.text);
        lines += item.kind == sys::VectorImage::kLine;
        dots += item.kind == sys::VectorImage::kFilledCircle;
    }
    EXPECT_EQ(recorded, drawn);
    EXPECT_EQ(lines, r.strokes);
    EXPECT_EQ(dots, 6);
}

} // namespace
} // namespace pellimor
