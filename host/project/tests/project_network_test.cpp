// A project created, saved and reopened through the view on the tests' loopback store, and
// a save that the store refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

#include "host/frame/view_bridge.h"
#include "host/project/network_history.h"
#include "host/project/tests/loopback_project_store.h"
#include "host/project/tests/project_fixture.h"
#include "platform/winsock/winsock2.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/model/model_messages.h"

namespace projecttest {
namespace {

const wchar_t* ProjectNetworkTestUserId() { return L"U0000000007"; }

class ProjectNetworkTest : public ProjectTest {
protected:
    void SetUp() override {
        WSADATA data;
        ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
        savedHooks_ = sys::GetHostHooks();
        sys::GetHostHooks().userId = &ProjectNetworkTestUserId;
        ProjectTest::SetUp();
        savedData_ = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
        setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    }
    void TearDown() override {
        ProjectTest::TearDown();
        if (savedData_.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", savedData_.c_str(), 1);
        sys::GetHostHooks() = savedHooks_;
        WSACleanup();
    }

    test::LoopbackProjectStore store_;
    sys::HostHooks savedHooks_;
    std::string savedData_;
};

TEST_F(ProjectNetworkTest, AProjectComesBackFromTheStoreAndARefusedUploadIsAFailedSave) {
    ASSERT_TRUE(view_->CreateProject(store_.Location(L""), L"远程"));
    const std::wstring folder = store_.Location(L"远程");
    EXPECT_EQ(view_->Document()->ProjectFolder(), folder);
    EXPECT_EQ(store_.File("远程\\远程.zaz"), "BUILD002-2025.12.01");
    EXPECT_TRUE(store_.HasFile("远程\\楼层\\远程.raro"));
    // Nothing of a network project is made on the local disk.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "IP:"));

    sys::InDatabase& database = *view_->Document()->GetInDatabase();
    sys::InFloors* building = database.AddBuilding(L"二号楼", nullptr);
    ASSERT_NE(building, nullptr);
    for (const wchar_t* name : {L"一层", L"二层", L"三层"}) {
        auto made = std::make_unique<sys::InBlockTable>(name, 3000);
        sys::InBlockTable* floor = made.get();
        ASSERT_NE(database.AllocHandle(std::move(made)), 0u);
        building->InsertFloor(floor, -1);
    }
    PretendPluginLoaded();
    ASSERT_TRUE(view_->SaveProject());
    EXPECT_TRUE(Boxes().empty());

    ASSERT_TRUE(view_->OpenProject((L"&" + folder + L"\\远程.zaz").c_str()));
    sys::InDatabase& reopened = *view_->Document()->GetInDatabase();
    ASSERT_EQ(reopened.BuildingCount(), 2);
    sys::BuildingTable* again = reopened.GetBuilding(1);
    EXPECT_STREQ(again->Name(), L"二号楼");
    ASSERT_EQ(again->FloorCount(), 3);
    const auto* top = static_cast<sys::InBlockTable*>(reopened.Lookup(again->FloorIdAt(2)));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Name(), L"三层");
    std::vector<std::wstring> history;
    ReadNetworkHistory(history);
    EXPECT_EQ(history, std::vector<std::wstring>{folder});

    const std::string model = store_.File("远程\\楼层\\远程.raro");
    store_.SetUploadAnswer("no");
    Boxes().clear();
    EXPECT_FALSE(view_->SaveProject());
    // One box: the model and the host's files under the store's word for it (the model's
    // upload refused is no read-back that differed), and that they stayed as they were.
    ASSERT_EQ(Boxes().size(), 1u);
    const std::wstring& told = Boxes()[0].text;
    EXPECT_EQ(told.rfind(L"保存文件失败!\n服务器拒绝了请求\n", 0), 0u) << told;
    EXPECT_NE(told.find(L"\n" + folder + L"\\楼层\\远程.raro\n"), std::wstring::npos) << told;
    EXPECT_NE(told.find(L"\n" + folder + L"\\图纸\\Sheet.xml"), std::wstring::npos) << told;
    EXPECT_EQ(told.find(L"校验不成功"), std::wstring::npos) << told;
    EXPECT_EQ(told.substr(told.rfind(L'\n') + 1), L"未写入的文件均保持原样。") << told;
    EXPECT_EQ(store_.File("远程\\楼层\\远程.raro"), model);
}

// The main frame's minute timer asks whether another user saved the project on the store
// since it was opened or saved here: only a newer model file there says yes.
TEST_F(ProjectNetworkTest, AModelSavedOnTheStoreByAnotherUserIsNoticed) {
    ASSERT_TRUE(view_->CreateProject(store_.Location(L""), L"共用"));
    sys::DocumentA* document = view_->Document();
    EXPECT_FALSE(RemoteModelNewer(document)) << "just written from here";
    store_.PutFile("共用\\楼层\\共用.raro", store_.File("共用\\楼层\\共用.raro")); // another user saves
    EXPECT_TRUE(RemoteModelNewer(document));
    PretendPluginLoaded();
    ASSERT_TRUE(view_->SaveProject());
    EXPECT_FALSE(RemoteModelNewer(view_->Document())) << "saved here again";
    EXPECT_FALSE(RemoteModelNewer(nullptr));
}

TEST_F(ProjectNetworkTest, AHeaderWhoseModelTheStoreLacksLeavesTheOpenProject) {
    sys::DocumentA& open = Create(L"本地");
    store_.PutFile("缺\\缺.zaz", "BUILD002-2025.12.01");
    EXPECT_FALSE(view_->OpenProject((store_.Location(L"缺") + L"\\缺.zaz").c_str()));
    // The store answered that it has no model: the file is missing, and it is named.
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"文件不存在！\n服务器：127.0.0.1:" + std::to_wstring(store_.Port()) +
                                                 L"\n路径：缺\\楼层\\缺.raro\n原因：服务器上没有此文件"});
    EXPECT_EQ(view_->Document(), &open);
}

