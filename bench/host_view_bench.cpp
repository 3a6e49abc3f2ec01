// The real program's plan view at building scale: the host started in this process with the
// beam module (Korvath.kvx) on the display, two projects of one floor each, of 1 000 and of
// 10 000 beams (one 6 m span each, every one named apart, "KL1" onwards, 300x600, with its
// notation), shown whole in plan. Every iteration opens the one project (outside the measured
// time), does the action and waits until the program would sit idle (the exposes and paints
// it brings included), then the same with the other: the rows carry ms_1000 and ms_10000, the
// medians of their times, and "ratio", the median of the iterations' ratios (10 000 over
// 1 000), with its spread.
//   BM_MenuOverView   a pop-up menu opened at the middle of the view and closed (its window
//                     goes, and the view is shown again under it)
//   BM_BoxSelection   a box from corner to corner of the view, as the default tool takes
//                     it: a click on nothing, the pointer moved, a click; every beam selected
//   BM_SaveThroughMenu the menu opened and closed, then the frame's save command
//   BM_RepaintVsBare  a repaint after a change of the view (the plan moved by a pixel), and
//                     a bare frame in the same context: every line the repaint drew, the
//                     texts' strokes among them, caught once through OpenGL's feedback and
//                     drawn from one vertex buffer with one call; after warm-up frames, in
//                     turn (kPairs of each, their medians); ms_1000 and ms_10000 are the
//                     repaints', bare_1000 and bare_10000 the bare frames', over_bare_* the
//                     repaint's time over the bare frame's; immediate_over_bare_* the same
//                     lines drawn in immediate mode (one glBegin a line, a colour a corner)
//                     over the bare frame: the renderer's own cost of immediate vertices
//   BM_OpenProject    the program's open of the project (the progress, the first frame and
//                     the floor pane included) beside a raw read of its model file;
//                     speed_1000, speed_10000 = raw read / open; floor_draws_1000,
//                     floor_draws_10000 the frames the open drew of the floor, and
//                     early_draws_* those of them drawn before the floor held its beams
//   BM_FixedViewVsBare the same view at every size, of the first few beams in the corner
//                     where the floors start (kFixedView), on floors of 1 000, 10 000 and
//                     40 000 beams: repaints after a change of the view (moved by a pixel) and
//                     bare frames of that view, in turn, as BM_RepaintVsBare pairs them;
//                     ms_*, bare_*, over_bare_* per size, lines_* and triangles_* what the view
//                     shows. Before, the project is saved in that view and opened again:
//                     open_ms_* the open (as BM_OpenProject times it), open_draws_* and
//                     early_draws_* its drawings of the floor (as there), last_frame_ms_* the time
//                     from the floor's drawing in its last frame to the end of the open,
//                     first_frame_ms_* from there to the open's return (its frame's end, the
//                     paints of the other windows after it left out) and first_over_bare_* that
//                     frame's time over the bare frame's of the same iteration
//   BM_FixedView3D    the same projects in the floor-3D view and in the building view, turned
//                     to the standard view 5 and fitted to the floor's first three beams: the
//                     first frame (the model compiled) and the median of kPairs frames after
//                     it; floor3d_first_*, floor3d_ms_*, building_first_*, building_ms_*
// Needs an X display with GLX (DISPLAY); without one every benchmark reports an error.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// GLEW before the GL header, after the layer's (which gives the system headers APIENTRY).
#include "platform/windows.h"
#include <GL/glew.h>

#include "bench/bench_host.h"
#include "bench/raw_file_io.h"
#include "bench/paired_ratios.h"
#include "bench/view_bench_floor.h"
#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/view_state_transform.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/gl/gl_context.h"

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:swrast_dri.so\n";
}

extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1600;
constexpr int kHeight = 950;
constexpr int kSizes[2] = {1000, 10000};
// The projects of the fixed view: the two above and one of 40 000 beams, made when first asked.
constexpr int kFixedSizes[3] = {1000, 10000, 40000};
// Where every floor starts: two beams of the first row and two of the second, with their names.
const sys::Bound2d kFixedView(sys::Point2d(-1500.0, -1500.0), sys::Point2d(15500.0, 7500.0));

template <typename F> double MsOf(F&& action) {
    const Clock::time_point start = Clock::now();
    action();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The window that owns the bench's pop-up menu: the menu is closed as soon as its loop
// waits, that is once it is shown.
LRESULT CALLBACK MenuOwnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_ENTERIDLE) EndMenu();
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// What a frame drew, caught through OpenGL's feedback in window pixels: lines and the
// triangles of its polygons, each corner with its colour.
struct FeedbackCorner {
    float position[3];
    std::uint8_t colour[4];
};

