// The wall's ties in the 3D view on a real display, drawn by the host's OpenGL context as the
// bar view draws them: tubes across the wall in the tie colour, red when selected. With
// QUARNEL_DURVANE_TIE_SHOT naming a file, the picture is saved there (binary PPM) for a person
// to look at.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <GL/gl.h>

#include "platform/wgl/tests/gl_support/gl_required.h"
#include "platform/windows.h"
#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/gl/view_transform.h"

namespace durvane {
namespace {

using testing::WallHost;

constexpr int kW = 480, kH = 360;

// llvmpipe on the calling thread and no shader cache, as the view's own tests run it: the
// leak checker meets no driver threads at exit.
[[maybe_unused]] const bool kSingleThreadedRasteriser =
    setenv("LP_NUM_THREADS", "0", 0) == 0 && setenv("MESA_SHADER_CACHE_DISABLE", "true", 0) == 0;

LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_ERASEBKGND) return 1;
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

void Pump() {
    MSG msg;
    for (int i = 0; i < 1000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

class TieScreen : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GLX();
        WNDCLASSW cls{};
        cls.lpfnWndProc = &PlainProc;
        cls.lpszClassName = L"TieScreenWindow";
        RegisterClassW(&cls);
        hwnd_ = CreateWindowExW(0, L"TieScreenWindow", L"ties", WS_POPUP, 20, 20, kW, kH, nullptr, nullptr, nullptr,
                                nullptr);
        ASSERT_NE(hwnd_, nullptr);
        ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
        Pump();
        gl_ = sys::GLContext::CreateForWindow(hwnd_);
        ASSERT_TRUE(gl_);
        gl_->SetBackground(0, 0, 0);
        // As the host sets them on opening a project.
        gl_->SetLightPosition(0, 0, 19000, 19000);
        gl_->SetLightPosition(1, -9000, -19000, 9000);

        wall_.thickness = 200;
        wall_.rowCount = 2;
        wall_.SetBlockHandle(WallHost::kFloor);
        wall_.path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(1800, 0), 0, 0)};
        wall_.RebuildSegments(false, false);
        // C6 ties 600 x 600 矩 across the 200 wall (length 200 - 2 x 15 cover + 2 x 6): two rows
        // of three, the row along the wall's inner face.
        tie_.tieSpec = sys::RebarTieSpec::FromText(L"C6@300x600矩");
        tie_.length = 182;
        QiangTieRow row;
        row.direction = sys::Point2d(1, 0);
        row.origin = sys::Point2d(0, -85);
        for (double z : {400.0, 1000.0})
            for (double x = 300; x <= 1500; x += 300) row.positions.emplace_back(x, z);
        tie_.rows = {row};
    }
    void TearDown() override {
        if (gl_) {
            gl_->MakeCurrent();
            gl_.reset();
        }
        if (hwnd_ != nullptr) DestroyWindow(hwnd_);
    }

    // One frame of the wall's edges and the ties, seen from the front and above; the back
    // buffer, rows from the bottom.
    std::vector<std::uint32_t> Frame(int colourMode) {
        sys::ViewTransform view;
        view.pixelSize = 4.0;
        view.pivot = sys::Point3d(900, 0, 700);
        view.matrix.m[3][0] = -900;
        view.matrix.m[3][1] = 0;
        view.matrix.m[3][2] = -700;
        // Tilted up to look at the wall's face from the front, then turned to see its thickness.
        view.Orbit(0.0f, -1.25f);
        view.Orbit(0.55f, 0.0f);
        std::vector<std::uint32_t> image(static_cast<std::size_t>(kW) * kH);
        gl_->BeginFrame(&view, 0, 0, kW, kH);
        gl_->renderMode = 1;
        gl_->SetColor(160, 160, 160);
        wall_.DrawEdges3d(gl_.get());
        tie_.WorldDraw(gl_.get(), colourMode);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        std::vector<GLubyte> rgba(image.size() * 4);
        glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        for (std::size_t i = 0; i < image.size(); ++i)
            image[i] = (std::uint32_t{rgba[i * 4]} << 16) | (std::uint32_t{rgba[i * 4 + 1]} << 8) | rgba[i * 4 + 2];
        gl_->EndFrame();
        return image;
    }

    static void Save(const std::vector<std::uint32_t>& image, const char* suffix) {
        const char* path = std::getenv("QUARNEL_DURVANE_TIE_SHOT");
        if (path == nullptr) return;
        std::FILE* f = std::fopen((std::string(path) + suffix + ".ppm").c_str(), "wb");
        if (f == nullptr) return;
        std::fprintf(f, "P6\n%d %d\n255\n", kW, kH);
        for (int y = kH - 1; y >= 0; --y)
            for (int x = 0; x < kW; ++x) {
                const std::uint32_t p = image[static_cast<std::size_t>(y) * kW + x];
                const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                              static_cast<unsigned char>(p)};
                std::fwrite(rgb, 1, 3, f);
            }
        std::fclose(f);
    }

    static long Count(const std::vector<std::uint32_t>& image, bool (*test)(int r, int g, int b)) {
        return static_cast<long>(std::count_if(image.begin(), image.end(), [&](std::uint32_t p) {
            return test(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF));
        }));
    }
    // The tie colour (128, 201, 129) lit: green above red and blue, red and blue alike.
    static bool TieGreen(int r, int g, int b) { return g > 60 && g > r + 25 && g > b + 25 && std::abs(r - b) < 40; }
    static bool Red(int r, int g, int b) { return r > 60 && r > g + 40 && r > b + 40; }

    WallHost host_;
    HWND hwnd_ = nullptr;
    std::unique_ptr<sys::GLContext> gl_;
    CQiangGouJian wall_;
    CQiang_LaGou tie_;
};

TEST_F(TieScreen, TheTiesShowAsGreenTubesAcrossTheWallAndRedWhenSelected) {
    const std::vector<std::uint32_t> plain = Frame(0);
    Save(plain, "");
    const long green = Count(plain, &TieGreen);
    EXPECT_GT(green, 10 * 60) << "ten ties of some sixty pixels each";
    EXPECT_EQ(Count(plain, &Red), 0);

    const std::vector<std::uint32_t> selected = Frame(2);
    Save(selected, "-selected");
    EXPECT_GT(Count(selected, &Red), 10 * 60);
    EXPECT_EQ(Count(selected, &TieGreen), 0);

    tie_.rows.clear();
    EXPECT_EQ(Count(Frame(0), &TieGreen), 0) << "no rows, no ties";
}

} // namespace
} // namespace durvane
