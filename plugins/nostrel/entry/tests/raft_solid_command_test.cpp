// "RAFTSOLID": the floor's model built on demand, "模型已生成" when it is, the members' texts
// when a member fails.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/nostrel/calc/raft_model.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/calc/tests/storing_database.h"
#include "plugins/nostrel/entry/raft_solid_command.h"
#include "plugins/nostrel/raft/foundation_model_regeneration.h"
#include "plugins/nostrel/raft/raft_model_store.h"
#include "tolvek/sys/app/app_instance.h"

namespace nostrel {
namespace {

// One message box as the command asked for it, kept for the checks.
struct Box {
    std::wstring text, caption;
};

// Stands in for the application: it hands out the test's document and records messages instead of
// showing them, so a test never waits for a user.
class MessageApplication final : public korvath::testing::NullApplication {
public:
    sys::Document* document = nullptr;
    std::vector<Box> boxes;
    sys::Document* GetDocument() override { return document; }
    std::int32_t ShowMessage(const wchar_t* text, const wchar_t* caption, std::int32_t) override {
        boxes.push_back({text, caption});
        // The caller gets 1 at once, as if the box had been answered.
        return 1;
    }
};

// Installs the recording application and the real floor model builder for a test, and undoes both
// afterwards.
class RaftSolidCommandTest : public ::testing::Test {
protected:
    RaftSolidCommandTest() {
        // The store belongs to the module and outlives a test, so it is emptied before and after;
        // otherwise a model from one test could show up in the next.
        ModuleRaftModelStore().clear();
        app.document = &host.document;
        sys::SetAppInstance(&app);
        SetFoundationModelBuilder(&RebuildFloorModel);
    }
    ~RaftSolidCommandTest() override {
        SetFoundationModelBuilder(nullptr);
        // app is destroyed before host, being declared after it, so the global instance must stop
        // pointing at app here.
        sys::SetAppInstance(&host.app);
        ModuleRaftModelStore().clear();
    }

    testing::StoringHost host;
    MessageApplication app;
};

// Nothing to build is not a failure: the user gets the same message as after a successful build.
TEST_F(RaftSolidCommandTest, AFloorWithoutRaftMembersAnswersThatTheModelIsBuilt) {
    RaftSolidCommand();
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].text, L"模型已生成");
    EXPECT_EQ(app.boxes[0].caption, L"模型");
}

TEST_F(RaftSolidCommandTest, TheCommandRebuildsAModelThatIsNotOutdated) {
    std::unique_ptr<ZrdRaft> raft = testing::MakeRaft(testing::Rectangle(0, 0, 4000, 4000), 500);
    host.floor.entities.push_back(host.database.Store(raft.get()));
    RaftSolidCommand();
    ASSERT_NE(raft->model, nullptr);
    ASSERT_EQ(raft->model->size(), 6u);
    // Emptying the model by hand does not mark the raft outdated. Only a rebuild that ignores that
    // flag can bring the six entries back.
    raft->model->clear();
    ASSERT_FALSE(raft->ModelOutdated());
    RaftSolidCommand();
    EXPECT_EQ(raft->model->size(), 6u);
    EXPECT_EQ(app.boxes.back().text, L"模型已生成");
}

} // namespace
} // namespace nostrel