struct FrameCapture {
    std::vector<FeedbackCorner> lines;
    std::vector<FeedbackCorner> triangles;
};

// The feedback buffer the draw hook hands to OpenGL at the start of the floor's drawing,
// while a capture is asked for.
struct FeedbackState {
    bool armed = false;
    sys::GLContext* context = nullptr;
    std::vector<float> buffer;
    // Every drawing of a floor counted, with those that met a floor of no entities.
    int floorDraws = 0;
    int emptyFloorDraws = 0;
    std::chrono::steady_clock::time_point lastDraw;
};
FeedbackState& Feedback() {
    static FeedbackState state;
    return state;
}

void FeedbackHook(sys::WorldDraw* draw, std::uint64_t floorId) {
    FeedbackState& f = Feedback();
    ++f.floorDraws;
    f.lastDraw = std::chrono::steady_clock::now();
    if (sys::DocumentA* document = theAppF.document) {
        sys::InDatabase* database = document->GetInDatabase();
        auto* floor = database ? dynamic_cast<sys::InBlockTable*>(database->Lookup(floorId)) : nullptr;
        if (floor == nullptr || floor->Entries().empty()) ++f.emptyFloorDraws;
    }
    if (!f.armed) return;
    f.armed = false;
    f.context = static_cast<sys::GLContext*>(draw);
    // What the context holds back was drawn before the floor, not in the feedback.
    f.context->DrawHeld();
    glFeedbackBuffer(static_cast<GLsizei>(f.buffer.size()), GL_3D_COLOR, f.buffer.data());
    glRenderMode(GL_FEEDBACK);
}

FeedbackCorner CornerAt(const float* v) {
    FeedbackCorner c{};
    c.position[0] = v[0];
    c.position[1] = v[1];
    c.position[2] = 0.0f;
    for (int i = 0; i < 4; ++i)
        c.colour[i] = static_cast<std::uint8_t>(std::clamp(v[3 + i], 0.0f, 1.0f) * 255.0f + 0.5f);
    return c;
}

// Reads the feedback tokens; false when the buffer overflowed or holds what is not understood.
bool ParseFeedback(const float* data, GLint count, FrameCapture* out) {
    constexpr int kVertex = 7; // x, y, z, r, g, b, a
    GLint i = 0;
    while (i < count) {
        const auto token = static_cast<GLint>(data[i++]);
        switch (token) {
        case GL_POINT_TOKEN:
        case GL_BITMAP_TOKEN:
        case GL_DRAW_PIXEL_TOKEN:
        case GL_COPY_PIXEL_TOKEN: i += kVertex; break;
        case GL_PASS_THROUGH_TOKEN: i += 1; break;
        case GL_LINE_TOKEN:
        case GL_LINE_RESET_TOKEN:
            out->lines.push_back(CornerAt(data + i));
            out->lines.push_back(CornerAt(data + i + kVertex));
            i += 2 * kVertex;
            break;
        case GL_POLYGON_TOKEN: {
            const auto n = static_cast<GLint>(data[i++]);
            for (GLint k = 1; k + 1 < n; ++k) {
                out->triangles.push_back(CornerAt(data + i));
                out->triangles.push_back(CornerAt(data + i + k * kVertex));
                out->triangles.push_back(CornerAt(data + i + (k + 1) * kVertex));
            }
            i += n * kVertex;
            break;
        }
        default: return false;
        }
    }
    return i == count;
}

