// A ribbon for the tests of the module items: a plain ribbon frame whose bar has the main
// category, a category 1 with its two fixed panels as the host's ribbon has, and a third
// category; the bar is the host-wide ribbon while the fixture lives. Also a document and
// database double for clicks.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "host/frame/ribbon_registration.h"
#include "host/shell/app_f.h"
#include "platform/afx/frame_wnd_ex.h"
#include "platform/afx/ribbon_bar.h"
#include "platform/windows.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"

namespace ribbontest {

class FakeDatabase : public sys::Database {
public:
    std::uint64_t currentFloor = 0;
    sys::Transaction* BeginTransaction() override { return nullptr; }
    std::uint64_t CurrentFloorId() override { return currentFloor; }
    sys::HandledObject* GetObject(std::uint64_t) override { return nullptr; }
    std::uint64_t NextFloorId(std::uint64_t) override { return 0; }
    std::uint64_t PreviousFloorId(std::uint64_t) override { return 0; }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t) override { return nullptr; }
    std::int32_t BuildingCount() override { return 1; }
    sys::BuildingTable* GetBuilding(std::int32_t) override { return nullptr; }
};

class FakeDocument : public sys::Document {
public:
    FakeDatabase database;
    std::vector<std::string> commandsRun;
    sys::Database* GetDatabase() override { return &database; }
    bool Undo() override { return false; }
    bool Redo() override { return false; }
    void OnDatabaseChanged(std::uint32_t) override {}
    sys::Editor* GetEditor() override { return nullptr; }
    void RunCommand(sys::CommandFunction) override {}
    void RunCommandThen(sys::CommandFunction, sys::CompletionCallback) override {}
    void RunCommandByName(const char* name) override { commandsRun.emplace_back(name); }
    void Query(int, void*, ...) override {}
    bool GetPartitionEdges(std::uint64_t, std::vector<sys::PartitionEdge>*) override { return false; }
    sys::PartitionTask* GetPartitions(std::uint64_t) override { return nullptr; }
    std::int64_t CurrentLayer() override { return 0; }
};

// A frame that stays the fixture's when its window goes.
class TestFrame : public CFrameWndEx {
public:
    void PostNcDestroy() override {}
};

inline constexpr const wchar_t* kModuleCategory = L"构件";
inline constexpr const wchar_t* kOtherCategory = L"视图";

class RibbonFixture : public ::testing::Test {
protected:
    void SetUp() override {
        frame_ = std::make_unique<TestFrame>();
        ASSERT_TRUE(frame_->Create(nullptr, L"ribbon test", WS_OVERLAPPEDWINDOW, RECT{0, 0, 1200, 500}));
        ASSERT_TRUE(ribbon_.Create(frame_.get()));
        ribbon_.AddMainCategory(L"文件", 0, 0);
        CMFCRibbonCategory* modules = ribbon_.AddCategory(kModuleCategory, 0, 0);
        modules->AddPanel(L"楼层");
        modules->AddPanel(L"计算");
        ribbon_.AddCategory(kOtherCategory, 0, 0);
        HostRibbonBar = &ribbon_;
    }

    void TearDown() override {
        HostRibbonBar = nullptr;
        if (ribbon_.GetSafeHwnd() != nullptr) ribbon_.DestroyWindow();
        if (frame_->GetSafeHwnd() != nullptr) frame_->DestroyWindow();
    }

    CMFCRibbonCategory* Modules() const { return ribbon_.GetCategory(1); }

    std::unique_ptr<TestFrame> frame_;
    CMFCRibbonBar ribbon_;
};

} // namespace ribbontest
