// The recognition commands through their prompts: the pick loops and which of them a button
// chains to, the message when no beam-line layer is known, and a box of a small plan made
// into its beam in one transaction.
#include "plugins/korvath/recognition/recognition_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/commands/draw/tests/draw_host.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/supports/tests/support_member_double.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"

namespace korvath {
namespace {

// Answers the commands' prompts from data a test queues beforehand and records what was asked, so
// a test can compare the whole order of loops. Single picks come from picks, box selections from
// box.
class PickingEditor final : public testing::NullEditor {
public:
    // Each pick prompt takes the next entity; none left ends the loop.
    std::deque<sys::CadEntity*> picks;
    // Single and box prompts share this list in the order asked, and a prompt is recorded even
    // when it yields nothing.
    std::vector<std::wstring> prompts;
    std::vector<std::wstring> hidden;
    // Borrowed pointers: the fixture's entries own what they point to.
    std::vector<sys::CadEntry*> box;
    bool boxCancelled = false;

    // The filter is ignored, so a test can queue any entity for any loop. The prompt is recorded
    // before the queue is looked at, which is why the ask that ends a loop counts too: two picks
    // make three prompts.
    sys::PromptCadEntityResult& GetCadEntity(sys::PromptCadEntityResult& out, const wchar_t* prompt,
                                             sys::CadEntityFilter) override {
        prompts.emplace_back(prompt);
        if (picks.empty()) return out = sys::PromptCadEntityResult();
        out = sys::PromptCadEntityResult(1, nullptr, 0, sys::Matrix44(), sys::Point3d(), picks.front());
        picks.pop_front();
        return out;
    }
    sys::PromptCadEntitysResult& GetCadEntities(sys::PromptCadEntitysResult& out, const wchar_t* prompt,
                                                sys::CadEntityFilter filter) override {
        prompts.emplace_back(prompt);
        if (boxCancelled) return out = sys::PromptCadEntitysResult();
        filtered_.clear();
        for (sys::CadEntry* entry : box) {
            // The command's own filter runs here, so what it refuses is missing from the result,
            // as with a real selection.
            if (filter(entry->entity.get())) filtered_.push_back(entry);
        }
        return out = sys::PromptCadEntitysResult(1, nullptr, 0, sys::Matrix44(), static_cast<int>(filtered_.size()),
                                                 filtered_.data());
    }
    void HideDrawingLayer(const wchar_t* layer) override { hidden.emplace_back(layer != nullptr ? layer : L"<all>"); }
    // A factor of zero or below counts as 1. At height 250 and factor 1 the four characters of
    // "4C25" measure 0.7 * 250 * 4 = 700.
    double MeasureText(const wchar_t* text, float height, float factor) override {
        return 0.7 * height * (factor > 0 ? factor : 1.0) * std::wstring(text).size();
    }

private:
    // A member rather than a local, so that the pointer given to the result still points at live
    // storage after GetCadEntities returns. The next box that is not cancelled overwrites it.
    std::vector<sys::CadEntry*> filtered_;
};

class RecognitionDocument final : public testing::NullDocument {
public:
    drawtest::CopyingDatabase* database = nullptr;
    PickingEditor* editor = nullptr;
    sys::Database* GetDatabase() override { return database; }
    sys::Editor* GetEditor() override { return editor; }
};

class RecognitionApplication final : public testing::NullApplication {
public:
    sys::Document* document = nullptr;
    // Four characters packed with the first in the lowest byte, here f, 0, 0, 1. The formwork test
    // changes the first letter alone.
    std::int32_t edition = 'f' | ('0' << 8) | ('0' << 16) | ('1' << 24);
    std::vector<std::wstring> messages;
    sys::Document* GetDocument() override { return document; }
    std::int32_t GetEditionTag() override { return edition; }
    std::int32_t ShowMessage(const wchar_t* text, const wchar_t*, std::int32_t) override {
        messages.emplace_back(text);
        return 0;
    }
};

// Wires application, document, database and editor together for one test. The beam settings are
// shared by the whole module, so they are emptied before a test and put back after it.
class RecognitionCommands : public ::testing::Test {
protected:
    RecognitionApplication app;
    RecognitionDocument document;
    drawtest::CopyingDatabase database;
    PickingEditor editor;
    // Copied while the fixture is constructed, before SetUp clears the layer lists; TearDown
    // writes this copy back so that layers added by one test do not reach the next.
    BeamSettings saved = ModuleBeamSettings();
    // Held through unique_ptr so that an entry keeps its address when the vector grows; editor.box
    // points at the entries.
    std::vector<std::unique_ptr<sys::CadEntry>> entries;