// The captured frame in one vertex buffer, drawn with one call for the lines and one for the
// triangles in window pixels, in the context's own frame.
class BareFrame {
public:
    explicit BareFrame(const FrameCapture& capture) {
        lines_ = static_cast<GLsizei>(capture.lines.size());
        triangles_ = static_cast<GLsizei>(capture.triangles.size());
        lineCorners_ = capture.lines;
        std::vector<FeedbackCorner> all(capture.lines);
        all.insert(all.end(), capture.triangles.begin(), capture.triangles.end());
        glGenBuffers(1, &buffer_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(FeedbackCorner)), all.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    ~BareFrame() {
        if (buffer_ != 0) glDeleteBuffers(1, &buffer_);
    }
    BareFrame(const BareFrame&) = delete;
    BareFrame& operator=(const BareFrame&) = delete;

    GLsizei Lines() const { return lines_ / 2; }
    GLsizei Triangles() const { return triangles_ / 3; }
    // The context went, and the buffer with it.
    void Forget() { buffer_ = 0; }

    void Draw(sys::GLContext& gl, sys::ViewTransform& view, int width, int height) const {
        gl.BeginFrame(&view, 0.0, 0.0, width, height);
        gl.BeginOverlay();
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, sizeof(FeedbackCorner),
                        reinterpret_cast<const void*>(offsetof(FeedbackCorner, position)));
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(FeedbackCorner),
                       reinterpret_cast<const void*>(offsetof(FeedbackCorner, colour)));
        glDrawArrays(GL_LINES, 0, lines_);
        glDrawArrays(GL_TRIANGLES, lines_, triangles_);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        gl.EndOverlay();
        gl.EndFrame();
    }

    // The same lines in immediate mode, each of its own glBegin with its corners' colours: what
    // the renderer's own handling of immediate vertices costs, without any drawing code.
    void DrawImmediate(sys::GLContext& gl, sys::ViewTransform& view, int width, int height) const {
        gl.BeginFrame(&view, 0.0, 0.0, width, height);
        gl.BeginOverlay();
        for (std::size_t i = 0; i + 1 < lineCorners_.size(); i += 2) {
            glBegin(GL_LINES);
            glColor4ubv(lineCorners_[i].colour);
            glVertex2fv(lineCorners_[i].position);
            glColor4ubv(lineCorners_[i + 1].colour);
            glVertex2fv(lineCorners_[i + 1].position);
            glEnd();
        }
        gl.EndOverlay();
        gl.EndFrame();
    }

private:
    std::vector<FeedbackCorner> lineCorners_;
    GLuint buffer_ = 0;
    GLsizei lines_ = 0;
    GLsizei triangles_ = 0;
};

// The file read whole into memory of its own; the bytes read, or -1.
std::int64_t ReadRaw(const fs::path& path) {
    bench::FreshBuffer buffer;
    return bench::ReadFresh(path, buffer);
}

class ViewBench {
public:
    static ViewBench* Get() {
        if (!made_) {
            made_ = true;
            instance_ = std::make_unique<ViewBench>();
            if (!instance_->ready_) instance_.reset();
        }
        return instance_.get();
    }
    // Before the program ends, while the window layer's state is still there.
    static void Destroy() { instance_.reset(); }

    ViewBench() : host_("quarnel-view-bench-", {bench::ProgramFolder() / "Korvath.kvx"}, kWidth, kHeight) {
        if (!host_.Running()) return;
        sys::DocumentA::SetSnapSwitch(false);
        maker_ = LoadLibraryW((bench::ProgramFolder() / "bench_modules" / "BeamMaker.kvx").wstring().c_str());
        if (maker_ == nullptr) return;
        make_ = FindEntryPoint(maker_);
        beamClass_ = bench::KorvathClass("ZrdFoucs");
        if (make_ == nullptr || beamClass_ == nullptr) return;
        RECT client{};
        GetClientRect(host_.ViewWindow(), &client);
        width_ = client.right - client.left;
        height_ = client.bottom - client.top;
        menuOwner_ = MakeMenuOwner();
        for (int i = 0; i < 2; ++i)
            if (!MakeProject(i)) return;
        sys::DocumentA::AddDrawHook(&FeedbackHook);
        ready_ = menuOwner_ != nullptr;
    }

    ~ViewBench() {
        DropBare();
        if (menuOwner_ != nullptr) DestroyWindow(menuOwner_);
        // Its beams were read into the beam module's own class: nothing of the maker is left.
        if (maker_ != nullptr) FreeLibrary(maker_);
    }
    ViewBench(const ViewBench&) = delete;
    ViewBench& operator=(const ViewBench&) = delete;

    sys::DocumentA& Document() { return *theAppF.document; }
    // The project open now (0: of 1 000 beams, 1: of 10 000), -1 none.
    int Which() const { return open_; }
    std::uint64_t TextsStroked() {
        return Document().Context() != nullptr ? Document().Context()->TextStrokes().Stroked() : 0;
    }
    int Boxes() const { return host_.Boxes(); }
    // The entries of the open project's floor.
    const std::vector<sys::EntityTable>& FloorEntries() { return Floor().Entries(); }

    // The project of that size opened as a user opens it, the floor shown whole (which 2:
    // the project of 40 000 beams, made first when it is not yet).
    bool Open(int which) {
        if (open_ == which) return true;
        if (headers_[which].empty() && !MakeProject(which)) return false;
        DropBare();
        open_ = -1;
        if (!host_.View()->OpenProject((L"&" + headers_[which].wstring()).c_str())) return false;
        bench::BenchHost::Settle();
        if (!theAppF.document) return false;
        ShowWhole();
        open_ = which;
        return static_cast<int>(Floor().Entries().size()) == kFixedSizes[which];
    }

