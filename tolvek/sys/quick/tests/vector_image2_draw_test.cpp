// VectorImage2::Draw on a GDI+ bitmap: every item kind with the y axis flipped, texts
// stroked with the host's text style, compared with reviewed golden images; Chinese words
// stroked with the host's own SHX fonts, as a printed sketch shows them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>
#include <string>

#include "platform/windows.h"
#include "tolvek/sys/quick/tests/quick_test_support.h"
#include "tolvek/sys/quick/vector_image2.h"
#include "tolvek/sys/shx/text_type.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"

namespace {

using namespace Gdiplus;
using Item = sys::VectorImage::Item;

ARGB PixelAt(Bitmap& b, int x, int y) {
    Color c;
    b.GetPixel(x, y, &c);
    return c.GetValue();
}

CLSID PngEncoder() {
    UINT count = 0, size = 0;
    GetImageEncodersSize(&count, &size);
    std::vector<unsigned char> buffer(size);
    auto* codecs = reinterpret_cast<ImageCodecInfo*>(buffer.data());
    GetImageEncoders(count, size, codecs);
    for (UINT i = 0; i < count; ++i)
        if (std::wstring(codecs[i].MimeType) == L"image/png") return codecs[i].Clsid;
    ADD_FAILURE() << "no PNG encoder";
    return CLSID{};
}

std::wstring Wide(const std::string& s) {
    return std::wstring(s.begin(), s.end());
}

// Compares with tests/golden/<name>.png: at most 0.5% of the pixels may differ, each channel
// by up to 24. QUARNEL_UPDATE_GOLDEN=1 writes the golden file instead; a failing comparison
// leaves the picture in the build tree as <name>.actual.png.
void ExpectGolden(Bitmap& actual, const std::string& name) {
    const std::string path = std::string(QUICK_TEST_DIR) + "/golden/" + name + ".png";
    const CLSID png = PngEncoder();
    const char* update = std::getenv("QUARNEL_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_EQ(actual.Save(Wide(path).c_str(), &png), Ok);
        return;
    }
    Bitmap golden(Wide(path).c_str());
    ASSERT_EQ(golden.GetLastStatus(), Ok) << "missing golden image " << path;
    ASSERT_EQ(golden.GetWidth(), actual.GetWidth());
    ASSERT_EQ(golden.GetHeight(), actual.GetHeight());
    int differing = 0;
    for (int y = 0; y < static_cast<int>(actual.GetHeight()); ++y)
        for (int x = 0; x < static_cast<int>(actual.GetWidth()); ++x) {
            const ARGB a = PixelAt(actual, x, y), g = PixelAt(golden, x, y);
            for (int s = 0; s < 32; s += 8)
                if (std::abs(static_cast<int>((a >> s) & 0xff) - static_cast<int>((g >> s) & 0xff)) > 24) {
                    ++differing;
                    break;
                }
        }
    const int allowed = static_cast<int>(actual.GetWidth() * actual.GetHeight() / 200);
    EXPECT_LE(differing, allowed) << name;
    if (differing > allowed) {
        const std::string out = std::string(QUICK_OUTPUT_DIR) + "/" + name + ".actual.png";
        actual.Save(Wide(out).c_str(), &png);
        ADD_FAILURE() << "actual image written to " << out;
    }
}

Item Make(int kind, int color, float width, std::initializer_list<float> values) {
    Item item;
    item.kind = kind;
    item.color = color;
    item.lineWidth = width;
    int i = 0;
    for (float v : values)
        item.values[i++] = v;
    return item;
}

// A rebar sketch of 100 x 60 units: a frame, a bent bar with its arc, a hook circle, two
// dots, and texts in three alignments.
sys::VectorImage2 Sketch() {
    sys::VectorImage2 image;
    image.minX = 0;
    image.minY = 0;
    image.maxX = 100;
    image.maxY = 60;
    Item frame = Make(4, 0x808080, 1, {});
    frame.points = {2, 2, 98, 2, 98, 58, 2, 58};
    frame.closed = 1;
    image.items.push_back(frame);
    Item bar = Make(4, 0xC00000, 2, {});
    bar.points = {10, 45, 10, 15, 40, 15};
    image.items.push_back(bar);
    image.items.push_back(Make(1, 0x0000C0, 1, {40, 15, 0, 70, 45}));
    image.items.push_back(Make(3, 0x008000, 2, {70, 30, 15, 0, static_cast<float>(std::numbers::pi / 2)}));
    image.items.push_back(Make(2, 0x000000, 1, {85, 45, 6}));
    image.items.push_back(Make(6, 0xFF0000, 1, {20, 25, 3}));
    image.items.push_back(Make(6, 0x0000FF, 1, {30, 25, 3}));
    const struct {
        const wchar_t* text;
        float x, y;
        int alignment;
    } texts[] = {{L"BIB", 12, 50, 0}, {L"IB", 60, 8, 1 | 4}, {L"BB", 96, 50, 2 | 8}};
    for (const auto& t : texts) {
        Item text = Make(5, 0x000000, 1, {t.x, t.y});
        text.textHeight = 5;
        text.alignment = t.alignment;
        text.text = t.text;
        image.items.push_back(text);
    }
    return image;
}

TEST(VectorImage2Draw, SketchMatchesItsGoldenImage) {
    quicktest::LoadTestFonts();
    Bitmap bitmap(320, 200, PixelFormat32bppARGB);
    {
        ui::GdiPlusHelper g(&bitmap);
        g.Clear(0xFFFFFFFF);
        Sketch().Draw(g, 10, 10, 3);
        // The transform of the surface is as it was: this line lands at (0, 195)-(319, 195).
        g.SetPen(0x000000, 1);
        g.DrawLine(0, 195.5f, 320, 195.5f);
    }
    // The red dot at image (20, 25) is at surface (10 + 20 * 3, 10 + (60 - 25) * 3).
    EXPECT_EQ(PixelAt(bitmap, 70, 115), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(bitmap, 100, 115), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(bitmap, 160, 195) & 0xFFFFFFu, 0u);
    ExpectGolden(bitmap, "vector_image2");
}

// The host's two SHX fonts (this program's resources DATA 358 and 357) in the host's text
// style while it lives; the fonts it found there come back afterwards (the font cache keeps
// them by name).
class HostFontsInStyle {
public:
    HostFontsInStyle() {
        if (const sys::ShxFont* f = GlobalTextType.PrimaryFont()) primary_ = f->name;
        if (const sys::ShxFont* f = GlobalTextType.BigFont()) big_ = f->name;
        for (int id : {358, 357}) {
            HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), L"DATA");
            if (found == nullptr) continue;
            const void* bytes = LockResource(LoadResource(nullptr, found));
            const int size = static_cast<int>(SizeofResource(nullptr, found));
            if (id == 358)
                GlobalTextType.SetPrimaryFont("VODADUV", bytes, size);
            else
                GlobalTextType.SetBigFont("ZEDADOD", bytes, size);
        }
    }
    ~HostFontsInStyle() {
        GlobalTextType.SetPrimaryFont(primary_.c_str(), nullptr, 0);
        GlobalTextType.SetBigFont(big_.c_str(), nullptr, 0);
    }
    HostFontsInStyle(const HostFontsInStyle&) = delete;
    HostFontsInStyle& operator=(const HostFontsInStyle&) = delete;

