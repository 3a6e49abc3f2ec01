// The drawing print form's window: its toolbar, the preview of the joined page, the copies
// check of the print button and the tiles printed through the PDF printer; without a document
// the pages and the preview's page stay white, with one they show the floor's entities.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "host/print/components_form.h"
#include "host/print/drawing_print_form.h"
#include "host/print/printer_list.h"
#include "host/project/dwg_helper.h"
#include "platform/afx/tool_bar_combo_box_button.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/message_box.h"
#include "platform/controls/tests/golden_support/window_golden.h"
#include "platform/print/printer_catalog.h"
#include "platform/print/tests/print_test_support.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/builtin/zr_line2d.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/export/cad_context.h"
#include "tolvek/sys/export/cad_layer_key.h"

namespace {

// A line drawn on a CAD layer of its own, as the modules' members name theirs.
class LayeredLine final : public sys::ZrLine2d {
public:
    using sys::ZrLine2d::ZrLine2d;
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override {
        static const wchar_t kLayer[] = L"Layer:梁边线";
        // The key is set before the base class draws, so that it applies to the line's own output.
        // It is not reset here, which is the situation the test on the next entity's layer needs.
        draw->SetTextKey(sys::CadLayerKey(kLayer));
        sys::ZrLine2d::DrawInPenColor(draw, argument);
    }
};

namespace fs = std::filesystem;
using host::print::PrintDrawingForm;

void Pump() {
    MSG msg;
    // The cap of 500 messages keeps the loop finite even when a window goes on producing messages,
    // as one that does not validate its paint area does.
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

// Opens the form over a range of 30000 x 12000 with no document, takes over its messages and
// closes it again after the test. Tests drive the form through the helpers rather than by mouse
// input.
class DrawingPrintFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host::print::ShowDrawingPrintForm(Range(0, 0, 30000, 12000), nullptr));
        form = host::print::ShownDrawingPrintForm();
        ASSERT_NE(form, nullptr);
        // Texts the form would show in a box are collected here instead, so no test stops at a
        // modal box.
        form->message = [this](const wchar_t* text) { messages.emplace_back(text); };
        Pump();
    }
    void TearDown() override {
        host::print::CloseDrawingPrintForm();
        Pump();
    }
    int SelectEntry(int box, const wchar_t* text) {
        // The toolbar finds buttons by index, so the command id is translated first.
        const int index = form->ToolBar().CommandToIndex(static_cast<UINT>(box));
        auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(form->ToolBar().GetButton(index));
        // If the button is not a combo box the cast gives null, the loop is skipped and the result
        // is -1, as it is for an entry that is not in the list.
        for (int i = 0; combo && i < combo->GetCount(); ++i)
            if (std::wstring(combo->GetItem(i)) == text) {
                form->Select(box, i);
                return i;
            }
        return -1;
    }
    // Not owned by the fixture: the form is closed through CloseDrawingPrintForm, and the pointer
    // must not be used after that.
    PrintDrawingForm* form = nullptr;
    std::vector<std::wstring> messages;
};

std::vector<std::wstring> printerBoxes;
int CALLBACK RecordPrinterBox(void*, HWND, LPCWSTR text, LPCWSTR, UINT) {
    printerBoxes.push_back(text ? text : L"");
    return IDOK;
}

// The form's own message box, before a test could take its messages: the printers that
// cannot be listed are said once, and the form still opens with its other outputs.
TEST(DrawingPrintFormPrinters, PrintersThatCannotBeListedAreSaidAndTheFormStillOpens) {
    // The list is global, so boxes recorded by an earlier run of this test in the same process are
    // dropped first.
    printerBoxes.clear();
    const host::print::PrinterLister system = host::print::PrinterNamesSource();
    // An empty optional says that the printers could not be listed, which is not the same as an
    // empty list of printers.
    host::print::PrinterNamesSource() = [] { return std::optional<std::vector<std::wstring>>(); };
    PlatformSetMessageBoxHook(&RecordPrinterBox, nullptr);
    const bool shown = host::print::ShowDrawingPrintForm(Range(0, 0, 30000, 12000), nullptr);
    PlatformSetMessageBoxHook(nullptr, nullptr);
    // The source and the hook are put back before the first ASSERT, so that a failure here does
    // not reach the tests after it.
    host::print::PrinterNamesSource() = system;
    ASSERT_TRUE(shown);
    EXPECT_EQ(printerBoxes, std::vector<std::wstring>{host::print::kNoPrinterList});
    EXPECT_NE(host::print::ShownDrawingPrintForm(), nullptr);
    host::print::CloseDrawingPrintForm();
    Pump();
}

TEST_F(DrawingPrintFormTest, ToolbarAndDefaults) {
    // Separators and buttons without a text are left out, so the list holds just the words a user
    // reads on the bar, in their order.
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
    // The options sit in the upper 32 bits of the word; the lower half is zero.
    EXPECT_EQ(form->Options(), std::uint64_t{0x1491} << 32);
    // The printers, then the DWG output last.
    EXPECT_GE(SelectEntry(PrintDrawingForm::kOutputBox, platform::print::kPdfPrinterName), 0);
    // Greater than 0 and not just found: at least the PDF printer has to come before this entry.
    EXPECT_GT(SelectEntry(PrintDrawingForm::kOutputBox, PrintDrawingForm::kToDwg), 0);
    // A word from the member-option drop-down replaces the form's.
    std::uint64_t word = (std::uint64_t{0x1491} | 0x20) << 32;
    ::SendMessageW(form->GetSafeHwnd(), host::print::ComponentsForm::kChanged, 1, reinterpret_cast<LPARAM>(&word));
    // The word sent is 0x14B1 in the upper half. The message carries a pointer to a local
    // variable, which works because SendMessage returns only after the form has handled it.
    EXPECT_EQ(form->Options(), word);
}

