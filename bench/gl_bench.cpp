// Screen drawing speed on the software renderer (Mesa llvmpipe under Xvfb): a floor of
// 100 000 line entities and 10 000 bent bars drawn as textured tubes, cached in display
// lists the two ways the document caches its drawing: one list per entity, compiled on its
// first draw and called in later frames, and one shared list of the whole model.
//   BM_FramePerEntityLists, BM_FrameModelList: whole frames (clear, lists, swap); the "fps"
//   counter is frames per second of wall time.
//   BM_RebuildOneEntityList: one entity changed; its list is deleted and compiled again.
//   BM_RebuildModelList: one entity changed; the whole-model list is compiled again.
//   BM_RebuildModelPieces: the model in pieces of 64 entities, as the floor-3D view keeps
//   it; one entity changed: every piece is looked at, only the changed one (and any that
//   starts from what it leaves) is compiled again ("compiled" pieces of "pieces").
//   BM_CompileModelPieces: every piece compiled anew (the view's first frame of the model).
//   BM_ModelPiecesVsBare: as BM_ModelListVsBare, with the list that calls the pieces.
//   BM_FrameBareBuffers: the same lines and tube triangles drawn from two vertex buffers
//   with one draw call each, in the same state (lighting, depth test and the bar texture
//   for the tubes), as fast as the renderer draws them.
//   BM_ModelListVsBare: a whole-model-list frame and a bare frame in turn, both finished
//   with glFinish; "ratio" is the time of the list frames over that of the bare ones.
// Needs an X display with GLX (DISPLAY); without one every benchmark reports an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <memory>
#include <vector>

// GLEW before the GL header, after the layer's (which gives the system headers APIENTRY).
#include "platform/windows.h"
#include <GL/glew.h>

#include "bench/frame_timing.h"
#include "bench/gl_bench_window.h"
#include "bench/triangle_capture.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/gl/model_list_chunks.h"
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

void DrawLine(sys::WorldDraw& gl, const LineEntity& line, std::uint64_t id) {
    gl.SetColor(line.red, line.green, line.blue);
    gl.SetEntity(id);
    gl.DrawLine2d(line.a, line.b);
}

void DrawBar(sys::WorldDraw& gl, const BarEntity& bar, std::uint64_t id) {
    gl.SetColor(200, 200, 200);
    gl.SetEntity(id);
    gl.DrawTube(12.5, 50.0, bar.points, 3, 8, true);
}

// The tubes' surface as the screen sink receives it, with the texture coordinates the
// tube routines hand on.
struct TubeCorner {
    float position[3];
    float normal[3];
    float texCoord[2];
};
using TubeCapture = TriangleCapture<TubeCorner>;

// The lines and the tube triangles in two vertex buffers, drawn with one call each.
class BareBuffers {
public:
    struct LineVertex {
        float position[3];
        std::uint8_t color[4];
    };

    BareBuffers(const std::vector<LineVertex>& lines, const TubeCapture& tubes) {
        lineCount_ = static_cast<GLsizei>(lines.size());
        triangleIndexCount_ = static_cast<GLsizei>(tubes.indices.size());
        glGenBuffers(3, buffers_);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lines.size() * sizeof(LineVertex)), lines.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[1]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(tubes.vertices.size() * sizeof(TubeCorner)),
                     tubes.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[2]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(tubes.indices.size() * sizeof(GLuint)),
                     tubes.indices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    ~BareBuffers() { glDeleteBuffers(3, buffers_); }
    BareBuffers(const BareBuffers&) = delete;
    BareBuffers& operator=(const BareBuffers&) = delete;

    GLsizei Triangles() const { return triangleIndexCount_ / 3; }

