// The haunch panel and its commands: the number pattern moving on per haunch and per run, the
// bar texts put in canonical form, haunches drawn point by point or made from picked lines
// (stored only beside a column), and "重置" cutting existing haunches again.
#include "plugins/korvath/haunch/spy_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/haunch/convex_hull.h"
#include "plugins/korvath/haunch/haunch_commands.h"
#include "plugins/korvath/haunch/haunch_support_cache.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "plugins/korvath/supports/tests/support_member_double.h"
#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

using testing::SupportMemberDouble;

// Stores a haunch as the host does, a copy of its record; other objects as they are.
class StoringDatabase final : public sys::Database, public sys::Transaction {
public:
    testing::FakeFloor floor;
    // Borrowed pointers: the floor is a member of this class, haunch copies are owned by haunches,
    // and anything else, such as the fixture's column, belongs to the caller and must outlive its
    // lookups here.
    std::map<std::uint64_t, sys::HandledObject*> objects;
    // Held by unique_ptr so that a copy keeps its address when the vector grows; objects and the
    // references taken by the tests point straight at these copies.
    std::vector<std::unique_ptr<ZrdSPJY>> haunches;
    std::uint64_t nextHandle = 1000;

    StoringDatabase() {
        floor.SetHandle(10);
        objects[10] = &floor;
    }
    // The database is its own transaction, so an added object can be looked up at once and Commit
    // has nothing left to do.
    sys::Transaction* BeginTransaction() override { return this; }
    std::uint64_t CurrentFloorId() override { return 10; }
    // An unknown handle gives null. That includes 0, which the floor neighbour queries below
    // return: the floor sits at 10 and added objects count up from 1000.
    sys::HandledObject* GetObject(std::uint64_t handle) override {
        auto it = objects.find(handle);
        return it == objects.end() ? nullptr : it->second;
    }
    std::uint64_t NextFloorId(std::uint64_t) override { return 0; }
    std::uint64_t PreviousFloorId(std::uint64_t) override { return 0; }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t) override { return nullptr; }
    std::int32_t BuildingCount() override { return 1; }
    sys::BuildingTable* GetBuilding(std::int32_t) override { return nullptr; }
    sys::HandledObject* GetObject(std::uint64_t handle, bool) override { return GetObject(handle); }
    // The handle goes onto the caller's object as well as the stored copy, but lookups of a haunch
    // return the copy. The floor's entity list is left alone; whoever adds an object has to enter
    // the handle there.
    std::uint64_t AddObject(sys::HandledObject* object) override {
        if (object == nullptr) return 0;
        const std::uint64_t handle = nextHandle++;
        object->SetHandle(handle);
        if (auto* haunch = dynamic_cast<ZrdSPJY*>(object)) {
            // The copy is made by writing the record and reading it back, so a field that Write or
            // Read leaves out shows up as a difference in the stored haunch. The stream has to be
            // rewound between the two.
            sys::FileStream s;
            haunch->Write(&s);
            s.Seek(0);
            auto copy = std::make_unique<ZrdSPJY>();
            copy->Read(&s);
            copy->SetHandle(handle);
            objects[handle] = copy.get();
            haunches.push_back(std::move(copy));
        } else {
            objects[handle] = object;
        }
        return handle;
    }
    void Commit() override {}
};

// Plays the user from three queues, for points, picked drawing entities and selected objects, and
// logs the text of every such request in prompts. A drained queue answers with a
// default-constructed result, which is also what Done() gives, so a command that keeps asking
// comes to an end.
class CommandEditor final : public testing::NullEditor {
public:
    ui::Form pane;
    std::deque<sys::PromptPointResult> points;
    std::deque<sys::PromptCadEntitysResult> picks;
    std::deque<std::vector<std::uint64_t>> selections;
    std::vector<std::wstring> prompts;