// Follows two joined sheets from the page size through the preview's scale and offset to the
// pixels drawn, then zooms and fits again.
TEST_F(DrawingPrintFormTest, TwoSheetsSideBySidePreviewWithTheSeparatorAt297) {
    ASSERT_EQ(SelectEntry(PrintDrawingForm::kJoiningBox, L"2张横拼"), 1);
    const host::print::JoinedPage page = form->Page();
    // Two sheets 297 mm wide next to each other make 594 mm, and the height stays at 210 mm.
    EXPECT_EQ(page.width, 594);
    EXPECT_EQ(page.height, 210);
    PrintDrawingForm::Preview& preview = form->PreviewWindow();
    RECT client{};
    ::GetClientRect(preview.GetSafeHwnd(), &client);
    // The smaller of the two ratios is the one at which the whole page still fits into the client
    // area.
    const float scale = std::min(static_cast<float>(client.bottom) / 210.0f, static_cast<float>(client.right) / 594.0f);
    EXPECT_FLOAT_EQ(preview.xScale, scale);
    // The width left over is split evenly, so the page is centred; it is zero when the width sets
    // the scale.
    EXPECT_FLOAT_EQ(preview.xOffset, (static_cast<float>(client.right) - 594 * scale) / 2);

    // The separator in the picture: black at 297 mm, white beside it, grey outside the page.
    RECT box{};
    ::GetWindowRect(preview.GetSafeHwnd(), &box);
    ::InvalidateRect(preview.GetSafeHwnd(), nullptr, FALSE);
    ::UpdateWindow(preview.GetSafeHwnd());
    // The picture has the size of the window and is filled from its screen position, so the points
    // below are counted from the window's corner.
    windowgolden::Picture picture(box.right - box.left, box.bottom - box.top);
    ASSERT_TRUE(picture.Valid());
    windowgolden::Composite(picture, preview.GetSafeHwnd(), POINT{box.left, box.top});
    // The offset and the distance are cut to whole pixels one by one. The separator is a thin
    // line, so this sum has to hit its exact column.
    const int x = static_cast<int>(preview.xOffset) + static_cast<int>(297 * preview.xScale);
    const int y = static_cast<int>(preview.yOffset) + 20;
    EXPECT_EQ(picture.At(x, y) & 0xFFFFFF, 0x000000u);
    // Ten pixels to the side is clear of the separator but still on the page.
    EXPECT_EQ(picture.At(x + 10, y) & 0xFFFFFF, 0xFFFFFFu);
    // Thirty pixels above the page's top edge, so the preview must leave at least that much room
    // there.
    EXPECT_EQ(picture.At(x, static_cast<int>(preview.yOffset) - 30) & 0xFFFFFF, 0xC0C0C0u);

    // The wheel keeps the point under the cursor; a middle double click fits again.
    POINT at{client.right / 2, client.bottom / 2};
    // The place on the page in millimetres is the pixel less the offset, divided by the scale.
    const float before = (static_cast<float>(at.x) - preview.xOffset) / preview.xScale;
    // The wheel message carries screen coordinates and the button messages client ones. The
    // conversion is done on a copy, so that the double click below can still use the client point.
    POINT screen = at;
    ::ClientToScreen(preview.GetSafeHwnd(), &screen);
    ::SendMessageW(preview.GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(screen.x, screen.y));
    // One notch of the wheel, 120, enlarges by half.
    EXPECT_FLOAT_EQ(preview.xScale, scale * 1.5f);
    // The offset must move together with the scale to keep this point; the tolerance covers the
    // rounding of float arithmetic.
    EXPECT_NEAR((static_cast<float>(at.x) - preview.xOffset) / preview.xScale, before, 1e-3);
    ::SendMessageW(preview.GetSafeHwnd(), WM_MBUTTONDBLCLK, MK_MBUTTON, MAKELPARAM(at.x, at.y));
    EXPECT_FLOAT_EQ(preview.xScale, scale);

    // A picture of the whole form is saved only when this variable names a path, for looking at by
    // eye.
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

// The limits are 1 and 100. Zero, a negative number and a text without a leading digit share one
// answer, and a number over 100 has its own.
TEST_F(DrawingPrintFormTest, CopiesOutsideOneToHundredAreRefusedNothingPrinted) {
    ASSERT_GE(SelectEntry(PrintDrawingForm::kOutputBox, platform::print::kPdfPrinterName), 0);
    const struct {
        const wchar_t* copies;
        const wchar_t* answer;
    } cases[] = {{L"0", L"份数不能为0"},
                 {L"-3", L"份数不能为0"},
                 {L"101", L"份数不能大于100"},
                 {L"两", L"份数不能为0"}};
    for (const auto& c : cases) {
        // Cleared for each case, because the check below wants exactly one message.
        messages.clear();
        form->SetCopiesText(c.copies);
        form->OnPrint();
        ASSERT_EQ(messages.size(), 1u) << c.copies;
        EXPECT_EQ(messages[0], c.answer);
        // Still zero, so the number is checked before the first page is sent.
        EXPECT_EQ(form->printedPages, 0);
    }
}

TEST_F(DrawingPrintFormTest, TheLeadingWholeNumberOfCopiesIsPrintedWithoutAWord) {
    ASSERT_GE(SelectEntry(PrintDrawingForm::kOutputBox, platform::print::kPdfPrinterName), 0);
    const fs::path dir = fs::temp_directory_path() / ("quarnel-drawing-copies-" + std::to_string(getpid()));
    fs::create_directories(dir);
    form->outputFile = (dir / "plan.pdf").wstring();
    // Reading stops at the point and gives 2, which is in range, so no message appears.
    form->SetCopiesText(L"2.5");
    form->OnPrint();
    EXPECT_TRUE(messages.empty());
    // Two copies of one sheet still count as one page: the counter follows the sheets of the
    // joined page, not the copies.
    EXPECT_EQ(form->printedPages, 1);
    EXPECT_TRUE(fs::exists(dir / "plan.pdf"));
    fs::remove_all(dir);
}

TEST_F(DrawingPrintFormTest, FourSheetsPrintFourPagesToThePdfPrinter) {
    ASSERT_GE(SelectEntry(PrintDrawingForm::kOutputBox, platform::print::kPdfPrinterName), 0);
    // The place in the list is checked along with the text, as the form works with the index.
    ASSERT_EQ(SelectEntry(PrintDrawingForm::kJoiningBox, L"4张"), 5);
    const fs::path dir = fs::temp_directory_path() / ("quarnel-drawing-print-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path pdf = dir / "plan.pdf";
    form->outputFile = pdf.wstring();
    // 100 is the largest number accepted, the other side of the limit from the refused 101.
    form->SetCopiesText(L"100");
    form->OnPrint();
    EXPECT_TRUE(messages.empty());
    // Four tiles count as 4 and not as 400, though 100 copies were asked for.
    EXPECT_EQ(form->printedPages, 4);
    ASSERT_TRUE(fs::exists(pdf));
    const fs::path txt = dir / "plan.txt";
    ASSERT_EQ(printtest::Run({"pdftotext", pdf.string(), txt.string()}), 0);
    const std::string text = printtest::ReadAll(txt);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 4); // one form feed after every page
    fs::remove_all(dir);
}

// An open project: a document whose current floor holds a red cross over the form's range
// (0, 0)-(30000, 12000), its arms through the range's centre.
class DrawingPrintWithDocumentTest : public DrawingPrintFormTest {
protected:
    void SetUp() override {
        WNDCLASSW cls{};
        // The view has no behaviour of its own; the document just needs a window. Registering the
        // class again in a later test fails without harm, as the class is already there.
        cls.lpfnWndProc = DefWindowProcW;
        cls.lpszClassName = L"DrawingPrintTestView";
        ::RegisterClassW(&cls);
        view = ::CreateWindowExW(0, L"DrawingPrintTestView", L"view", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr,
                                 nullptr, nullptr);
        ASSERT_NE(view, nullptr);
        document = std::make_unique<sys::DocumentA>(view);
        // The document is reached through the application instance, so both are in place before
        // the form is opened.
        app.document = document.get();
        sys::SetAppInstance(&app);
        // The two arms cross at (15000, 6000), the centre of the range, which puts the crossing in
        // the middle of the page as well.
        AddLine(sys::Point2d(0, 6000), sys::Point2d(30000, 6000));
        AddLine(sys::Point2d(15000, 0), sys::Point2d(15000, 12000));
        // The base opens the form and so comes last, when the floor already has its lines.
        DrawingPrintFormTest::SetUp();
    }
    void TearDown() override {
        // The form goes first, while the document it shows still exists.
        DrawingPrintFormTest::TearDown();
        // The instance points to a member of this fixture and must not outlast it.
        sys::SetAppInstance(nullptr);
        app.document = nullptr;
        // The threads are stopped before the document is destroyed. The null checks are needed
        // because TearDown also runs when an ASSERT in SetUp has left it early.
        if (document) document->StopThreads();
        document.reset();
        if (view) ::DestroyWindow(view);
        Pump();
    }
    // Stores a line on the current floor through a transaction and colours the stored object
    // afterwards.
    void AddLine(const sys::Point2d& from, const sys::Point2d& to, sys::Color colour = sys::Color::FromRgb(255, 0, 0)) {
        sys::InDatabase& db = *document->GetInDatabase();
        auto* floor = static_cast<sys::InBlockTable*>(db.GetObject(db.CurrentFloorId()));
        ASSERT_NE(floor, nullptr);
        // This object is a local one. What stays after the function is the database's object,
        // found again by its handle once the transaction is committed.
        sys::ZrLine2d line(from, to);
        sys::Transaction* transaction = db.BeginTransaction();
        const std::uint64_t handle = transaction->AddObject(&line);
        floor->AppendEntity(&line);
        transaction->Commit();
        // A colour given by RGB lives only in memory (a record keeps the bare word).
        auto* stored = static_cast<sys::Entity*>(db.Lookup(handle));
        ASSERT_NE(stored, nullptr);
        stored->SetColor(colour);
    }
    static bool Red(std::uint32_t p) { return printtest::Near(p, 0xFF0000); }
    // On a page read back at a lower resolution than printed, a thin line's pixels are
    // blended with the paper: reddish or grey rather than pure.
    static bool Reddish(std::uint32_t p) {
        // Half red and half white is about (255, 128, 128), 127 apart, and counts as reddish; a
        // grey has nearly equal channels and does not.
        return printtest::Red(p) - printtest::Green(p) > 60 && printtest::Red(p) - printtest::Blue(p) > 60;
    }
    static bool Greyish(std::uint32_t p) {
        // Dark enough to differ from the paper, with channels close together: a half-blended black
        // of 128 counts, while white and red do not.
        return printtest::Red(p) < 200 && std::abs(printtest::Red(p) - printtest::Green(p)) < 30 &&
               std::abs(printtest::Red(p) - printtest::Blue(p)) < 30;
    }
    test::FakeApplication app;
    HWND view = nullptr;
    std::unique_ptr<sys::DocumentA> document;
};

TEST_F(DrawingPrintWithDocumentTest, ThePreviewsPageShowsTheFloorFittedIntoIt) {
    PrintDrawingForm::Preview& preview = form->PreviewWindow();
    RECT box{};
    ::GetWindowRect(preview.GetSafeHwnd(), &box);
    ::InvalidateRect(preview.GetSafeHwnd(), nullptr, FALSE);
    ::UpdateWindow(preview.GetSafeHwnd());
    windowgolden::Picture picture(box.right - box.left, box.bottom - box.top);
    ASSERT_TRUE(picture.Valid());
    windowgolden::Composite(picture, preview.GetSafeHwnd(), POINT{box.left, box.top});
    const host::print::JoinedPage page = form->Page();
    // The page's edges in pixels come from the same scale and offset that the preview draws with,
    // so the test follows its layout.
    const int left = static_cast<int>(preview.xOffset), top = static_cast<int>(preview.yOffset);
    const int right = static_cast<int>(static_cast<float>(page.width) * preview.xScale + preview.xOffset);
    const int bottom = static_cast<int>(static_cast<float>(page.height) * preview.yScale + preview.yOffset);
    const int cx = (left + right) / 2, cy = (top + bottom) / 2;
    int red = 0, redAcross = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const bool r = Red(picture.At(x, y) & 0xFFFFFF);
            red += r ? 1 : 0;
            // Two rows either side of the middle allow for the line's thickness and for rounding.
            redAcross += r && std::abs(y - cy) <= 2 ? 1 : 0;
        }
    // The horizontal arm runs across the fitted range through the page's middle row; the
    // vertical one down its middle column; the rest of the page is white.
    EXPECT_GT(redAcross, (right - left) / 3) << "the cross's horizontal arm along row " << cy;
    int redDown = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = cx - 2; x <= cx + 2; ++x) redDown += Red(picture.At(x, y) & 0xFFFFFF) ? 1 : 0;
    // The range is 2.5 times as wide as it is high. Fitted to the width of a 297 x 210 mm sheet it
    // is at most about 119 mm high, so this arm covers little more than half of the page and a
    // third is a bound with room.
    EXPECT_GT(redDown, (bottom - top) / 3) << "the vertical arm down column " << cx;
    // A quarter in from the page's corner lies well away from both arms.
    EXPECT_EQ(picture.At(left + (right - left) / 4, top + (bottom - top) / 4) & 0xFFFFFF, 0xFFFFFFu);
    // The bound allows each arm a thickness of up to 8 pixels; a filled area or a second cross
    // would go over it.
    EXPECT_LT(red, (right - left) * 8 + (bottom - top) * 8) << "only the two arms are red";
}

