// The editor window without a display: its tool bar, the key shortcuts, 确定保存's one
// transaction with the kept layout and the lock, closing without saving, and the beam's
// open-editor operation reaching the form.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/beam_edit_keys.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/open_beam_editor.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/partition/partition_task.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {

namespace {

// The beam's edit action reaches the form handed over as the module does.
[[maybe_unused]] const bool beamEditFormTestEditorRegistered = (korvath::RegisterBeamEditor(), true);

} // namespace
namespace {

using testing::HostFixture;

// Takes a snapshot of what Write stores, so two equal results mean the beam would be stored the
// same. A field that Write leaves out would not show up in such a comparison.
std::vector<std::uint8_t> BytesOf(const ZrdFoucs& beam) {
    sys::FileStream s;
    beam.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// A separator is an item of the bar like the buttons, so the cast has to sort it out first; it
// becomes "|" and the groups can be compared together with their order.
std::vector<std::wstring> Captions(const ui::ToolBar& bar) {
    std::vector<std::wstring> out;
    for (const auto& item : bar.Items()) {
        if (dynamic_cast<ui::ToolBar::ToolBarSeparator*>(item.get()) != nullptr) out.push_back(L"|");
        else out.push_back(item->Tip());
    }
    return out;
}

// A computed two-span beam stored in the fixture's database.
class BeamEditFormTest : public ::testing::Test {
protected:
    HostFixture host;
    // The database is given this object's own address, so the tests can read the outcome of a save
    // straight from it.
    ZrdFoucs stored;

    // Two spans of 6000 laid end to end along x, meeting at 6000. The beam gets its name and spans
    // before it is added, and its handle is what the forms later look it up by.
    void SetUp() override {
        stored.notation.SetName(L"KL1");
        stored.AppendSpan(BeamSpanModel(sys::Point2d(0, 0), sys::Point2d(6000, 0)));
        stored.AppendSpan(BeamSpanModel(sys::Point2d(6000, 0), sys::Point2d(12000, 0)));
        host.database.AddObject(&stored);
    }
    // The caller owns the clone, while the form only gets a raw pointer to it. The copy is
    // therefore declared before the form in these tests, so that it is destroyed after it.
    std::unique_ptr<ZrdFoucs> WorkingCopy() const {
        return std::unique_ptr<ZrdFoucs>(static_cast<ZrdFoucs*>(stored.Clone(nullptr)));
    }
};

TEST(BeamEditKeys, CtrlZAndCtrlYActOnTheirFirstPressOnly) {
    // Laid out as the key message's data word: repeat count in the low 16 bits, scan code from bit
    // 16, the extended flag at bit 24 and the previous key state at bit 30. A first press of Z is
    // thus 0x002C0001.
    constexpr unsigned z = 1u | (0x2Cu << 16);
    constexpr unsigned y = 1u | (0x15u << 16);
    struct Case {
        int key;
        unsigned data;
        bool ctrl;
        BeamEditKey expected;
    } cases[] = {
        {'Z', z, true, BeamEditKey::Undo},
        {'Y', y, true, BeamEditKey::Redo},
        {'Z', z, false, BeamEditKey::None},                 // no Ctrl
        {'Z', z | (1u << 30), true, BeamEditKey::None},     // an auto-repeat: the key was down
        {'Z', (z & ~0xFFFFu) | 2u, true, BeamEditKey::None}, // repeat count 2
        {'Z', z | (1u << 24), true, BeamEditKey::None},     // extended
        {'Z', y, true, BeamEditKey::None},                  // another key's scan code
        {46, 0, false, BeamEditKey::Delete},
        {27, 0, false, BeamEditKey::None},
    };
    // The Delete case passes a data word of 0 and still expects Delete, so the checks on repeat
    // count and scan code hold for the Ctrl shortcuts and not for that key.
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyBeamEditKey(c.key, c.data, c.ctrl), c.expected) << c.key << " " << std::hex << c.data;
}

TEST_F(BeamEditFormTest, TheToolBarHoldsTheTableAndTheFormatPainterOnlyForAStraightBeam) {
    auto copy = WorkingCopy();
    BeamEditForm form(nullptr, copy.get(), stored.Handle());
    const std::vector<std::wstring> expected = {
        L"撤销", L"重做", L"|", L"修改钢筋端部造型", L"修改或者删除接头", L"复制支座原位和钢筋", L"删除钢筋或者标尺",
        L"不伸入支座", L"打断钢筋", L"连接钢筋", L"延伸钢筋", L"重置钢筋锚固", L"修改箍筋", L"绘制钢筋", L"添加标尺",
        L"格式刷钢筋", L"合并钢筋", L"炸开钢筋", L"钢筋排布合并状态", L"重新排序钢筋排布图", L"|",
        L"工具和操作播报开关", L"打开/关闭 三分线/四分线/分区线", L"排布图导出为DWG", L"重算钢筋", L"|",
        L"打开钢筋俯视", L"切换移动步长", L"|", L"保存并关闭"};
    EXPECT_EQ(Captions(form.toolBar), expected);
    ASSERT_NE(form.stepCombo, nullptr);
    EXPECT_EQ(form.stepCombo->Items(), (std::vector<std::wstring>{L"无", L"50", L"100"}));
    // An open form can be reached through the shared editor state. The closing test below checks
    // the other half, that the pointer is null again once the form is gone.
    EXPECT_EQ(EditorState().editor, &form);

    // The folded mode is set before the second form is built, because the bar is compared as it
    // stands right after construction. One entry less and no 格式刷钢筋 together pin down the
    // difference.
    copy->shapeMode = ZrdFoucs::kShapeFolded;
    BeamEditForm bent(nullptr, copy.get(), stored.Handle());
    const std::vector<std::wstring> tips = Captions(bent.toolBar);
    EXPECT_EQ(tips.size(), expected.size() - 1);
    EXPECT_EQ(std::find(tips.begin(), tips.end(), L"格式刷钢筋"), tips.end());
}

// The title is "name【name】-梁钢筋编辑"; the beam counts as a foundation beam by its notation
// kind (JL or JCL), whatever letters its name starts with.
TEST_F(BeamEditFormTest, TheTitleNamesTheBeamAndTheNotationKindMarksAFoundationBeam) {
    struct Case {
        const wchar_t* name;
        bool foundation;
    } cases[] = {
        {L"KL1", false}, {L"JL1", true}, {L"JCL2", true},
        {L"DL3", true},  // 地梁: a foundation beam named without J
        {L"jl4", true},  // typed in lower case
        {L"JZL5", false},
    };
    for (const Case& c : cases) {
        auto copy = WorkingCopy();
        copy->notation.SetName(c.name);
        // Starts from the opposite of the expected value, so a flag left over from the case
        // before, or never written at all, cannot pass.
        EditorState().foundationBeam = !c.foundation;
        BeamEditForm form(nullptr, copy.get(), stored.Handle());
        form.UpdateTitle();
        EXPECT_EQ(EditorState().foundationBeam, c.foundation) << c.name;
        wchar_t title[300] = {};
        form.GetText(title, 300);
        EXPECT_EQ(std::wstring(title), std::wstring(c.name) + L"【" + c.name + L"】-梁钢筋编辑");
    }
    // The editor state is shared and outlives the fixture, so the flag is put back for the tests
    // that follow.
    EditorState().foundationBeam = false;
}

// The caption's first name is the full one: the number text the numbering gave the beam, a
// blank, then the name; the bracketed name stays the name alone.
TEST_F(BeamEditFormTest, TheTitleLeadsWithTheNumberedFullName) {
    struct Case {
        const wchar_t* number;
        const wchar_t* title;
    } cases[] = {
        {L"", L"KL2【KL2】-梁钢筋编辑"},
        {L"3F-01", L"3F-01 KL2【KL2】-梁钢筋编辑"},
    };
    for (const Case& c : cases) {
        auto copy = WorkingCopy();
        copy->notation.SetName(L"KL2");
        // The number has to be set before UpdateTitle builds the text. With an empty number the
        // title must start with the name itself, without a leading blank.
        copy->SetNumber(std::wstring(c.number));
        BeamEditForm form(nullptr, copy.get(), stored.Handle());
        form.UpdateTitle();
        wchar_t title[300] = {};
        form.GetText(title, 300);
        EXPECT_EQ(std::wstring(title), c.title) << c.number;
    }
}

TEST_F(BeamEditFormTest, TheBarListHoldsTheStoredBarsThatStillOpen) {
    testing::FakeMember bar(&ZrdFoucs::ClassDesc, sys::Bound2d());
    host.database.AddObject(&bar);
    // No object has the handle 99999, so of the two ids only the first can be opened and the list
    // must come out with one entry, not with a null one.
    stored.rebarIds = {bar.Handle(), 99999};
    auto copy = WorkingCopy();
    BeamEditForm form(nullptr, copy.get(), stored.Handle());
    ASSERT_EQ(form.Bars().size(), 1u);
    EXPECT_EQ(form.Bars()[0], &bar);
    // The bar is a local of this test while the beam belongs to the fixture and lives longer, so
    // its id is taken out again.
    stored.rebarIds.clear();
}

TEST_F(BeamEditFormTest, SavingWritesTheCopyInOneTransactionKeepsTheLayoutAndLocks) {
    auto copy = WorkingCopy();
    copy->notation.SetName(L"KL7");
    BeamEditForm form(nullptr, copy.get(), stored.Handle());
    // The counts are read after the form is built, so the differences below belong to the save
    // alone: one transaction begun and that same number committed.
    const int begun = host.database.begun;
    const int committed = host.database.committed;
    form.OnSaveAndClose();
    EXPECT_EQ(host.database.begun, begun + 1);
    EXPECT_EQ(host.database.committed, committed + 1);
    std::wstring name;
    stored.GetName(&name);
    EXPECT_EQ(name, L"KL7");
    EXPECT_TRUE(stored.IsHandEdited()) << "flag bit 0: the layout is kept";
    EXPECT_TRUE(stored.IsLocked());
}

TEST_F(BeamEditFormTest, ABeamThatNoLongerOpensIsNotWrittenAndTheFormStays) {
    auto copy = WorkingCopy();
    // The handle belongs to no object, which stands for a beam erased while its editor was open.
    // Saving must then neither write to another beam nor set a dialog result, since a result would
    // close the window and lose the edits.
    BeamEditForm form(nullptr, copy.get(), 424242);
    const std::vector<std::uint8_t> before = BytesOf(stored);
    form.OnSaveAndClose();
    EXPECT_EQ(BytesOf(stored), before);
    EXPECT_EQ(form.GetDialogResult(), 0);
}

TEST_F(BeamEditFormTest, ClosingWithoutSavingLeavesTheStoredBeamByteIdentical) {
    const std::vector<std::uint8_t> before = BytesOf(stored);
    {
        // The inner block ends the form's life before the checks: the bytes must still match, and
        // the shared editor pointer must be cleared, after the destructor has run.
        auto copy = WorkingCopy();
        BeamEditForm form(nullptr, copy.get(), stored.Handle());
        copy->notation.SetName(L"KL9");
        copy->SetHandEdited(true);
        // Nothing has been recorded yet, so undo and redo run here on an empty history and must
        // leave the stored beam alone.
        form.OnUndo();
        form.OnRedo();
        // Menu id 103 picks joint kind 3, the id less 100.
        form.OnMenuCommand(103);
        EXPECT_EQ(form.helpDraw.jointKind, 3);
    }
    EXPECT_EQ(BytesOf(stored), before);
    EXPECT_EQ(EditorState().editor, nullptr);
}

TEST_F(BeamEditFormTest, StepChoicesAndTheAnnouncementMenuIds) {
    auto copy = WorkingCopy();
    BeamEditForm form(nullptr, copy.get(), stored.Handle());
    // Follows the order of the combo's items 无, 50 and 100, so index 0 means a step of 0, that is
    // none.
    const int steps[] = {0, 50, 100};
    for (int i = 0; i < 3; ++i) {
        form.stepCombo->SetSelectedIndex(i);
        form.OnStepChanged(nullptr, nullptr);
        EXPECT_EQ(EditorState().step, steps[i]);
    }
    // Puts the shared step back to 0, as it would otherwise carry over into later tests.
    form.stepCombo->SetSelectedIndex(0);
    form.OnStepChanged(nullptr, nullptr);
    BeamSettings& settings = ModuleBeamSettings();
    const bool tools = settings.AnnounceTools();
    const bool operations = settings.AnnounceOperations();
    // 701 flips the tools switch, 799 and 702 the operations switch; 800 and 99 lie outside and
    // must do nothing. Each switch is flipped twice in all, so the last two checks both restore
    // the module's settings and would catch a stray flip by 800 or 99.
    form.OnMenuCommand(701);
    EXPECT_NE(settings.AnnounceTools(), tools);
    form.OnMenuCommand(799);
    EXPECT_NE(settings.AnnounceOperations(), operations);
    form.OnMenuCommand(800);
    form.OnMenuCommand(99);
    form.OnMenuCommand(701);
    form.OnMenuCommand(702);
    EXPECT_EQ(settings.AnnounceTools(), tools);
    EXPECT_EQ(settings.AnnounceOperations(), operations);
}

// Stands in for the modal window: it notes what the form and the calculation context hold during
// the call and returns at once. The notes are taken here because the tests have no access to the
// form after OpenEditor returns.
class ShowingEditor final : public testing::NullEditor {
public:
    int shown = 0;
    std::uint64_t handle = 0;
    bool copyIsAnotherBeam = false;
    // Must be set before the editor opens. Left null, any beam in the form would count as another
    // one and copyIsAnotherBeam would prove nothing.
    const ZrdFoucs* stored = nullptr;
    const sys::PartitionObj* partitions = nullptr;
    LRESULT ShowDialog(ui::Control* control) override {
        auto* form = dynamic_cast<BeamEditForm*>(control);
        if (form == nullptr) return 0;
        ++shown;
        partitions = CurrentEditorContext() != nullptr ? CurrentEditorContext()->partitions : nullptr;
        handle = form->BeamHandle();
        copyIsAnotherBeam = form->helpDraw.beam != nullptr && form->helpDraw.beam != stored;
        return 0;
    }
};

// Holds plain pointers that the test sets and keeps alive; the floor asked for is noted so that a
// test can compare it with the database's current one.
class EditorDocument final : public testing::NullDocument {
public:
    sys::Database* database = nullptr;
    sys::Editor* editor = nullptr;
    sys::PartitionTask* partitions = nullptr;
    std::uint64_t partitionsFloor = 0;
    sys::Database* GetDatabase() override { return database; }
    sys::Editor* GetEditor() override { return editor; }
    sys::PartitionTask* GetPartitions(std::uint64_t floor) override {
        partitionsFloor = floor;
        return partitions;
    }
};

TEST_F(BeamEditFormTest, OpeningTheEditorShowsTheFormOnACopyOfTheStoredBeam) {
    ShowingEditor editor;
    editor.stored = &stored;
    EditorDocument document;
    document.database = &host.database;
    document.editor = &editor;
    host.app.document = &document;
    const std::vector<std::uint8_t> before = BytesOf(stored);
    stored.OpenEditor();
    // The host goes back to its own document before the checks, as this one is a local and must
    // not be left behind as the current document.
    host.app.document = &host.document;
    EXPECT_EQ(editor.shown, 1);
    EXPECT_EQ(editor.handle, stored.Handle());
    EXPECT_TRUE(editor.copyIsAnotherBeam);
    EXPECT_EQ(BytesOf(stored), before);
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

class OpenEditorTest : public BeamEditFormTest {
protected:
    ShowingEditor editor;
    EditorDocument document;
    void SetUp() override {
        // The base has to run first: it fills the beam and adds it to the database that the
        // document is then pointed at.
        BeamEditFormTest::SetUp();
        editor.stored = &stored;
        document.database = &host.database;
        document.editor = &editor;
        host.app.document = &document;
    }
    // The document is a member of this derived fixture and is destroyed before the host, so the
    // host must let go of it here.
    void TearDown() override { host.app.document = &host.document; }
};

// The editor's calculation context has the current floor's partitions, which the write-back
// groups the stirrup bars by.
TEST_F(OpenEditorTest, TheEditorsContextHasTheCurrentFloorsPartitions) {
    sys::PartitionTask partitions;
    partitions.AddPath({{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}}, nullptr);
    document.partitions = &partitions;
    stored.OpenEditor();
    ASSERT_EQ(editor.shown, 1);
    EXPECT_EQ(editor.partitions, &partitions);
    EXPECT_EQ(document.partitionsFloor, host.database.CurrentFloorId());
    // A second opening without partitions must show null: the context is made up anew and does not
    // keep the first opening's pointer.
    document.partitions = nullptr;
    stored.OpenEditor();
    EXPECT_EQ(editor.partitions, nullptr);
}

TEST_F(OpenEditorTest, TheFormworkEditionOpensNothing) {
    // The tag's first letter is its lowest byte: 0x6D is "m", followed by 0x30, 0x30 and 0x31.
    host.app.editionTag = 0x3130306D; // "m001"
    stored.OpenEditor();
    EXPECT_EQ(editor.shown, 0);
}

// The edition comes from the host's tag alone: only the formwork edition ("m" first) keeps
// the editor shut.
TEST_F(OpenEditorTest, OnlyTheFormworkEditionsTagKeepsTheEditorShut) {
    struct Case {
        std::int32_t tag;
        int shown;
    } cases[] = {{0x3130306D, 0}, {0x31303061, 1}, {0x6D303031, 1}, {0, 1}}; // "m001", "a001", "100m", none
    // The editor's count runs on through the cases, so the expected one is summed up too: 0, 1, 2,
    // 3. The third tag has its "m" in the highest byte, which is the last letter, and so still
    // opens.
    int expected = 0;
    for (const Case& c : cases) {
        host.app.editionTag = c.tag;
        stored.OpenEditor();
        expected += c.shown;
        EXPECT_EQ(editor.shown, expected) << std::hex << c.tag;
    }
}

TEST_F(OpenEditorTest, ACitingBeamWithoutBarsEditsTheCitedBeamAndAMissingOneNothing) {
    ZrdFoucs citing;
    // The citing beam has no bars of its own, so the form must come up with the cited beam's
    // handle. The second id belongs to no object, and the count staying at 1 shows that no form
    // opened for it.
    citing.citedBeamId = stored.Handle();
    citing.OpenEditor();
    EXPECT_EQ(editor.shown, 1);
    EXPECT_EQ(editor.handle, stored.Handle());
    citing.citedBeamId = 777777;
    citing.OpenEditor();
    EXPECT_EQ(editor.shown, 1) << "the cited beam is gone";
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// A canvas command that changes the shapes (here a stand-in count) under the shapes lock, as
// the edit tools do.
int g_shapeChanges = 0;
// Takes the lock anew for each change, so the window's thread can get in between. The counter is a
// plain int and relies on that lock alone.
void ChangingCommand(sys::QuickDraw*) {
    for (int i = 0; i < 2000; ++i) EditorState().WithShapes([] { return ++g_shapeChanges; });
}

// Undo stops the running command and waits for it: were the window to hold the shapes lock
// meanwhile, the command could never finish. Under ThreadSanitizer it also shows the two
// threads never changing the shapes at once.
TEST_F(BeamEditFormTest, TheWindowsUndoWaitsForARunningCommandWithoutDeadlock) {
    auto copy = WorkingCopy();
    BeamEditForm form(nullptr, copy.get(), stored.Handle());
    // Written without the lock, which is fine only because no command is running yet.
    g_shapeChanges = 0;
    form.helpDraw.RunCommand(&ChangingCommand, false);
    for (int i = 0; i < 100; ++i) EditorState().WithShapes([] { return ++g_shapeChanges; }); // a grip drop
    form.OnUndo();
    EXPECT_FALSE(form.helpDraw.CommandRunning());
    form.helpDraw.RunCommand(&ChangingCommand, false);
    form.OnRedo();
    EXPECT_FALSE(form.helpDraw.CommandRunning());
    // Only the hundred changes made on this thread are certain, so the check does not count on how
    // far the two commands got. Both have ended by now, so the counter can be read without the
    // lock.
    EXPECT_GE(g_shapeChanges, 100);
}

} // namespace
} // namespace korvath