    // The project opened again, showing the fixed view from the start (it is saved with that
    // view first): the milliseconds of the open, its floor drawings (OpenDraws, OpenEarlyDraws),
    // in `lastFrameMs` the time from the last of them to the end of the open and in
    // `firstFrameMs` to the open's return, where its frame ends; false when it did not open.
    bool OpenInFixedView(int which, double* openMs, double* lastFrameMs, double* firstFrameMs) {
        if (!Open(which)) return false;
        ShowFixed();
        if (!host_.View()->SaveProject()) return false;
        DropBare();
        open_ = -1;
        FeedbackState& feedback = Feedback();
        feedback.floorDraws = feedback.emptyFloorDraws = 0;
        bool opened = false;
        const Clock::time_point start = Clock::now();
        opened = host_.View()->OpenProject((L"&" + headers_[which].wstring()).c_str());
        const Clock::time_point returned = Clock::now();
        bench::BenchHost::Settle();
        const Clock::time_point end = Clock::now();
        *openMs = std::chrono::duration<double, std::milli>(end - start).count();
        *lastFrameMs = std::chrono::duration<double, std::milli>(end - feedback.lastDraw).count();
        // The open draws its frame as it returns: from the floor's drawing in it to the return.
        *firstFrameMs = std::chrono::duration<double, std::milli>(returned - feedback.lastDraw).count();
        openDraws_ = feedback.floorDraws;
        openEarlyDraws_ = feedback.emptyFloorDraws;
        if (!opened || !theAppF.document) return false;
        open_ = which;
        return true;
    }

    // The program's open of the project; the milliseconds of the open and of a raw read of
    // its model file.
    bool TimeOpen(int which, double* openMs, double* rawMs) {
        std::int64_t got = -1;
        *rawMs = MsOf([&] { got = ReadRaw(models_[which]); });
        DropBare();
        open_ = -1;
        bool opened = false;
        FeedbackState& feedback = Feedback();
        feedback.floorDraws = feedback.emptyFloorDraws = 0;
        *openMs = MsOf([&] {
            opened = host_.View()->OpenProject((L"&" + headers_[which].wstring()).c_str());
            bench::BenchHost::Settle();
        });
        openDraws_ = feedback.floorDraws;
        openEarlyDraws_ = feedback.emptyFloorDraws;
        if (!opened || got <= 0) return false;
        ShowWhole();
        open_ = which;
        return true;
    }

    // The frames of the floor the last TimeOpen drew, and those of them drawn before the
    // floor held its entities.
    int OpenDraws() const { return openDraws_; }
    int OpenEarlyDraws() const { return openEarlyDraws_; }

    // The fixed view (kFixedView fitted to the window), drawn.
    void ShowFixed() {
        sys::ViewState* view = Document().View();
        if (view == nullptr) return;
        sys::ViewTransform camera = sys::ToViewTransform(*view);
        camera.ZoomToFit(width_, height_, kFixedView);
        sys::StoreViewTransform(camera, *view);
        Document().Redraw();
        bench::BenchHost::Settle();
    }

    // The floor whole, with a margin round it where a click meets nothing.
    void ShowWhole() {
        Document().ZoomExtents();
        Document().OnMouseWheel(0, -WHEEL_DELTA, width_ / 2, height_ / 2); // and redraws
        bench::BenchHost::Settle();
    }