// Prints the same floor twice from one form, first in colour and then in black and white, and
// reads the pixels back at 150 dpi.
TEST_F(DrawingPrintWithDocumentTest, APrintedSheetShowsTheFloorInColourOrAllBlack) {
    ASSERT_GE(SelectEntry(PrintDrawingForm::kOutputBox, platform::print::kPdfPrinterName), 0);
    const fs::path dir = fs::temp_directory_path() / ("quarnel-drawing-print-doc-" + std::to_string(getpid()));
    fs::create_directories(dir);
    for (const bool colour : {true, false}) {
        ASSERT_EQ(SelectEntry(PrintDrawingForm::kColourBox, colour ? L"彩色" : L"黑白"), colour ? 1 : 0);
        const fs::path pdf = dir / (colour ? "colour.pdf" : "black.pdf");
        form->outputFile = pdf.wstring();
        form->SetCopiesText(L"1");
        form->OnPrint();
        EXPECT_TRUE(messages.empty());
        // Still 1 on the second pass, so the counter holds the last print and not a running total.
        ASSERT_EQ(form->printedPages, 1) << colour;
        const std::vector<printtest::PagePixels> pages = printtest::RenderPages(pdf, dir / (colour ? "c" : "b"), 150);
        ASSERT_EQ(pages.size(), 1u) << colour;
        const printtest::PagePixels& sheet = pages[0];
        const int red = sheet.Count(0, 0, sheet.width, sheet.height, Reddish);
        const int grey = sheet.Count(0, 0, sheet.width, sheet.height, Greyish);
        if (colour) {
            // A bound of one pixel for each column of the sheet rules out stray specks.
            EXPECT_GT(red, sheet.width) << "the red cross in colour";
        } else {
            EXPECT_EQ(red, 0) << "nothing red in black and white";
            EXPECT_GT(grey, sheet.width) << "the cross in black";
        }
        // The arms cross at the sheet's centre, and the paper around them stays white (where
        // the page's blocks meet, the reading back may blend a pixel to 254).
        const auto ink = colour ? Reddish : Greyish;
        const int cx = sheet.width / 2, cy = sheet.height / 2;
        // A band nine pixels wide about the middle column catches the vertical arm even when
        // rounding shifts it a little.
        EXPECT_GT(sheet.Count(cx - 4, 0, cx + 5, sheet.height, ink), sheet.height / 2) << colour;
        EXPECT_GT(sheet.Count(0, cy - 4, sheet.width, cy + 5, ink), sheet.width / 2) << colour;
        // This box, from an eighth to a third of the sheet each way, lies in the upper left
        // quarter, clear of both arms. The tolerance of 8 lets the blended 254 pass as white.
        EXPECT_EQ(sheet.Count(sheet.width / 8, sheet.height / 8, sheet.width / 3, sheet.height / 3,
                              [](std::uint32_t p) { return !printtest::Near(p, 0xFFFFFF, 8); }),
                  0)
            << colour;
    }
    fs::remove_all(dir);
}

