#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/common/tests/scoped_app_instance.h"
#include "plugins/mirvale/editor/cshape_lt_duan.h"
#include "plugins/mirvale/editor/form_lt_sj.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "plugins/mirvale/staircalc/mirvale_data_at.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace mirvale {
namespace {

constexpr std::uint64_t kFloor = 50;
constexpr std::uint64_t kStair = 700;

// Writes in place and counts commits; an erased stair is one the database no longer holds.
class Database final : public sys::Database, public sys::Transaction {
public:
    std::unique_ptr<CMirvale_SP> stair;
    int begun = 0, committed = 0;

    sys::Transaction* BeginTransaction() override {
        ++begun;
        return this;
    }
    std::uint64_t CurrentFloorId() override { return kFloor; }
    sys::HandledObject* GetObject(std::uint64_t h) override {
        return h == kStair && stair != nullptr ? stair.get() : nullptr;
    }
    sys::HandledObject* GetObject(std::uint64_t h, bool) override { return GetObject(h); }
    std::uint64_t AddObject(sys::HandledObject*) override { return 0; }
    void Commit() override { ++committed; }
    std::uint64_t NextFloorId(std::uint64_t) override { return 0; }
    std::uint64_t PreviousFloorId(std::uint64_t) override { return 0; }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t) override { return nullptr; }
    std::int32_t BuildingCount() override { return 0; }
    sys::BuildingTable* GetBuilding(std::int32_t) override { return nullptr; }
};

class Document final : public korvath::testing::NullDocument {
public:
    Database database;
    sys::Database* GetDatabase() override { return &database; }
};

class Application final : public korvath::testing::NullApplication {
public:
    Document document;
    sys::Document* GetDocument() override { return &document; }
};

struct Message {
    std::wstring text, caption;
};

class StairEditorForm : public ::testing::Test {
protected:
    void SetUp() override {
        previous = Form_LT_SJ::Messages();
        Form_LT_SJ::Messages() = Record;
        shown.clear();
        answer = IDYES;
        auto stair = std::make_unique<CMirvale_SP>();
        stair->SetHandle(kStair);
        stair->SetBlockHandle(kFloor);
        stair->width1 = stair->width2 = 1200;
        stair->stairLength = 5600;
        for (int i = 0; i < 2; ++i) {
            LT_ZZ assembly;
            assembly.flight = std::make_unique<MirvaleData_AT>();
            assembly.flight->name = L"TD" + std::to_wstring(i + 1);
            stair->assemblies.push_back(std::move(assembly));
        }
        db().stair = std::move(stair);
        form.stairId = kStair;
        ASSERT_TRUE(form.LoadFromStair());
    }
    void TearDown() override { Form_LT_SJ::Messages() = previous; }
    static int Record(HWND, const wchar_t* text, const wchar_t* caption, UINT) {
        shown.push_back({text, caption});
        return answer;
    }
    Database& db() { return app.document.database; }
    std::vector<std::wstring> Names() {
        std::vector<std::wstring> names;
        for (CShape_LT_Duan* flight : form.canvas.Flights()) names.push_back(flight->assembly.flight->name);
        return names;
    }

    static inline std::vector<Message> shown;
    static inline int answer = IDYES;
    Application app;
    korvath::testing::ScopedAppInstance scope{&app};
    Form_LT_SJ form;
    Form_LT_SJ::MessageFunction previous = nullptr;
};

TEST_F(StairEditorForm, RaisingTheCountFromTwoToFourAddsTD3AndTD4InOneUndoStep) {
    EXPECT_EQ(form.flightCountBox->Text(), L"2");
    form.SetFlightCount(L"4");
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"TD1", L"TD2", L"TD3", L"TD4"}));
    EXPECT_EQ(form.canvas.modifiedCount, 1);
    form.Undo();
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"TD1", L"TD2"}));
    EXPECT_EQ(form.canvas.modifiedCount, 0);
    form.Redo();
    EXPECT_EQ(Names().size(), 4u);
    EXPECT_EQ(form.canvas.modifiedCount, 1);
    form.SetFlightCount(L"1");
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"TD1"}));
    EXPECT_EQ(db().stair->assemblies.size(), 2u) << "the stair is untouched until the commit";
}