    void MenuOverView() {
        HMENU menu = CreatePopupMenu();
        AppendMenuW(menu, MF_STRING, 57603, L"保存工程");
        AppendMenuW(menu, MF_STRING, 57601, L"打开工程");
        AppendMenuW(menu, MF_STRING, 57600, L"新建工程");
        POINT at{width_ / 2, height_ / 2};
        ClientToScreen(host_.ViewWindow(), &at);
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, at.x, at.y, 0, menuOwner_, nullptr);
        DestroyMenu(menu);
        bench::BenchHost::Settle();
    }

    void SaveThroughMenu() {
        MenuOverView();
        host_.Frame()->SendMessage(WM_COMMAND, 57603, 0);
        bench::BenchHost::Settle();
    }

    // Corner to corner; true when every beam was selected.
    bool BoxSelection() {
        HWND view = host_.ViewWindow();
        const LPARAM from = MAKELPARAM(2, 2);
        const LPARAM to = MAKELPARAM(width_ - 3, height_ - 3);
        SendMessageW(view, WM_MOUSEMOVE, 0, from);
        SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, from);
        SendMessageW(view, WM_LBUTTONUP, 0, from);
        SendMessageW(view, WM_MOUSEMOVE, 0, to);
        SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, to);
        SendMessageW(view, WM_LBUTTONUP, 0, to);
        bench::BenchHost::Settle();
        return static_cast<int>(Document().SelectionCount()) == kSizes[open_];
    }

    void ClearSelection() {
        SendMessageW(host_.ViewWindow(), WM_KEYDOWN, VK_ESCAPE, 0);
        Document().ClearSelection(false);
        Document().Redraw();
        bench::BenchHost::Settle();
    }

    // A change of the view: the plan moved by a pixel, one way or back.
    void RepaintAfterChange() {
        const double pixel = Document().View() ? Document().View()->scale : 1.0;
        Document().PanByWorld(shift_ ? -pixel : pixel, 0.0); // and redraws
        shift_ = !shift_;
        bench::BenchHost::Settle();
    }

    // The bare frame of the open project in the view's context, caught from one repaint the
    // first time the project is shown (in the fixed view: its own, caught in that view).
    const BareFrame* Bare(bool fixed = false) {
        FrameCapture& capture = fixed ? fixedCaptures_[open_] : captures_[open_];
        if (capture.lines.empty() && !Capture(&capture)) return nullptr;
        if (!bare_) {
            if (!Document().Context()->MakeCurrent()) return nullptr;
            bare_ = std::make_unique<BareFrame>(capture);
            wglMakeCurrent(nullptr, nullptr);
        }
        return bare_.get();
    }

    void DrawBare(const BareFrame& bare, bool immediate = false) {
        sys::GLContext* gl = Document().Context();
        sys::ViewTransform view = gl->GetViewTransform() ? *gl->GetViewTransform() : sys::ViewTransform();
        if (immediate)
            bare.DrawImmediate(*gl, view, width_, height_);
        else
            bare.Draw(*gl, view, width_, height_);
        bench::BenchHost::Settle();
    }

private:
    bool Capture(FrameCapture* out) {
        FeedbackState& f = Feedback();
        bool caught = false;
        for (std::size_t size = 1u << 24; size <= (1u << 30) && !caught; size *= 4) {
            f.buffer.assign(size, 0.0f);
            f.armed = true;
            f.context = nullptr;
            Document().Redraw();
            if (f.context == nullptr || !f.context->MakeCurrent()) break;
            const GLint count = glRenderMode(GL_RENDER);
            *out = FrameCapture();
            caught = count >= 0 && ParseFeedback(f.buffer.data(), count, out);
            wglMakeCurrent(nullptr, nullptr);
        }
        f.buffer = {};
        return caught && !out->lines.empty();
    }

    // The bare frame's buffer goes while its context is current, before a project changes.
    void DropBare() {
        if (!bare_) return;
        sys::GLContext* gl = theAppF.document ? theAppF.document->Context() : nullptr;
        if (gl && gl->MakeCurrent()) {
            bare_.reset();
            wglMakeCurrent(nullptr, nullptr);
        } else {
            bare_->Forget(); // its context went with its buffer
            bare_.reset();
        }
    }

    HWND MakeMenuOwner() {
        WNDCLASSW cls{};
        cls.lpfnWndProc = &MenuOwnerProc;
        cls.lpszClassName = L"ViewBenchMenuOwner";
        RegisterClassW(&cls);
        return CreateWindowExW(0, cls.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                               nullptr);
    }

    sys::InDatabase& Database() { return *Document().GetInDatabase(); }
    sys::InBlockTable& Floor() {
        return *static_cast<sys::InBlockTable*>(Database().Lookup(Database().CurrentFloorId()));
    }

    // A project of one floor of that many beams, saved.
    bool MakeProject(int which) {
        const int beams = kFixedSizes[which];
        const std::wstring name = L"view_bench_" + std::to_wstring(beams);
        const fs::path location = host_.Root() / "projects";
        fs::create_directories(location);
        if (!host_.View()->CreateProject(location.wstring(), name) || !theAppF.document) return false;
        if (!bench::AddViewBenchBeams(Database(), beams, make_, *beamClass_)) return false;
        if (!host_.View()->SaveProject()) return false;
        headers_[which] = location / name / (name + L".zaz");
        models_[which] = location / name / fs::path(u8"楼层") / (name + L".raro");
        open_ = which;
        return fs::exists(models_[which]);
    }

    bench::BenchHost host_;
    HMODULE maker_ = nullptr;
    sys::EntryPointFunction make_ = nullptr;
    const sys::ClassDescriptor* beamClass_ = nullptr;
    HWND menuOwner_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    fs::path headers_[3];
    fs::path models_[3];
    int open_ = -1;
    int openDraws_ = 0;
    int openEarlyDraws_ = 0;
    bool shift_ = false;
    FrameCapture captures_[3];
    FrameCapture fixedCaptures_[3];
    std::unique_ptr<BareFrame> bare_;
    bool ready_ = false;
    static inline bool made_ = false;
    static inline std::unique_ptr<ViewBench> instance_;
};

