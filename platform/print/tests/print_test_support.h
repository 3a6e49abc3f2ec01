// Helpers of the printing tests: a stand-in print system with queues and a record of what was
// sent to it, running a program with a bounded wait, and reading printed PDF pages back as
// pixels through pdftoppm.
#pragma once

#include <cairo.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/print/print_test_hooks.h"
#include "platform/windows.h"

extern "C" char** environ;

namespace printtest {

namespace fs = std::filesystem;
using platform::print::PrintOptions;
using platform::print::Queue;

// The test program never talks to a real print server: CUPS is pointed at a socket that
// does not exist before anything asks it.
inline const bool kNoCupsServer = [] {
    setenv("CUPS_SERVER", "/nonexistent-quarnel-test/cups.sock", 1);
    return true;
}();

inline std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Submission {
    std::string queue;
    std::string title;
    PrintOptions options;
    std::string document; // the PDF's bytes
    std::string spoolPath;

    std::string Option(const std::string& name) const {
        for (const auto& [k, v] : options)
            if (k == name) return v;
        return "<none>";
    }
};

class FakePrintSystem : public platform::print::PrintSystem {
public:
    std::vector<Queue> queues;
    std::vector<Submission> sent;
    bool refuse = false;

    std::vector<Queue> Queues() override { return queues; }
    bool Submit(const std::string& queue, const std::string& pdfPath, const std::string& title,
                const PrintOptions& options, std::string* error) override {
        if (refuse) {
            *error = "refused";
            return false;
        }
        sent.push_back(Submission{queue, title, options, ReadAll(pdfPath), pdfPath});
        return true;
    }
};

// Installs a stand-in for the length of a test.
struct StandIn {
    FakePrintSystem system;
    StandIn() { PlatformSetPrintSystem(&system); }
    ~StandIn() { PlatformSetPrintSystem(nullptr); }
};

inline Queue MakeQueue(const std::string& name, bool isDefault = false, bool remote = false,
                       const std::string& media = "") {
    Queue q;
    q.name = name;
    q.isDefault = isDefault;
    q.remote = remote;
    q.info = name + " info";
    q.location = "Room 3";
    q.makeModel = "Generic PDF";
    q.media = media;
    return q;
}

// A folder of the test's own under the build's output folder, emptied first; its files stay
// for a look after the run.
inline fs::path ActualDir(const std::string& name) {
    fs::path dir = fs::path(PRINT_ACTUAL_DIR) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Runs argv[0] (looked up on PATH) without a shell; its exit code, or -1 when it cannot be
// started or runs longer than the limit (it is then killed).
inline int Run(const std::vector<std::string>& args, std::chrono::seconds limit = std::chrono::seconds(120)) {
    std::vector<char*> argv;
    std::vector<std::string> copy = args;
    for (std::string& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0 || std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One printed page read back: 0x00RRGGBB pixels.
struct PagePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    // Pixels of the box (x0, y0)-(x1, y1) that pass the test.
    template <class Test> int Count(int x0, int y0, int x1, int y1, Test test) const {
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, width); ++x)
                n += test(At(x, y)) ? 1 : 0;
        return n;
    }
};

inline int Red(std::uint32_t p) {
    return static_cast<int>((p >> 16) & 0xFF);
}
inline int Green(std::uint32_t p) {
    return static_cast<int>((p >> 8) & 0xFF);
}
inline int Blue(std::uint32_t p) {
    return static_cast<int>(p & 0xFF);
}
// Within `tolerance` of the colour in every channel.
inline bool Near(std::uint32_t p, std::uint32_t colour, int tolerance = 40) {
    return std::abs(Red(p) - Red(colour)) <= tolerance && std::abs(Green(p) - Green(colour)) <= tolerance &&
           std::abs(Blue(p) - Blue(colour)) <= tolerance;
}

// Turns every page of the PDF into "<prefix>-<n>.png" at `dpi` with pdftoppm and reads them.
inline std::vector<PagePixels> RenderPages(const fs::path& pdf, const fs::path& prefix, int dpi) {
    std::vector<PagePixels> pages;
    const int code = Run({"pdftoppm", "-r", std::to_string(dpi), "-png", pdf.string(), prefix.string()});
    EXPECT_EQ(code, 0) << "pdftoppm could not read " << pdf;
    if (code != 0) return pages;
    for (int n = 1;; ++n) {
        const fs::path png = prefix.string() + "-" + std::to_string(n) + ".png";
        if (!fs::exists(png)) break;
        cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
        if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
            ADD_FAILURE() << "unreadable " << png;
            cairo_surface_destroy(image);
            break;
        }
        cairo_surface_flush(image);
        PagePixels page;
        page.width = cairo_image_surface_get_width(image);
        page.height = cairo_image_surface_get_height(image);
        const int stride = cairo_image_surface_get_stride(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        page.pixels.resize(static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height));
        for (int y = 0; y < page.height; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < page.width; ++x)
                page.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(page.width) +
                            static_cast<std::size_t>(x)] = row[x] & 0xFFFFFF;
        }
        cairo_surface_destroy(image);
        pages.push_back(std::move(page));
    }
    return pages;
}

// A printer DC that is deleted with the test.
struct PrinterDc {
    HDC dc;
    explicit PrinterDc(HDC h) : dc(h) {}
    ~PrinterDc() {
        if (dc) DeleteDC(dc);
    }
    PrinterDc(const PrinterDc&) = delete;
    PrinterDc& operator=(const PrinterDc&) = delete;
};

inline DOCINFOW DocInfo(const wchar_t* name, const wchar_t* output) {
    DOCINFOW info{};
    info.cbSize = sizeof info;
    info.lpszDocName = name;
    info.lpszOutput = output;
    return info;
}

// A device mode of the public part alone, with the given fields.
inline DEVMODEW Mode(DWORD fields, short paper, short orientation, short quality = 0, short yResolution = 0) {
    DEVMODEW m{};
    m.dmSize = sizeof m;
    m.dmSpecVersion = DM_SPECVERSION;
    m.dmFields = fields;
    m.dmPaperSize = paper;
    m.dmOrientation = orientation;
    m.dmPrintQuality = quality;
    m.dmYResolution = yResolution;
    return m;
}

} // namespace printtest
