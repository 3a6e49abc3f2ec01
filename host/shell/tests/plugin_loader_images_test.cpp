// Ribbon images from a plug-in's own resources: a PNG image up to 16 pixels on a side goes
// into the category's small strip, a larger one becomes the button's own icon, a bitmap
// resource is drawn by the button itself, and a missing resource gives no image.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/r_button.h"
#include "host/frame/ribbon_registration.h"
#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "platform/afx/frame_wnd_ex.h"
#include "platform/afx/image_list.h"
#include "platform/afx/ribbon_bar.h"
#include "platform/windows.h"
#include "tolvek/sys/app/registration_lock.h"

namespace {

class KeptFrame : public CFrameWndEx {
public:
    void PostNcDestroy() override {}
};

// Image `index` of the list drawn transparently over white, its 16 x 16 pixels row by row.
std::vector<std::uint32_t> DrawnOverWhite(CImageList& list, int index) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 16;
    info.bmiHeader.biHeight = -16;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP target = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (target == nullptr || bits == nullptr) return {};
    std::memset(bits, 0xFF, 16 * 16 * 4);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, target);
    ImageList_Draw(list.GetSafeHandle(), index, dc, 0, 0, ILD_TRANSPARENT);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> drawn(pixels, pixels + 256);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(target);
    return drawn;
}

TEST(PluginImagesTest, PngAndBitmapResourcesOfTheLoadingModule) {
    KeptFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, L"images", WS_OVERLAPPEDWINDOW, RECT{0, 0, 900, 400}));
    CMFCRibbonBar ribbon;
    ASSERT_TRUE(ribbon.Create(&frame));
    ribbon.AddMainCategory(L"文件", 0, 0);
    ribbon.AddCategory(L"构件", 0, 0);
    HostRibbonBar = &ribbon;

    AppF app;
    {
        sys::RegistrationOpenScope open;
        const std::string path = std::string(HOST_SHELL_TEST_PICTURE_PLUGINS) + "/Pictures.kvx";
        LoadPlugin(&app, std::wstring(path.begin(), path.end()).c_str());
    }
    ASSERT_EQ(app.modules.count("PICTURES"), 1u);
    CMFCRibbonPanel* panel = FindOrAddRibbonPanel(L"图片", L"图", false);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GetCount(), 4);
    auto* small = dynamic_cast<RButton*>(panel->GetElement(0));
    auto* large = dynamic_cast<RButton*>(panel->GetElement(1));
    auto* bitmap = dynamic_cast<RButton*>(panel->GetElement(2));
    auto* none = dynamic_cast<RButton*>(panel->GetElement(3));
    ASSERT_TRUE(small && large && bitmap && none);

    // 16 x 32: a small image, the next place in the new category's small strip (two
    // pictures from its resource before it).
    EXPECT_EQ(small->GetImageIndex(FALSE), 2);
    EXPECT_EQ(small->GetImageIndex(TRUE), -1);
    EXPECT_EQ(small->GetImageSize(CMFCRibbonBaseElement::RibbonImageLarge).cx, 0);
    // It goes in whole, made 16 x 16 (red above row 8, blue below), and where the picture is
    // clear the ribbon shows through.
    CMFCRibbonCategory* pictures = FindOrAddRibbonCategory(L"图片", false);
    ASSERT_NE(pictures, nullptr);
    ASSERT_TRUE(pictures->GetSmallImages());
    EXPECT_EQ(pictures->GetSmallImages()->GetImageCount(), 3);
    const std::vector<std::uint32_t> drawn = DrawnOverWhite(*pictures->GetSmallImages(), 2);
    ASSERT_EQ(drawn.size(), 256u);
    const auto at = [&](int x, int y) { return drawn[static_cast<std::size_t>(y) * 16 + x] & 0xFFFFFFu; };
    EXPECT_EQ(at(8, 2), 0xC81E1Eu);
    EXPECT_EQ(at(12, 5), 0xC81E1Eu);
    EXPECT_EQ(at(8, 12), 0x1E1EC8u);
    EXPECT_EQ(at(12, 15), 0x1E1EC8u);
    EXPECT_EQ(at(0, 4), 0xFFFFFFu);
    EXPECT_EQ(at(2, 13), 0xFFFFFFu);
    // 17 x 17: the button's own large icon.
    EXPECT_EQ(large->GetImageIndex(FALSE), -1);
    EXPECT_EQ(large->GetImageSize(CMFCRibbonBaseElement::RibbonImageLarge).cx, 32);
    // The bitmap, drawn by the button; 20 pixels make it large.
    EXPECT_NE(bitmap->bitmap, nullptr);
    EXPECT_EQ(bitmap->bitmapSize.cx, 20);
    EXPECT_EQ(bitmap->GetImageIndex(TRUE), 0);
    EXPECT_EQ(bitmap->colourKey, 0xFFC81E1Eu);
    // Nothing under the id: no image at all.
    EXPECT_EQ(none->bitmap, nullptr);
    EXPECT_EQ(none->GetImageSize(CMFCRibbonBaseElement::RibbonImageLarge).cx, 0);
    EXPECT_EQ(none->GetImageSize(CMFCRibbonBaseElement::RibbonImageSmall).cx, 0);

    UnloadPlugins(&app);
    HostRibbonBar = nullptr;
    ribbon.DestroyWindow();
    frame.DestroyWindow();
}

} // namespace
