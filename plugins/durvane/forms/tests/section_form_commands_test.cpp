// The section table form's canvas commands with scripted prompts: a sample section on the
// floor under the point, a copy that moves sideways only, removal of picked or selected
// sections, the coping tools' typed notation, and the form's caption.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/forms/erci_bar_commands.h"
#include "plugins/durvane/forms/qiang_pmt_form.h"
#include "plugins/durvane/forms/section_commands.h"
#include "plugins/durvane/sections/section_form_logic.h"

namespace durvane {
namespace {

using sys::Point2d;

// Runs the section form's canvas commands against scripted prompts and checks what they leave on
// the canvas. A test queues its answers in script, and each question a command asks takes the
// front one and records the prompt's text. The fixture installs these prompts for the length of a
// test and supplies a canvas with three floors. The checks compare the questions asked, the
// sections present, the canvas's changeCount and what UndoSectionEdit takes back. The last two
// tests do without the fixture and use a WallHost for the form's caption and for a save that
// fails.
struct Answer {
    int kind = 0; // 0 cancelled, 1 clicked, 2 typed
    Point2d point;
    sys::QuickDraw::IShape* shape = nullptr;
    std::wstring text;
    std::vector<sys::QuickDraw::IShape*> shapes;
};

class ScriptedPrompts final : public ErciCommandPrompts {
public:
    std::deque<Answer> script;
    std::vector<std::wstring> prompts;
    std::vector<sys::QuickDraw::IShape*> selection;

