// The 3D view of a floor of beams: 1 000 beams of one 6 m span each on a 25 x 40 grid,
// every one drawn by the beam itself (its span solid, built on its first frame and kept)
// with its computed bars (top, bottom and side bars as tubes, from one calculation of a
// beam between two 600 columns, drawn at each beam's place), on the software renderer.
//   BM_BeamViewFrame: whole frames of the view in the rebar render mode, finished with
//   glFinish; "fps" is frames per second of wall time.
//   BM_BareTriangles: the same triangles (the solids' faces fanned, the tubes' strips
//   split) from one vertex buffer holding one beam with its bars, drawn once per beam at
//   its place with one call, lit, in the same context.
//   BM_BeamViewVsBare: both kinds of frame in turn; "ratio" is the time of the beam
//   frames over that of the bare ones. Reported, never asserted.
// The bars' tubes are swept on the first frame of a view and compiled into the context's
// tube lists on the second (tube_list_cache.h); the frames timed come after both, as the
// frames of a view that stays put do.
// Needs an X display with GLX (DISPLAY); without one every benchmark reports an error.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// GLEW before the GL header, after the layer's (which gives the system headers APIENTRY).
#include "platform/windows.h"
#include <GL/glew.h>

#include "bench/frame_timing.h"
#include "bench/gl_bench_window.h"
#include "bench/triangle_capture.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/gl/view_transform.h"

// As in the other GL benchmarks: fontconfig's pattern blocks and Mesa's software driver keep
// memory the leak checker of sanitised builds cannot follow.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:swrast_dri.so\n";
}

extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace {

constexpr int kBeams = 1000;
constexpr int kColumns = 25;
constexpr double kSpan = 6000.0;
constexpr double kPitchX = 8000.0;
constexpr double kPitchY = 6000.0;
constexpr int kWidth = 1000;
constexpr int kHeight = 700;

sys::Point2d BeamOrigin(int i) {
    return {(i % kColumns) * kPitchX, (i / kColumns) * kPitchY};
}

// The solids' faces and the bars' tubes with the pen in force.
struct BeamCorner {
    float position[3];
    float normal[3];
    std::uint8_t colour[4];
};
using BeamCapture = TriangleCapture<BeamCorner>;

// The captured triangles of one beam in two buffers, drawn with one call, lit.
class BareTriangles {
public:
    explicit BareTriangles(const BeamCapture& capture) {
        count_ = static_cast<GLsizei>(capture.indices.size());
        glGenBuffers(2, buffers_);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(capture.vertices.size() * sizeof(BeamCorner)),
                     capture.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(capture.indices.size() * sizeof(GLuint)),
                     capture.indices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    ~BareTriangles() { glDeleteBuffers(2, buffers_); }
    BareTriangles(const BareTriangles&) = delete;
    BareTriangles& operator=(const BareTriangles&) = delete;

    GLsizei Triangles() const { return count_ / 3; }

    // Once at each offset.
    void Draw(sys::GLContext& gl, const std::vector<sys::Point2d>& offsets) const {
        gl.SetLighting(true);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, sizeof(BeamCorner),
                        reinterpret_cast<const void*>(offsetof(BeamCorner, position)));
        glNormalPointer(GL_FLOAT, sizeof(BeamCorner),
                        reinterpret_cast<const void*>(offsetof(BeamCorner, normal)));
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(BeamCorner),
                       reinterpret_cast<const void*>(offsetof(BeamCorner, colour)));
        for (const sys::Point2d& o : offsets) {
            gl.PushMatrix();
            gl.Translate(o.x, o.y, 0.0);
            glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
            gl.PopMatrix();
        }
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        gl.SetLighting(false);
    }

private:
    GLuint buffers_[2] = {0, 0};
    GLsizei count_ = 0;
};

// The window, its context, the floor of beams and their bars, made once for the run.
class Scene {
public:
    static Scene* Get() {
        if (!made_) {
            made_ = true;
            instance_ = Make();
        }
        return instance_.get();
    }
    // Before the program ends, while the window layer's state is still there.
    static void Destroy() { instance_.reset(); }

    ~Scene() {
        if (gl_) {
            gl_->MakeCurrent();
            bare_.reset();
            window_.reset();
        }
    }

    void Frame() {
        gl_->BeginFrame(&view_, 0, 0, kWidth, kHeight);
        gl_->renderMode = sys::kRenderRebar;
        DrawFloor(*gl_);
        glFinish();
        gl_->EndFrame();
    }

    void BareFrame() {
        gl_->BeginFrame(&view_, 0, 0, kWidth, kHeight);
        gl_->renderMode = sys::kRenderRebar;
        bare_->Draw(*gl_, offsets_);
        glFinish();
        gl_->EndFrame();
    }

    int Triangles() const { return bare_->Triangles() * kBeams; }
    int BarEntities() const { return static_cast<int>(bars_.size()); }

private:
    static std::unique_ptr<Scene> Make() {
        std::unique_ptr<Scene> scene(new Scene());
        if (!scene->gl_ || scene->bars_.empty()) scene.reset();
        return scene;
    }

