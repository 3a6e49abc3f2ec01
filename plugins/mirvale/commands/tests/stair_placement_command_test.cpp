// 双跑楼梯 and 剪刀楼梯 driven through scripted prompts: the two corners and the keys between
// them, the bottom on a beam of the floor below, and one transaction per placed stair.
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/korvath/common/tests/scoped_app_instance.h"
#include "plugins/mirvale/commands/clt_jig.h"
#include "plugins/mirvale/commands/stair_commands.h"
#include "plugins/mirvale/common/beam_search.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace mirvale {
namespace {

// One scripted reply to a point prompt. The defaults describe a plain pick; the other fields
// matter only for the statuses that use them, the key for status 3 and the text for status 2.
struct Answer {
    int status = 1;
    sys::Point2d point;
    int key = 0;
    std::wstring text;
};

// Stands in for the user: each point prompt takes the next reply from the front of the script, and
// each prompt text is recorded, so a test can tell how often and in what order the command asked.
class ScriptedEditor final : public korvath::testing::NullEditor {
public:
    std::deque<Answer> answers;
    std::vector<std::uint64_t> picked;
    // Set by GetEntities, so it stays false until a command has asked for a selection.
    bool pickedStairsOnly = false;
    std::vector<std::wstring> prompts;
    // Counts the prompts at which the preview drew something, not the single draw calls.
    int jigDraws = 0;

    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt,
                                     sys::DrawJig* jig) override {
        prompts.emplace_back(prompt);
        if (jig != nullptr) {
            // The preview as the view would draw it at a cursor off the corners.
            drawtest::RecordingSink sink;
            jig->Draw(sys::JigCursor{{500, 700, 0}}, &sink);
            // A jig without its first corner leaves the sink empty, so the first prompt of a
            // placement is not counted.
            if (!sink.calls.empty()) ++jigDraws;
        }
        if (answers.empty()) return out = sys::PromptPointResult();
        const Answer a = answers.front();
        // Replies left in the queue after a command show nothing by themselves; the tests look at
        // the prompts and the database instead.
        answers.pop_front();
        return out = sys::PromptPointResult(a.status, a.text.c_str(), a.key, {a.point.x, a.point.y, 0}, {});
    }
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t* prompt,
                                          sys::PromptFilter filter) override {
        prompts.emplace_back(prompt);
        // The null check comes first because the entries are read next. The list must hold exactly
        // the two stair classes in this order and end with a null pointer.
        pickedStairsOnly = filter != nullptr && std::string(filter[0]) == "CMirvale_SP" &&
                           std::string(filter[1]) == "CMirvale_JD" && filter[2] == nullptr;
        // The ids are handed back as the test set them, without applying the filter, so a test
        // must put only suitable ids in picked.
        return out = sys::PromptEntitysResult(picked.empty() ? 0 : 1, nullptr, 0, picked, {});
    }
};

// Serves both as the current floor and as the floor below. Its storey height and bottom elevation
// are plain fields, so a test can change them before running a command.
class Floor final : public sys::BlockTable {
public:
    std::int32_t storeyHeight = 3000;
    std::int32_t bottomElevation = 0;
    std::vector<std::uint64_t> entities;
    // AppendEntity only counts. The entity list stays as the test filled it, so a placed stair
    // never shows up among a floor's entities here.
    int appended = 0;

    bool GetProperty(int key, void* out) const override {
        // The caller's buffer is written as a 32-bit integer; for another key it is left untouched
        // and the answer is false.
        if (key == 2) std::memcpy(out, &storeyHeight, sizeof storeyHeight);
        if (key == 3) std::memcpy(out, &bottomElevation, sizeof bottomElevation);
        return key == 2 || key == 3;
    }
    std::int32_t EntityCount() const override { return static_cast<std::int32_t>(entities.size()); }
    std::uint64_t AppendEntity(sys::Entity*) override {
        ++appended;
        return 0;
    }
    std::uint64_t EntityAt(std::int32_t n) const override { return entities.at(static_cast<std::size_t>(n)); }
    std::uint64_t BuildingId() const override { return 0; }
};