private:
    std::string primary_, big_;
};

TEST(VectorImage2Draw, ChineseWordsOfAPrintedSketchMatchTheirGoldenImage) {
    quicktest::LoadTestFonts();
    HostFontsInStyle fonts;
    ASSERT_NE(GlobalTextType.BigFont(), nullptr) << "resource DATA 357";
    // A sketch of 185 x 27 units: a frame and one line of words at a text height of 9.
    sys::VectorImage2 image;
    image.minX = 0;
    image.minY = 0;
    image.maxX = 185;
    image.maxY = 27;
    Item frame = Make(4, 0x808080, 1, {});
    frame.points = {1, 1, 184, 1, 184, 26, 1, 26};
    frame.closed = 1;
    image.items.push_back(frame);
    Item words = Make(5, 0x000000, 1, {5, 9});
    words.textHeight = 9;
    words.text = L"桩砼垫凳墩焊 基础 梁 柱 剪力墙 楼梯";
    image.items.push_back(words);
    Bitmap bitmap(575, 101, PixelFormat32bppARGB);
    {
        ui::GdiPlusHelper g(&bitmap);
        g.Clear(0xFFFFFFFF);
        image.Draw(g, 10, 10, 3);
    }
    ExpectGolden(bitmap, "chinese_sketch");
}

TEST(VectorImage2Draw, AnImageWithoutItemsDrawsNothing) {
    Bitmap bitmap(20, 20, PixelFormat32bppARGB);
    {
        ui::GdiPlusHelper g(&bitmap);
        g.Clear(0xFFFFFFFF);
        sys::VectorImage2 image;
        image.Draw(g, 0, 0, 1);
    }
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(PixelAt(bitmap, x, y), 0xFFFFFFFFu);
}

} // namespace
