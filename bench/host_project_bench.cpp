// The real program's open and save of the model benchmark's project (bench/model_generator.h:
// about 50 MB of model file, two buildings, sixteen floors, some 700 000 entities), each beside
// its raw baseline on the same file, as bench/model_bench.cpp pairs its rows: the host started
// in this process on the display with the beam module, the project made through it and saved
// once.
//   BM_ProgramOpen  the project opened again through the program's open (the model bench's
//                   project open already: the open lets it go first), as the ribbon's open
//                   does it: the progress window and its callback, the model read, the floor
//                   pane, and the program idle again, the first frame of the current floor (some
//                   44 000 entities) drawn. Each iteration first reads the model file raw into
//                   a fresh page-aligned buffer. Beside it, the open's model read alone
//                   (sys::ModelFile::LoadModel, timed where the open's document calls it):
//                   read_ms, and read_speed = raw time / model read time (summed over the
//                   iterations).
//   BM_ProgramSave  a pop-up menu opened over the view and closed, and the frame's save
//                   command (the model file written beside, synced, renamed over the old one and
//                   read back, the module and host files), until the program is idle again: the
//                   view shown again under the menu included. Each iteration first does the raw
//                   steps of a save on the same bytes (model_bench.cpp's SaveRaw).
// Each row carries speed = raw time / program time (summed over the iterations), its spread
// (speed_min, speed_max), raw_ms and program_ms (medians).
// Needs an X display with GLX (DISPLAY); without one every benchmark reports an error.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_host.h"
#include "bench/model_generator.h"
#include "bench/paired_ratios.h"
#include "bench/raw_file_io.h"
#include "host/shell/app_f.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/model/model_file.h"

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:swrast_dri.so\n";
}

extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// The model read, which the link sends through here (bench/CMakeLists.txt): the seconds of its
// last call, so that the open's model read is measured where the open makes it. The member
// function under its own symbol: the object is its first argument.
namespace {
double lastModelReadSeconds = 0.0;
} // namespace

extern "C" bool __real__ZN3sys9ModelFile9LoadModelEPKwPFvvEb(sys::ModelFile* model, const wchar_t* path,
                                                             void (*progress)(), bool settingsOnly);

extern "C" bool __wrap__ZN3sys9ModelFile9LoadModelEPKwPFvvEb(sys::ModelFile* model, const wchar_t* path,
                                                             void (*progress)(), bool settingsOnly) {
    const auto start = std::chrono::steady_clock::now();
    const bool loaded = __real__ZN3sys9ModelFile9LoadModelEPKwPFvvEb(model, path, progress, settingsOnly);
    lastModelReadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return loaded;
}

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1600;
constexpr int kHeight = 950;
constexpr wchar_t kProjectName[] = L"project_bench";

template <typename F> double SecondsOf(F&& operation) {
    const Clock::time_point start = Clock::now();
    operation();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

LRESULT CALLBACK MenuOwnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_ENTERIDLE) EndMenu();
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

using bench::ReadRaw;
using bench::SaveRaw;

// The file read into pages mapped for it (fresh pages, as a load touches them).
std::int64_t ReadFresh(const fs::path& path) {
    bench::FreshBuffer buffer;
    return bench::ReadFresh(path, buffer);
}

class ProjectBench {
public:
    static ProjectBench* Get() {
        if (!made_) {
            made_ = true;
            instance_ = std::make_unique<ProjectBench>();
            if (!instance_->ready_) instance_.reset();
        }
        return instance_.get();
    }
    static void Destroy() { instance_.reset(); }

    // The beam module loaded, as in the program a user runs (a save asks the modules for their
    // files too).
    ProjectBench() : host_("quarnel-project-bench-", {bench::ProgramFolder() / "Korvath.kvx"}, kWidth, kHeight) {
        if (!host_.Running()) return;
        WNDCLASSW cls{};
        cls.lpfnWndProc = &MenuOwnerProc;
        cls.lpszClassName = L"ProjectBenchMenuOwner";
        RegisterClassW(&cls);
        menuOwner_ = CreateWindowExW(0, cls.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                     nullptr);
        const fs::path location = host_.Root() / "projects";
        fs::create_directories(location);
        if (!host_.View()->CreateProject(location.wstring(), kProjectName) || !theAppF.document) return;
        try {
            entities_ = bench::FillBenchModel(*theAppF.document->GetInDatabase());
        } catch (...) {
            return;
        }
        if (!host_.View()->SaveProject()) return;
        header_ = location / kProjectName / (std::wstring(kProjectName) + L".zaz");
        model_ = location / kProjectName / fs::path(u8"楼层") / (std::wstring(kProjectName) + L".raro");
        bytes_.resize(static_cast<std::size_t>(fs::file_size(model_)));
        if (ReadRaw(model_, bytes_.data(), bytes_.size()) != static_cast<std::int64_t>(bytes_.size())) return;
        back_.resize(bytes_.size());
        // The program as a user finds it after the project was opened.
        if (!Open()) return;
        ready_ = menuOwner_ != nullptr;
    }

    ~ProjectBench() {
        if (menuOwner_ != nullptr) DestroyWindow(menuOwner_);
    }
    ProjectBench(const ProjectBench&) = delete;
    ProjectBench& operator=(const ProjectBench&) = delete;