    // The pane needs its window before ShowPanel can embed a form in it.
    CommandEditor() { pane.ShowModeless(nullptr); }
    // Embeds a form in the pane at 300 by 400 and returns 0; a control that is not a ui::Form is
    // ignored.
    LRESULT ShowPanel(ui::Control* form) override {
        if (auto* f = dynamic_cast<ui::Form*>(form)) {
            RECT r{0, 0, 300, 400};
            f->ShowEmbedded(pane.Hwnd(), &r);
        }
        return 0;
    }
    sys::PromptPointResult& GetPointPlain(sys::PromptPointResult& out, const wchar_t* prompt) override {
        return Next(out, prompt);
    }
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig*) override {
        return Next(out, prompt);
    }
    sys::PromptCadEntitysResult& GetCadEntities(sys::PromptCadEntitysResult& out, const wchar_t* prompt,
                                                sys::CadEntityFilter) override {
        prompts.emplace_back(prompt);
        if (picks.empty()) return out = sys::PromptCadEntitysResult();
        out = picks.front();
        picks.pop_front();
        return out;
    }
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t* prompt,
                                          sys::PromptFilter) override {
        prompts.emplace_back(prompt);
        if (selections.empty()) return out = sys::PromptEntitysResult();
        out = sys::PromptEntitysResult(1, nullptr, 0, selections.front(), sys::Bound3d());
        selections.pop_front();
        return out;
    }
    // The box is emptied first and stays empty for a null entity, for one that does not supply
    // property 2, or for one whose 2D box is empty. Otherwise the plan box is taken over with z =
    // 0 at both corners.
    void MeasureEntity(sys::Bound3d& out, sys::Entity* entity) override {
        sys::Bound2d box;
        out.SetEmpty();
        if (entity != nullptr && entity->GetProperty(2, &box) && !box.IsEmpty())
            out = sys::Bound3d(sys::Point3d{box.min.x, box.min.y, 0}, sys::Point3d{box.max.x, box.max.y, 0});
    }

private:
    // Both point requests end here and so share one queue: a test lists its points in the order
    // asked, whichever of the two calls a command uses.
    sys::PromptPointResult& Next(sys::PromptPointResult& out, const wchar_t* prompt) {
        prompts.emplace_back(prompt);
        if (points.empty()) return out = sys::PromptPointResult();
        out = points.front();
        points.pop_front();
        return out;
    }
};

sys::PromptPointResult At(double x, double y) { return sys::PromptPointResult(1, nullptr, 0, sys::Point3d(x, y, 0), {}); }
sys::PromptPointResult Done() { return sys::PromptPointResult(); }

// Runs the panel and the commands against document_, with one column on the floor. The support
// cache is reached through a free function and outlives a single test, so it is reset on both
// sides of the test body.
class HaunchPanel : public ::testing::Test {
protected:
    testing::HostFixture host;
    StoringDatabase database;
    CommandEditor editor;
    std::unique_ptr<SupportMemberDouble> column = std::make_unique<SupportMemberDouble>("CZhuGouJian");

    void SetUp() override {
        // The host fixture's own document is stripped of its database and editor, and the
        // application is pointed at document_, so that what the tests see can only come from the
        // two doubles here. This comes before the panel is built and shown.
        host.document.database = nullptr;
        host.document.editor = nullptr;
        document_.database = &database;
        document_.editor = &editor;
        host.app.document = &document_;
        // A column on the floor left of x = 0.
        column->outlines = MemberOutlineList{testing::Rectangle(-600, 0, 0, 1000)};
        // The solid covers the same plan rectangle as the outline, x from -600 to 0 and y from 0
        // to 1000, and rises from 0 to 3000.
        column->solid = sys::Bound3d(sys::Point3d{-600, 0, 0}, sys::Point3d{0, 1000, 3000});
        column->grade = 30;
        // The column is no ZrdSPJY, so the database keeps the pointer itself. It takes handle
        // 1000, and the first haunch of a test gets 1001.
        database.floor.entities.push_back(database.AddObject(column.get()));
        BuildModuleSPYForm(false);
        editor.ShowPanel(ModuleSPYForm());
        // A fatal failure in SetUp makes gtest skip the test body, so no test sends messages to a
        // panel without a window. TearDown still runs.
        ASSERT_NE(Form().Hwnd(), nullptr);
        ResetSupportCache();
    }
    void TearDown() override {
        DeleteModuleSPYForm();
        ResetSupportCache();
    }
    SPYForm& Form() { return *ModuleSPYForm(); }
    std::wstring Shown(ui::TextBox& box) { return Form().BoxText(box, SPYForm::kTextCapacity); }