TEST_F(StairEditorForm, AScissorStairCountsTwoShapesAsOneStepOfTheCount) {
    auto scissor = std::make_unique<CMirvale_JD>();
    scissor->SetHandle(kStair);
    scissor->SetBlockHandle(kFloor);
    scissor->width1 = scissor->width2 = 1200;
    scissor->assemblies = db().stair->assemblies;
    db().stair = std::move(scissor);
    form.canvas.Clear();
    ASSERT_TRUE(form.LoadFromStair());
    form.SetFlightCount(L"1");
    EXPECT_EQ(Names().size(), 2u) << "two shapes are one step of a scissor stair";
    EXPECT_EQ(form.canvas.modifiedCount, 0);
    form.SetFlightCount(L"2");
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"TD1", L"TD2", L"TD3", L"TD4"}));
}

TEST_F(StairEditorForm, ZeroNegativeNonNumbersAndTheCurrentCountChangeNothing) {
    for (const wchar_t* text : {L"0", L"-1", L"x", L"", L"2", L"1001", L"99999999999999999999999"}) {
        form.SetFlightCount(text);
        EXPECT_EQ(Names().size(), 2u) << "typed " << std::wstring(text).size();
    }
    EXPECT_EQ(form.canvas.modifiedCount, 0);
    EXPECT_TRUE(form.canvas.undoStack.Empty());
}

TEST_F(StairEditorForm, MirroringTwiceRestoresTheViewAndIsNoModification) {
    const sys::Point2d before = form.canvas.Flights()[1]->position;
    const int direction = form.canvas.Flights()[1]->direction;
    form.Mirror();
    EXPECT_EQ(form.mirrorSign, -1);
    EXPECT_EQ(form.canvas.Flights()[1]->direction, -direction);
    form.Mirror();
    EXPECT_EQ(form.canvas.Flights()[1]->position.x, before.x);
    EXPECT_EQ(form.canvas.Flights()[1]->direction, direction);
    EXPECT_EQ(form.canvas.modifiedCount, 0);
}

TEST_F(StairEditorForm, ClosingAsksOnlyAfterACommandAndYesCommitsTheFlights) {
    form.OnClosing(0);
    EXPECT_TRUE(shown.empty()) << "nothing edited, nothing asked";
    ASSERT_TRUE(form.LoadFromStair());
    form.SetFlightCount(L"4");
    form.OnClosing(0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"保存修改？");
    EXPECT_EQ(shown[0].caption, L"楼梯");
    EXPECT_EQ(db().committed, 1);
    ASSERT_EQ(db().stair->assemblies.size(), 4u);
    EXPECT_EQ(db().stair->assemblies[3].flight->name, L"TD4");
    EXPECT_TRUE(form.canvas.shapes.empty()) << "closing clears the canvas";
    EXPECT_EQ(form.canvas.modifiedCount, 0);
}

TEST_F(StairEditorForm, UndoingEveryCommandLeavesNothingToAsk) {
    form.SetFlightCount(L"3");
    form.Undo();
    form.OnClosing(0);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(db().committed, 0);
}

TEST_F(StairEditorForm, NoLeavesTheStairAsItWas) {
    form.SetFlightCount(L"4");
    answer = IDNO;
    form.OnClosing(0);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(db().committed, 0);
    EXPECT_EQ(db().stair->assemblies.size(), 2u);
}

TEST_F(StairEditorForm, AStairErasedMeanwhileGivesSaveFailedAndNeverReportsSuccess) {
    form.SetFlightCount(L"4");
    db().stair.reset();
    EXPECT_FALSE(form.Commit());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"保存失败");
    EXPECT_EQ(shown[0].caption, L"楼梯");
}

TEST_F(StairEditorForm, AStairOnAnotherFloorIsNotWritten) {
    db().stair->SetBlockHandle(kFloor + 1);
    EXPECT_FALSE(form.Commit());
    EXPECT_EQ(shown.at(0).text, L"保存失败");
    EXPECT_EQ(db().stair->assemblies.size(), 2u);
}

TEST_F(StairEditorForm, OnTheDisplayTheFormShowsAndTheComboSetsTheCount) {
    form.canvas.Clear();
    form.Open(kStair);
    ASSERT_NE(form.Hwnd(), nullptr);
    wchar_t caption[32] = {};
    GetWindowTextW(form.Hwnd(), caption, 32);
    EXPECT_EQ(std::wstring(caption), L"楼梯编辑");
    EXPECT_EQ(Names().size(), 2u) << "loaded when the window was made";
    form.flightCountBox->ChangeText(L"4");
    EXPECT_EQ(Names().size(), 4u);
    answer = IDYES;
    SendMessageW(form.Hwnd(), WM_CLOSE, 0, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"保存修改？");
    EXPECT_EQ(db().stair->assemblies.size(), 4u);
}

} // namespace
} // namespace mirvale