// A beam of the floor below with one span over a plan box, its top at the given elevation.
class Beam final : public sys::HandledObject {
public:
    Beam(sys::Point2d min, sys::Point2d max, int top) : min_(min), max_(max), top_(top) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &desc_; }
    // Answers just the queries that FindBeamSpanAt makes. The outline query falls to the default
    // branch, so a search by level would find no outline and pass this beam over.
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case beam_query::kSpanCount:
            *static_cast<std::int32_t*>(out) = 1;
            return true;
        case beam_query::kSpanBox:
            *static_cast<beam_query::SpanBox*>(out)->box = sys::Bound2d(min_, max_);
            return true;
        case beam_query::kSpanHeight:
            static_cast<beam_query::SpanHeight*>(out)->depth = 400;
            // The depth is fixed at 400, but the placement reads only the top.
            static_cast<beam_query::SpanHeight*>(out)->top = top_;
            return true;
        default:
            return false;
        }
    }

private:
    // The beam search knows a beam by this class name alone; with another name the beam would be
    // skipped.
    sys::ClassDescriptor desc_{"ZrdFoucs", &sys::HandledObject::ClassDesc, nullptr};
    sys::Point2d min_, max_;
    int top_;
};

// Ids of the two floors. Both lie well under 1000, where the ids of added objects begin, so they
// cannot collide.
constexpr std::uint64_t kFloor = 50;
constexpr std::uint64_t kBelow = 40;

// Keeps copies of what is added, as the host's database does.
class Database final : public sys::Database, public sys::Transaction {
public:
    // Members rather than entries of the map, so that added holds nothing but what a command
    // stored.
    Floor floor, below;
    std::map<std::uint64_t, std::unique_ptr<sys::HandledObject>> added;
    std::unique_ptr<Beam> beam;
    // Compared by the tests to show that a command opened one transaction and closed it, or opened
    // none.
    int begun = 0, committed = 0;

    sys::Transaction* BeginTransaction() override {
        ++begun;
        // The database is its own transaction, so objects reached through either are the same ones
        // and changes show at once, without waiting for Commit.
        return this;
    }
    std::uint64_t CurrentFloorId() override { return kFloor; }
    sys::HandledObject* GetObject(std::uint64_t h) override {
        if (h == kFloor) return &floor;
        if (h == kBelow) return &below;
        // Id 99 names the beam only once BeamBelow has made it; before that the lookup goes on to
        // the map and ends in null.
        if (beam && h == 99) return beam.get();
        const auto it = added.find(h);
        return it == added.end() ? nullptr : it->second.get();
    }
    sys::HandledObject* GetObject(std::uint64_t h, bool) override { return GetObject(h); }
    std::uint64_t AddObject(sys::HandledObject* object) override {
        const std::uint64_t h = 1000 + added.size();
        // A copy is stored because the command keeps ownership of the stair it passes in. The
        // first object gets id 1000, the next 1001, since nothing is ever removed.
        added[h].reset(object->Clone(nullptr));
        return h;
    }
    void Commit() override { ++committed; }
    std::uint64_t NextFloorId(std::uint64_t) override { return 0; }
    // Only the current floor has one below it, which is where the placement looks for a supporting
    // beam.
    std::uint64_t PreviousFloorId(std::uint64_t f) override { return f == kFloor ? kBelow : 0; }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t) override { return nullptr; }
    std::int32_t BuildingCount() override { return 0; }
    sys::BuildingTable* GetBuilding(std::int32_t) override { return nullptr; }

    // Makes the beam and lists it on the lower floor; both are needed, as the search walks the
    // list and then looks the id up. Meant for one call per database: a second would replace the
    // beam and list id 99 twice.
    void BeamBelow(sys::Point2d min, sys::Point2d max, int top) {
        beam = std::make_unique<Beam>(min, max, top);
        below.entities.push_back(99);
    }
    // The object with the lowest id, which is the first one added. Null when nothing was stored or
    // when that object is not of this class. The pointer refers to the stored copy, so a test sees
    // later mirroring through it.
    CMirvale_SP* Stair() {
        return added.empty() ? nullptr : dynamic_cast<CMirvale_SP*>(added.begin()->second.get());
    }
};

// Owns the fake database and editor. The commands reach them through the application's document,
// so each test case with its own Application starts from an empty database and script.
class Document final : public korvath::testing::NullDocument {
public:
    Database database;
    ScriptedEditor editor;
    sys::Database* GetDatabase() override { return &database; }
    sys::Editor* GetEditor() override { return &editor; }
};

