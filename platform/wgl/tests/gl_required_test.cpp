// A test that needs OpenGL and finds none fails, so that a dead display cannot pass the GL
// tests as skipped; it skips only where the developer allows it, or, for window GL, where no
// display was asked for. Each case runs one of the child tests below in a fresh process of
// this program (the driver is chosen once per process) under the case's environment.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>

#include "platform/wgl/tests/gl_support/gl_required.h"

namespace {

// Run only by the cases below, through --gtest_also_run_disabled_tests.
TEST(DISABLED_GlRequiredChild, NeedsWindowGl) {
    REQUIRE_GLX();
}

TEST(DISABLED_GlRequiredChild, NeedsOffscreenGl) {
    REQUIRE_OFFSCREEN_GL(false);
}

// A display name that no server answers on this machine.
std::string DeadDisplay() {
    for (int n = 599; n > 500; --n) {
        struct stat st {};
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
        if (stat(socket.c_str(), &st) != 0 && stat(lock.c_str(), &st) != 0) return ":" + std::to_string(n);
    }
    return ":599";
}

struct ChildRun {
    int exitCode = -1;
    std::string output;
};

// The child's DISPLAY, QUARNEL_DRIVER and QUARNEL_ALLOW_GL_SKIP; null leaves one unset.
struct Environment {
    const char* display;
    const char* driver;
    const char* allowSkip;
};

ChildRun RunChild(const Environment& environment, const char* test) {
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    ChildRun run;
    if (length <= 0) return run;
    std::string unset, set;
    const std::pair<const char*, const char*> variables[] = {{"DISPLAY", environment.display},
                                                             {"QUARNEL_DRIVER", environment.driver},
                                                             {"QUARNEL_ALLOW_GL_SKIP", environment.allowSkip}};
    for (const auto& [name, value] : variables) {
        if (value)
            set += std::string(name) + "=" + value + " ";
        else
            unset += std::string("-u ") + name + " ";
    }
    const std::string command = "env " + unset + set + "timeout 120 '" + std::string(self, length) +
                                "' --gtest_also_run_disabled_tests --gtest_filter=DISABLED_GlRequiredChild." +
                                test + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, got);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

enum class Outcome { Fails, Skips };

struct Case {
    const char* name;
    Environment environment;
    const char* test;
    Outcome outcome;
};

TEST(GlRequired, MissingGlFailsUnlessSkippingIsAllowedOrNoDisplayWasAskedFor) {
    const std::string dead = DeadDisplay();
    const char* gone = dead.c_str();
    const Case cases[] = {
        {"a display that is gone", {gone, nullptr, nullptr}, "NeedsWindowGl", Outcome::Fails},
        {"a display that is gone, skips allowed", {gone, nullptr, "1"}, "NeedsWindowGl", Outcome::Skips},
        {"only 1 allows skips", {gone, nullptr, "yes"}, "NeedsWindowGl", Outcome::Fails},
        {"no display", {nullptr, nullptr, nullptr}, "NeedsWindowGl", Outcome::Skips},
        {"the null driver chosen", {gone, "null", nullptr}, "NeedsWindowGl", Outcome::Skips},
        {"no off-screen context, no display", {nullptr, nullptr, nullptr}, "NeedsOffscreenGl", Outcome::Fails},
        {"no off-screen context, skips allowed", {nullptr, nullptr, "1"}, "NeedsOffscreenGl", Outcome::Skips},
    };
    for (const Case& c : cases) {
        const ChildRun run = RunChild(c.environment, c.test);
        if (c.outcome == Outcome::Fails) {
            EXPECT_EQ(run.exitCode, 1) << c.name << "\n" << run.output;
            EXPECT_NE(run.output.find("QUARNEL_ALLOW_GL_SKIP=1 lets the test skip"), std::string::npos)
                << c.name << "\n" << run.output;
        } else {
            EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
            EXPECT_NE(run.output.find("[  SKIPPED ] 1 test"), std::string::npos) << c.name << "\n" << run.output;
        }
    }
}

} // namespace