    bool Open() {
        const bool opened = host_.View()->OpenProject((L"&" + header_.wstring()).c_str());
        bench::BenchHost::Settle();
        return opened && theAppF.document && host_.Boxes() == 0;
    }

    bool ReadRawFresh() { return ReadFresh(model_) == static_cast<std::int64_t>(bytes_.size()); }
    bool SaveRawSteps() {
        return SaveRaw(model_.parent_path() / "raw.raro", bytes_.data(), bytes_.size(), back_.data());
    }

    bool SaveThroughMenu() {
        HMENU menu = CreatePopupMenu();
        AppendMenuW(menu, MF_STRING, 57603, L"保存工程");
        AppendMenuW(menu, MF_STRING, 57601, L"打开工程");
        POINT at{kWidth / 3, kHeight / 3};
        ClientToScreen(host_.ViewWindow(), &at);
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, at.x, at.y, 0, menuOwner_, nullptr);
        DestroyMenu(menu);
        bench::BenchHost::Settle();
        host_.Frame()->SendMessage(WM_COMMAND, 57603, 0);
        bench::BenchHost::Settle();
        return host_.Boxes() == 0;
    }

    double MegaBytes() const { return static_cast<double>(bytes_.size()) / 1e6; }
    std::int64_t FileBytes() const { return static_cast<std::int64_t>(bytes_.size()); }
    std::uint64_t Entities() const { return entities_; }

private:
    bench::BenchHost host_;
    HWND menuOwner_ = nullptr;
    fs::path header_;
    fs::path model_;
    std::vector<std::uint8_t> bytes_;
    std::vector<std::uint8_t> back_;
    std::uint64_t entities_ = 0;
    bool ready_ = false;
    static inline bool made_ = false;
    static inline std::unique_ptr<ProjectBench> instance_;
};

ProjectBench* BenchOrSkip(benchmark::State& state) {
    ProjectBench* bench = ProjectBench::Get();
    if (bench == nullptr) state.SkipWithError("no X display with GLX, or the project could not be made");
    return bench;
}

// The program's seconds and the raw baseline's, iteration by iteration.
class Pairs {
public:
    void Add(double seconds, double raw, double read = 0.0) {
        if (seconds > 0.0) speeds_.push_back(raw / seconds);
        if (read > 0.0) reads_.push_back(read);
        readTotal_ += read;
        program_.push_back(seconds);
        raws_.push_back(raw);
        total_ += seconds;
        raw_ += raw;
    }
    void Report(benchmark::State& state, const ProjectBench& bench) {
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bench.FileBytes());
        state.counters["MB"] = bench.MegaBytes();
        state.counters["entities"] = static_cast<double>(bench.Entities());
        if (speeds_.empty() || total_ <= 0.0) return;
        std::sort(speeds_.begin(), speeds_.end());
        state.counters["speed"] = raw_ / total_;
        state.counters["speed_min"] = speeds_.front();
        state.counters["speed_max"] = speeds_.back();
        state.counters["raw_ms"] = bench::Median(raws_) * 1e3;
        state.counters["program_ms"] = bench::Median(program_) * 1e3;
        if (reads_.empty() || readTotal_ <= 0.0) return;
        state.counters["read_ms"] = bench::Median(reads_) * 1e3;
        state.counters["read_speed"] = raw_ / readTotal_;
    }

private:
    std::vector<double> speeds_;
    std::vector<double> program_;
    std::vector<double> raws_;
    std::vector<double> reads_;
    double readTotal_ = 0.0;
    double total_ = 0.0;
    double raw_ = 0.0;
};

void BM_ProgramOpen(benchmark::State& state) {
    ProjectBench* bench = BenchOrSkip(state);
    if (bench == nullptr) return;
    Pairs pairs;
    for (auto _ : state) {
        bool read = false;
        const double raw = SecondsOf([&] { read = bench->ReadRawFresh(); });
        bool opened = false;
        lastModelReadSeconds = 0.0;
        const double s = SecondsOf([&] { opened = bench->Open(); });
        if (!read || !opened || lastModelReadSeconds <= 0.0) {
            state.SkipWithError(read ? "the open failed" : "the raw read failed");
            return;
        }
        state.SetIterationTime(s);
        pairs.Add(s, raw, lastModelReadSeconds);
    }
    pairs.Report(state, *bench);
}

void BM_ProgramSave(benchmark::State& state) {
    ProjectBench* bench = BenchOrSkip(state);
    if (bench == nullptr) return;
    Pairs pairs;
    for (auto _ : state) {
        bool rawDone = false;
        const double raw = SecondsOf([&] { rawDone = bench->SaveRawSteps(); });
        bool saved = false;
        const double s = SecondsOf([&] { saved = bench->SaveThroughMenu(); });
        if (!rawDone || !saved) {
            state.SkipWithError(rawDone ? "the save failed" : "the raw steps failed");
            return;
        }
        state.SetIterationTime(s);
        pairs.Add(s, raw);
    }
    pairs.Report(state, *bench);
}

BENCHMARK(BM_ProgramOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ProgramSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

// benchmark_main's own main is not linked in: the host goes before the program ends.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    ProjectBench::Destroy();
    benchmark::Shutdown();
    return 0;
}