    // A document whose database stores haunch copies.
    class Document final : public testing::NullDocument {
    public:
        StoringDatabase* database = nullptr;
        CommandEditor* editor = nullptr;
        sys::Database* GetDatabase() override { return database; }
        sys::Editor* GetEditor() override { return editor; }
        std::wstring folder;
        // Code 9 writes a single byte. Code 6 copies the folder as wide text, cut at 255
        // characters plus the terminator, so the caller's buffer must hold 256. Other codes leave
        // the output untouched.
        void Query(int code, void* out, ...) override {
            if (code == 9) *static_cast<std::uint8_t*>(out) = 25;
            if (code == 6) {
                auto* text = static_cast<wchar_t*>(out);
                const std::size_t n = std::min<std::size_t>(folder.size(), 255);
                std::copy(folder.begin(), folder.begin() + static_cast<std::ptrdiff_t>(n), text);
                text[n] = L'\0';
            }
        }
    };
    Document document_;
};

TEST_F(HaunchPanel, EachHaunchTakesTheNextNumberAndARunMovesTheDoublePlusOn) {
    const struct {
        const wchar_t* pattern;
        std::vector<std::wstring> numbers;
        const wchar_t* afterRun;
    } cases[] = {
        {L"SPJ1+", {L"SPJ1", L"SPJ2"}, L"SPJ3+"},
        {L"A1++-1+", {L"A1-1", L"A1-2"}, L"A2++-3+"},
    };
    // Traced for A1++-1+: during the run only the single-plus number moves, giving A1-1 and A1-2.
    // Ending the run raises the double-plus number from 1 to 2, while the single-plus number
    // stands at 3 and is not set back, hence A2++-3+.
    for (const auto& c : cases) {
        Form().nameBox.SetText(c.pattern);
        Form().barsBox.SetText(L"3C22/2C22+1C20");
        Form().distributionBox.SetText(L"C8@150");
        for (const std::wstring& number : c.numbers) {
            ZrdSPJY haunch;
            // The message carries the address of a local haunch. That works because SendMessageW
            // returns only after the panel has handled it, so number and bars are filled in by the
            // next line; a posted message would outlive the object.
            SendMessageW(Form().Hwnd(), SPYForm::kNewHaunch, 0, reinterpret_cast<LPARAM>(&haunch));
            EXPECT_EQ(haunch.number, number) << c.pattern;
            EXPECT_EQ(haunch.FormatMainBars(), L"3C22/2C22+1C20");
            EXPECT_EQ(haunch.distributionBar.Spacing(), 150);
        }
        // A null haunch marks the end of the run: nothing is filled in, but the pattern shown in
        // the name box is brought up to date.
        SendMessageW(Form().Hwnd(), SPYForm::kNewHaunch, 0, 0);
        EXPECT_EQ(Shown(Form().nameBox), c.afterRun) << c.pattern;
    }
}

TEST_F(HaunchPanel, TheTextsAreKeptInTheFoundationSettingsWhenThePanelCloses) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("spy_form_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    document_.folder = folder.wstring();
    Form().nameBox.SetText(L"Q7+");
    Form().barsBox.SetText(L"2C20");
    Form().distributionBox.SetText(L"C10@150");
    DestroyWindow(Form().Hwnd());
    editor.ShowPanel(ModuleSPYForm());
    EXPECT_EQ(Shown(Form().nameBox), L"Q7+");
    EXPECT_EQ(Shown(Form().barsBox), L"2C20");
    EXPECT_EQ(Shown(Form().distributionBox), L"C10@150");
    // Closing writes the settings, so the panel is closed while the folder still exists. Clearing
    // document_.folder before the removal keeps the later TearDown from being pointed at the
    // deleted directory.
    DestroyWindow(Form().Hwnd());
    document_.folder.clear();
    std::filesystem::remove_all(folder);
}

