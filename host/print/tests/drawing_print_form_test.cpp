// The drawing print form's window: its toolbar, the preview of the joined page, the copies
// check of the print button and the tiles printed through the PDF printer. No document is
// open, so the pages and the preview's page stay white.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "host/print/components_form.h"
#include "host/print/drawing_print_form.h"
#include "platform/afx/tool_bar_combo_box_button.h"
#include "platform/controls/tests/golden_support/window_golden.h"
#include "platform/print/printer_catalog.h"
#include "platform/print/tests/print_test_support.h"

namespace {

namespace fs = std::filesystem;
using host::print::PrintDrawingForm;

void Pump() {
    MSG msg;
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

sys::Bound2d Range(double x0, double y0, double x1, double y1) {
    sys::Bound2d b;
    b.min = {x0, y0};
    b.max = {x1, y1};
    return b;
}

class DrawingPrintFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host::print::ShowDrawingPrintForm(Range(0, 0, 30000, 12000), nullptr));
        form = host::print::ShownDrawingPrintForm();
        ASSERT_NE(form, nullptr);
        form->message = [this](const wchar_t* text) { messages.emplace_back(text); };
        Pump();
    }
    void TearDown() override {
        host::print::CloseDrawingPrintForm();
        Pump();
    }
    int SelectEntry(int box, const wchar_t* text) {
        const int index = form->ToolBar().CommandToIndex(static_cast<UINT>(box));
        auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(form->ToolBar().GetButton(index));
        for (int i = 0; combo && i < combo->GetCount(); ++i)
            if (std::wstring(combo->GetItem(i)) == text) {
                form->Select(box, i);
                return i;
            }
        return -1;
    }
    PrintDrawingForm* form = nullptr;
    std::vector<std::wstring> messages;
};

TEST_F(DrawingPrintFormTest, ToolbarAndDefaults) {
    std::vector<std::wstring> labels;
    CMFCToolBar& bar = form->ToolBar();
    for (int i = 0; i < bar.GetCount(); ++i)
        if (!(bar.GetButton(i)->m_nStyle & TBBS_SEPARATOR) && !bar.GetButton(i)->m_strText.empty())
            labels.push_back(bar.GetButton(i)->m_strText);
    EXPECT_EQ(labels, (std::vector<std::wstring>{L"构件", L"打印机", L"纸张大小", L"纸张方向", L"拼接张数", L"颜色",
                                                 L"份数", L"打印"}));
    for (int box : {PrintDrawingForm::kPaperBox, PrintDrawingForm::kOrientationBox, PrintDrawingForm::kJoiningBox,
                    PrintDrawingForm::kColourBox})
        EXPECT_EQ(form->Selection(box), 0) << box;
    EXPECT_EQ(form->Options(), std::uint64_t{0x1491} << 32);
    // The printers, then the DWG output last.
    EXPECT_GE(SelectEntry(PrintDrawingForm::kOutputBox, platform::print::kPdfPrinterName), 0);
    EXPECT_GT(SelectEntry(PrintDrawingForm::kOutputBox, PrintDrawingForm::kToDwg), 0);
    // A word from the member-option drop-down replaces the form's.
    std::uint64_t word = (std::uint64_t{0x1491} | 0x20) << 32;
    ::SendMessageW(form->GetSafeHwnd(), host::print::ComponentsForm::kChanged, 1, reinterpret_cast<LPARAM>(&word));
    EXPECT_EQ(form->Options(), word);
}