    void SetUp() override {
        document.database = &database;
        document.editor = &editor;
        app.document = &document;
        ModuleBeamSettings().beamLineLayers.clear();
        ModuleBeamSettings().leaderLineLayers.clear();
        ModuleBeamSettings().hangerMarkLayers.clear();
    }
    void TearDown() override { ModuleBeamSettings() = saved; }

    // Puts the entity on its layer and into the editor's box, and returns it for use in picks. The
    // raw pointer goes into the box before the entry is moved into entries, because the local is
    // null afterwards.
    sys::CadEntity* Add(std::unique_ptr<sys::CadEntity> entity, const wchar_t* layer) {
        entity->SetLayerName(layer);
        auto entry = std::make_unique<sys::CadEntry>();
        entry->entity = std::move(entity);
        editor.box.push_back(entry.get());
        entries.push_back(std::move(entry));
        return editor.box.back()->entity.get();
    }
    sys::CadEntity* Line(double x1, double y1, double x2, double y2, const wchar_t* layer) {
        return Add(std::make_unique<sys::CadLine>(sys::Point2d(x1, y1), sys::Point2d(x2, y2)), layer);
    }
    sys::CadEntity* Text(const wchar_t* text, double x, double y, const wchar_t* layer) {
        return Add(std::make_unique<sys::CadText>(text, -1, sys::Point2d(x, y), 250.0, 0.0, 1.0, 0), layer);
    }

private:
    // Declared after app, hence built after it and destroyed before it: the address it holds stays
    // valid for its whole life.
    testing::ScopedAppInstance appInstance_{&app};
};

TEST_F(RecognitionCommands, TheFirstBeamLinePickLeadsThroughEveryKindTheSecondOnlyThroughBeamLines) {
    sys::CadEntity* beamLine = Line(0, 0, 100, 0, L"梁");
    sys::CadEntity* again = Line(0, 10, 100, 10, L"梁");
    sys::CadEntity* leader = Line(0, 0, 0, 100, L"引线");
    // Two picks on one layer; then the loop and the two it leads to end at once.
    editor.picks = {beamLine, again};
    // Three beam-line prompts come from two picks and the empty queue that ends the loop. The
    // leader and hanger loops follow with one prompt each, as their lists are still empty.
    PickBeamLineLayers();
    EXPECT_EQ(ModuleBeamSettings().beamLineLayers, std::vector<std::wstring>{L"梁"});
    EXPECT_EQ(editor.hidden, (std::vector<std::wstring>{L"梁", L"<all>"})) << "one layer hidden once, then all shown";
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"拾取梁线", L"拾取梁线", L"拾取梁线", L"拾取集中标注引线",
                                                         L"拾取吊箍吊筋标注"}));
    // Known leaders and hanger marks are not asked for again.
    ModuleBeamSettings().AddLeaderLineLayer(L"引线");
    ModuleBeamSettings().AddHangerMarkLayer(L"吊筋");
    editor.prompts.clear();
    // The picked line lies on another layer than before, so the list shows whether the loop
    // replaced 梁 or added to it.
    editor.picks = {leader};
    PickBeamLineLayers();
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"拾取梁线", L"拾取梁线"}));
    EXPECT_EQ(ModuleBeamSettings().beamLineLayers, std::vector<std::wstring>{L"引线"}) << "a loop replaces its list";
    // A loop ended at once empties its list.
    editor.prompts.clear();
    // The queue is empty again and the list still holds 引线 from above, so an empty list afterwards
    // proves that the loop cleared it.
    PickLeaderLineLayers();
    EXPECT_TRUE(ModuleBeamSettings().leaderLineLayers.empty());
}

TEST_F(RecognitionCommands, TheFormworkEditionNeverAsksForHangerMarks) {
    app.edition = 'm' | ('0' << 8) | ('0' << 16) | ('1' << 24);
    PickBeamLineLayers();
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"拾取梁线", L"拾取集中标注引线"}));
}

