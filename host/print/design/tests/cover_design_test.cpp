// The cover designer on a display: its window, its tool bar and placing rectangles with the
// mouse at one pixel per page unit. A picture of the designer goes where
// QUARNEL_COVER_DESIGN_SCREENSHOT says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/print/cover_design.h"
#include "host/print/cover_file.h"
#include "host/print/cover_picture.h"
#include "platform/controls/tests/golden_support/window_golden.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/gdiplus/image.h"

namespace {

using host::print::CoverDesign;
using host::print::CoverRect;

// Handles what is waiting in the queue and returns when it is empty. The limit of 500 messages
// keeps a window that goes on posting from hanging the test.
void Pump() {
    MSG msg;
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Each test gets a freshly created designer, laid out at a fixed window size so that mouse
// positions mean the same in every run.
class CoverDesignTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(design_.Create(CoverDesign::kDialogId, nullptr));
        design_.ShowWindow(SW_SHOW);
        ::SetWindowPos(design_.GetSafeHwnd(), nullptr, 0, 0, 520, 720, SWP_NOZORDER);
        Pump();
    }
    void TearDown() override {
        // The flag is shared by the whole process, so a change made in one test would otherwise
        // still be set in the next.
        host::print::coverModified = false;
        design_.DestroyWindow();
        Pump();
    }