// The rows of the blue pixels in each column of the box, averaged: where a blue line runs.
std::vector<std::pair<int, double>> BlueLine(const printtest::PagePixels& sheet) {
    std::vector<std::pair<int, double>> line;
    // Every seventh column is enough to see a bend or a break, and saves reading the whole sheet.
    for (int x = 0; x < sheet.width; x += 7) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < sheet.height; ++y) {
            const std::uint32_t p = sheet.At(x, y);
            // Blue has to lead both other channels by more than 60, so neither the red cross nor a
            // blended grey is taken for the line.
            if (printtest::Blue(p) - printtest::Red(p) > 60 && printtest::Blue(p) - printtest::Green(p) > 60) {
                sum += y;
                ++n;
            }
        }
        // A column without blue adds no point, so gaps in the line show up as a shorter list.
        if (n > 0) line.emplace_back(x, sum / n);
    }
    return line;
}

// A page at 600 dpi is wider than one offscreen buffer: the diagonal of the range, from its
// lower left to its upper right, still runs straight across the whole printed sheet.
TEST_F(DrawingPrintWithDocumentTest, ADiagonalRunsStraightAcrossTheWholePrintedSheet) {
    // Blue sets the diagonal apart from the red cross that the fixture has already put on the
    // floor.
    AddLine(sys::Point2d(0, 0), sys::Point2d(30000, 12000), sys::Color::FromRgb(0, 0, 255));
    ASSERT_GE(SelectEntry(PrintDrawingForm::kOutputBox, platform::print::kPdfPrinterName), 0);
    ASSERT_EQ(SelectEntry(PrintDrawingForm::kColourBox, L"彩色"), 1);
    const fs::path dir = fs::temp_directory_path() / ("quarnel-drawing-print-diagonal-" + std::to_string(getpid()));
    fs::create_directories(dir);
    form->outputFile = (dir / "diagonal.pdf").wstring();
    form->SetCopiesText(L"1");
    form->OnPrint();
    ASSERT_EQ(form->printedPages, 1);
    const std::vector<printtest::PagePixels> pages = printtest::RenderPages(dir / "diagonal.pdf", dir / "d", 150);
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::pair<int, double>> line = BlueLine(pages[0]);
    // A sheet about 1754 pixels wide has 250 sampled columns by this division, so more than 225
    // must show the line. This also makes sure that the first and last points differ, as the slope
    // below divides by their distance.
    ASSERT_GT(line.size(), static_cast<std::size_t>(pages[0].width / 7 * 9 / 10)) << "the line spans the sheet";
    // Straight: every point near the chord from the first to the last; rising to the right.
    const auto [xa, ya] = line.front();
    // The points were gathered from left to right, so the front is the line's left end and the
    // back its right end.
    const auto [xb, yb] = line.back();
    // Rows count downwards, so a line that rises to the right ends at a smaller y.
    EXPECT_LT(yb, ya - pages[0].height / 4.0) << "the range's upper right is up on the sheet";
    double worst = 0;
    for (const auto& [x, y] : line)
        worst = std::max(worst, std::abs(y - (ya + (yb - ya) * (x - xa) / (xb - xa))));
    // Three pixels at 150 dpi are about half a millimetre; blocks joined with a shift would put
    // part of the line further off the chord.
    EXPECT_LT(worst, 3.0) << "the blocks of the page join";
    fs::remove_all(dir);
}