ViewBench* BenchOrSkip(benchmark::State& state) {
    ViewBench* bench = ViewBench::Get();
    if (bench == nullptr) state.SkipWithError("no X display with GLX, or the host or its beams could not be made");
    return bench;
}

// The milliseconds of each size, iteration by iteration.
struct SizeTimes {
    std::vector<double> ms[2];
    std::vector<double> ratios;
    void Add(double small, double large) {
        ms[0].push_back(small);
        ms[1].push_back(large);
        if (small > 0) ratios.push_back(large / small);
    }
    void Report(benchmark::State& state) const {
        state.counters["ms_1000"] = bench::Median(ms[0]);
        state.counters["ms_10000"] = bench::Median(ms[1]);
        bench::SetRatioCounters(state, "ratio", ratios);
    }
};

// An action timed on each project in turn; `action` answers false when it did not do what
// it should, `after` (not timed) puts the view back.
template <typename Action, typename After>
void TimeOnBoth(benchmark::State& state, Action action, After after) {
    ViewBench* bench = BenchOrSkip(state);
    if (bench == nullptr) return;
    SizeTimes times;
    for (auto _ : state) {
        double ms[2] = {0, 0};
        for (int which = 0; which < 2; ++which) {
            if (!bench->Open(which)) {
                state.SkipWithError("the project did not open");
                return;
            }
            bool done = true;
            ms[which] = MsOf([&] { done = action(*bench); });
            after(*bench);
            if (!done) {
                state.SkipWithError("the action did not do what it should");
                return;
            }
        }
        state.SetIterationTime((ms[0] + ms[1]) / 1000.0);
        times.Add(ms[0], ms[1]);
    }
    times.Report(state);
}

void Nothing(ViewBench&) {}

void BM_MenuOverView(benchmark::State& state) {
    TimeOnBoth(
        state,
        [](ViewBench& b) {
            b.MenuOverView();
            return true;
        },
        Nothing);
}

// stroked_1000, stroked_10000: the texts stroked anew during the selections (kept strokes
// that a selection still finds add nothing), the median of the iterations.
void BM_BoxSelection(benchmark::State& state) {
    std::vector<double> stroked[2];
    TimeOnBoth(
        state,
        [&](ViewBench& b) {
            const std::uint64_t before = b.TextsStroked();
            const bool selected = b.BoxSelection();
            stroked[b.Which()].push_back(static_cast<double>(b.TextsStroked() - before));
            return selected;
        },
        [](ViewBench& b) { b.ClearSelection(); });
    if (!stroked[0].empty()) state.counters["stroked_1000"] = bench::Median(stroked[0]);
    if (!stroked[1].empty()) state.counters["stroked_10000"] = bench::Median(stroked[1]);
}

void BM_SaveThroughMenu(benchmark::State& state) {
    TimeOnBoth(
        state,
        [](ViewBench& b) {
            const int boxes = b.Boxes();
            b.SaveThroughMenu();
            return b.Boxes() == boxes;
        },
        Nothing);
}

// In each iteration, on each project: warm-up frames of both kinds first (the frames just
// after an open compile the renderer's shaders for the view's new context and stroke the
// texts), then kPairs repaints and bare frames in turn; the medians of the pairs count.
constexpr int kWarmUpFrames = 2;
constexpr int kPairs = 3;

