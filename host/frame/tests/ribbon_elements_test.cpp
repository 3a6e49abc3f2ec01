// The ribbon elements of module items: command texts and callbacks, clicks, check boxes and
// combo boxes bound to the module's values, element ids, bitmaps and clones.
#include <cstring>
#include <string>
#include <vector>

#include "host/frame/r_button.h"
#include "host/frame/r_check_box.h"
#include "host/frame/r_combo_box.h"
#include "host/frame/r_separator.h"
#include "host/frame/ribbon_drop_down_list.h"
#include "host/frame/tests/ribbon_test_support.h"
#include "tolvek/sys/app/tests/fake_application.h"

using namespace ribbontest;

namespace {

// A callback of this kind carries no context, so its count has to live at file scope. It outlasts
// a single test, so a test sets it to 0 before it starts clicking.
int g_callbackCalls = 0;
void CountCall() {
    ++g_callbackCalls;
}

// The command text a module builds for a callback: "->" and the address's eight bytes.
std::vector<char> CallbackText(RButton::Callback callback) {
    // Two marker bytes plus the pointer: 10 bytes in a 64-bit build. Nothing terminates the text,
    // and the address may itself contain zero bytes, so string functions can neither measure nor
    // copy it.
    std::vector<char> text(2 + sizeof(callback));
    text[0] = 45;
    text[1] = 62;
    // The address starts at offset 2, which is not aligned for a pointer, so it is copied as bytes
    // instead of being stored through a cast pointer.
    std::memcpy(text.data() + 2, &callback, sizeof(callback));
    return text;
}

// A device-independent bitmap of the size whose last row in memory starts with `first`
// (blue, green, red, alpha).
HBITMAP MakeBitmap(int width, int height, const std::uint8_t first[4]) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A positive height makes the bitmap bottom-up: the last row in memory is the top row of the
    // picture, so `first` becomes the top left pixel.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    // At 4 bytes a pixel the rows need no padding, so the last row starts at (height - 1) * width
    // * 4. For 16 x 16 that is byte 960.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // With no file mapping given, the system allocates the pixel memory and frees it with the
    // bitmap. The caller has just the handle to delete, and has to check it for null.
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr && bits != nullptr)
        std::memcpy(static_cast<std::uint8_t*>(bits) + static_cast<std::size_t>(height - 1) * width * 4,
                    first, 4);
    return bitmap;
}

// A bitmap of `bits` per pixel (8 with a table of 4 colours) whose last row in memory starts
// with the bytes of `first`, as many as a pixel holds.
HBITMAP MakeBitmapOfDepth(int width, int height, int bits, const std::uint8_t first[4]) {
    // BITMAPINFO has room for one colour, so the header is laid out in a byte buffer with space
    // for four: 40 + 16 = 56 bytes. The vector zeroes it, which leaves the four colours black; the
    // tests look at the pixel's index and not at its colour.
    std::vector<std::uint8_t> header(sizeof(BITMAPINFOHEADER) + 4 * sizeof(RGBQUAD));
    auto* info = reinterpret_cast<BITMAPINFO*>(header.data());
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = width;
    info->bmiHeader.biHeight = height;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = static_cast<WORD>(bits);
    info->bmiHeader.biCompression = BI_RGB;
    // For 8 bits a count of 0 would mean a full table of 256 colours, and the call would read past
    // the four entries in the buffer.
    info->bmiHeader.biClrUsed = bits == 8 ? 4 : 0;
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (bitmap == nullptr || pixels == nullptr) return bitmap;
    // The row length comes from the bitmap, because rows are padded to a multiple of 4 bytes. Five
    // pixels of 24 bits, for example, take 15 bytes of data but 16 in memory.
    BITMAP shape{};
    GetObjectW(bitmap, sizeof(shape), &shape);
    std::memcpy(static_cast<std::uint8_t*>(pixels) + static_cast<std::size_t>(height - 1) * shape.bmWidthBytes,
                first, static_cast<std::size_t>(bits / 8));
    return bitmap;
}

// Every test gets its own application and document. The document is not attached at first, so the
// application has no project until a test sets app.document.
class RibbonElementsTest : public RibbonFixture {
protected:
    test::FakeApplication app;
    FakeDocument document;

    // Meets both conditions a command needs, a project and a current floor. Tests that expect no
    // command call this first, so that the empty list is due to the element and not to a closed
    // project.
    void OpenProjectWithFloor() {
        app.document = &document;
        document.database.currentFloor = 7;
    }
};