    // The lines unlit without depth test, then the tubes lit, depth-tested and textured,
    // as the list draws them.
    void Draw(sys::GLContext& gl) const {
        gl.SetLighting(false);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, sizeof(LineVertex), reinterpret_cast<const void*>(0));
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(LineVertex),
                       reinterpret_cast<const void*>(offsetof(LineVertex, color)));
        glDrawArrays(GL_LINES, 0, lineCount_);
        glDisableClientState(GL_COLOR_ARRAY);

        gl.SetLighting(true);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, gl.BarTexture());
        glColor3ub(200, 200, 200);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[1]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[2]);
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glVertexPointer(3, GL_FLOAT, sizeof(TubeCorner),
                        reinterpret_cast<const void*>(offsetof(TubeCorner, position)));
        glNormalPointer(GL_FLOAT, sizeof(TubeCorner),
                        reinterpret_cast<const void*>(offsetof(TubeCorner, normal)));
        glTexCoordPointer(2, GL_FLOAT, sizeof(TubeCorner),
                          reinterpret_cast<const void*>(offsetof(TubeCorner, texCoord)));
        glDrawElements(GL_TRIANGLES, triangleIndexCount_, GL_UNSIGNED_INT, nullptr);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
        gl.SetLighting(false);
    }

private:
    GLuint buffers_[3] = {0, 0, 0};
    GLsizei lineCount_ = 0;
    GLsizei triangleIndexCount_ = 0;
};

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
            gl_->DeleteList(piecesList_);
            pieces_.Drop(gl_);
            bare_.reset();
            window_.reset();
        }
    }

    enum class Lists { kPerEntity, kModel, kPieces };

    // One frame with the per-entity lists, the whole-model list or the list of the pieces,
    // finished before it returns.
    void Frame(Lists lists) {
        gl_->BeginFrame(&view_, 0, 0, kWidth, kHeight);
        gl_->renderMode = 2;
        if (lists == Lists::kPerEntity) {
            for (int name : entityLists_)
                gl_->CallList(name);
        } else {
            gl_->CallList(lists == Lists::kModel ? modelList_ : piecesList_);
        }
        glFinish();
        gl_->EndFrame();
    }

    // The same lines and triangles from the vertex buffers, finished before it returns.
    void BareFrame() {
        gl_->BeginFrame(&view_, 0, 0, kWidth, kHeight);
        gl_->renderMode = 2;
        bare_->Draw(*gl_);
        glFinish();
        gl_->EndFrame();
    }

    int Triangles() const { return bare_->Triangles(); }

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

    // An entity has changed: the pieces are looked at and the changed ones compiled again.
    void RebuildModelPieces() {
        gl_->MakeCurrent();
        gl_->DeleteList(piecesList_);
        piecesList_ = pieces_.Compile(*gl_, pieceDrawing_);
        glFinish();
    }
    // The pieces all compiled anew, as when the view first shows the model.
    void CompileAllPieces() {
        gl_->MakeCurrent();
        pieces_.Drop(gl_);
        RebuildModelPieces();
    }
    int PiecesCompiled() const { return pieces_.Compiled(); }
    int Pieces() const { return pieces_.Count(); }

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
        window_ = std::make_unique<GlBenchWindow>(L"GlBenchWindow", L"gl bench", kWidth, kHeight);
        gl_ = window_->Gl();
        if (!gl_) return;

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
        for (int start = 0; start < kLines + kBars; start += 64) {
            const int end = std::min(kLines + kBars, start + 64);
            pieceDrawing_.push_back([this, start, end](sys::WorldDraw* draw) {
                for (int i = start; i < end; ++i) DrawEntity(*draw, i);
            });
        }
        RebuildModelPieces();
        MakeBareBuffers();
    }

    void MakeBareBuffers() {
        std::vector<BareBuffers::LineVertex> lines;
        lines.reserve(2 * lines_.size());
        for (const LineEntity& line : lines_) {
            for (const sys::Point2d& p : {line.a, line.b}) {
                lines.push_back({{static_cast<float>(p.x), static_cast<float>(p.y), 0.0f},
                                 {line.red, line.green, line.blue, 255}});
            }
        }
        TubeCapture tubes(sys::kRenderEdges);
        for (const BarEntity& bar : bars_)
            tubes.DrawTube(12.5, 50.0, bar.points, 3, 8, true);
        bare_ = std::make_unique<BareBuffers>(lines, tubes);
    }

    void DrawEntity(int i) { DrawEntity(*gl_, i); }
    void DrawEntity(sys::WorldDraw& draw, int i) {
        const auto id = static_cast<std::uint64_t>(i) + 1;
        if (i < kLines)
            DrawLine(draw, lines_[i], id);
        else
            DrawBar(draw, bars_[i - kLines], id);
    }

    static inline bool made_ = false;
    static inline std::unique_ptr<Scene> instance_;

    std::unique_ptr<GlBenchWindow> window_;
    sys::GLContext* gl_ = nullptr; // window_'s
    sys::ViewTransform view_;
    std::vector<LineEntity> lines_;
    std::vector<BarEntity> bars_;
    std::vector<int> entityLists_;
    int modelList_ = 0;
    std::vector<sys::ModelListChunks::Piece> pieceDrawing_;
    sys::ModelListChunks pieces_;
    int piecesList_ = 0;
    std::unique_ptr<BareBuffers> bare_;
};