    // The prompt is recorded before the script is looked at, so a question asked after the last
    // answer still appears in prompts. An empty script yields a default Answer of kind 0, a
    // cancel, which is how a test ends a command early.
    Answer Next(const wchar_t* prompt) {
        prompts.emplace_back(prompt != nullptr ? prompt : L"");
        if (script.empty()) return {};
        Answer a = script.front();
        script.pop_front();
        return a;
    }
    int GetPointWithJig(sys::QuickDraw&, const wchar_t* prompt, sys::QuickDraw::DrawJig* jig, Point2d* out,
                        std::wstring* text) override {
        const Answer a = Next(prompt);
        // The cursor reaches the point before it clicks: the part tools' previews see it.
        if (a.kind == 1) {
            if (auto* bars = dynamic_cast<StrengtheningPreview*>(jig)) bars->DrawAt(a.point);
            if (auto* coping = dynamic_cast<CopingPreview*>(jig)) coping->DrawAt(a.point);
        }
        // Each output is written only for its own kind of answer: a typed text leaves *out
        // untouched, and the command has to go by the returned kind.
        if (a.kind == 1 && out != nullptr) *out = a.point;
        if (a.kind == 2 && text != nullptr) *text = a.text;
        return a.kind;
    }
    int GetShape(sys::QuickDraw&, const wchar_t* prompt, sys::QuickDraw::Filter filter, sys::QuickDraw::IShape** out,
                 Point2d*, std::wstring*) override {
        const Answer a = Next(prompt);
        // The command's own filter is applied to the scripted shape, so a shape it rejects looks
        // like a cancelled pick, and so does a typed answer.
        if (a.kind != 1 || (filter != nullptr && !filter(a.shape))) return 0;
        *out = a.shape;
        return 1;
    }
    int GetShapes(sys::QuickDraw&, const wchar_t* prompt, sys::QuickDraw::Filter filter,
                  std::vector<sys::QuickDraw::IShape*>* out, std::wstring*, sys::Bound2d*) override {
        const Answer a = Next(prompt);
        for (sys::QuickDraw::IShape* s : a.shapes)
            if (filter == nullptr || filter(s)) out->push_back(s);
        // Success needs both a click and at least one shape that passed the filter; a window pick
        // that catches nothing suitable counts as cancelled.
        return a.kind == 1 && !out->empty() ? 1 : 0;
    }
    // Neither filters nor records a prompt, so a command that works on the selection leaves
    // prompts as it was.
    void GetSelection(sys::QuickDraw&, sys::QuickDraw::Filter, std::vector<sys::QuickDraw::IShape*>* out) override {
        *out = selection;
    }
};

Answer Click(double x, double y) {
    Answer a;
    a.kind = 1;
    a.point = Point2d(x, y);
    return a;
}

struct SectionFormCommands : ::testing::Test {
    SectionFormCommands() {
        // The last two numbers of a floor are its bottom and its height, so the three floors cover
        // 0 to 9000 without a gap and a click's y picks one of them.
        canvas.floors = {{L"1层", 11, 0, 3000}, {L"2层", 12, 3000, 3000}, {L"3层", 13, 6000, 3000}};
        InstalledErciPrompts() = &prompts;
    }
    // The installed pointer outlives the fixture, so it is cleared before the prompts member goes;
    // otherwise a later command would ask a destroyed object.
    ~SectionFormCommands() override { InstalledErciPrompts() = nullptr; }
    std::vector<Q_TuYuan*> Items() {
        std::vector<Q_TuYuan*> out;
        // Sections come in the canvas's own order, which the deletion test relies on. A shape of
        // another type would appear as a null entry and still be counted.
        for (auto it = canvas.ShapesBegin(); it.NotEqual(canvas.ShapesEnd()); it.Next())
            out.push_back(dynamic_cast<Q_TuYuan*>(it.Shape()));
        return out;
    }
    // Puts a section on the canvas directly, without a command, so changeCount stays 0 and there
    // is nothing to undo. The canvas takes ownership; the returned pointer is only borrowed.
    Q_TuYuan* AddSection(std::int32_t x, std::int32_t bottom, std::int32_t top, const wchar_t* name) {
        auto made = std::make_unique<Q_TuYuan>();
        Q_TuYuan* item = made.get();
        item->canvas = &canvas;
        item->x = x;
        item->record.name = name;
        item->record.bottom = bottom;
        item->record.top = top;
        // The levels follow from the range and the floors, so bottom and top must be set first: 0
        // to 9000 gives three levels, one per floor.
        item->record.ResetLevels(canvas.floors);
        canvas.AddShape(made.release());
        return item;
    }
    PouMianTu_List canvas;
    ScriptedPrompts prompts;
};

TEST_F(SectionFormCommands, ASampleSectionTakesTheFloorUnderThePointAndOneOutsideEveryFloorOnlyCounts) {
    // The x loses its fraction, 4000.7 becoming 4000, while the y only chooses the floor: 3500.9
    // lies between 3000 and 6000, which become the section's bottom and top.
    prompts.script = {Click(4000.7, 3500.9)};
    qiang_pmt::CmdAddSampleSection(&canvas);
    ASSERT_EQ(Items().size(), 1u);
    const Q_TuYuan* item = Items()[0];
    EXPECT_EQ(prompts.prompts.back(), L"选择剖面图位置");
    EXPECT_EQ(item->x, 4000);
    EXPECT_EQ(item->record.name, L"WQ1");
    EXPECT_EQ(item->record.bottom, 3000);
    EXPECT_EQ(item->record.top, 6000);
    EXPECT_EQ(item->record.levels.size(), 1u) << "one level per floor in the range";
    EXPECT_EQ(canvas.changeCount, 1);

    prompts.script = {Click(9000, 9500)}; // above the highest floor
    qiang_pmt::CmdAddSampleSection(&canvas);
    EXPECT_EQ(Items().size(), 1u);
    EXPECT_EQ(canvas.changeCount, 2) << "the click was accepted, so closing asks";
    EXPECT_TRUE(AsksToSave(canvas, 0));
    EXPECT_TRUE(UndoSectionEdit(canvas)) << "the empty record was dropped: this undoes the add";
    EXPECT_TRUE(Items().empty());
    EXPECT_FALSE(UndoSectionEdit(canvas));

    prompts.script = {}; // cancelled
    qiang_pmt::CmdAddSampleSection(&canvas);
    // Two accepted clicks made the count 2 and the one successful undo took it to 1; the undo that
    // found nothing and the cancelled command leave it there.
    EXPECT_EQ(canvas.changeCount, 1);
}

TEST_F(SectionFormCommands, ACopyMovesSidewaysOnlyAndKeepsItsName) {
    Q_TuYuan* first = AddSection(1000, 0, 6000, L"WQ7");
    Answer pick;
    pick.kind = 1;
    pick.shape = first;
    // The click's y of 100 is deliberately unlike the source's range: the copy must still span 0
    // to 6000 and take only the x, cut from 8200.5 to 8200.
    prompts.script = {pick, Click(8200.5, 100)};
    qiang_pmt::CmdCopySection(&canvas);
    ASSERT_EQ(Items().size(), 2u);
    const Q_TuYuan* copy = Items()[1];
    EXPECT_EQ(prompts.prompts, (std::vector<std::wstring>{L"选择要复制的剖面图", L"选择剖面图位置"}));
    EXPECT_EQ(copy->x, 8200);
    EXPECT_EQ(copy->record.name, L"WQ7");
    EXPECT_EQ(copy->record.bottom, 0);
    EXPECT_EQ(copy->record.top, 6000);
    EXPECT_EQ(copy->record.levels.size(), first->record.levels.size());
    EXPECT_EQ(first->x, 1000);
    EXPECT_EQ(canvas.changeCount, 1);

    // Only the pick is scripted, so the question for the place meets an empty script and is
    // cancelled.
    prompts.script = {pick}; // the place is not given: the clone goes, nothing counts
    qiang_pmt::CmdCopySection(&canvas);
    EXPECT_EQ(Items().size(), 2u);
    EXPECT_EQ(canvas.changeCount, 1);
}

TEST_F(SectionFormCommands, DeletingRemovesOnlyThePickedOrSelectedSectionsInOneUndo) {
    Q_TuYuan* a = AddSection(1000, 0, 3000, L"A");
    Q_TuYuan* b = AddSection(5000, 0, 3000, L"B");
    Q_TuYuan* c = AddSection(9000, 0, 3000, L"C");
    Answer picked;
    picked.kind = 1;
    picked.shapes = {a, c};
    prompts.script = {picked};
    qiang_pmt::CmdDeleteSections(&canvas);
    EXPECT_EQ(Items(), (std::vector<Q_TuYuan*>{b}));
    EXPECT_EQ(canvas.changeCount, 1);
    EXPECT_TRUE(UndoSectionEdit(canvas));
    // The undo brings back the same objects, compared by address, and in their old places around b
    // rather than at the end.
    EXPECT_EQ(Items(), (std::vector<Q_TuYuan*>{a, b, c}));

    qiang_pmt::CmdDeleteSelected(&canvas); // nothing selected
    EXPECT_EQ(Items().size(), 3u);
    // The undo above took the count from 1 back to 0, and deleting an empty selection adds nothing
    // to it.
    EXPECT_EQ(canvas.changeCount, 0);
    prompts.selection = {b};
    qiang_pmt::CmdDeleteSelected(&canvas);
    EXPECT_EQ(Items(), (std::vector<Q_TuYuan*>{a, c}));
    EXPECT_EQ(canvas.changeCount, 1);
    EXPECT_TRUE(prompts.prompts.size() == 1u) << "the Delete key asks nothing";
}

TEST_F(SectionFormCommands, ACopingBeamTakesATypedNotationAndShowsItAsThePrompt) {
    Q_TuYuan* item = AddSection(1000, 0, 9000, L"WQ1");
    Answer typed;
    typed.kind = 2;
    typed.text = L"2C18;2C16;C8@200;300(4)";
    Answer empty;
    empty.kind = 2;
    // Three answers give three prompts: the initial notation, the typed one, and the typed one
    // again, since an empty text keeps the notation. The click then places the beam.
    prompts.script = {typed, empty, Click(1500, 4500)};
    qiang_pmt::CmdAddCopingBeam(&canvas);
    EXPECT_EQ(prompts.prompts, (std::vector<std::wstring>{L"2C18;2C16;C8@200", L"2C18;2C16;C8@200;300(4)",
                                                          L"2C18;2C16;C8@200;300(4)"}));
    // The click's y of 4500 falls in the second floor, 3000 to 6000, hence level 1; the height 300
    // and the 4 legs come from the notation's last part, 300(4).
    const QiangCopingSpec& coping = item->record.levels[1].coping;
    EXPECT_EQ(coping.Kind(), QiangCopingSpec::kCopingBeam);
    EXPECT_EQ(coping.height, 300);
    EXPECT_EQ(coping.legs, 4);
    EXPECT_EQ(canvas.changeCount, 1);

    prompts.script = {Click(1500, 7500)};
    qiang_pmt::CmdAddStrengtheningBars(&canvas);
    EXPECT_EQ(item->record.levels[2].topParts[0].upperText, L"A") << "the top storey's right side";
    EXPECT_EQ(item->record.levels[2].topParts[0].lowerText, L"H/3");
    EXPECT_EQ(canvas.changeCount, 2);
    // Undo runs backwards: the strengthening bars go first, then the coping beam, and each step
    // lowers the count by one.
    EXPECT_TRUE(UndoSectionEdit(canvas));
    EXPECT_TRUE(UndoSectionEdit(canvas));
    EXPECT_EQ(canvas.changeCount, 0);
    EXPECT_TRUE(item->record.levels[1].coping.topBars.Empty());
}

Answer Typed(const wchar_t* text) {
    Answer a;
    a.kind = 2;
    a.text = text;
    return a;
}

// A place is a click: a text typed where a command asks for a place, coordinates too, is no
// point and ends the command without a change, and nothing is said; the coping tools take a
// typed text as their notation and ask again with it.
TEST_F(SectionFormCommands, ATypedTextIsNoPlaceAndTheCopingToolsTakeItAsTheirNotation) {
    testing::WallHost host;
    Q_TuYuan* source = AddSection(1000, 0, 9000, L"WQ1");
    Answer pick;
    pick.kind = 1;
    pick.shape = source;
    struct Case {
        void (*command)(sys::QuickDraw*);
        std::deque<Answer> script;
        std::vector<std::wstring> asked;
    };
    // The coping beam is asked three times for two answers: the coordinates typed second become
    // its notation and show as the third prompt, which the empty script then cancels.
    const Case cases[] = {
        {&qiang_pmt::CmdAddSampleSection, {Typed(L"4000,3500")}, {L"选择剖面图位置"}},
        {&qiang_pmt::CmdCopySection, {pick, Typed(L"8200,100")}, {L"选择要复制的剖面图", L"选择剖面图位置"}},
        {&qiang_pmt::CmdAddStrengtheningBars, {Typed(L"1500,7500")}, {L"选择放置区域，左键确定"}},
        {&qiang_pmt::CmdAddCopingBeam, {Typed(L"2C18;2C16;C8@200;300(4)"), Typed(L"1500,4500")},
         {L"2C18;2C16;C8@200", L"2C18;2C16;C8@200;300(4)", L"1500,4500"}},
    };
    for (const Case& c : cases) {
        // The cases share one canvas and one host, so both records are emptied before each
        // command; the canvas needs no reset because no case may change it.
        prompts.prompts.clear();
        host.app.prompts.clear();
        prompts.script = c.script;
        c.command(&canvas);
        EXPECT_EQ(prompts.prompts, c.asked);
        EXPECT_TRUE(host.app.prompts.empty());
    }
    EXPECT_EQ(Items().size(), 1u) << "no section added or copied";
    EXPECT_TRUE(source->record.levels[2].topParts[0].upperText.empty()) << "no strengthening bars";
    EXPECT_TRUE(source->record.levels[1].coping.topBars.Empty()) << "no coping beam";
    EXPECT_EQ(canvas.changeCount, 0);
}

TEST(SectionFormCaption, ABuildingWithoutANameIsTheDefaultOne) {
    testing::WallHost host;
    EXPECT_EQ(SectionFormCaption(), L"默认 剖面图表");
}

// 保存 without a project folder: the building's list holds the canvas's sections, and the failed
// write is reported with the file's name rather than passing for a save.
TEST(SectionFormSaving, AWriteThatFailsIsReported) {
    testing::WallHost host;
    // The section list is shared beyond this test, so it is cleared before, to make the count of 1
    // meaningful, and again at the end so that WQ9 does not reach other tests.
    ClearSectionTable();
    QiangPmt_Form form;
    auto item = std::make_unique<Q_TuYuan>();
    item->record.name = L"WQ9";
    item->canvas = &form.canvas;
    form.canvas.AddShape(item.release());
    form.SaveSections();
    // The list is filled even though the write fails, so the sections are still held in memory
    // after the error.
    ASSERT_EQ(CurrentSectionList().size(), 1u);
    EXPECT_EQ(CurrentSectionList()[0].name, L"WQ9");
    ASSERT_EQ(host.app.messages.size(), 1u);
    // rfind with position 0 matches only at the start of the message; the rest of the text is not
    // compared.
    EXPECT_EQ(host.app.messages[0].rfind(L"保存文件失败!", 0), 0u) << "the report names the failure";
    ClearSectionTable();
}

} // namespace
} // namespace durvane