// ---- the DWG export ----

struct Box {
    std::wstring text, caption;
    // The whole flag word, so that buttons, icon and default button can be checked together.
    UINT type;
};

// The export's dialogs and boxes, answered as a user would: the save dialog by `answer`
// (empty: cancelled), each box by the next of `answers` (none left: IDOK; 0 lets the box show).
class DwgExportTest : public DrawingPrintWithDocumentTest {
protected:
    void SetUp() override {
        // The base opens the form, which the lines below need for setting the output and the two
        // callbacks.
        DrawingPrintWithDocumentTest::SetUp();
        dir = fs::temp_directory_path() / ("quarnel-dwg-export-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        PlatformSetCommonDialogHook(&SaveDialog, this);
        PlatformSetMessageBoxHook(&MessageBox, this);
        ASSERT_GT(SelectEntry(PrintDrawingForm::kOutputBox, PrintDrawingForm::kToDwg), 0);
        // Replaces the program's writer. What the tests look at is copied out of each record
        // during the call, so that nothing depends on the list afterwards.
        form->writeDwg = [this](const sys::CadRecordList& records, const wchar_t* path) {
            ++writes;
            writtenPath = path;
            for (const auto& record : records)
                written.push_back({record->TypeTag(), record->LayerName(), record->Color()});
            return writerAnswer;
        };
        form->openFolder = [this](const std::wstring& folder) { opened.push_back(folder); };
    }
    void TearDown() override {
        // The hooks hold a pointer to this fixture and are removed first; the form with its
        // callbacks is closed by the base at the end.
        PlatformSetMessageBoxHook(nullptr, nullptr);
        PlatformSetCommonDialogHook(nullptr, nullptr);
        fs::remove_all(dir);
        DrawingPrintWithDocumentTest::TearDown();
    }
    static int CALLBACK SaveDialog(void* context, UINT kind, void* record) {
        auto* self = static_cast<DwgExportTest*>(context);
        // Other kinds of common dialog are answered as cancelled.
        if (kind != PLATFORM_CDLG_SAVE) return 0;
        auto* dialog = static_cast<OPENFILENAMEW*>(record);
        // The proposed name is read before the answer is written into the same buffer.
        self->proposed = dialog->lpstrFile;
        self->flags = dialog->Flags;
        self->defaultExtension = dialog->lpstrDefExt ? dialog->lpstrDefExt : L"";
        // Zero tells the caller that the user cancelled, and the buffer is left as it was.
        if (self->answer.empty()) return 0;
        const std::wstring path = self->answer.wstring();
        path.copy(dialog->lpstrFile, path.size());
        // wstring::copy writes no terminator, so it is added here; without it the rest of a longer
        // proposed name would stay behind the path.
        dialog->lpstrFile[path.size()] = L'\0';
        return 1;
    }
    static int CALLBACK MessageBox(void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
        auto* self = static_cast<DwgExportTest*>(context);
        // Recorded before the answer is chosen, so a box that is then shown for real is counted as
        // well.
        self->boxes.push_back({text ? text : L"", caption ? caption : L"", type});
        if (self->answers.empty()) return IDOK;
        const int a = self->answers.front();
        // Answers are used up in order, one for each box.
        self->answers.erase(self->answers.begin());
        return a;
    }
    struct Record {
        std::string tag;
        std::wstring layer;
        std::int32_t colour;
    };
    // Counts the written records that match in type, layer and colour at once, so a line on the
    // wrong layer or in the wrong colour is missing from the count.
    int Count(const char* tag, const wchar_t* layer, std::int32_t colour) const {
        return static_cast<int>(std::count_if(written.begin(), written.end(), [&](const Record& r) {
            return r.tag == tag && r.layer == layer && r.colour == colour;
        }));
    }
    fs::path dir, answer;
    std::wstring proposed, defaultExtension, writtenPath;
    DWORD flags = 0;
    std::vector<Box> boxes;
    std::vector<int> answers;
    std::vector<Record> written;
    std::vector<std::wstring> opened;
    int writes = 0;
    // What the replaced writer reports back; false plays a file that could not be written.
    bool writerAnswer = true;
};

TEST_F(DwgExportTest, TheFloorsEntitiesAndPartitionsGoIntoTheFileAndItsFolderOpens) {
    sys::InDatabase& db = *document->GetInDatabase();
    auto* floor = static_cast<sys::InBlockTable*>(db.GetObject(db.CurrentFloorId()));
    // The two partitions split the range at x = 15000, each closed by its four corners.
    floor->Partitions().AddPath({{0, 0}, {15000, 0}, {15000, 12000}, {0, 12000}}, L"");
    floor->Partitions().AddPath({{15000, 0}, {30000, 0}, {30000, 12000}, {15000, 12000}}, L"");
    // A line on a high layer: printed with the page, but outside the layer filter here.
    AddLine(sys::Point2d(0, 0), sys::Point2d(30000, 12000), sys::Color::FromRgb(0, 0, 255));
    const auto& entries = floor->Entries();
    // The diagonal was added last, so it is the floor's last entry.
    static_cast<sys::Entity*>(db.Lookup(entries.back().handle))->SetLayer(25);
    // The layer filter expected below needs a current layer other than 0, so this is settled
    // before the export.
    ASSERT_NE(db.CurrentLayer(), 0);

    answer = dir / "plan";
    form->OnPrint();
    // The name proposed: the building's name and the floor's, as they are.
    EXPECT_EQ(proposed, std::wstring(db.CurrentBuilding().Name()) + floor->Name());
    EXPECT_EQ(defaultExtension, L"dwg");
    // Just these two flags are looked at, so others may be set without failing the test.
    EXPECT_EQ(flags & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT), DWORD{OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT});
    ASSERT_EQ(writes, 1);
    EXPECT_EQ(writtenPath, (dir / "plan.dwg").wstring());
    EXPECT_EQ(Count("line", L"", 0xFF0000), 2) << "the red cross, on no layer";
    // The first count must be 0 for the sum to stay at the cross's 2 lines; the blue diagonal on
    // layer 25 would make it 3.
    EXPECT_EQ(Count("line", L"", 0x0000FF) + Count("line", L"", 0xFF0000), 2) << "not the line on layer 25";
    EXPECT_EQ(Count("poly", L"分区线", 0xFFFF00), 2) << "the partition outlines, yellow";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"输出成功！");
    EXPECT_EQ(boxes[0].caption, L"DWG文件");
    // The second button is the default, so pressing Enter closes the box without opening the
    // folder.
    EXPECT_EQ(boxes[0].type, UINT{MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONINFORMATION});
    // "打开文件夹" (the box's OK) opens the file's folder.
    EXPECT_EQ(opened, std::vector<std::wstring>{dir.wstring()});
    EXPECT_EQ(form->printedPages, 0) << "nothing printed";
}

