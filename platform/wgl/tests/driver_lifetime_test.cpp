// The OpenGL driver that GLX loads for the windows' pixel formats stays loaded until the
// process ends, whichever thread's connection loaded it: a driver unloaded while the process
// runs leaves the blocks it keeps for itself without an owner, and the leak checker reports
// them at exit from a module it can no longer name. The case runs its child test in a fresh
// process of this program, where no driver is loaded yet, and that process's own leak check
// at exit decides with the rest.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "platform/wgl/tests/gl_fixture.h"

namespace {

// An OpenGL driver (Mesa's *_dri.so) is mapped into this process.
bool DriverLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("_dri.so") != std::string::npos) return true;
    }
    return false;
}

// On a thread of its own, and so on a display connection of its own that closes when the
// thread ends: a window whose first pixel format is described, which loads the driver.
int DescribeOnThreadOfItsOwn() {
    int formats = 0;
    std::thread([&] {
        WNDCLASSW cls{};
        cls.lpfnWndProc = &DefWindowProcW;
        cls.lpszClassName = L"DriverLifetimeProbe";
        RegisterClassW(&cls);
        HWND hwnd = CreateWindowExW(0, L"DriverLifetimeProbe", L"", WS_POPUP, 0, 0, 16, 16, nullptr, nullptr,
                                    nullptr, nullptr);
        if (!hwnd) return;
        HDC dc = GetDC(hwnd);
        PIXELFORMATDESCRIPTOR pfd{};
        formats = DescribePixelFormat(dc, 1, sizeof pfd, &pfd);
        ReleaseDC(hwnd, dc);
        DestroyWindow(hwnd);
    }).join();
    return formats;
}

// Run only by the case below, through --gtest_also_run_disabled_tests.
TEST(DISABLED_GlDriverLifetimeChild, LoadsTheDriverTwiceOnThreadsThatEnd) {
    ASSERT_FALSE(DriverLoaded()) << "a fresh process has no driver yet";
    for (int round = 1; round <= 2; ++round) {
        ASSERT_GT(DescribeOnThreadOfItsOwn(), 0) << "round " << round;
        EXPECT_TRUE(DriverLoaded()) << "unloaded when the connection of round " << round << " closed";
    }
}

TEST(GlDriverLifetime, StaysLoadedWhenTheConnectionsThatLoadedItCloseAndLeavesNoLeak) {
    REQUIRE_GLX();
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    const std::string command = "timeout 120 '" + std::string(self, length) +
                                "' --gtest_also_run_disabled_tests"
                                " --gtest_filter=DISABLED_GlDriverLifetimeChild.* 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, got);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    // A leak report at exit ends the child with the leak checker's own exit code.
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

} // namespace
