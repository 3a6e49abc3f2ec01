// Screen drawing speed on the software renderer (Mesa llvmpipe under Xvfb): a floor of
// 100 000 line entities and 10 000 bent bars drawn as textured tubes, cached in display
// lists the two ways the document caches its drawing: one list per entity, compiled on its
// first draw and called in later frames, and one shared list of the whole model.
//   BM_FramePerEntityLists, BM_FrameModelList: whole frames (clear, lists, swap); the "fps"
//   counter is frames per second of wall time.
//   BM_RebuildOneEntityList: one entity changed; its list is deleted and compiled again.
//   BM_RebuildModelList: one entity changed; the whole-model list is compiled again.
// Needs an X display with GLX (DISPLAY); without one every benchmark reports an error.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/windows.h"
#include <GL/gl.h>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/gl/view_transform.h"

// fontconfig keeps the elements of its patterns behind offsets, which the leak checker of
// sanitised builds cannot follow; Mesa's software driver (Debian 12) keeps a small block for
// each primitive run of the whole-model list after the list and the context are deleted.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:swrast_dri.so\n";
}

// The leak checker's watch on __tls_get_addr now and then makes it scan thread-local blocks
// of Mesa's libraries that are gone, and crash at exit.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace {

constexpr int kLines = 100000;
constexpr int kBars = 10000;
constexpr int kWidth = 1000;
constexpr int kHeight = 700;

struct LineEntity {
    sys::Point2d a, b;
    std::uint8_t red, green, blue;
};

// An L-shaped bar: along the floor, then bent up.
struct BarEntity {
    sys::Point3d points[3];
};

void DrawLine(sys::GLContext& gl, const LineEntity& line, std::uint64_t id) {
    gl.SetColor(line.red, line.green, line.blue);
    gl.SetEntity(id);
    gl.DrawLine2d(line.a, line.b);
}

void DrawBar(sys::GLContext& gl, const BarEntity& bar, std::uint64_t id) {
    gl.SetColor(200, 200, 200);
    gl.SetEntity(id);
    gl.DrawTube(12.5, 50.0, bar.points, 3, 8, true);
}

LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_ERASEBKGND) return 1;
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// The window, its context, the entities and both kinds of lists, made once for all the
// benchmarks of the run.
class Scene {
public:
    // Made on first use; null without an X display with GLX.
    static Scene* Get() {
        if (!made_) {
            made_ = true;
            instance_ = Make();
        }
        return instance_.get();
    }
    // Before the program ends: the window layer's own per-thread and static state must
    // still be there when the context is deleted.
    static void Destroy() { instance_.reset(); }

    ~Scene() {
        if (gl_) {
            gl_->MakeCurrent();
            for (int name : entityLists_)
                gl_->DeleteList(name);
            gl_->DeleteList(modelList_);
            gl_.reset();
        }
        if (window_ != nullptr) DestroyWindow(window_);
    }

    // One frame with the per-entity lists or with the whole-model list, finished before
    // it returns.
    void Frame(bool perEntity) {
        gl_->BeginFrame(&view_, 0, 0, kWidth, kHeight);
        gl_->renderMode = 2;
        if (perEntity) {
            for (int name : entityLists_)
                gl_->CallList(name);
        } else {
            gl_->CallList(modelList_);
        }
        glFinish();
        gl_->EndFrame();
    }

    // Entity i has changed: its own list is made anew.
    void RebuildEntityList(int i) {
        gl_->MakeCurrent();
        gl_->DeleteList(entityLists_[i]);
        entityLists_[i] = gl_->NewListName();
        gl_->BeginList(entityLists_[i], GL_COMPILE);
        DrawEntity(i);
        gl_->EndList();
        glFinish();
    }

    // An entity has changed: the whole-model list is compiled again.
    void RebuildModelList() {
        gl_->MakeCurrent();
        gl_->DeleteList(modelList_);
        modelList_ = gl_->NewListName();
        gl_->BeginList(modelList_, GL_COMPILE);
        for (int i = 0; i < kLines + kBars; ++i)
            DrawEntity(i);
        gl_->EndList();
        glFinish();
    }

    // Moves entity i a little, as an edit would.
    void Change(int i) {
        if (i < kLines) {
            lines_[i].b.x += (lines_[i].b.x > lines_[i].a.x ? -1.0 : 1.0);
        } else {
            bars_[i - kLines].points[2].z += 1.0;
        }
    }

private:
    static std::unique_ptr<Scene> Make() {
        std::unique_ptr<Scene> scene(new Scene());
        if (!scene->gl_) scene.reset();
        return scene;
    }