// A member that names its layer names it for its own records: the next entity's are on no
// layer again.
TEST_F(DwgExportTest, AnEntitysLayerIsNotTheNextOnes) {
    sys::InDatabase& db = *document->GetInDatabase();
    auto* floor = static_cast<sys::InBlockTable*>(db.GetObject(db.CurrentFloorId()));
    // With the current layer at 0 the test does not depend on which layer the added lines belong
    // to.
    db.SetCurrentLayer(0);
    // Stored as it is (a transaction would store a plain line, as its class reads back).
    auto layered = std::make_unique<LayeredLine>(sys::Point2d(0, 0), sys::Point2d(1000, 0));
    layered->SetColor(sys::Color::FromRgb(0, 255, 0));
    // The pointer is taken before the object is moved into the database, which owns it from then
    // on.
    LayeredLine* stored = layered.get();
    ASSERT_NE(db.AllocHandle(std::move(layered)), 0u);
    floor->AppendEntity(stored);
    // Added after the layered line, so it is drawn right after it; a layer name carried over would
    // show on this line.
    AddLine(sys::Point2d(0, 1000), sys::Point2d(1000, 1000), sys::Color::FromRgb(0, 0, 255));
    // Two arms of the cross, the layered line and the one after it.
    ASSERT_EQ(floor->Entries().size(), 4u);
    answer = dir / "layers";
    form->OnPrint();
    ASSERT_EQ(writes, 1);
    EXPECT_EQ(Count("line", L"梁边线", 0x00FF00), 1) << "the layered line on its layer";
    // With the name carried over, this line would be recorded on 梁边线 and the count here would be
    // 0.
    EXPECT_EQ(Count("line", L"", 0x0000FF), 1) << "the line after it on no layer";
}