// A store that sends megabytes as the header: the open takes what a header can hold, and
// says the header is invalid, naming the store and the path.
TEST_F(ProjectNetworkTest, AHugeHeaderFromTheStoreIsInvalidAndNamesTheStore) {
    sys::DocumentA& open = Create(L"本地");
    store_.PutFile("大\\大.zaz", std::string(8u << 20, 'x'));
    Boxes().clear();
    EXPECT_FALSE(view_->OpenProject((store_.Location(L"大") + L"\\大.zaz").c_str()));
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"文件无效！\n服务器：127.0.0.1:" + std::to_wstring(store_.Port()) +
                                                 L"\n路径：大\\大.zaz"});
    EXPECT_EQ(view_->Document(), &open);
}

// The store is gone: the open, the new project and the save say so and name it, and what
// is open here stays open with everything drawn in it.
TEST_F(ProjectNetworkTest, AStoreThatIsGoneIsNamedAndNothingOpenIsLost) {
    auto gone = std::make_unique<test::LoopbackProjectStore>();
    const std::wstring folder = gone->Location(L"远程");
    const std::wstring server = L"127.0.0.1:" + std::to_wstring(gone->Port());
    ASSERT_TRUE(view_->CreateProject(gone->Location(L""), L"远程"));
    sys::DocumentA* open = view_->Document();
    sys::InDatabase& database = *open->GetInDatabase();
    ASSERT_NE(database.AddBuilding(L"二号楼", nullptr), nullptr);
    gone.reset();
    Boxes().clear();

    EXPECT_FALSE(view_->OpenProject((folder + L"\\远程.zaz").c_str()));
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"打开工程失败！\n服务器：" + server +
                                                 L"\n路径：远程\\远程.zaz\n原因：无法连接服务器"});
    EXPECT_EQ(view_->Document(), open);
    Boxes().clear();

    EXPECT_FALSE(view_->CreateProject(L"IP:\\127.0.0.1:" + server.substr(10) + L"\\", L"另一"));
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"服务器连接失败！\n服务器：" + server +
                                                 L"\n路径：另一\n原因：无法连接服务器"});
    EXPECT_EQ(view_->Document(), open);
    Boxes().clear();

    // One word for the whole save, not one for each file after its time-out.
    PretendPluginLoaded();
    EXPECT_FALSE(view_->SaveProject());
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"保存文件失败!\n服务器：" + server +
                                                 L"\n路径：远程\n原因：无法连接服务器"});
    EXPECT_EQ(view_->Document(), open);
    EXPECT_EQ(open->GetInDatabase()->BuildingCount(), 2);
}

// Another project opened or made while the store of the open one is gone, its save asked
// for: the save fails, and the open project stays rather than go with what it did not write.
TEST_F(ProjectNetworkTest, ASaveAskedForThatFailsKeepsTheOpenProject) {
    Create(L"本地");
    const std::wstring local = Wide(Folder(L"本地")) + L"\\本地.zaz";
    auto gone = std::make_unique<test::LoopbackProjectStore>();
    ASSERT_TRUE(view_->CreateProject(gone->Location(L""), L"远程"));
    sys::DocumentA* open = view_->Document();
    ASSERT_NE(open->GetInDatabase()->AddBuilding(L"二号楼", nullptr), nullptr);
    gone.reset();
    PretendPluginLoaded();

    Answers() = {IDYES, IDOK};
    EXPECT_FALSE(view_->OpenProject(local.c_str()));
    EXPECT_EQ(view_->Document(), open);
    Answers() = {IDYES, IDOK};
    EXPECT_FALSE(view_->CreateProject(Wide(root_), L"另一"));
    EXPECT_EQ(view_->Document(), open);
    EXPECT_EQ(open->GetInDatabase()->BuildingCount(), 2);
}

// A new project whose folder the store made but whose files it refused: each file the
// store did not take is named with the store's word for it.
TEST_F(ProjectNetworkTest, ANewProjectsFilesTheStoreRefusesAreNamedWithItsReason) {
    store_.SetUploadAnswer("no");
    EXPECT_FALSE(view_->CreateProject(store_.Location(L""), L"拒"));
    const std::wstring folder = store_.Location(L"拒");
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{
                           sys::SaveFailedText({folder + L"\\楼层\\拒.raro", L"服务器拒绝了请求"}),
                           sys::SaveFailedText({folder + L"\\拒.zaz", L"服务器拒绝了请求"})}));
}

// Without a user id nothing is asked of the store, and the user is told why.
TEST_F(ProjectNetworkTest, NoUserIdIsSaidAndNothingIsSent) {
    store_.PutFile("甲\\甲.zaz", "BUILD002-2025.12.01");
    sys::GetHostHooks().userId = [] { return L"0123456789"; };
    const int before = store_.Requests();
    EXPECT_FALSE(view_->OpenProject((store_.Location(L"甲") + L"\\甲.zaz").c_str()));
    EXPECT_FALSE(view_->CreateProject(store_.Location(L""), L"乙"));
    EXPECT_EQ(store_.Requests(), before);
    const std::wstring server = L"127.0.0.1:" + std::to_wstring(store_.Port());
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{
                           L"打开工程失败！\n服务器：" + server + L"\n路径：甲\\甲.zaz\n原因：没有用户编号（须为11个字符）",
                           L"新建工程失败！\n服务器：" + server + L"\n路径：乙\n原因：没有用户编号（须为11个字符）"}));
}

} // namespace
}