TEST_F(RibbonElementsTest, CommandTextsKeepAtMost49Characters) {
    // 49 is the longest text kept whole; the one of 60 loses its last 11 characters. Reading the
    // results back as C strings also checks that the cut text is terminated.
    const std::string exact(49, 'A');
    const std::string longer(60, 'B');
    RButton a(&app, L"a", exact.c_str(), -1, -1);
    RButton b(&app, L"b", longer.c_str(), -1, -1);
    RButton none(&app, L"c", nullptr, -1, -1);
    EXPECT_EQ(std::string(a.command), exact);
    EXPECT_EQ(std::string(b.command), std::string(49, 'B'));
    EXPECT_EQ(none.command[0], '\0');
    // A text that does not begin with the callback marker leaves the callback null, and the button
    // works by command.
    EXPECT_EQ(a.callback, nullptr);
}

TEST_F(RibbonElementsTest, AClickRunsTheNamedCommandOnlyWithAFloorOpen) {
    RButton button(&app, L"编辑", "BEAMEDIT", -1, -1);
    button.OnClick(CPoint(0, 0)); // no project
    app.document = &document;
    button.OnClick(CPoint(0, 0)); // no current floor
    EXPECT_TRUE(document.commandsRun.empty());
    // The floor is the last condition to be met. The two earlier clicks were dropped and not
    // queued, so the list holds exactly one command after the third.
    document.database.currentFloor = 3;
    button.OnClick(CPoint(0, 0));
    EXPECT_EQ(document.commandsRun, (std::vector<std::string>{"BEAMEDIT"}));
}

TEST_F(RibbonElementsTest, ACallbackTextCallsTheCallbackAndNoCommand) {
    // A command could run now, so the empty list further down shows that the callback takes the
    // command's place.
    OpenProjectWithFloor();
    const std::vector<char> text = CallbackText(CountCall);
    RButton button(&app, L"回调", text.data(), -1, -1);
    // The constructor rebuilds the pointer from the bytes behind the marker; the click then calls
    // it directly.
    EXPECT_EQ(button.callback, &CountCall);
    g_callbackCalls = 0;
    button.OnClick(CPoint(0, 0));
    EXPECT_EQ(g_callbackCalls, 1);
    EXPECT_TRUE(document.commandsRun.empty());

    // A clone calls the same callback.
    std::unique_ptr<CMFCRibbonBaseElement> copy = button.Clone();
    copy->OnClick(CPoint(0, 0));
    EXPECT_EQ(g_callbackCalls, 2);
    EXPECT_TRUE(document.commandsRun.empty());
}

TEST_F(RibbonElementsTest, AGroupButtonRunsNothing) {
    OpenProjectWithFloor();
    RButton group(L"编辑工具");
    RButton item(&app, L"复制", "BEAMCOPY", -1, -1);
    // An application and a command are filled in by hand, so that the button lacks nothing an
    // ordinary one needs. What stops the click is the sub-item alone. The 6 bytes are five letters
    // and the terminator.
    group.app = &app;
    std::memcpy(group.command, "GROUP", 6);
    group.subItems.push_back(&item);
    group.OnClick(CPoint(0, 0));
    EXPECT_TRUE(document.commandsRun.empty());
    std::unique_ptr<CMFCRibbonBaseElement> copy = group.Clone();
    auto* shown = dynamic_cast<RButton*>(copy.get());
    ASSERT_NE(shown, nullptr);
    // The clone lists the same item pointers and not copies of the items, so the items have to
    // outlive every clone that shows them.
    EXPECT_EQ(shown->subItems, group.subItems);
    EXPECT_TRUE(shown->HasMenu());
    shown->OnClick(CPoint(0, 0));
    EXPECT_TRUE(document.commandsRun.empty());
}