// The formwork edition's panel has no bar boxes: closing it keeps the bar texts that the
// full edition stored, and writes its name.
TEST_F(HaunchPanel, TheFormworkEditionsPanelKeepsTheStoredBarTexts) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("spy_form_formwork_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    document_.folder = folder.wstring();
    Form().nameBox.SetText(L"Q7+");
    Form().barsBox.SetText(L"2C20");
    Form().distributionBox.SetText(L"C10@150");
    DestroyWindow(Form().Hwnd());
    {
        // A second panel object, separate from the module's. The name it shows on opening, and the
        // M3+ that the module's panel shows afterwards, can therefore only have travelled through
        // the stored settings.
        SPYForm formwork(true);
        formwork.Build();
        editor.ShowPanel(&formwork);
        ASSERT_NE(formwork.Hwnd(), nullptr);
        EXPECT_EQ(formwork.BoxText(formwork.nameBox, SPYForm::kTextCapacity), L"Q7+");
        formwork.nameBox.SetText(L"M3+");
        DestroyWindow(formwork.Hwnd());
    }
    editor.ShowPanel(ModuleSPYForm());
    EXPECT_EQ(Shown(Form().nameBox), L"M3+");
    EXPECT_EQ(Shown(Form().barsBox), L"2C20");
    EXPECT_EQ(Shown(Form().distributionBox), L"C10@150");
    DestroyWindow(Form().Hwnd());
    document_.folder.clear();
    std::filesystem::remove_all(folder);
}

TEST_F(HaunchPanel, BarTextsAreShownInTheirCanonicalForm) {
    const struct {
        ui::TextBox SPYForm::*box;
        const wchar_t* typed;
        const wchar_t* shown;
    } cases[] = {
        {&SPYForm::barsBox, L"3C18 / 2C22", L"3C18/2C22"},
        {&SPYForm::barsBox, L"no bars", L""},
        {&SPYForm::distributionBox, L"C8@200", L"C8@200"},
        {&SPYForm::distributionBox, L"eight", L""},
    };
    for (const auto& c : cases) {
        ui::TextBox& box = Form().*c.box;
        box.SetText(c.typed);
        // The handler is called directly in place of a real loss of focus. Text that can be read
        // is rewritten in its standard spelling, as "3C18 / 2C22" loses its blanks; text that
        // cannot be read empties the box.
        Form().OnBoxEditFinished(&box, nullptr);
        EXPECT_EQ(Shown(box), c.shown) << c.typed;
    }
}

// The rows and buttons take their heights from the name box's line height as it is: 13 and
// 16 tenths of it, rounded, and 2 more; a small font gives small rows.
TEST_F(HaunchPanel, RowsAndButtonsFollowTheNameBoxsLineHeight) {
    for (int points : {6, 9, 12}) {
        Form().nameBox.SetFont(L"宋体", points);
        const int line = Form().nameBox.GetLineHeight();
        // With a line height of 0 every expected height would shrink to the fixed 2, and the
        // comparison would say nothing about the font.
        ASSERT_GT(line, 0) << points;
        // The layout is run again after the font change. For a line height of 16 the rows are 20.8
        // rounded to 21, plus 2 = 23, and the button is 25.6 rounded to 26, plus 2 = 28.
        Form().OnSize(300, 400);
        EXPECT_EQ(Form().nameBox.GetHeight(), static_cast<int>(std::lround(line * 1.3)) + 2) << points << " pt";
        EXPECT_EQ(Form().barsBox.GetHeight(), Form().nameBox.GetHeight()) << points << " pt";
        EXPECT_EQ(Form().drawButton.GetHeight(), static_cast<int>(std::lround(line * 1.6)) + 2) << points << " pt";
    }
}

