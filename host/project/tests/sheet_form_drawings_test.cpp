// Drawings of other programs opened in the sheet form with the program's own exchange library:
// each shows in the viewer where its objects lie, when opened and after zooming to extents; a
// file the library cannot read is named to the user and not listed; a file opened twice is
// listed once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/project/dwg_form.h"
#include "host/project/dwg_helper.h"
#include "host/project/sheet_file_view.h"
#include "platform/dialogs/message_box.h"
#include "platform/wgl/tests/gl_support/gl_required.h"

namespace {

namespace fs = std::filesystem;

// The drawings made by other programs, beside the repository (see their README).
fs::path Fixture(const char* name) {
    return fs::path(HOST_PROJECT_DRAWING_FIXTURES) / name;
}

int CALLBACK RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR, UINT) {
    static_cast<std::vector<std::wstring>*>(context)->push_back(text ? text : L"");
    return IDOK;
}

void PumpFor(int ms) {
    MSG msg;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(5);
    }
}

// The lit (not black) pixels of the window's client area.
int LitPixels(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    const int w = client.right, h = client.bottom;
    HDC screen = GetDC(window);
    HDC copy = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, w, h, screen, 0, 0, SRCCOPY);
    int lit = 0;
    if (bits) {
        const auto* p = static_cast<const std::uint32_t*>(bits);
        for (int i = 0; i < w * h; ++i)
            if ((p[i] & 0xFFFFFF) != 0) ++lit;
    }
    SelectObject(copy, old);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(window, screen);
    return lit;
}

class SheetFormDrawings : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GLX();
        ASSERT_TRUE(fs::is_directory(HOST_PROJECT_DRAWING_FIXTURES))
            << "the drawings made by other programs are missing: " << HOST_PROJECT_DRAWING_FIXTURES;
        folder_ = fs::temp_directory_path() / ("quarnel_sheet_form_drawings_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        const char* old = getenv("XDG_CONFIG_HOME");
        hadConfig_ = old != nullptr;
        oldConfig_ = old ? old : "";
        setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        std::ifstream in(HOST_PROJECT_DWG_DATA, std::ios::binary);
        const std::vector<std::uint8_t> resource((std::istreambuf_iterator<char>(in)),
                                                 std::istreambuf_iterator<char>());
        LoadDwgHelperFrom(fs::path(HOST_PROJECT_DWG_LIBRARY).wstring().c_str(), resource.data(),
                          static_cast<std::uint32_t>(resource.size()));
        ASSERT_TRUE(DwgHelperReady());
        PlatformSetMessageBoxHook(&RecordBox, &boxes_);
        form_ = std::make_unique<DwgForm>();
        ASSERT_TRUE(form_->CreateForm(nullptr));
        form_->SetWindowPos(nullptr, 0, 0, 900, 600, SWP_NOZORDER);
        form_->ShowWindow(SW_SHOWNORMAL);
        ASSERT_NE(Control().Context(), nullptr);
        PumpFor(100);
    }
    void TearDown() override {
        form_.reset();
        PlatformSetMessageBoxHook(nullptr, nullptr);
        ReleaseDwgHelper();
        if (hadConfig_)
            setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code ignored;
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }

    DwgViewControl& Control() { return form_->View().Control(); }
    CViewTree& Tree() { return form_->FileView()->Tree(); }
    // The toolbar's "打开" answered with the path: the tree adds it, selects and shows it.
    HTREEITEM Open(const fs::path& path) {
        HTREEITEM item = Tree().AddSheet(path.wstring().c_str(), true, nullptr);
        Paint();
        return item;
    }
    void Paint() {
        InvalidateRect(form_->View().Window(), nullptr, FALSE);
        UpdateWindow(form_->View().Window());
        PumpFor(100);
    }
    int TopLevelItems() {
        int n = 0;
        for (HTREEITEM i = Tree().GetRootItem(); i; i = Tree().GetNextSiblingItem(i)) ++n;
        return n;
    }
    // Where the viewer shows a model point: inside its client area.
    bool OnScreen(double x, double y) {
        sys::Point3d pixel;
        if (!Control().ModelToPixel(sys::Point3d(x, y, 0), &pixel)) return false;
        RECT client{};
        GetClientRect(form_->View().Window(), &client);
        return pixel.x >= 0 && pixel.x < client.right && pixel.y >= 0 && pixel.y < client.bottom;
    }

    fs::path folder_;
    bool hadConfig_ = false;
    std::string oldConfig_;
    std::vector<std::wstring> boxes_;
    std::unique_ptr<DwgForm> form_;
};

// The example drawing holds its plan within about -3 to 12 m, and one block inserted 3256 by
// 1843 times its size, whose four lines and text reach about 2700 km out (the extents its
// header gives). The view shows the plan: a line near its lower left, a text at its right,
// a dimension at its top.
TEST_F(SheetFormDrawings, ADrawingWithABlockFarTooLargeShowsItsPlan) {
    for (const char* file : {"example_2000.dxf", "example_r14.dwg"}) {
        SCOPED_TRACE(file);
        HTREEITEM item = Open(Fixture(file));
        ASSERT_NE(Control().CurrentSheet(), nullptr);
        ASSERT_EQ(Control().CurrentSheet()->objects.size(), 74u);
        EXPECT_TRUE(boxes_.empty());
        for (const char* when : {"opened", "zoomed to extents"}) {
            SCOPED_TRACE(when);
            EXPECT_LT(Control().CurrentSheet()->view.pixelSize, 100.0);
            EXPECT_TRUE(OnScreen(370.9, 730.6)) << "the first line";
            EXPECT_TRUE(OnScreen(5881.3, 1296.9)) << "the text \"teksto simpla\"";
            EXPECT_TRUE(OnScreen(830.4, 10749.3)) << "the dimension \"1504,68\"";
            EXPECT_GT(LitPixels(form_->View().Window()), 500);
            // Away from the plan, then a middle double click.
            Control().CurrentSheet()->view.pixelSize = 700.0;
            Control().CurrentSheet()->view.matrix.m[3][0] = 974500.0;
            SendMessageW(form_->View().Window(), WM_MBUTTONDBLCLK, MK_MBUTTON, MAKELPARAM(100, 100));
            Paint();
        }
        Tree().SelectItem(item);
        Tree().CloseSelectedFile(&Control());
    }
}

TEST_F(SheetFormDrawings, ADamagedFileIsNamedAndNotListedAndAFileOpenedTwiceIsListedOnce) {
    const fs::path damaged = folder_ / "damaged.dwg";
    std::ofstream(damaged) << "AC1032 but nothing of a drawing after it";
    const int before = TopLevelItems();
    Open(damaged);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].rfind(L"图纸“damaged.dwg”不能读取：", 0), 0u);
    EXPECT_EQ(TopLevelItems(), before);
    EXPECT_EQ(Control().CurrentSheet(), nullptr);
    EXPECT_TRUE(Control().Sheets().empty());

    HTREEITEM first = Open(Fixture("sample_2018.dwg"));
    EXPECT_EQ(Open(Fixture("sample_2018.dwg")), first);
    EXPECT_EQ(TopLevelItems(), before + 1);
    EXPECT_EQ(Control().Sheets().size(), 1u) << "read once";
    EXPECT_EQ(boxes_.size(), 1u);
}

} // namespace
