// GDI from several threads at once: every thread's drawing comes out as if it were alone.
#include <gtest/gtest.h>
#include <thread>

#include "platform/gdi/tests/canvas.h"

namespace {

// Draws a scene mixing fills, an XOR ellipse and centred text, and returns its pixels. The seed
// varies the font height and brush colour, so drawing state leaking between threads could show.
// The test draws each seed alone, then repeats it in parallel and counts differences.
std::vector<std::uint32_t> drawScene(int seed) {
    Canvas c(96, 48);
    HFONT f =
        CreateFontW(-12 - seed % 3, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, FF_SWISS, L"宋体");
    HGDIOBJ old = SelectObject(c.dc, f);
    HBRUSH b = CreateSolidBrush(RGB(seed * 40, 100, 200));
    RECT r{2, 2, 40, 20};
    FillRect(c.dc, &r, b);
    SetROP2(c.dc, R2_XORPEN);
    Ellipse(c.dc, 10, 5, 90, 45);
    RECT t{0, 20, 96, 48};
    DrawTextW(c.dc, L"钢筋 KL-1", -1, &t, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    SelectObject(c.dc, old);
    DeleteObject(f);
    DeleteObject(b);
    return c.Snapshot();
}

TEST(Threads, ConcurrentDrawingMatchesDrawingAlone) {
    const int kThreads = 4;
    std::vector<std::vector<std::uint32_t>> alone;
    // Finished before any thread starts, so the threads can read these results without a lock.
    for (int i = 0; i < kThreads; ++i)
        alone.push_back(drawScene(i));
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([i, &alone, &mismatches] {
            for (int k = 0; k < 25; ++k)
                if (drawScene(i) != alone[static_cast<std::size_t>(i)])
                    ++mismatches[static_cast<std::size_t>(i)];
        });
    for (std::thread& t : threads)
        t.join();
    for (int i = 0; i < kThreads; ++i)
        EXPECT_EQ(mismatches[static_cast<std::size_t>(i)], 0) << i;
}

} // namespace