class Application final : public korvath::testing::NullApplication {
public:
    Document document;
    sys::Document* GetDocument() override { return &document; }
};

// Fixture with a short vocabulary for the script. The helpers only queue replies; nothing happens
// until a command runs and asks for them.
class StairPlacementCommand : public ::testing::Test {
protected:
    void Click(double x, double y) { editor().answers.push_back({1, {x, y}, 0, {}}); }
    // A text typed with the cursor far off.
    void Type(const wchar_t* text) { editor().answers.push_back({2, {-9000, -9000}, 0, text}); }
    void Key(int key) { editor().answers.push_back({3, {}, key, {}}); }
    void Cancel() { editor().answers.push_back({0, {}, 0, {}}); }
    ScriptedEditor& editor() { return app_.document.editor; }
    Database& database() { return app_.document.database; }

    // Declared before the scope that takes its address, so it is built first and destroyed last.
    Application app_;
    korvath::testing::ScopedAppInstance scope_{&app_};
};

// The base case that the others vary: no key pressed, no beam below, a storey of 3000.
TEST_F(StairPlacementCommand, TwoCornersPlaceADoubleFlightStairAlongY) {
    Click(0, 0);
    Click(3000, 6000);
    OnShuangPao();
    CMirvale_SP* stair = database().Stair();
    ASSERT_NE(stair, nullptr);
    EXPECT_EQ(stair->StairKind(), 1);
    EXPECT_EQ(stair->name, L"SP_LT1");
    EXPECT_NEAR(stair->basePoint.x, 0, 1e-9);
    EXPECT_NEAR(stair->basePoint.y, 0, 1e-9);
    // The run goes along y, so the extent in x, 3000, becomes the width and the extent in y, 6000,
    // the length.
    EXPECT_EQ(stair->TotalWidth(), 3000);
    EXPECT_EQ(stair->stairLength, 6000);
    ASSERT_EQ(stair->assemblies.size(), 2u);
    EXPECT_EQ(stair->assemblies[0].flight->name, L"TD1");
    EXPECT_EQ(stair->assemblies[1].flight->name, L"TD2");
    // The storey of 3000 is climbed by two flights one after the other, 1500 each.
    EXPECT_EQ(stair->assemblies[0].flight->TotalHeight(), 1500);
    EXPECT_EQ(stair->bottomOffset, 0);
    EXPECT_EQ(database().begun, 1);
    EXPECT_EQ(database().committed, 1);
    EXPECT_EQ(database().floor.appended, 1);
    EXPECT_EQ(editor().prompts, (std::vector<std::wstring>{L"指定楼梯第一个角点", L"指定楼梯第二个角点"}));
    EXPECT_EQ(editor().jigDraws, 1) << "the preview draws once the first corner is set";
}

