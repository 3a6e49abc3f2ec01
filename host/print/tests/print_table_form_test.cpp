// The print form over picked stub members, as the view's hook shows it; a picture of it
// where QUARNEL_PRINT_FORM_SCREENSHOT says (run under an X display).
#include <gtest/gtest.h>

#include <filesystem>

#include "host/print/print_table_form.h"
#include "host/quantity/tests/list_fixture.h"
#include "platform/controls/tests/golden_support/window_golden.h"
#include "tolvek/sys/partition/partition_task.h"

namespace {

using listtest::ListBar;

void Pump() {
    MSG msg;
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

class PrintTableFormTest : public listtest::ListFixture {
protected:
    void TearDown() override {
        host::print::CloseRebarPrintForm();
        ListFixture::TearDown();
    }
};

TEST_F(PrintTableFormTest, HookShowsTheFormOverThePickedMembers) {
    const std::uint64_t ids[] = {AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L""), ListBar(0, L"A8", 30, 1600, L"")}),
                                 AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L""), ListBar(0, L"A8", 30, 1600, L"")}),
                                 AddMember(L"KZ1", {ListBar(0, L"C22", 12, 3600, L"")}, L"柱")};
    ASSERT_TRUE(host::print::ShowRebarPrintForm(ids, 3, nullptr));
    host::print::PrintTableForm* form = host::print::ShownRebarPrintForm();
    ASSERT_NE(form, nullptr);
    Pump();
    EXPECT_TRUE(::IsWindowVisible(form->GetSafeHwnd()));
    EXPECT_EQ(form->Rows().rows.size(), 5u); // KZ1 header + bar, KL1(2个) header + 2 bars
    // "仅箍筋" rebuilds the rows as the merged stirrup list.
    ::SendDlgItemMessageW(form->GetSafeHwnd(), host::print::PrintTableForm::kStirrupCheck, BM_CLICK, 0, 0);
    Pump();
    EXPECT_TRUE(form->Rows().stirrupOnly);
    for (const auto& row : form->Rows().rows)
        EXPECT_EQ(row.kind, host::print::PrintRowKind::MergedStirrup);
    ::SendDlgItemMessageW(form->GetSafeHwnd(), host::print::PrintTableForm::kStirrupCheck, BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(form->Rows().rows.size(), 5u);

    if (const char* path = std::getenv("QUARNEL_PRINT_FORM_SCREENSHOT")) {
        RECT window{};
        GetWindowRect(form->GetSafeHwnd(), &window);
        InvalidateRect(form->GetSafeHwnd(), nullptr, TRUE);
        UpdateWindow(form->GetSafeHwnd());
        Pump();
        windowgolden::Picture picture(window.right - window.left, window.bottom - window.top);
        ASSERT_TRUE(picture.Valid());
        windowgolden::Composite(picture, form->GetSafeHwnd(), POINT{0, 0});
        EXPECT_TRUE(windowgolden::SavePng(picture, std::filesystem::path(path)));
    }
}

TEST_F(PrintTableFormTest, NoMembersShowNothingHarmful) {
    EXPECT_TRUE(host::print::ShowRebarPrintForm(nullptr, 0, nullptr));
    ASSERT_NE(host::print::ShownRebarPrintForm(), nullptr);
    EXPECT_TRUE(host::print::ShownRebarPrintForm()->Rows().rows.empty());
}

TEST(PartitionChoices, NamesOrNumbers) {
    EXPECT_TRUE(host::print::PartitionChoiceTexts(nullptr).empty());
    sys::PartitionTask none;
    EXPECT_TRUE(host::print::PartitionChoiceTexts(&none).empty());
    sys::PartitionTask task;
    const std::vector<sys::Point2d> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    task.AddPath(square, L"东区");
    task.AddPath(square, nullptr);
    EXPECT_EQ(host::print::PartitionChoiceTexts(&task), (std::vector<std::wstring>{L"不分区", L"东区", L"分区2"}));
}

} // namespace