TEST_F(RibbonElementsTest, TipTexts) {
    // The text splits at the newline into tooltip and description. Without a newline the whole
    // text is the description, and the tooltip falls back to the button's own text, as it does for
    // an empty title. If the description is empty the title is dropped too: "标题\n" gives the
    // tooltip "编辑" and keeps nothing.
    struct Case {
        const wchar_t* text;
        std::wstring tooltip;
        std::wstring description;
        std::wstring kept;
    } cases[] = {
        {L"编辑梁\n改变梁的截面和标高", L"编辑梁", L"改变梁的截面和标高", L"编辑梁\n改变梁的截面和标高"},
        {L"改变梁的截面", L"编辑", L"改变梁的截面", L"改变梁的截面"},
        {L"\n只有说明", L"编辑", L"只有说明", L"\n只有说明"},
        {L"标题\n", L"编辑", L"", L""},
        {nullptr, L"编辑", L"", L""},
    };
    for (const Case& c : cases) {
        RButton button(&app, L"编辑", "X", -1, -1);
        button.SetTipText(c.text);
        EXPECT_EQ(button.GetToolTipText(), c.tooltip);
        EXPECT_EQ(button.GetDescription(), c.description);
        EXPECT_EQ(button.tipText, c.kept);
    }
}

TEST_F(RibbonElementsTest, BitmapsUpTo16PixelsAreSmallImages) {
    const std::uint8_t first[4] = {0x10, 0x20, 0x30, 0x00};
    // One side above 16 is enough to make an image large: 17 x 16 and 16 x 32 both count, while 16
    // x 16 is still small.
    struct Case {
        int width, height;
        bool large;
    } cases[] = {{16, 16, false}, {17, 16, true}, {16, 32, true}, {8, 8, false}};
    for (const Case& c : cases) {
        HBITMAP bitmap = MakeBitmap(c.width, c.height, first);
        ASSERT_NE(bitmap, nullptr);
        RButton button(&app, L"图", "X", bitmap);
        EXPECT_EQ(button.bitmapSize.cx, c.width);
        EXPECT_EQ(button.bitmapSize.cy, c.height);
        // A button with a bitmap has one image, number 0, in one of the two sizes; for the other
        // size it answers -1.
        EXPECT_EQ(button.GetImageIndex(TRUE), c.large ? 0 : -1);
        EXPECT_EQ(button.GetImageIndex(FALSE), c.large ? -1 : 0);
        // Alpha 0 is made opaque.
        EXPECT_EQ(button.colourKey, 0xFF302010u);
        std::unique_ptr<CMFCRibbonBaseElement> copy = button.Clone();
        auto* shown = static_cast<RButton*>(copy.get());
        EXPECT_EQ(shown->bitmap, bitmap);
        EXPECT_EQ(shown->colourKey, button.colourKey);
        EXPECT_EQ(shown->GetImageIndex(TRUE), c.large ? 0 : -1);
        // The clone uses the same bitmap handle, so it goes before the bitmap is deleted.
        copy.reset();
        DeleteObject(bitmap);
    }
}

