// Contexts and threads: a worker that makes its own context on a window of the main thread,
// a context handed from one thread to another, one used after the thread that made it ended,
// and a context current on one thread refused to the others. Every wait is bounded.
#include <chrono>
#include <future>
#include <thread>

#include "platform/wgl/tests/gl_fixture.h"

namespace {

using namespace gltest;

constexpr auto kWait = std::chrono::seconds(20);

// Runs `work` on a new thread and waits for it (bounded); false when it did not finish.
template <class Work> bool OnWorker(Work work) {
    std::packaged_task<void()> task(std::move(work));
    std::future<void> done = task.get_future();
    std::thread worker(std::move(task));
    const bool finished = done.wait_for(kWait) == std::future_status::ready;
    if (finished)
        worker.join();
    else
        worker.detach(); // the test fails; the process ends with it
    return finished;
}

TEST(Threads, WorkerDrawsOnAWindowOfTheMainThread) {
    REQUIRE_GLX();
    HWND w = ShowWindowAt(20, 600, 64, 48);
    ASSERT_NE(w, nullptr);
    bool drew = false;
    std::uint32_t seen = 0;
    ASSERT_TRUE(OnWorker([&] {
        HDC dc = GetDC(w);
        if (!SetFormat(dc, WindowRequest())) return;
        HGLRC rc = wglCreateContext(dc);
        if (!rc || !wglMakeCurrent(dc, rc)) return;
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        seen = GlPixel(3, 3);
        drew = SwapBuffers(dc) == TRUE;
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(rc);
        ReleaseDC(w, dc);
    }));
    EXPECT_TRUE(drew);
    EXPECT_EQ(seen, kGreen);
    const std::vector<std::uint32_t> shown = ReadWindow(w, 64, 48);
    EXPECT_EQ(shown[0], kGreen);
    EXPECT_EQ(shown[64 * 48 - 1], kGreen);
    DestroyWindow(w);
}

// A context made on the main thread, current on a worker: the main thread cannot take it
// meanwhile; once the worker lets go it can, with what the worker compiled.
TEST(Threads, ContextIsCurrentOnOneThreadAtATime) {
    REQUIRE_GLX();
    GlWindow w(120, 600, 64, 48);
    ASSERT_TRUE(w.Ready());
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));

    std::promise<void> taken, release;
    std::future<void> takenFuture = taken.get_future();
    std::shared_future<void> releaseFuture = release.get_future().share();
    GLuint list = 0;
    BOOL workerCurrent = FALSE;
    std::thread worker([&] {
        workerCurrent = wglMakeCurrent(w.hdc, w.rc);
        if (workerCurrent) {
            list = glGenLists(1);
            glNewList(list, GL_COMPILE);
            glColor3ub(255, 0, 0);
            FillRectGl(0, 0, 64, 48);
            glEndList();
        }
        taken.set_value();
        releaseFuture.wait_for(kWait);
        wglMakeCurrent(nullptr, nullptr);
    });
    ASSERT_EQ(takenFuture.wait_for(kWait), std::future_status::ready);
    EXPECT_TRUE(workerCurrent);
    EXPECT_FALSE(wglMakeCurrent(w.hdc, w.rc));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_BUSY});
    EXPECT_FALSE(wglDeleteContext(w.rc));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_BUSY});
    release.set_value();
    worker.join();

    ASSERT_TRUE(wglMakeCurrent(w.hdc, w.rc));
    ASSERT_NE(list, 0u);
    PixelProjection(64, 48);
    glClear(GL_COLOR_BUFFER_BIT);
    glCallList(list);
    EXPECT_EQ(GlPixel(10, 10), kRed);
}

// A context belongs to the display connection of the thread that made it; that thread's end
// must not close the connection under the context, which another thread still draws with.
TEST(Threads, ContextOutlivesTheThreadThatMadeIt) {
    REQUIRE_GLX();
    HWND w = ShowWindowAt(220, 600, 64, 48);
    ASSERT_NE(w, nullptr);
    HDC dc = GetDC(w);
    ASSERT_TRUE(SetFormat(dc, WindowRequest()));
    // A context of this thread first: the first connection that makes one stays open for
    // the whole process, and the worker's must not be that one.
    HGLRC first = wglCreateContext(dc);
    ASSERT_NE(first, nullptr);
    HGLRC rc = nullptr;
    ASSERT_TRUE(OnWorker([&] {
        HDC workerDc = GetDC(w);
        rc = wglCreateContext(workerDc);
        ReleaseDC(w, workerDc);
    }));
    ASSERT_NE(rc, nullptr);
    ASSERT_TRUE(wglMakeCurrent(dc, rc));
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(GlPixel(3, 3), kBlue);
    EXPECT_TRUE(SwapBuffers(dc));
    EXPECT_TRUE(wglMakeCurrent(nullptr, nullptr));
    EXPECT_TRUE(wglDeleteContext(rc));
    EXPECT_TRUE(wglDeleteContext(first));
    ReleaseDC(w, dc);
    const std::vector<std::uint32_t> shown = ReadWindow(w, 64, 48);
    EXPECT_EQ(shown[0], kBlue);
    EXPECT_EQ(shown[64 * 48 - 1], kBlue);
    DestroyWindow(w);
}

// A thread that ends with its context current lets it go.
TEST(Threads, EndingThreadReleasesItsContext) {
    DibDc bitmap(8, 8);
    ASSERT_TRUE(SetFormat(bitmap.dc, BitmapRequest()));
    HGLRC rc = wglCreateContext(bitmap.dc);
    ASSERT_NE(rc, nullptr);
    BOOL made = FALSE;
    ASSERT_TRUE(OnWorker([&] { made = wglMakeCurrent(bitmap.dc, rc); }));
    EXPECT_TRUE(made);
    EXPECT_TRUE(wglMakeCurrent(bitmap.dc, rc));
    EXPECT_TRUE(wglDeleteContext(rc));
}

} // namespace