TEST_F(DrawingPrintFormTest, TwoSheetsSideBySidePreviewWithTheSeparatorAt297) {
    ASSERT_EQ(SelectEntry(PrintDrawingForm::kJoiningBox, L"2张横拼"), 1);
    const host::print::JoinedPage page = form->Page();
    EXPECT_EQ(page.width, 594);
    EXPECT_EQ(page.height, 210);
    PrintDrawingForm::Preview& preview = form->PreviewWindow();
    RECT client{};
    ::GetClientRect(preview.GetSafeHwnd(), &client);
    const float scale = std::min(static_cast<float>(client.bottom) / 210.0f, static_cast<float>(client.right) / 594.0f);
    EXPECT_FLOAT_EQ(preview.xScale, scale);
    EXPECT_FLOAT_EQ(preview.xOffset, (static_cast<float>(client.right) - 594 * scale) / 2);

    // The separator in the picture: black at 297 mm, white beside it, grey outside the page.
    RECT box{};
    ::GetWindowRect(preview.GetSafeHwnd(), &box);
    ::InvalidateRect(preview.GetSafeHwnd(), nullptr, FALSE);
    ::UpdateWindow(preview.GetSafeHwnd());
    windowgolden::Picture picture(box.right - box.left, box.bottom - box.top);
    ASSERT_TRUE(picture.Valid());
    windowgolden::Composite(picture, preview.GetSafeHwnd(), POINT{box.left, box.top});
    const int x = static_cast<int>(preview.xOffset) + static_cast<int>(297 * preview.xScale);
    const int y = static_cast<int>(preview.yOffset) + 20;
    EXPECT_EQ(picture.At(x, y) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(picture.At(x + 10, y) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(picture.At(x, static_cast<int>(preview.yOffset) - 30) & 0xFFFFFF, 0xC0C0C0u);

    // The wheel keeps the point under the cursor; a middle double click fits again.
    POINT at{client.right / 2, client.bottom / 2};
    const float before = (static_cast<float>(at.x) - preview.xOffset) / preview.xScale;
    POINT screen = at;
    ::ClientToScreen(preview.GetSafeHwnd(), &screen);
    ::SendMessageW(preview.GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(screen.x, screen.y));
    EXPECT_FLOAT_EQ(preview.xScale, scale * 1.5f);
    EXPECT_NEAR((static_cast<float>(at.x) - preview.xOffset) / preview.xScale, before, 1e-3);
    ::SendMessageW(preview.GetSafeHwnd(), WM_MBUTTONDBLCLK, MK_MBUTTON, MAKELPARAM(at.x, at.y));
    EXPECT_FLOAT_EQ(preview.xScale, scale);

    if (const char* path = std::getenv("QUARNEL_DRAWING_FORM_SCREENSHOT")) {
        RECT window{};
        ::GetWindowRect(form->GetSafeHwnd(), &window);
        ::InvalidateRect(form->GetSafeHwnd(), nullptr, TRUE);
        ::UpdateWindow(form->GetSafeHwnd());
        Pump();
        windowgolden::Picture whole(window.right - window.left, window.bottom - window.top);
        windowgolden::Composite(whole, form->GetSafeHwnd(), POINT{window.left, window.top});
        EXPECT_TRUE(windowgolden::SavePng(whole, fs::path(path)));
    }
}

TEST_F(DrawingPrintFormTest, CopiesOutsideOneToHundredAreRefusedNothingPrinted) {
    ASSERT_GE(SelectEntry(PrintDrawingForm::kOutputBox, platform::print::kPdfPrinterName), 0);
    const struct {
        const wchar_t* copies;
        const wchar_t* answer;
    } cases[] = {{L"0", L"份数不能为0"}, {L"-3", L"份数不能为0"}, {L"两", L"份数不能为0"}, {L"101", L"份数不能大于100"}};
    for (const auto& c : cases) {
        messages.clear();
        form->SetCopiesText(c.copies);
        form->OnPrint();
        ASSERT_EQ(messages.size(), 1u) << c.copies;
        EXPECT_EQ(messages[0], c.answer);
        EXPECT_EQ(form->printedPages, 0);
    }
}

TEST_F(DrawingPrintFormTest, FourSheetsPrintFourPagesToThePdfPrinter) {
    ASSERT_GE(SelectEntry(PrintDrawingForm::kOutputBox, platform::print::kPdfPrinterName), 0);
    ASSERT_EQ(SelectEntry(PrintDrawingForm::kJoiningBox, L"4张"), 5);
    const fs::path dir = fs::temp_directory_path() / ("quarnel-drawing-print-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path pdf = dir / "plan.pdf";
    form->outputFile = pdf.wstring();
    form->SetCopiesText(L"100");
    form->OnPrint();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(form->printedPages, 4);
    ASSERT_TRUE(fs::exists(pdf));
    const fs::path txt = dir / "plan.txt";
    ASSERT_EQ(printtest::Run({"pdftotext", pdf.string(), txt.string()}), 0);
    const std::string text = printtest::ReadAll(txt);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 4); // one form feed after every page
    fs::remove_all(dir);
}

} // namespace