    Scene() {
        WNDCLASSW cls{};
        cls.lpfnWndProc = &PlainProc;
        cls.lpszClassName = L"GlBenchWindow";
        RegisterClassW(&cls);
        window_ = CreateWindowExW(0, L"GlBenchWindow", L"gl bench", WS_POPUP, 0, 0, kWidth, kHeight, nullptr,
                                  nullptr, nullptr, nullptr);
        if (window_ == nullptr) return;
        ShowWindow(window_, SW_SHOWNOACTIVATE);
        MSG msg;
        for (int i = 0; i < 1000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i)
            DispatchMessageW(&msg);
        gl_ = sys::GLContext::CreateForWindow(window_);
        if (!gl_) return;
        gl_->SetBackground(0, 0, 0);
        gl_->SetLightPosition(0, 19000, 19000, 99000);
        gl_->SetLightPosition(1, -9000, -19000, 9000);

        // Lines on a 400 x 250 grid 500 mm apart, alternately across and up; bars on a
        // 100 x 100 grid over the same 200 m x 125 m floor.
        lines_.reserve(kLines);
        for (int i = 0; i < kLines; ++i) {
            const double x = (i % 400) * 500.0, y = (i / 400) * 500.0;
            const sys::Point2d a(x, y);
            const sys::Point2d b = i % 2 == 0 ? sys::Point2d(x + 400.0, y) : sys::Point2d(x, y + 400.0);
            lines_.push_back({a, b, static_cast<std::uint8_t>(i % 7 == 0 ? 255 : 128),
                              static_cast<std::uint8_t>(i % 5 == 0 ? 255 : 160), 200});
        }
        bars_.reserve(kBars);
        for (int i = 0; i < kBars; ++i) {
            const double x = (i % 100) * 2000.0 + 100.0, y = (i / 100) * 1250.0 + 100.0;
            bars_.push_back({{sys::Point3d(x, y, 0.0), sys::Point3d(x + 1500.0, y, 0.0),
                              sys::Point3d(x + 1500.0, y, 800.0)}});
        }
        sys::Bound2d floor;
        floor.Extend(sys::Point2d(0.0, 0.0));
        floor.Extend(sys::Point2d(200000.0, 125000.0));
        view_.ZoomToFit(kWidth, kHeight, floor);
        view_.pivot = sys::Point3d(100000.0, 62500.0, 0.0);
        view_.Orbit(0.3f, -0.6f);

        gl_->MakeCurrent();
        entityLists_.resize(kLines + kBars);
        for (int i = 0; i < kLines + kBars; ++i) {
            entityLists_[i] = gl_->NewListName();
            gl_->BeginList(entityLists_[i], GL_COMPILE);
            DrawEntity(i);
            gl_->EndList();
        }
        RebuildModelList();
    }

    void DrawEntity(int i) {
        const auto id = static_cast<std::uint64_t>(i) + 1;
        if (i < kLines)
            DrawLine(*gl_, lines_[i], id);
        else
            DrawBar(*gl_, bars_[i - kLines], id);
    }

    static inline bool made_ = false;
    static inline std::unique_ptr<Scene> instance_;

    HWND window_ = nullptr;
    std::unique_ptr<sys::GLContext> gl_;
    sys::ViewTransform view_;
    std::vector<LineEntity> lines_;
    std::vector<BarEntity> bars_;
    std::vector<int> entityLists_;
    int modelList_ = 0;
};

void Frames(benchmark::State& state, bool perEntity) {
    Scene* scene = Scene::Get();
    if (scene == nullptr) {
        state.SkipWithError("no X display with GLX");
        return;
    }
    scene->Frame(perEntity); // the first call of a list may do one-off work
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        scene->Frame(perEntity);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    state.counters["fps"] = static_cast<double>(state.iterations()) / seconds.count();
}

void BM_FramePerEntityLists(benchmark::State& state) {
    Frames(state, true);
}

void BM_FrameModelList(benchmark::State& state) {
    Frames(state, false);
}

void BM_RebuildOneEntityList(benchmark::State& state) {
    Scene* scene = Scene::Get();
    if (scene == nullptr) {
        state.SkipWithError("no X display with GLX");
        return;
    }
    // A line and a bar in turn.
    int i = 0;
    for (auto _ : state) {
        const int entity = i++ % 2 == 0 ? 4321 : kLines + 4321;
        scene->Change(entity);
        scene->RebuildEntityList(entity);
    }
}

void BM_RebuildModelList(benchmark::State& state) {
    Scene* scene = Scene::Get();
    if (scene == nullptr) {
        state.SkipWithError("no X display with GLX");
        return;
    }
    for (auto _ : state) {
        scene->Change(4321);
        scene->RebuildModelList();
    }
}

// Real time: llvmpipe rasterises on threads of its own.
BENCHMARK(BM_FramePerEntityLists)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameModelList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RebuildOneEntityList)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RebuildModelList)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// benchmark_main's own main is not linked in: the scene is deleted before exit.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    Scene::Destroy();
    benchmark::Shutdown();
    return 0;
}