    Scene() {
        // One beam between two columns, computed once; its bars stand for every beam's.
        fixture_.ColumnAt(0);
        fixture_.ColumnAt(kSpan);
        fixture_.AddSpan(0, kSpan);
        fixture_.beam->notation.SideBars.SetCount(3, 12, 4, false);
        {
            auto context = fixture_.Context();
            std::vector<std::unique_ptr<sys::Entity>> rings, groups, fixed;
            context->Calculate(&bars_, &rings, &groups, &fixed, nullptr, 1, -1);
            for (auto* list : {&rings, &groups, &fixed})
                for (auto& entity : *list)
                    bars_.push_back(std::move(entity));
        }
        beams_.reserve(kBeams);
        for (int i = 0; i < kBeams; ++i) {
            auto beam = std::make_unique<korvath::ZrdFoucs>();
            beam->notation = fixture_.beam->notation;
            beam->SetBlockHandle(10);
            const sys::Point2d o = BeamOrigin(i);
            offsets_.push_back(o);
            beam->AppendSpan(korvath::BeamSpanModel(o, sys::Point2d(o.x + kSpan, o.y)));
            beams_.push_back(std::move(beam));
        }

        window_ = std::make_unique<GlBenchWindow>(L"BeamViewBenchWindow", L"beam view bench", kWidth, kHeight);
        gl_ = window_->Gl();
        if (!gl_) return;

        sys::Bound2d floor;
        floor.Extend(sys::Point2d(0.0, 0.0));
        floor.Extend(sys::Point2d(kColumns * kPitchX, (kBeams / kColumns) * kPitchY));
        view_.ZoomToFit(kWidth, kHeight, floor);
        view_.pivot = sys::Point3d(kColumns * kPitchX / 2, (kBeams / kColumns) * kPitchY / 2, 0.0);
        view_.Orbit(0.3f, -0.6f);

        // Every beam is the first one moved: its triangles, drawn at each place, are the floor's.
        BeamCapture capture(sys::kRenderRebar);
        DrawBeam(capture, 0);
        gl_->MakeCurrent();
        bare_ = std::make_unique<BareTriangles>(capture);
    }

    void DrawFloor(sys::WorldDraw& draw) {
        for (int i = 0; i < kBeams; ++i)
            DrawBeam(draw, i);
    }

    void DrawBeam(sys::WorldDraw& draw, int i) {
        beams_[static_cast<std::size_t>(i)]->WorldDraw(&draw, sys::kColorModeNormal);
        const sys::Point2d o = offsets_[static_cast<std::size_t>(i)];
        draw.PushMatrix();
        draw.Translate(o.x, o.y, 0.0);
        for (const auto& bar : bars_)
            bar->WorldDraw(&draw, sys::kColorModeNormal);
        draw.PopMatrix();
    }

    static inline bool made_ = false;
    static inline std::unique_ptr<Scene> instance_;

    korvath::testing::CalcBeamFixture fixture_;
    std::vector<std::unique_ptr<sys::Entity>> bars_;
    std::vector<std::unique_ptr<korvath::ZrdFoucs>> beams_;
    std::vector<sys::Point2d> offsets_;
    std::unique_ptr<GlBenchWindow> window_;
    sys::GLContext* gl_ = nullptr; // window_'s
    sys::ViewTransform view_;
    std::unique_ptr<BareTriangles> bare_;
};

Scene* SceneOrSkip(benchmark::State& state) {
    Scene* scene = Scene::Get();
    if (scene == nullptr) state.SkipWithError("no X display with GLX, or no bars computed");
    return scene;
}

void BM_BeamViewFrame(benchmark::State& state) {
    Scene* scene = SceneOrSkip(state);
    if (scene == nullptr) return;
    // The first frame builds the span solids.
    TimeFrames(state, [&] { scene->Frame(); });
    state.counters["bar_entities"] = scene->BarEntities();
}

void BM_BareTriangles(benchmark::State& state) {
    Scene* scene = SceneOrSkip(state);
    if (scene == nullptr) return;
    TimeFrames(state, [&] { scene->BareFrame(); });
    state.counters["triangles"] = scene->Triangles();
}

// The two kinds of frame in turn.
void BM_BeamViewVsBare(benchmark::State& state) {
    Scene* scene = SceneOrSkip(state);
    if (scene == nullptr) return;
    scene->Frame(); // the view's first frame: the tube lists are compiled on the next
    TimeInTurn(state, "view_ms", [&] { scene->Frame(); }, [&] { scene->BareFrame(); });
}

// Real time: llvmpipe rasterises on threads of its own.
// A frame of the whole floor takes seconds in a sanitised build: few iterations.
BENCHMARK(BM_BeamViewFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_BareTriangles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_BeamViewVsBare)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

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
