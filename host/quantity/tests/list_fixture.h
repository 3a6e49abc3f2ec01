// A document open on a plain view window, reached through the application as the pane and
// the sketch sinks reach it, with helpers that store members and their bars through
// committed transactions. The null driver unless a screenshot is asked for
// (QUARNEL_LIST_SCREENSHOT names the picture; the display then is the X server's).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "host/quantity/tests/list_test_members.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"

namespace listtest {

inline const char* ScreenshotPath() {
    return std::getenv("QUARNEL_LIST_SCREENSHOT");
}

class ListFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ScreenshotPath()) {
            ASSERT_TRUE(PlatformUseNullDriver());
        }
        view_ = CreateWindowExW(0, L"STATIC", L"view", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr,
                                nullptr);
        ASSERT_NE(view_, nullptr);
        document_ = std::make_unique<sys::DocumentA>(view_);
        previous_ = sys::AppInstance();
        app_.document = document_.get();
        sys::SetAppInstance(&app_);
    }
    void TearDown() override {
        sys::SetAppInstance(previous_);
        document_.reset();
        if (view_) DestroyWindow(view_);
    }

    sys::InDatabase& Db() { return *document_->GetInDatabase(); }

    // A member with its bars, stored in one transaction; the member's id.
    std::uint64_t AddMember(const wchar_t* label, std::vector<ListBar> bars, const wchar_t* display = L"梁") {
        sys::Transaction* transaction = Db().BeginTransaction();
        ListMember member(label, display);
        const std::uint64_t id = transaction->AddObject(&member);
        std::vector<std::uint64_t> ids;
        for (ListBar& bar : bars) {
            bar.SetOwnerId(id);
            ids.push_back(transaction->AddObject(&bar));
        }
        static_cast<ListMember*>(transaction->GetObject(id, true))->bars = ids;
        transaction->Commit();
        return id;
    }
    // The member computes its bars as the calculation batch has it do.
    void Compute(std::uint64_t member) {
        sys::Transaction* transaction = Db().BeginTransaction();
        static_cast<ListMember*>(transaction->GetObject(member, true))
            ->ComputeRebar(transaction, nullptr, nullptr, 0);
        transaction->Commit();
    }
    ListMember* Member(std::uint64_t id) { return static_cast<ListMember*>(Db().Lookup(id)); }
    ListBar* Bar(std::uint64_t id) { return static_cast<ListBar*>(Db().Lookup(id)); }

    HWND view_ = nullptr;
    std::unique_ptr<sys::DocumentA> document_;
    test::FakeApplication app_;
    sys::Application* previous_ = nullptr;
};

} // namespace listtest