void BM_RepaintVsBare(benchmark::State& state) {
    ViewBench* bench = BenchOrSkip(state);
    if (bench == nullptr) return;
    SizeTimes repaints, bares;
    std::vector<double> over[2];
    std::vector<double> immediate[2];
    GLsizei lines[2] = {0, 0};
    for (auto _ : state) {
        double ms[2] = {0, 0};
        double bareMs[2] = {0, 0};
        for (int which = 0; which < 2; ++which) {
            const BareFrame* bare = bench->Open(which) ? bench->Bare() : nullptr;
            if (bare == nullptr) {
                state.SkipWithError("the project did not open, or its frame was not caught");
                return;
            }
            lines[which] = bare->Lines();
            for (int i = 0; i < kWarmUpFrames; ++i) {
                bench->RepaintAfterChange();
                bench->DrawBare(*bare);
            }
            std::vector<double> pairRepaint, pairBare, pairImmediate;
            for (int i = 0; i < kPairs; ++i) {
                pairRepaint.push_back(MsOf([&] { bench->RepaintAfterChange(); }));
                pairBare.push_back(MsOf([&] { bench->DrawBare(*bare); }));
                pairImmediate.push_back(MsOf([&] { bench->DrawBare(*bare, true); }));
            }
            ms[which] = bench::Median(pairRepaint);
            bareMs[which] = bench::Median(pairBare);
            immediate[which].push_back(bench::Median(pairImmediate) / bareMs[which]);
            over[which].push_back(ms[which] / bareMs[which]);
        }
        state.SetIterationTime((ms[0] + ms[1]) / 1000.0);
        repaints.Add(ms[0], ms[1]);
        bares.Add(bareMs[0], bareMs[1]);
    }
    repaints.Report(state);
    state.counters["bare_1000"] = bench::Median(bares.ms[0]);
    state.counters["bare_10000"] = bench::Median(bares.ms[1]);
    state.counters["over_bare_1000"] = bench::Median(over[0]);
    state.counters["over_bare_10000"] = bench::Median(over[1]);
    state.counters["immediate_over_bare_1000"] = bench::Median(immediate[0]);
    state.counters["immediate_over_bare_10000"] = bench::Median(immediate[1]);
    state.counters["lines_10000"] = lines[1];
}

void BM_OpenProject(benchmark::State& state) {
    ViewBench* bench = BenchOrSkip(state);
    if (bench == nullptr) return;
    SizeTimes times;
    std::vector<double> speeds[2];
    std::vector<double> draws[2], early[2];
    for (auto _ : state) {
        double ms[2] = {0, 0};
        for (int which = 0; which < 2; ++which) {
            double raw = 0;
            if (!bench->TimeOpen(which, &ms[which], &raw)) {
                state.SkipWithError("the project did not open");
                return;
            }
            speeds[which].push_back(raw / ms[which]);
            draws[which].push_back(bench->OpenDraws());
            early[which].push_back(bench->OpenEarlyDraws());
        }
        state.SetIterationTime((ms[0] + ms[1]) / 1000.0);
        times.Add(ms[0], ms[1]);
    }
    times.Report(state);
    state.counters["speed_1000"] = bench::Median(speeds[0]);
    state.counters["speed_10000"] = bench::Median(speeds[1]);
    state.counters["floor_draws_1000"] = bench::Median(draws[0]);
    state.counters["floor_draws_10000"] = bench::Median(draws[1]);
    state.counters["early_draws_1000"] = bench::Median(early[0]);
    state.counters["early_draws_10000"] = bench::Median(early[1]);
}