TEST_F(HaunchPanel, TheFormworkEditionHasTheNameRowOnly) {
    SPYForm formwork(true);
    formwork.Build();
    wchar_t caption[32] = {};
    formwork.GetText(caption, 32);
    EXPECT_STREQ(caption, L"水平加腋");
    EXPECT_TRUE(formwork.IsFormworkEdition());
    // The bar box is still a member of the form in this edition, but Build gives it no parent;
    // code shared by both editions has to allow for that.
    EXPECT_EQ(formwork.barsBox.Parent(), nullptr);
    EXPECT_EQ(formwork.nameBox.Parent(), &formwork.groupBox);
}

TEST_F(HaunchPanel, DrawnHaunchesBesideAColumnAreStoredWithTheirNumbers) {
    Form().nameBox.SetText(L"SPJ1+");
    // A Done() after points closes the polygon; the last one, with no points before it, ends the
    // command. The first square shares the column's side at x = 0, and the last triangle touches
    // the column at the corner (0, 0).
    editor.points = {At(0, 0), At(1000, 0), At(1000, 1000), At(0, 1000), Done(),
                     // Far from the column: not stored, the command goes on.
                     At(5000, 5000), At(6000, 5000), At(6000, 6000), Done(),
                     At(0, 0), At(800, 0), At(800, 600), Done(), Done()};
    HaunchDrawCommand();
    ASSERT_EQ(database.haunches.size(), 2u);
    EXPECT_EQ(database.haunches[0]->number, L"SPJ1");
    // The rejected polygon lies between these two and uses up no number: the second stored haunch
    // is SPJ2, and the box goes on to SPJ3+.
    EXPECT_EQ(database.haunches[1]->number, L"SPJ2");
    EXPECT_EQ(database.haunches[0]->outline.size(), 4u);
    EXPECT_FALSE(database.haunches[0]->pieces.empty());
    // The database double does not enter haunches in the floor's list, so this count shows that
    // the command did it, and that the rejected polygon left no entry.
    EXPECT_EQ(database.floor.entities.size(), 3u) << "the column and two haunches";
    EXPECT_EQ(Shown(Form().nameBox), L"SPJ3+");
    EXPECT_TRUE(HaunchSupportCache().empty());
    // A polygon of two points ends the command without storing it.
    editor.points = {At(0, 0), At(900, 0), Done(), At(0, 0), At(900, 0), At(900, 900), Done(), Done()};
    HaunchDrawCommand();
    // The queue still holds a complete triangle beside the column after the two-point polygon. Had
    // the command gone on to it, a third haunch would be stored.
    EXPECT_EQ(database.haunches.size(), 2u);
}

TEST_F(HaunchPanel, PickedLinesMakeTheHaunchOfTheirHull) {
    // Owns the entries while picked holds the plain pointers handed to the command, so it has to
    // live until the command has returned.
    std::vector<std::unique_ptr<sys::CadEntry>> entries;
    std::vector<sys::CadEntry*> picked;
    const double square[][4] = {{0, 0, 1000, 0}, {1000, 0, 1000, 1000}, {1000, 1000, 0, 1000}, {0, 1000, 0, 0}};
    for (const auto& s : square) {
        auto entry = std::make_unique<sys::CadEntry>();
        entry->entity = std::make_unique<sys::CadLine>(sys::Point2d(s[0], s[1]), sys::Point2d(s[2], s[3]));
        picked.push_back(entry.get());
        entries.push_back(std::move(entry));
    }
    editor.picks.emplace_back(1, nullptr, 0, sys::Matrix44(), static_cast<int>(picked.size()), picked.data());
    Form().nameBox.SetText(L"P1+");
    HaunchPickCommand();
    ASSERT_EQ(database.haunches.size(), 1u);
    // The four lines bring eight end points, each corner twice; the hull reduces them to four
    // corners.
    EXPECT_EQ(database.haunches[0]->outline.size(), 4u);
    EXPECT_EQ(database.haunches[0]->number, L"P1");
    EXPECT_EQ(editor.prompts.front(), L"选择水平加腋线段");
}