    // Sets one pixel per page unit.
    void UnitZoom() {
        RECT client{};
        ::GetClientRect(design_.Canvas().Hwnd(), &client);
        // Asking for an area 50 less than the client area each way brings the scale to exactly 1,
        // which the next line makes sure of. From then on a distance in page units is also one in
        // pixels.
        design_.Canvas().ZoomToRect(0, 0, static_cast<float>(client.right - 50), static_cast<float>(client.bottom - 50));
        ASSERT_FLOAT_EQ(design_.Canvas().GetScale(), 1.0f);
    }
    // Takes page units and sends the message to the canvas window itself. Adding 0.5 before the
    // cast rounds to the nearest pixel, so 99.6 becomes 100 where a plain cast would give 99.
    void Button(UINT message, float x, float y) {
        const ui::PointF p = design_.Canvas().DocumentToScreen({x, y});
        const LPARAM at = MAKELPARAM(static_cast<int>(p.X + 0.5f), static_cast<int>(p.Y + 0.5f));
        ::SendMessageW(design_.Canvas().Hwnd(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, at);
    }
    // A press and a release with no mouse move between them, so the two corners come from the
    // button messages alone.
    void Drag(float x1, float y1, float x2, float y2) {
        Button(WM_LBUTTONDOWN, x1, y1);
        Button(WM_LBUTTONUP, x2, y2);
    }
    void Click(float x, float y) { Drag(x, y, x, y); }
    // Goes through PreTranslateMessage, as a message loop would do it, and expects the dialog to
    // consume the key.
    void Key(WPARAM key) {
        MSG msg{design_.Canvas().Hwnd(), WM_KEYDOWN, key, 0, 0, {}};
        EXPECT_TRUE(design_.PreTranslateMessage(&msg));
    }
    // SendMessage returns only after the command has been handled, so its effects can be checked
    // on the next line.
    void Command(int id) { ::SendMessageW(design_.GetSafeHwnd(), WM_COMMAND, static_cast<WPARAM>(id), 0); }

    CoverDesign design_;
};

TEST_F(CoverDesignTest, OpensOnTheDefaultPageWithItsSevenToolButtons) {
    wchar_t title[32] = {};
    ::GetWindowTextW(design_.GetSafeHwnd(), title, 32);
    EXPECT_EQ(std::wstring(title), L"封面");
    EXPECT_EQ(design_.Count(), 13); // no cover file: the default page
    EXPECT_FALSE(host::print::coverModified);
    const wchar_t* texts[] = {L"保存", L"文字", L"直线", L"矩形", L"重量统计表", L"接头统计表", L"图片"};
    // The save button comes first on the bar although its id is the highest; the order checked is
    // that of the bar.
    const UINT ids[] = {206, 200, 201, 202, 203, 204, 205};
    ASSERT_EQ(design_.ToolBar().GetCount(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(design_.ToolBar().GetButton(i)->m_nID, ids[i]) << i;
        EXPECT_EQ(std::wstring(design_.ToolBar().GetButton(i)->m_strText), texts[i]) << i;
    }
    // The canvas lies under the tool bar and shows the whole page.
    RECT canvas{}, bar{};
    ::GetWindowRect(design_.Canvas().Hwnd(), &canvas);
    ::GetWindowRect(design_.ToolBar().GetSafeHwnd(), &bar);
    EXPECT_GE(canvas.top, bar.bottom);
    EXPECT_NE(host::print::DefaultCoverPicture(), nullptr); // from icon 128

    // Runs only when the variable is set; an ordinary run skips the picture.
    if (const char* path = std::getenv("QUARNEL_COVER_DESIGN_SCREENSHOT")) {
        RECT box{};
        GetWindowRect(design_.GetSafeHwnd(), &box);
        // The window is invalidated and painted now, and the canvas painted directly, so that the
        // picture does not catch a half-drawn designer.
        InvalidateRect(design_.GetSafeHwnd(), nullptr, TRUE);
        UpdateWindow(design_.GetSafeHwnd());
        design_.Canvas().OnPaint();
        Pump();
        windowgolden::Picture picture(box.right - box.left, box.bottom - box.top);
        ASSERT_TRUE(picture.Valid());
        windowgolden::Composite(picture, design_.GetSafeHwnd(), POINT{box.left, box.top});
        EXPECT_TRUE(windowgolden::SavePng(picture, std::filesystem::path(path)));
    }
}

TEST_F(CoverDesignTest, ARectangleMustSpanMoreThanTenPageUnitsEachWay) {
    // Drops the shapes of the default page, so that the counts below start at 0.
    design_.Shapes().clear();
    UnitZoom();
    Command(202);
    ASSERT_EQ(design_.Canvas().CurrentMotion(), &design_.Placing());
    EXPECT_EQ(design_.Placing().Kind(), 2);

    Drag(100, 100, 110, 110); // 10 x 10: nothing, the press stays the first corner
    EXPECT_EQ(design_.Count(), 0);
    Key(VK_ESCAPE); // back to selecting, the dialog stays
    EXPECT_NE(design_.Canvas().CurrentMotion(), &design_.Placing());
    EXPECT_TRUE(::IsWindow(design_.GetSafeHwnd()));

    Command(202);
    Drag(200, 200, 211, 211); // 11 x 11: one rectangle
    ASSERT_EQ(design_.Count(), 1);
    auto* made = dynamic_cast<CoverRect*>(design_.Shapes()[0].get());
    ASSERT_NE(made, nullptr);
    // The cast above also succeeds for tables and pictures, which derive from CoverRect; the tag
    // tells a plain rectangle from them.
    EXPECT_EQ(std::string(made->TypeTag()), "Rect");
    EXPECT_FLOAT_EQ(made->x, 200);
    EXPECT_FLOAT_EQ(made->width, 11);
    EXPECT_FLOAT_EQ(made->height, 11);
    EXPECT_TRUE(host::print::coverModified);

    // Two clicks: a second click within 10 pixels of the first x is pulled onto it, so the
    // rectangle would have no width and nothing is made; 11 pixels off makes a table.
    Command(203);
    Click(50, 300);
    // Only x decides here: 60 is 10 from the first click and is pulled back to 50, while the 61
    // below is 11 away and stays. The 40 units of height are enough both times.
    Click(60, 340);
    EXPECT_EQ(design_.Count(), 1);
    Click(50, 300);
    Click(61, 340);
    ASSERT_EQ(design_.Count(), 2);
    EXPECT_EQ(std::string(design_.Shapes()[1]->TypeTag()), "TabG");

    // Placing goes on until a right click.
    ::SendMessageW(design_.Canvas().Hwnd(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    ::SendMessageW(design_.Canvas().Hwnd(), WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_NE(design_.Canvas().CurrentMotion(), &design_.Placing());
}

// Follows two texts through placing, selecting, resizing and deleting, and checks at each step
// which of the two is affected.
TEST_F(CoverDesignTest, SelectedShapeIsDeletedAndTextsArePlacedWithTheirDefaults) {
    design_.Shapes().clear();
    UnitZoom();
    Command(200);
    // In text mode a single click places a text, and the mode stays on for the next one until
    // Return ends it.
    Click(100, 100);
    Click(100, 200);
    ASSERT_EQ(design_.Count(), 2);
    auto* text = dynamic_cast<host::print::CoverText*>(design_.Shapes()[0].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, L"文字");
    EXPECT_EQ(text->fontName, L"宋体");
    EXPECT_EQ(text->fontSize, 12);
    Key(VK_RETURN);
    // Placing the texts has set the flag; it is cleared so that the check below speaks for the
    // delete command alone.
    host::print::coverModified = false;
    Command(300); // nothing selected: nothing happens
    EXPECT_EQ(design_.Count(), 2);
    EXPECT_FALSE(host::print::coverModified);
    // A left-aligned text runs right and down from its anchor, so a point a little inside (100,
    // 200) hits it.
    Click(103, 205); // on the second text
    ASSERT_NE(design_.Selected(), nullptr);
    EXPECT_EQ(design_.Selected(), design_.Shapes()[1].get());
    Command(404);
    // One step up the ladder from the default size of 12.
    EXPECT_EQ(static_cast<host::print::CoverText*>(design_.Shapes()[1].get())->fontSize, 13);
    Command(300);
    ASSERT_EQ(design_.Count(), 1);
    // The pointer was taken before the delete, so this shows that the first text is still the same
    // object and that the selected one went.
    EXPECT_EQ(design_.Shapes()[0].get(), text);
    EXPECT_TRUE(host::print::coverModified);

    // A double click on the text opens the in-place editor on it.
    const ui::PointF p = design_.Canvas().DocumentToScreen({104, 106});
    ::SendMessageW(design_.Canvas().Hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON,
                   MAKELPARAM(static_cast<int>(p.X), static_cast<int>(p.Y)));
    EXPECT_TRUE(design_.Canvas().IsEditingValue());
}

// The path the file dialog will answer with; empty means that the user cancels.
std::wstring chosenPicture;
// Answers the open-file dialog in place of the user: 1 stands for OK with the path filled in, 0
// for a cancel. Dialogs of any other kind are cancelled.
int CALLBACK OpenDialog(void*, UINT kind, void* record) {
    if (kind != PLATFORM_CDLG_OPEN || chosenPicture.empty()) return 0;
    auto* dialog = static_cast<OPENFILENAMEW*>(record);
    chosenPicture.copy(dialog->lpstrFile, chosenPicture.size());
    // wstring::copy writes no terminating zero, so it is added here; the dialog's buffer must have
    // room for the path and one character more.
    dialog->lpstrFile[chosenPicture.size()] = L'\0';
    return 1;
}

TEST_F(CoverDesignTest, PictureFromAFileReplacesTheSelectedPicturesBytes) {
    design_.Shapes().clear();
    UnitZoom();
    Command(205);
    Drag(100, 100, 200, 180);
    ASSERT_EQ(design_.Count(), 1);
    // Ends placing, so that the next click selects the picture instead of starting another.
    Key(VK_ESCAPE);
    Click(150, 101); // on its outline
    auto* image = dynamic_cast<host::print::CoverImage*>(design_.Selected());
    ASSERT_NE(image, nullptr);
    // A newly placed picture has no bytes of its own.
    EXPECT_EQ(image->png, nullptr);

    PlatformSetCommonDialogHook(&OpenDialog, nullptr);
    // The dialog succeeds with this path and only the loading fails, which is a different case
    // from a cancelled dialog.
    chosenPicture = std::filesystem::path(COVER_TEST_PICTURE).wstring() + L".missing";
    host::print::coverModified = false;
    Command(500); // a file that does not load changes nothing
    EXPECT_EQ(image->png, nullptr);
    EXPECT_FALSE(host::print::coverModified);
    chosenPicture = std::filesystem::path(COVER_TEST_PICTURE).wstring();
    Command(500);
    // Taken out before the next ASSERT, which would leave the test at once and let the hook reach
    // later tests.
    PlatformSetCommonDialogHook(nullptr, nullptr);
    ASSERT_NE(image->png, nullptr);
    EXPECT_TRUE(host::print::coverModified);
    // Decoding the stored bytes shows that they are a complete image; 3 x 2 is the size of the
    // test picture.
    std::unique_ptr<Gdiplus::Image> back = host::print::DecodeCoverPicture(image->png.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetWidth(), 3u);
    EXPECT_EQ(back->GetHeight(), 2u);
}

// The items of the context menu the designer puts up, read as it opens; the menu is then
// closed without a choice.
std::vector<UINT>* menuIds = nullptr;
// Sits in front of the designer's window procedure while a menu is open and passes every message
// on. Only the first popup is recorded, because the list is no longer empty after it.
LRESULT CALLBACK WatchMenu(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (menuIds && message == WM_INITMENUPOPUP && menuIds->empty()) {
        auto menu = reinterpret_cast<HMENU>(wParam);
        for (int i = 0; i < GetMenuItemCount(menu); ++i) menuIds->push_back(GetMenuItemID(menu, i));
    }
    // An open menu sends WM_ENTERIDLE to its owner when it starts waiting for input. Closing it
    // there ends the menu's own loop, which would otherwise wait for a user who never comes.
    if (menuIds && message == WM_ENTERIDLE) EndMenu();
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

TEST_F(CoverDesignTest, PictureFromTheClipboardReplacesTheSelectedPicturesBytes) {
    design_.Shapes().clear();
    UnitZoom();
    Command(205);
    Drag(100, 100, 200, 180);
    ASSERT_EQ(design_.Count(), 1);
    Key(VK_ESCAPE);
    Click(150, 101);
    auto* image = dynamic_cast<host::print::CoverImage*>(design_.Selected());
    ASSERT_NE(image, nullptr);

    // Opens the context menu over the picture and sums it up in one number: 501 when that item is
    // offered, 500 when the menu opened without it, 0 when no item was seen.
    auto contextMenu = [&] {
        std::vector<UINT> ids;
        menuIds = &ids;
        SetWindowSubclass(design_.GetSafeHwnd(), &WatchMenu, 0x501, 0);
        Button(WM_RBUTTONDOWN, 150, 101); // the menu's loop runs in here until closed
        Button(WM_RBUTTONUP, 150, 101);
        RemoveWindowSubclass(design_.GetSafeHwnd(), &WatchMenu, 0x501);
        // The list is local to this call, so the global pointer to it must not outlive the call.
        menuIds = nullptr;
        return std::find(ids.begin(), ids.end(), 501u) != ids.end() ? 501 : ids.empty() ? 0 : 500;
    };

    // An empty clipboard changes nothing, and the menu does not offer it.
    ASSERT_TRUE(OpenClipboard(nullptr));
    // Whatever the clipboard held before the run would otherwise decide which items the menu
    // offers.
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(contextMenu(), 500) << "打开文件 only";
    host::print::coverModified = false;
    // Sent directly although the menu leaves the item out, so the command itself has to cope with
    // a clipboard that has no picture.
    Command(501);
    EXPECT_EQ(image->png, nullptr);
    EXPECT_FALSE(host::print::coverModified);

    // A 5 × 4 bitmap, red, on the clipboard.
    std::vector<std::uint32_t> red(5 * 4, 0x00FF0000u);
    // One plane of 32 bits per pixel, with red in bits 16 to 23, so each 0x00FF0000 is a full red.
    HBITMAP bitmap = CreateBitmap(5, 4, 1, 32, red.data());
    ASSERT_NE(bitmap, nullptr);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // Once this succeeds the system owns the bitmap, which is why the test never deletes it.
    ASSERT_EQ(SetClipboardData(CF_BITMAP, bitmap), bitmap);
    CloseClipboard();
    EXPECT_EQ(contextMenu(), 501) << "粘贴图片 while the clipboard holds a bitmap";
    // Opening and closing the menu must not have changed the selection, since the command acts on
    // the selected picture.
    ASSERT_EQ(design_.Selected(), image);
    Command(501);
    ASSERT_NE(image->png, nullptr);
    EXPECT_TRUE(host::print::coverModified);
    std::unique_ptr<Gdiplus::Image> back = host::print::DecodeCoverPicture(image->png.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetWidth(), 5u);
    EXPECT_EQ(back->GetHeight(), 4u);
    Gdiplus::Bitmap pixels(5, 4);
    {
        // The inner block destroys the Graphics before the pixel is read, so that the drawing is
        // finished by then.
        Gdiplus::Graphics g(&pixels);
        g.DrawImage(back.get(), 0, 0, 5, 4);
    }
    Gdiplus::Color c;
    pixels.GetPixel(2, 2, &c);
    // Red at 255 together with blue at 0 also rules out swapped colour channels.
    EXPECT_EQ(c.GetR(), 255);
    EXPECT_EQ(c.GetB(), 0);
    // The clipboard keeps its bitmap: the picture is a copy.
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    // The bytes still decode after the clipboard has let go of its bitmap.
    EXPECT_NE(host::print::DecodeCoverPicture(image->png.get()), nullptr);
}

} // namespace

// The font dialog as the user answers it: what it opened with is kept, and it is closed
// with OK on `face` (null: cancelled), `weight` and `points` at the screen's resolution.
struct FontDialogAnswer {
    const wchar_t* face = nullptr;
    LONG weight = FW_NORMAL;
    int points = 0;
    // Replaced in the test by the real resolution of the window's screen, so that both sides turn
    // points into the same height.
    int dpi = 96;
    // What the designer opened the dialog with.
    int opened = 0;
    HWND owner = nullptr;
    DWORD flags = 0;
    std::wstring shownFace;
    LONG shownWeight = 0;
    LONG shownHeight = 0;
};
// Notes what the designer passed in, then answers as the test has set it up. The noting has to
// come first, because the answer overwrites the same LOGFONT.
int CALLBACK FontDialog(void* context, UINT kind, void* record) {
    auto* answer = static_cast<FontDialogAnswer*>(context);
    if (kind != PLATFORM_CDLG_FONT) return 0;
    auto* choose = static_cast<CHOOSEFONTW*>(record);
    ++answer->opened;
    answer->owner = choose->hwndOwner;
    answer->flags = choose->Flags;
    LOGFONTW& font = *choose->lpLogFont;
    answer->shownFace = font.lfFaceName;
    answer->shownWeight = font.lfWeight;
    answer->shownHeight = font.lfHeight;
    if (!answer->face) return 0;
    // Zeroing the whole record also supplies the terminating zero, since the copy below writes at
    // most 31 characters into the 32 of the name.
    font = LOGFONTW{};
    wcsncpy(font.lfFaceName, answer->face, LF_FACESIZE - 1);
    font.lfWeight = answer->weight;
    // A negative height asks for the height of the characters without the internal leading. At 96
    // dpi, 20 points give 26.67, which MulDiv rounds to 27, so -27 is stored.
    font.lfHeight = -MulDiv(answer->points, answer->dpi, 72);
    return 1;
}

TEST_F(CoverDesignTest, FontDialogPutsTheChosenFaceAndSizeOnTheSelectedText) {
    design_.Shapes().clear();
    UnitZoom();
    Command(200);
    Click(100, 100);
    Key(VK_RETURN);
    Click(103, 105);
    auto* text = dynamic_cast<host::print::CoverText*>(design_.Selected());
    ASSERT_NE(text, nullptr);

    FontDialogAnswer answer;
    HDC screen = ::GetDC(design_.GetSafeHwnd());
    answer.dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(design_.GetSafeHwnd(), screen);
    PlatformSetCommonDialogHook(&FontDialog, &answer);

    // Longer than the 31 characters a LOGFONT can name, so the dialog can show only the start of
    // it.
    const std::wstring longFace(40, L'字');
    // One round of the dialog: the text's font before, what the dialog must show, the user's
    // answer, and the font expected afterwards.
    struct Case {
        const char* what;
        std::wstring fontName;
        int fontSize;
        // shown in the dialog
        std::wstring shownFace;
        LONG shownWeight;
        // the user's answer (face null: cancelled)
        const wchar_t* face;
        LONG weight;
        int points;
        // on the text afterwards
        std::wstring fontName2;
        int fontSize2;
        bool changed;
    };
    // Bold travels as a weight in the dialog and as a leading "$" in the name, so the cases go
    // through it both ways. Each case sets the text's font itself and does not depend on the one
    // before.
    const Case cases[] = {
        {"another face, bold and larger", L"宋体", 12, L"宋体", FW_NORMAL, L"黑体", FW_BOLD, 20, L"$黑体", 20, true},
        {"the same font again", L"$黑体", 20, L"黑体", FW_BOLD, L"黑体", FW_BOLD, 20, L"$黑体", 20, false},
        {"cancelled", L"$黑体", 20, L"黑体", FW_BOLD, nullptr, FW_NORMAL, 9, L"$黑体", 20, false},
        {"only a weight of exactly 700 is bold", L"$黑体", 20, L"黑体", FW_BOLD, L"楷体", FW_SEMIBOLD, 20, L"楷体", 20,
         true},
        {"only the size", L"楷体", 20, L"楷体", FW_NORMAL, L"楷体", FW_NORMAL, 9, L"楷体", 9, true},
        {"no face shows 宋体", L"", 12, L"宋体", FW_NORMAL, L"宋体", FW_NORMAL, 12, L"宋体", 12, true},
        {"a long face is cut to fit", longFace, 12, longFace.substr(0, LF_FACESIZE - 1), FW_NORMAL, nullptr,
         FW_NORMAL, 12, longFace, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        text->fontName = c.fontName;
        text->fontSize = c.fontSize;
        // Any value other than 0 will do: it has to survive an answer that changes nothing and be
        // 0 after one that does.
        text->fontHandle = 7; // as if the canvas had asked for it
        host::print::coverModified = false;
        answer.face = c.face;
        answer.weight = c.weight;
        answer.points = c.points;
        const int opened = answer.opened;
        Command(406);
        ASSERT_EQ(answer.opened, opened + 1);
        EXPECT_EQ(answer.owner, design_.GetSafeHwnd());
        EXPECT_EQ(answer.flags & (CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS),
                  static_cast<DWORD>(CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS));
        EXPECT_EQ(answer.shownFace, c.shownFace);
        EXPECT_EQ(answer.shownWeight, c.shownWeight);
        // The size of 12 at 96 dpi must be shown as -16.
        EXPECT_EQ(answer.shownHeight, -MulDiv(c.fontSize, answer.dpi, 72));
        EXPECT_EQ(text->fontName, c.fontName2);
        EXPECT_EQ(text->fontSize, c.fontSize2);
        EXPECT_EQ(host::print::coverModified, c.changed);
        EXPECT_EQ(text->fontHandle, c.changed ? 0 : 7) << "a new font is asked from the canvas again";
    }

    // Without a selected text the dialog does not open.
    const int opened = answer.opened;
    Command(202);
    Drag(200, 300, 260, 340);
    ASSERT_EQ(design_.Count(), 2);
    Key(VK_ESCAPE);
    Click(230, 301); // on the rectangle's top side
    ASSERT_NE(design_.Selected(), nullptr);
    EXPECT_EQ(std::string(design_.Selected()->TypeTag()), "Rect");
    answer.face = L"黑体";
    Command(406);
    // No placing is under way now, so Escape drops the selection instead.
    Key(VK_ESCAPE);
    ASSERT_EQ(design_.Selected(), nullptr);
    host::print::coverModified = false;
    Command(406);
    PlatformSetCommonDialogHook(nullptr, nullptr);
    EXPECT_EQ(answer.opened, opened);
    // The last case was cancelled, so the text still has its full 40-character name.
    EXPECT_EQ(text->fontName, longFace);
    EXPECT_FALSE(host::print::coverModified);
}