// Only picks are corners: a text typed at either prompt, "x,y" or a number or a word, ends the
// command as a cancel does, with nothing added and no prompt asked again.
TEST_F(StairPlacementCommand, ATypedTextAtEitherCornerEndsThePlacement) {
    // The second case leaves a valid pick in the queue after the text. If the command asked again,
    // it would take that pick and place a stair, and the check below would fail.
    const struct {
        const char* name;
        std::vector<Answer> answers;
        std::vector<std::wstring> prompts;
    } cases[] = {
        {"coordinates at the first corner", {{2, {-9000, -9000}, 0, L"0,0"}, {1, {3000, 6000}, 0, {}}},
         {L"指定楼梯第一个角点"}},
        {"coordinates at the second corner", {{1, {0, 0}, 0, {}}, {2, {-9000, -9000}, 0, L"3000,6000"}, {1, {3000, 6000}, 0, {}}},
         {L"指定楼梯第一个角点", L"指定楼梯第二个角点"}},
        {"a number after a space", {{1, {0, 0}, 0, {}}, {3, {}, 32, {}}, {2, {-9000, -9000}, 0, L"3000"}},
         {L"指定楼梯第一个角点", L"指定楼梯第二个角点", L"指定楼梯第二个角点"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh application for each case, in place of the fixture's, so no replies, prompts or
        // stairs carry over.
        Application app;
        korvath::testing::ScopedAppInstance scope{&app};
        app.document.editor.answers.assign(c.answers.begin(), c.answers.end());
        OnShuangPao();
        EXPECT_EQ(app.document.database.Stair(), nullptr);
        // Stronger than finding no stair: the command ended before it opened a transaction.
        EXPECT_EQ(app.document.database.begun, 0);
        EXPECT_EQ(app.document.editor.prompts, c.prompts);
    }
}

TEST_F(StairPlacementCommand, KeysBeforeTheSecondCornerTurnTheRunOrAreIgnored) {
    struct Case {
        std::vector<int> keys;
        int width, length;
        double angle;
    };
    // Code 32 turns the run along x, which swaps width and length and sets the angle to minus a
    // quarter turn. Pressed twice it cancels itself. Code 65 is not handled, so the prompt comes
    // back and the run is unchanged.
    const Case cases[] = {
        {{32}, 6000, 3000, -std::numbers::pi / 2},
        {{32, 32}, 3000, 6000, 0},
        {{65}, 3000, 6000, 0},
    };
    for (const Case& c : cases) {
        Application app;
        korvath::testing::ScopedAppInstance scope{&app};
        app.document.editor.answers.push_back({1, {0, 0}, 0, {}});
        for (int key : c.keys) app.document.editor.answers.push_back({3, {}, key, {}});
        app.document.editor.answers.push_back({1, {3000, 6000}, 0, {}});
        OnShuangPao();
        CMirvale_SP* stair = app.document.database.Stair();
        ASSERT_NE(stair, nullptr);
        EXPECT_EQ(stair->TotalWidth(), c.width) << c.keys.size();
        EXPECT_EQ(stair->stairLength, c.length);
        EXPECT_NEAR(stair->angle, c.angle, 1e-9);
    }
}

// Tab leaves the rectangle and the run's direction alone, so width and length match the base case
// and only the base point moves.
TEST_F(StairPlacementCommand, TabPutsTheBaseAtTheOtherEndOfTheRun) {
    Click(0, 0);
    Key(9);
    Click(3000, 6000);
    OnShuangPao();
    CMirvale_SP* stair = database().Stair();
    ASSERT_NE(stair, nullptr);
    EXPECT_EQ(stair->TotalWidth(), 3000);
    EXPECT_EQ(stair->stairLength, 6000);
    // Says only that the base has left the origin, where it lies without Tab; the new corner is
    // not pinned down.
    EXPECT_FALSE(std::abs(stair->basePoint.x) < 1e-9 && std::abs(stair->basePoint.y) < 1e-9);
}

// Four ways to end early: a cancel at either prompt, code 27 between the corners, and a rise too
// small for a stair.
TEST_F(StairPlacementCommand, CancelEscapeOrNoRiseAddNothing) {
    for (int variant = 0; variant < 4; ++variant) {
        Application app;
        korvath::testing::ScopedAppInstance scope{&app};
        auto& answers = app.document.editor.answers;
        switch (variant) {
        case 0: answers.push_back({0, {}, 0, {}}); break;
        case 1: answers = {{1, {0, 0}, 0, {}}, {0, {}, 0, {}}}; break;
        // The pick after the key must stay unread; taking it would complete the placement.
        case 2: answers = {{1, {0, 0}, 0, {}}, {3, {}, 27, {}}, {1, {3000, 6000}, 0, {}}}; break;
        case 3:
            // Both corners are good here, so only the rise of 99, just under the limit of 100, can
            // stop the stair.
            app.document.database.floor.storeyHeight = 99;
            answers = {{1, {0, 0}, 0, {}}, {1, {3000, 6000}, 0, {}}};
            break;
        }
        OnJianDao();
        EXPECT_TRUE(app.document.database.added.empty()) << variant;
        EXPECT_EQ(app.document.database.begun, 0) << variant;
    }
}

// The picks go up in y, so the support point is (0, 0), inside the beam's box. The beam's top at
// 2800 lies 200 under the floor's bottom at 3000.
TEST_F(StairPlacementCommand, ScissorStairStandsOnTheBeamOfTheFloorBelow) {
    database().floor.bottomElevation = 3000;
    database().BeamBelow({-100, -100}, {100, 100}, 2800);
    Click(0, 0);
    Click(3000, 6000);
    OnJianDao();
    CMirvale_SP* stair = database().Stair();
    ASSERT_NE(stair, nullptr);
    EXPECT_EQ(stair->StairKind(), 2);
    EXPECT_EQ(stair->name, L"JD_LT1");
    EXPECT_EQ(stair->bottomOffset, -200);
    // The rise from the beam's top to the floor's top, 3200, for the one pair of flights.
    EXPECT_EQ(stair->assemblies[0].flight->TotalHeight(), 3200);
}

TEST_F(StairPlacementCommand, SupportIsTheFarCornerWhenThePickGoesDown) {
    // The box surrounds (3000, 6000), which is neither of the clicked points, so a search at a
    // clicked corner would miss it. The floor's bottom is at 0, hence the offset of -300.
    database().BeamBelow({2900, 5900}, {3100, 6100}, -300);
    Click(0, 6000);
    Click(3000, 0);
    OnShuangPao();
    // The pick went down in y: the stair bears on the corner of largest x and y.
    ASSERT_NE(database().Stair(), nullptr);
    EXPECT_EQ(database().Stair()->bottomOffset, -300);
}

// Mirroring across one line twice restores every point, so the second call must bring back the
// base, the flag and the angle.
TEST_F(StairPlacementCommand, ReversingTheRunTwiceGivesTheStairBack) {
    Click(0, 0);
    Click(3000, 6000);
    OnShuangPao();
    CMirvale_SP* stair = database().Stair();
    ASSERT_NE(stair, nullptr);
    // Filled by hand so that the check for an empty list proves the command erased them.
    stair->rebarIds = {{1}, {2}};
    editor().picked = {database().added.begin()->first};
    OnY_DuiChen();
    EXPECT_TRUE(editor().pickedStairsOnly);
    EXPECT_EQ(editor().prompts.back(), L"选择楼梯");
    // The mirror line is x = 1500, the middle of the width: x goes from 0 to 3000 while y stays 0.
    EXPECT_FALSE(stair->directionFlag);
    EXPECT_NEAR(stair->basePoint.x, 3000, 1e-6) << "the base moves to the mirrored corner";
    EXPECT_NEAR(stair->basePoint.y, 0, 1e-6);
    EXPECT_TRUE(stair->rebarIds.empty());
    OnY_DuiChen();
    EXPECT_TRUE(stair->directionFlag);
    EXPECT_NEAR(stair->basePoint.x, 0, 1e-6);
    EXPECT_NEAR(stair->basePoint.y, 0, 1e-6);
    EXPECT_NEAR(stair->angle, 0, 1e-9);
}

// The mirror line now crosses the run at y = 3000, so the base goes from y = 0 to 6000 and keeps
// its x. The rectangle maps onto itself, which is why width and length hold.
TEST_F(StairPlacementCommand, SwappingTheLandingsPutsTheBaseAtTheFarEnd) {
    Click(0, 0);
    Click(3000, 6000);
    OnShuangPao();
    CMirvale_SP* stair = database().Stair();
    ASSERT_NE(stair, nullptr);
    // Locked beforehand to show that the flag does not hold the command back.
    stair->locked = true;
    stair->rebarIds = {{1}, {2}};
    editor().picked = {database().added.begin()->first};
    OnX_DuiChen();
    EXPECT_FALSE(stair->directionFlag);
    EXPECT_NEAR(stair->basePoint.x, 0, 1e-6);
    EXPECT_NEAR(stair->basePoint.y, 6000, 1e-6);
    EXPECT_EQ(stair->TotalWidth(), 3000);
    EXPECT_EQ(stair->stairLength, 6000);
    EXPECT_TRUE(stair->rebarIds.empty()) << "a locked stair is mirrored and its bars erased too";
}

// The command goes by the picked ids alone: with none, the loop does nothing, yet the transaction
// is still opened and committed.
TEST_F(StairPlacementCommand, AnEmptySelectionCommitsAnEmptyTransaction) {
    OnX_DuiChen();
    EXPECT_EQ(database().begun, 1);
    EXPECT_EQ(database().committed, 1);
    EXPECT_TRUE(database().added.empty());
}

} // namespace
} // namespace mirvale