TEST_F(DwgExportTest, AHeldFileAFailedWriteACancelAndAnUppercaseName) {
    // Four ways the export can end. PLAN.DWG is written as PLAN.DWG.dwg, as an extension in
    // capitals is not taken for the lower-case one.
    struct Case {
        const char* name;
        const char* file; // "" cancels the dialog
        bool hold;
        bool writerAnswer;
        const char* expectedPath; // "" when nothing is written
        const wchar_t* box;
    } cases[] = {
        {"held", "held.dwg", true, true, "", L"文件被其它程序占用！"},
        {"failed", "failed", false, false, "failed.dwg", L"输出失败，未能写入DWG文件！"},
        {"cancelled", "", false, true, "", nullptr},
        {"upper case", "PLAN.DWG", false, true, "PLAN.DWG.dwg", L"输出成功！"},
    };
    for (const Case& c : cases) {
        writes = 0;
        writtenPath.clear();
        boxes.clear();
        opened.clear();
        // The Cancel button of the success box is the one labelled 确定, so even the export that
        // succeeds must leave the folder closed.
        answers = {IDCANCEL};
        writerAnswer = c.writerAnswer;
        answer = *c.file ? dir / c.file : fs::path();
        HANDLE held = INVALID_HANDLE_VALUE;
        if (c.hold) {
            // The file has to exist first, since the open below takes only an existing one.
            std::ofstream(dir / c.file) << "x";
            // A share mode of 0 shuts out other opens until the handle is closed, which is how a
            // file in use by another program looks to the export.
            held = ::CreateFileW((dir / c.file).wstring().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(held, INVALID_HANDLE_VALUE) << c.name;
        }
        form->OnPrint();
        if (held != INVALID_HANDLE_VALUE) ::CloseHandle(held);
        // In the held case the path stays empty, so the writer was not even called; in the failed
        // case it was called and its path is known.
        EXPECT_EQ(writtenPath, *c.expectedPath ? (dir / c.expectedPath).wstring() : L"") << c.name;
        if (c.box) {
            ASSERT_EQ(boxes.size(), 1u) << c.name;
            EXPECT_EQ(boxes[0].text, c.box) << c.name;
            EXPECT_EQ(boxes[0].caption, L"DWG文件") << c.name;
        } else {
            EXPECT_TRUE(boxes.empty()) << c.name;
        }
        EXPECT_TRUE(opened.empty()) << c.name << ": \"确定\" opens nothing";
    }
}

TEST_F(DwgExportTest, WithoutTheDwgLibraryNoFileIsWrittenAndTheExportSaysSo) {
    // An empty callback makes the form fall back to the program's own writer.
    form->writeDwg = nullptr; // the program's own writer: no library beside the test program
    answer = dir / "plan.dwg";
    form->OnPrint();
    EXPECT_FALSE(fs::exists(dir / "plan.dwg"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"输出失败，未能写入DWG文件！");
    // The mask leaves just the icon, so the buttons of the box are not part of this check.
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, UINT{MB_ICONERROR});
}

// The program's own writer with the exchange library beside it: no DWG can be written, the
// user is told and takes the DXF instead, and ezdxf (a reader that is not ours) reads the
// floor back from it: the red cross on no layer (layer "0") and the two partition outlines,
// yellow, each point where the floor has it.
TEST_F(DwgExportTest, WithTheExchangeLibraryTheFloorGoesOutAsDxfThatEzdxfReadsBack) {
    std::ifstream in(HOST_PRINT_DWG_DATA, std::ios::binary);
    // The extra parentheses round the first argument keep the line from being read as a function
    // declaration.
    const std::vector<std::uint8_t> resource((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ReleaseDwgHelper(); // loaded without its data by an export before, perhaps
    LoadDwgHelperFrom(fs::path(HOST_PRINT_DWG_LIBRARY).wstring().c_str(), resource.data(),
                      static_cast<std::uint32_t>(resource.size()));
    // Without the library ready the export would take the failure path, and the checks below would
    // point at the wrong cause.
    ASSERT_TRUE(DwgHelperReady());
    sys::InDatabase& db = *document->GetInDatabase();
    auto* floor = static_cast<sys::InBlockTable*>(db.GetObject(db.CurrentFloorId()));
    floor->Partitions().AddPath({{0, 0}, {15000, 0}, {15000, 12000}, {0, 12000}}, L"");
    floor->Partitions().AddPath({{15000, 0}, {30000, 0}, {30000, 12000}, {15000, 12000}}, L"");
    form->writeDwg = nullptr;
    answer = dir / "plan";
    // Yes takes the DXF in place of the DWG, and Cancel then closes the success box without
    // opening the folder.
    answers = {IDYES, IDCANCEL};
    form->OnPrint();
    // Released before the checks, so that an ASSERT that fails there does not leave the library
    // loaded for later tests.
    ReleaseDwgHelper();
    EXPECT_FALSE(fs::exists(dir / "plan.dwg"));
    ASSERT_TRUE(fs::exists(dir / "plan.dxf"));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, L"不能写DWG文件，只能写DXF文件。\n是否改存为DXF文件“plan.dxf”？");
    EXPECT_EQ(boxes[0].type, UINT{MB_YESNO | MB_ICONQUESTION});
    EXPECT_EQ(boxes[1].text, L"输出成功！");

    const fs::path script = dir / "read.py";
    // Prints one row for each entity with its type, layer, colour and points. The rows are sorted,
    // so their order in the file does not matter.
    std::ofstream(script) << "import sys, ezdxf\n"
                             "rows = []\n"
                             "for e in ezdxf.readfile(sys.argv[1]).modelspace():\n"
                             "    if e.dxftype() == 'LINE': v = [e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y]\n"
                             "    elif e.dxftype() == 'LWPOLYLINE': v = [e.closed] + [c for p in e.get_points('xy') for c in p]\n"
                             "    else: v = []\n"
                             "    rows.append(' '.join(str(x) for x in [e.dxftype(), e.dxf.layer, e.rgb] + v))\n"
                             "print('\\n'.join(sorted(rows)))\n";
    // The error output is joined to the normal one, so a failure in Python appears in the test's
    // message.
    const std::string command = "/usr/bin/python3 " + script.string() + " " + (dir / "plan.dxf").string() + " 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string out;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // The exit status is 0 only when the script ran through, which includes ezdxf opening the
    // file.
    EXPECT_EQ(::pclose(pipe), 0) << out;
    EXPECT_EQ(out, "LINE 0 (255, 0, 0) 0.0 6000.0 30000.0 6000.0\n"
                   "LINE 0 (255, 0, 0) 15000.0 0.0 15000.0 12000.0\n"
                   "LWPOLYLINE 分区线 (255, 255, 0) True 0.0 0.0 15000.0 0.0 15000.0 12000.0 0.0 12000.0\n"
                   "LWPOLYLINE 分区线 (255, 255, 0) True 15000.0 0.0 30000.0 0.0 30000.0 12000.0 15000.0 12000.0\n");
}

// The success box itself, shown: while it is up its buttons read "打开文件夹" and "确定";
// pressing "确定" (its Cancel) closes it without opening the folder.
HWND g_shownBox = nullptr;
std::wstring g_okText, g_cancelText;

// Runs from a timer while the box is up, reads the labels of its two buttons and then closes it
// with Cancel.
void CALLBACK ReadAndCloseTheBox(HWND, UINT, UINT_PTR id, DWORD) {
    HWND box = ::FindWindowW(nullptr, L"DWG文件");
    // The box may not be up at the first tick; the timer keeps running and the next tick looks
    // again.
    if (!box) return;
    ::KillTimer(nullptr, id);
    // Reached once the box is found and the timer stopped. It also tells the test that the box
    // really appeared.
    g_shownBox = box;
    wchar_t text[64]{};
    ::GetDlgItemTextW(box, IDOK, text, 64);
    g_okText = text;
    ::GetDlgItemTextW(box, IDCANCEL, text, 64);
    g_cancelText = text;
    ::PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
}

TEST_F(DwgExportTest, TheSuccessBoxNamesItsButtonsOpenFolderAndConfirm) {
    answer = dir / "plan";
    answers = {0}; // the box shows
    // The box's own message loop dispatches this timer while OnPrint is still waiting for the box.
    // With no window given, the system picks the timer's id and returns it.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &ReadAndCloseTheBox);
    form->OnPrint();
    ::KillTimer(nullptr, timer);
    // The timer is stopped once more after OnPrint, for the case where no box came up and the
    // callback did not stop it.
    ASSERT_NE(g_shownBox, nullptr) << "the box was not shown";
    EXPECT_EQ(g_okText, L"打开文件夹");
    EXPECT_EQ(g_cancelText, L"确定");
    EXPECT_TRUE(opened.empty());
}

} // namespace