// In each iteration, on each of the three projects: the project opened in the fixed view, then
// warm-up frames and kPairs repaints and bare frames in turn, as in
// BM_RepaintVsBare; the view is put back to the whole floor after.
void BM_FixedViewVsBare(benchmark::State& state) {
    ViewBench* bench = BenchOrSkip(state);
    if (bench == nullptr) return;
    constexpr int kCount = 3;
    std::vector<double> repaint[kCount], bare[kCount], over[kCount], opens[kCount], lastFrames[kCount],
        firstFrames[kCount], firstOver[kCount], draws[kCount], early[kCount];
    GLsizei lines[kCount] = {0, 0, 0};
    GLsizei triangles[kCount] = {0, 0, 0};
    for (auto _ : state) {
        double total = 0;
        for (int which = 0; which < kCount; ++which) {
            double openMs = 0, lastFrameMs = 0, firstFrameMs = 0;
            const bool opened = bench->OpenInFixedView(which, &openMs, &lastFrameMs, &firstFrameMs);
            opens[which].push_back(openMs);
            lastFrames[which].push_back(lastFrameMs);
            firstFrames[which].push_back(firstFrameMs);
            draws[which].push_back(bench->OpenDraws());
            early[which].push_back(bench->OpenEarlyDraws());
            const BareFrame* frame = opened ? bench->Bare(true) : nullptr;
            if (frame == nullptr) {
                state.SkipWithError("the project did not open, or its frame was not caught");
                return;
            }
            lines[which] = frame->Lines();
            triangles[which] = frame->Triangles();
            for (int i = 0; i < kWarmUpFrames; ++i) {
                bench->RepaintAfterChange();
                bench->DrawBare(*frame);
            }
            std::vector<double> pairRepaint, pairBare;
            for (int i = 0; i < kPairs; ++i) {
                pairRepaint.push_back(MsOf([&] { bench->RepaintAfterChange(); }));
                pairBare.push_back(MsOf([&] { bench->DrawBare(*frame); }));
            }
            const double ms = bench::Median(pairRepaint);
            const double bareMs = bench::Median(pairBare);
            repaint[which].push_back(ms);
            bare[which].push_back(bareMs);
            over[which].push_back(ms / bareMs);
            firstOver[which].push_back(firstFrames[which].back() / bareMs);
            total += ms;
            bench->ShowWhole();
        }
        state.SetIterationTime(total / 1000.0);
    }
    for (int which = 0; which < kCount; ++which) {
        const std::string size = std::to_string(kFixedSizes[which]);
        state.counters["ms_" + size] = bench::Median(repaint[which]);
        state.counters["bare_" + size] = bench::Median(bare[which]);
        state.counters["over_bare_" + size] = bench::Median(over[which]);
        state.counters["open_ms_" + size] = bench::Median(opens[which]);
        state.counters["last_frame_ms_" + size] = bench::Median(lastFrames[which]);
        state.counters["first_frame_ms_" + size] = bench::Median(firstFrames[which]);
        state.counters["first_over_bare_" + size] = bench::Median(firstOver[which]);
        state.counters["open_draws_" + size] = bench::Median(draws[which]);
        state.counters["early_draws_" + size] = bench::Median(early[which]);
        state.counters["lines_" + size] = lines[which];
        state.counters["triangles_" + size] = triangles[which];
    }
}

// In each iteration, on each of the three projects: the floor-3D view (display request 4) and
// the building view (request 3) in turn, each fitted to the floor's first three beams, its
// first frame timed and then kPairs frames; the plan is put back after.
void BM_FixedView3D(benchmark::State& state) {
    ViewBench* bench = BenchOrSkip(state);
    if (bench == nullptr) return;
    constexpr int kCount = 3;
    constexpr int kModes[2] = {4, 3};
    const char* const kNames[2] = {"floor3d", "building"};
    std::vector<double> first[2][kCount], frames[2][kCount];
    for (auto _ : state) {
        double total = 0;
        for (int which = 0; which < kCount; ++which) {
            if (!bench->Open(which)) {
                state.SkipWithError("the project did not open");
                return;
            }
            sys::DocumentA& document = bench->Document();
            for (int mode = 0; mode < 2; ++mode) {
                document.SetDisplayMode(kModes[mode]);
                document.SetStandardView(5, false);
                std::vector<std::uint64_t> beams;
                const std::vector<sys::EntityTable>& entries = bench->FloorEntries();
                for (std::size_t i = 0; i < 3 && i < entries.size(); ++i) beams.push_back(entries[i].handle);
                document.ZoomToEntities(beams.data(), static_cast<int>(beams.size()), 0.0);
                first[mode][which].push_back(MsOf([&] {
                    document.Redraw();
                    bench::BenchHost::Settle();
                }));
                std::vector<double> each;
                for (int i = 0; i < kPairs; ++i)
                    each.push_back(MsOf([&] {
                        document.Redraw();
                        bench::BenchHost::Settle();
                    }));
                frames[mode][which].push_back(bench::Median(each));
                total += frames[mode][which].back();
                document.SetDisplayMode(0);
            }
            bench->ShowWhole();
        }
        state.SetIterationTime(total / 1000.0);
    }
    for (int mode = 0; mode < 2; ++mode)
        for (int which = 0; which < kCount; ++which) {
            const std::string size = std::to_string(kFixedSizes[which]);
            state.counters[std::string(kNames[mode]) + "_first_" + size] = bench::Median(first[mode][which]);
            state.counters[std::string(kNames[mode]) + "_ms_" + size] = bench::Median(frames[mode][which]);
        }
}

// Real time: llvmpipe rasterises on threads of its own, and the X server runs apart.
BENCHMARK(BM_MenuOverView)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BoxSelection)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveThroughMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RepaintVsBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FixedViewVsBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FixedView3D)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// benchmark_main's own main is not linked in: the host goes before the program ends.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    ViewBench::Destroy();
    benchmark::Shutdown();
    return 0;
}