void Frames(benchmark::State& state, Scene::Lists lists) {
    Scene* scene = Scene::Get();
    if (scene == nullptr) {
        state.SkipWithError("no X display with GLX");
        return;
    }
    TimeFrames(state, [&] { scene->Frame(lists); });
}

void BM_FramePerEntityLists(benchmark::State& state) {
    Frames(state, Scene::Lists::kPerEntity);
}

void BM_FrameModelList(benchmark::State& state) {
    Frames(state, Scene::Lists::kModel);
}

void BM_FrameBareBuffers(benchmark::State& state) {
    Scene* scene = Scene::Get();
    if (scene == nullptr) {
        state.SkipWithError("no X display with GLX");
        return;
    }
    TimeFrames(state, [&] { scene->BareFrame(); });
    state.counters["triangles"] = scene->Triangles();
}

// The two kinds of frame in turn.
void ListVsBare(benchmark::State& state, Scene::Lists lists) {
    Scene* scene = Scene::Get();
    if (scene == nullptr) {
        state.SkipWithError("no X display with GLX");
        return;
    }
    TimeInTurn(state, "list_ms", [&] { scene->Frame(lists); }, [&] { scene->BareFrame(); });
}

void BM_ModelListVsBare(benchmark::State& state) {
    ListVsBare(state, Scene::Lists::kModel);
}

void BM_ModelPiecesVsBare(benchmark::State& state) {
    ListVsBare(state, Scene::Lists::kPieces);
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

void BM_RebuildModelPieces(benchmark::State& state) {
    Scene* scene = Scene::Get();
    if (scene == nullptr) {
        state.SkipWithError("no X display with GLX");
        return;
    }
    // Compiled once as things stand (a frame may have changed the view since).
    scene->RebuildModelPieces();
    // A line and a bar in turn.
    int i = 0;
    for (auto _ : state) {
        scene->Change(i++ % 2 == 0 ? 4321 : kLines + 4321);
        scene->RebuildModelPieces();
    }
    state.counters["compiled"] = scene->PiecesCompiled();
    state.counters["pieces"] = scene->Pieces();
}

void BM_CompileModelPieces(benchmark::State& state) {
    Scene* scene = Scene::Get();
    if (scene == nullptr) {
        state.SkipWithError("no X display with GLX");
        return;
    }
    for (auto _ : state)
        scene->CompileAllPieces();
    state.counters["compiled"] = scene->PiecesCompiled();
}

// Real time: llvmpipe rasterises on threads of its own.
BENCHMARK(BM_FramePerEntityLists)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameModelList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameBareBuffers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ModelListVsBare)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->Iterations(8);
BENCHMARK(BM_ModelPiecesVsBare)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->Iterations(8);
BENCHMARK(BM_RebuildOneEntityList)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RebuildModelList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RebuildModelPieces)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);
BENCHMARK(BM_CompileModelPieces)->Unit(benchmark::kMillisecond)->UseRealTime();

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