TEST_F(RibbonElementsTest, TheColourKeyReadsAsManyBytesAsAPixelHas) {
    // The first pixel's bytes are blue, green, red and alpha in that order, as far as the
    // pixel reaches; what it lacks is 0, and an alpha of 0 becomes 255.
    struct Case {
        // The 0x77 bytes lie beyond the pixel and are not copied into the bitmap. For the third
        // case the key adds up as 0x10 + (0x20 << 8) + (0x30 << 16) + (0x80 << 24) = 0x80302010.
        int bits;
        std::uint8_t first[4];
        std::uint32_t key;
    } cases[] = {
        // 8 bits: the one byte (colour index 3) is the blue.
        {8, {0x03, 0x77, 0x77, 0x77}, 0xFF000003u},
        // 24 bits: blue 0x10, green 0x20, red 0x30, no alpha byte.
        {24, {0x10, 0x20, 0x30, 0x77}, 0xFF302010u},
        // 32 bits with its own alpha 0x80, kept.
        {32, {0x10, 0x20, 0x30, 0x80}, 0x80302010u},
        // 32 bits with alpha 0, made opaque.
        {32, {0x40, 0x50, 0x60, 0x00}, 0xFF605040u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        HBITMAP bitmap = MakeBitmapOfDepth(16, 16, c.bits, c.first);
        ASSERT_NE(bitmap, nullptr);
        RButton button(&app, L"图", "X", bitmap);
        EXPECT_EQ(button.colourKey, c.key);
        DeleteObject(bitmap);
    }
}

TEST_F(RibbonElementsTest, ACloneKeepsCommandAndTipButNoImageListImage) {
    // The original has the image numbers 3 and 4, so the two answers of -1 below show that the
    // clone did not take them over.
    RButton button(&app, L"编辑", "BEAMEDIT", 3, 4);
    button.SetTipText(L"编辑梁\n改变梁");
    std::unique_ptr<CMFCRibbonBaseElement> copy = button.Clone();
    auto* shown = dynamic_cast<RButton*>(copy.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_STREQ(shown->command, "BEAMEDIT");
    EXPECT_EQ(shown->app, &app);
    EXPECT_EQ(shown->GetText(), L"编辑");
    EXPECT_EQ(shown->GetToolTipText(), L"编辑梁");
    EXPECT_EQ(shown->GetDescription(), L"改变梁");
    EXPECT_EQ(shown->GetImageIndex(FALSE), -1);
    EXPECT_EQ(shown->GetImageIndex(TRUE), -1);
    EXPECT_EQ(shown->GetID(), 0u);
    EXPECT_FALSE(shown->HasMenu());
    EXPECT_EQ(shown->Kind(), RBElement::KindButton);
}

TEST_F(RibbonElementsTest, CheckBoxesAndComboBoxesCountTheirIdsDown) {
    // The counter is shared by all elements and moves with each check box and combo box made, so
    // the test sets it first. Each takes the current value and lowers it by one, which makes the
    // order of construction below matter.
    RegisteredElementId = 0xFFFFFFFFu;
    std::uint8_t flag = 0;
    RCheckBox box(&app, L"显示", &flag);
    RComboBox combo(&app, L"范围", L"A", 60, nullptr);
    EXPECT_EQ(box.GetID(), 4294967295u);
    EXPECT_EQ(combo.GetID(), 4294967294u);
    std::unique_ptr<CMFCRibbonBaseElement> copy = box.Clone();
    EXPECT_EQ(copy->GetID(), 4294967293u);
    // Separators and buttons keep id 0 and leave the counter alone. Three ids were taken, by the
    // box, the combo box and the box's clone, so it ends at 4294967295 - 3 = 4294967292.
    RSeparator separator;
    RButton button(&app, L"b", "B", -1, -1);
    EXPECT_EQ(separator.GetID(), 0u);
    EXPECT_EQ(button.GetID(), 0u);
    EXPECT_EQ(RegisteredElementId, 4294967292u);
    EXPECT_FALSE(separator.IsHorizontal());
    EXPECT_EQ(separator.Kind(), RBElement::KindSeparator);
    EXPECT_NE(dynamic_cast<RSeparator*>(separator.Clone().get()), nullptr);
}

TEST_F(RibbonElementsTest, ACheckBoxShowsAndFlipsTheModulesByte) {
    std::uint8_t flag = 0;
    RCheckBox box(&app, L"显示钢筋", &flag);
    EXPECT_FALSE(box.IsChecked());
    box.OnClick(CPoint(0, 0));
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(box.IsChecked());
    // The box reads the byte each time and holds no state of its own. Any value but 0 counts as
    // checked, and a click then writes 0: 5 becomes 0, not 4.
    flag = 5;
    EXPECT_TRUE(box.IsChecked());
    box.OnClick(CPoint(0, 0));
    EXPECT_EQ(flag, 0);

    CAccessibilityData data;
    // The action names what a click would do, not the present state: "Check" while the byte is 0
    // and "Uncheck" once it is 1.
    box.SetACCData(nullptr, data);
    EXPECT_EQ(data.m_strAccDefAction, L"Check");
    EXPECT_EQ(data.m_nAccRole, 44);
    flag = 1;
    box.SetACCData(nullptr, data);
    EXPECT_EQ(data.m_strAccDefAction, L"Uncheck");

    // Without a byte it is a plain control.
    RCheckBox plain(&app, L"无", nullptr);
    plain.OnClick(CPoint(0, 0));
    EXPECT_FALSE(plain.IsChecked());

    std::unique_ptr<CMFCRibbonBaseElement> copy = box.Clone();
    auto* shown = dynamic_cast<RCheckBox*>(copy.get());
    ASSERT_NE(shown, nullptr);
    // Original and clone point at one byte, so a click on either shows in both. The byte has to
    // outlive them.
    EXPECT_EQ(shown->state, &flag);
    EXPECT_EQ(shown->GetText(), L"显示钢筋");
}

TEST_F(RibbonElementsTest, ComboBoxItemsAndTheModulesSelection) {
    std::int32_t choice = 2;
    const std::wstring longItem(60, L'长');
    // All three line endings occur here, and the empty line between B and C makes no item, which
    // leaves four. The last item is cut from 60 characters to 49.
    const std::wstring items = L"A\r\nB\n\nC\r" + longItem;
    RComboBox combo(&app, L"范围", items.c_str(), 90, &choice);
    ASSERT_EQ(combo.GetCount(), 4);
    EXPECT_STREQ(combo.GetItem(0), L"A");
    EXPECT_STREQ(combo.GetItem(1), L"B");
    EXPECT_STREQ(combo.GetItem(2), L"C");
    EXPECT_EQ(std::wstring(combo.GetItem(3)), std::wstring(49, L'长'));
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(combo.GetWidth(), 90);
    EXPECT_FALSE(combo.HasEditBox());

    // Choosing an item writes its index into the module's variable. The clone made afterwards
    // points at the same variable and so starts at 1.
    combo.OnSelectItem(1);
    EXPECT_EQ(choice, 1);
    EXPECT_EQ(combo.GetCurSel(), 1);

    std::unique_ptr<CMFCRibbonBaseElement> copy = combo.Clone();
    auto* shown = dynamic_cast<RComboBox*>(copy.get());
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->GetCount(), 4);
    EXPECT_STREQ(shown->GetItem(2), L"C");
    EXPECT_EQ(shown->GetCurSel(), 1);
    EXPECT_EQ(shown->selection, &choice);
    EXPECT_EQ(shown->GetWidth(), 90);
    EXPECT_NE(shown->GetID(), combo.GetID());

    RComboBox empty(&app, L"空", nullptr, 50, nullptr);
    EXPECT_EQ(empty.GetCount(), 0);
    // With neither items nor a variable to write to, the call just has to return.
    empty.OnSelectItem(-1);
}

TEST_F(RibbonElementsTest, ShownElementsSitInTheRibbonAndDrawWithABitmap) {
    const std::uint8_t first[4] = {0xFF, 0x00, 0xFF, 0xFF};
    HBITMAP bitmap = MakeBitmap(32, 32, first);
    CMFCRibbonPanel* panel = Modules()->AddPanel(L"模块");
    auto button = std::make_unique<RButton>(&app, L"大图", "X", bitmap);
    // The panel deletes the elements added to it, so the test gives up ownership here.
    panel->Add(button.release());
    std::uint8_t flag = 1;
    panel->Add(std::make_unique<RCheckBox>(&app, L"显示", &flag).release());
    ribbon_.SetActiveCategory(Modules());
    frame_->ShowWindow(SW_SHOW);
    ribbon_.RecalcLayout();
    // RDW_UPDATENOW paints before the call returns, so the drawing of the bitmap and the check box
    // runs inside the test. The frame had to be shown first, as a hidden window is not painted.
    RedrawWindow(ribbon_.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const RECT rect = panel->GetElement(0)->GetRect();
    EXPECT_GT(rect.right - rect.left, 0);
    EXPECT_GE(rect.bottom - rect.top, 32);
    // The window goes before the bitmap, so that no later paint can use a deleted handle.
    frame_->DestroyWindow();
    DeleteObject(bitmap);
}

TEST_F(RibbonElementsTest, TheArrowOfAGroupButtonOpensItsItemList) {
    RButton group(L"编辑工具");
    RButton item(&app, L"复制", "BEAMCOPY", -1, -1);
    group.subItems.push_back(&item);
    CMFCRibbonPanel* panel = Modules()->AddPanel(L"模块");
    std::unique_ptr<CMFCRibbonBaseElement> copy = group.Clone();
    // The pointer is taken before the panel becomes the owner, since `copy` is empty after the
    // release.
    auto* shown = static_cast<RButton*>(copy.get());
    panel->Add(copy.release());
    ribbon_.SetActiveCategory(Modules());
    frame_->ShowWindow(SW_SHOW);
    ribbon_.RecalcLayout();

    shown->OnShowPopupMenu();
    ASSERT_FALSE(PopupWindowClass.empty());
    // FindWindowW looks at top-level windows, so the list has to be a popup of its own and not a
    // child of the frame.
    HWND list = FindWindowW(PopupWindowClass.c_str(), nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(IsWindowVisible(list));
    DestroyWindow(list);
    // DestroyWindow has finished by now. A window still found here would mean that a second list
    // had been opened.
    EXPECT_EQ(FindWindowW(PopupWindowClass.c_str(), nullptr), nullptr);
}

} // namespace