// With no layer known the command starts the pick loops itself. The queue is empty, so each loop
// asks once, and the command then shows its message without beginning a transaction.
TEST_F(RecognitionCommands, RecognisingWithoutBeamLineLayersAsksForThemAndStopsWhenNoneIsPicked) {
    AutoRecognizeBeams();
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"拾取梁线", L"拾取集中标注引线", L"拾取吊箍吊筋标注"}));
    EXPECT_EQ(app.messages, std::vector<std::wstring>{L"请先进行【拾取图层】操作"});
    EXPECT_EQ(database.begun, 0);
}

TEST_F(RecognitionCommands, ABoxOfAPlanBecomesItsBeamsInOneTransaction) {
    ModuleBeamSettings().AddBeamLineLayer(L"梁");
    ModuleBeamSettings().AddLeaderLineLayer(L"引线");
    // Three columns 600 square at x 0, 4000 and 8000; the beam's sides run through them.
    std::vector<std::unique_ptr<testing::SupportMemberDouble>> columns;
    for (double x : {0.0, 4000.0, 8000.0}) {
        auto column = std::make_unique<testing::SupportMemberDouble>("CZhuGouJian");
        column->outlines = MemberOutlineList{testing::Rectangle(x - 300, -300, x + 300, 300)};
        // The solid covers the same 600 square as the outline and stands from 0 to 3000.
        column->solid = sys::Bound3d(sys::Point3d(x - 300, -300, 0), sys::Point3d(x + 300, 300, 3000));
        database.Place(column.get(), database.floor);
        // The database gets a raw pointer; this vector keeps the column alive until the test ends.
        columns.push_back(std::move(column));
    }
    // Sides at -150 and 150 give the 300 width of the notation. They run past the column faces, so
    // the expected span ends cannot come from the line ends.
    for (double y : {-150.0, 150.0})
        Line(-300, y, 8300, y, L"梁");
    Text(L"KL1(2) 300x600", 400, 900, L"集中标注");
    Text(L"C8@100/200(2)", 400, 600, L"集中标注");
    Text(L"4C25", 1600, 300, L"原位");
    Line(-500, -500, -400, -500, L"其它"); // on no recognition layer: dropped
    editor.boxCancelled = true;
    RecognizeBeams(true);
    EXPECT_EQ(database.begun, 0) << "a cancelled box changes nothing";
    editor.boxCancelled = false;
    // The cancelled run recorded its prompt as well; clearing leaves the second run's prompts
    // alone to compare.
    editor.prompts.clear();
    RecognizeBeams(true);
    EXPECT_EQ(editor.prompts, std::vector<std::wstring>{L"框选识别范围"});
    // Counts both runs, so the one transaction belongs to the second.
    EXPECT_EQ(database.begun, 1);
    EXPECT_EQ(database.committed, 1);
    const std::vector<ZrdFoucs*> beams = database.Stored<ZrdFoucs>();
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(beams[0]->notation.Name(), L"KL1");
    ASSERT_EQ(beams[0]->SpanCount(), 2);
    // Each span between the faces of its columns.
    const double faces[2][2] = {{300, 3700}, {4300, 7700}};
    for (int i = 0; i < 2; ++i) {
        const BeamSpanModel& span = beams[0]->spans[static_cast<std::size_t>(i)];
        EXPECT_NEAR(span.centreLine.front().point.x, faces[i][0], 1) << i;
        EXPECT_NEAR(span.centreLine.back().point.x, faces[i][1], 1) << i;
    }
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// The imported drawing's road: two beams drawn by their side lines between column outlines
// (no column in the model), each with its notation 250 above its upper side.
TEST_F(RecognitionCommands, TwoBeamsOfAFrameWithoutColumnsBecomeTwoBeams) {
    ModuleBeamSettings().AddBeamLineLayer(L"BEAM");
    // Two pairs of sides, 300 and 250 apart, matching the widths in the two notations.
    for (double y : {-150.0, 150.0, 5875.0, 6125.0}) Line(300, y, 5700, y, L"BEAM");
    Text(L"KL1 300x600", 1500, 400, L"BEAM_TEXT");
    Text(L"KL2 250x500", 1500, 6400, L"BEAM_TEXT");
    RecognizeBeams(true);
    const std::vector<ZrdFoucs*> beams = database.Stored<ZrdFoucs>();
    ASSERT_EQ(beams.size(), 2u);
    std::vector<std::wstring> names;
    for (const ZrdFoucs* beam : beams) names.push_back(beam->notation.Name());
    // Sorted because the order in which the beams are stored is not under test.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"KL1", L"KL2"}));
}

} // namespace
} // namespace korvath