TEST_F(HaunchPanel, OneLineFromABeamSideMakesARightTriangleOnIt) {
    // The beam along x, its upper face at y = 150, as the support scan records a beam span.
    HaunchSupportCache().push_back(HaunchSupport::FromBeamSegment(nullptr, {-3000, 0}, {3000, 0}, 300, 0, -600));
    // The beam's axis lies on y = 0 and its width is 300, which puts the face at y = 150. The line
    // starts on that face, 20 away from the column's side, and its far end (600, 700) drops square
    // onto the face at (600, 150), the right-angled corner.
    auto entry = std::make_unique<sys::CadEntry>();
    entry->entity = std::make_unique<sys::CadLine>(sys::Point2d(20, 150), sys::Point2d(600, 700));
    sys::CadEntry* picked[] = {entry.get()};
    editor.picks.emplace_back(1, nullptr, 0, sys::Matrix44(), 1, picked);
    HaunchPickCommand();
    ASSERT_EQ(database.haunches.size(), 1u);
    const std::vector<sys::Point2d>& outline = database.haunches[0]->outline;
    // Stops the test unless there are exactly three corners. The searches that follow then fix the
    // triangle completely without depending on which corner comes first or on the direction round
    // it.
    ASSERT_EQ(outline.size(), 3u);
    EXPECT_NE(std::find(outline.begin(), outline.end(), sys::Point2d(600, 150)), outline.end())
        << "the foot of the line's far end on the beam's face";
    EXPECT_NE(std::find(outline.begin(), outline.end(), sys::Point2d(20, 150)), outline.end());
    EXPECT_NE(std::find(outline.begin(), outline.end(), sys::Point2d(600, 700)), outline.end());
    EXPECT_TRUE(HaunchSupportCache().empty());
}

TEST_F(HaunchPanel, RecutCutsTheSelectedHaunchesAgain) {
    ZrdSPJY haunch;
    haunch.SetOutline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    const std::uint64_t id = database.AddObject(&haunch);
    // The checks look at the database's copy, because the command finds the haunch by its handle;
    // the local haunch is not touched by the recut. Setting an outline alone makes no pieces, so
    // any found later come from the command.
    ZrdSPJY& stored = *database.haunches.back();
    ASSERT_TRUE(stored.pieces.empty());
    editor.selections = {{id}};
    HaunchRecutCommand();
    EXPECT_EQ(stored.pieces.size(), 1u);
    // Two prompts for one selection: after cutting, the command asks again, and the drained queue
    // ends it.
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"请选取水平加腋", L"请选取水平加腋"}));
    EXPECT_TRUE(HaunchSupportCache().empty());
}

TEST(ConvexHull, CornersCounterClockwiseWithoutInnerOrSidePoints) {
    const std::vector<sys::Point2d> hull =
        ConvexHull({{1000, 1000}, {0, 0}, {500, 500}, {1000, 0}, {500, 0.0001}, {0, 1000}, {500, 1000}});
    // The result starts at (0, 0) although the input does not. Of the dropped points, (500, 500)
    // is well inside, (500, 0.0001) just inside the lower side, and (500, 1000) exactly on the
    // upper side, so a point in line with its neighbours is not kept as a corner.
    EXPECT_EQ(hull, (std::vector<sys::Point2d>{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}));
    // Three points skip the reordering: the result still starts at (5, 5), not at (0, 0).
    const std::vector<sys::Point2d> three = {{5, 5}, {0, 0}, {9, 1}};
    EXPECT_EQ(ConvexHull(three), three) << "three points as they are";
}

} // namespace
} // namespace korvath
