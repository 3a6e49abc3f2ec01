// Model file throughput: a synthetic project of about 50 MB (two buildings, sixteen floors,
// some 700 000 entities of every library class the model file stores) saved and loaded
// through sys::ModelFile, each beside its raw baseline on the same bytes.
//
// Rows, each with bytes_per_second over the model file's size:
//   BM_SaveModel   sys::ModelFile::SaveModel: image built, written beside, flushed, renamed
//                  over the model with its folder synced, read back and compared. Each
//                  iteration first does the raw steps of a save on the same bytes: open,
//                  write(2), fsync, close, rename over the old file, fsync of the folder,
//                  then the file read back into a buffer already in memory.
//   BM_LoadModel   sys::ModelFile::LoadModel, a full read into a new database (the database
//                  read before is freed between the runs, outside the measured time). Each
//                  iteration first reads the model file raw into a fresh page-aligned
//                  buffer (mapped inside the measured time, unmapped outside it), and into a warm one.
//   BM_WriteImage  the image alone, built in memory that the runs before left (the CPU part
//                  of a save, which writes into the buffer of the save before it)
//   BM_ReadImage   the image alone, read from memory into a new database
// The paired rows carry speed = raw time / model time (1 would be as fast as the raw steps;
// summed over the iterations), its spread over the iterations (speed_min, speed_max) and
// raw_ms; the load row also speed_warm, against the read into a warm buffer. Run with
// --benchmark_repetitions=N for the spread between runs.
//
// A load copies its file in on a thread of its own while it reads the records from the front
// (sys::FileArrival): give the rows two cores (taskset -c A,B), so that the two threads run side
// by side; on one, the copy's time adds to the load's.
//
// The model is generated once per process into a fresh folder under the temporary folder,
// removed at exit. Reads come from the page cache, as they do right after a save. Every
// row warms up before it measures; the spread is wide on a busy machine (the operations are
// dominated by memory traffic, page faults and the disk).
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
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "bench/model_generator.h"
#include "bench/raw_file_io.h"
#include "tolvek/sys/builtin/builtin_classes.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/handle.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/formwork/zr_mold_polyline.h"
#include "tolvek/sys/model/model_file.h"
#include "tolvek/sys/model/model_image.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A warm-up run first, so that the run of an operation that grows the heap and faults its
// pages in is not the one reported; then at least kMinSeconds of measured runs.
constexpr double kWarmUpSeconds = 1.0;
constexpr double kMinSeconds = 3.0;
constexpr wchar_t kProjectName[] = L"基准工程";
constexpr char8_t kModelFileName[] = u8"基准工程.raro";
constexpr char8_t kFloorsFolder[] = u8"楼层";

template <typename F> double SecondsOf(F&& operation) {
    const Clock::time_point start = Clock::now();
    operation();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A document's model-file fields around one sys::ModelFile; every message is counted.
struct BenchDocument {
    explicit BenchDocument(const fs::path& folder) : projectFolder(folder.wstring()) {}

    std::wstring ModelPath() const { return projectFolder + L"\\楼层\\" + projectName + L".raro"; }

    std::unique_ptr<sys::InDatabase> database;
    sys::DesignSettings settings;
    sys::CustomAnchorageTable anchorages;
    sys::ViewState savedPlanView;
    std::vector<sys::ViewState> viewStack;
    std::wstring projectFolder;
    std::wstring projectName = kProjectName;
    std::uint64_t storeTimeStamp = 0;
    bool partitionsChanged = false;
    bool changedSinceBackup = false;
    std::uint32_t backupTick = 0;
    int messagesShown = 0;

    sys::ModelFile model{sys::ModelDocumentFields{
        database, settings, anchorages, savedPlanView, viewStack, projectFolder, projectName, storeTimeStamp,
        partitionsChanged, changedSinceBackup, backupTick,
        sys::ModelMessages{[this](const wchar_t*, const wchar_t*, sys::ModelMessageKind) {
            ++messagesShown;
            return false;
        }},
        nullptr}};
};


using bench::FreshBuffer;
using bench::ReadFresh;
using bench::ReadRaw;
using bench::SaveRaw;


// The project on disk: the saved model and the same bytes for the raw rows, and the
// seconds per raw operation that the model rows compare themselves with.
class BenchModel {
public:
    BenchModel()
        : folder_(fs::temp_directory_path() / ("quarnel-modelbench-" + std::to_string(::getpid()))),
          document_(folder_) {
        fs::create_directories(folder_);
        sys::RegisterBuiltinClasses();
        sys::RegisterClassModule(&sys::ZrMoldPolyline::ClassDesc, "");
        sys::SeedHandleTags(20240601);

        document_.database = std::make_unique<sys::InDatabase>(nullptr);
        entities_ = bench::FillBenchModel(*document_.database);

        if (!document_.model.SaveModel()) throw "err";
        modelPath_ = document_.ModelPath();
        bytes_.resize(static_cast<std::size_t>(fs::file_size(ModelFile())));
        if (ReadRaw(ModelFile(), bytes_.data(), bytes_.size()) != static_cast<std::int64_t>(bytes_.size()))
            throw "err";
    }

    ~BenchModel() {
        document_.database.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    BenchModel(const BenchModel&) = delete;
    BenchModel& operator=(const BenchModel&) = delete;

    BenchDocument& Document() { return document_; }
    const std::wstring& ModelPath() const { return modelPath_; }
    fs::path ModelFile() const { return folder_ / fs::path(kFloorsFolder) / fs::path(kModelFileName); }
    // Where the raw steps of a save put their copy of the bytes.
    fs::path RawFile() const { return folder_ / fs::path(kFloorsFolder) / "raw.raro"; }
    const fs::path& Folder() const { return folder_; }
    // The model file as saved.
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::int64_t FileBytes() const { return static_cast<std::int64_t>(bytes_.size()); }
    std::uint64_t Entities() const { return entities_; }

private:
    fs::path folder_;
    BenchDocument document_;
    std::wstring modelPath_;
    std::vector<std::uint8_t> bytes_;
    std::uint64_t entities_ = 0;
};

// The model of this process, made by the first benchmark that runs; null when it could not
// be made (the benchmarks then report that and stop).
BenchModel* TheModel() {
    static const std::unique_ptr<BenchModel> model = []() -> std::unique_ptr<BenchModel> {
        try {
            return std::make_unique<BenchModel>();
        } catch (...) {
            return nullptr;
        }
    }();
    return model.get();
}

BenchModel* ModelOrSkip(benchmark::State& state) {
    BenchModel* model = TheModel();
    if (!model) state.SkipWithError("the synthetic model could not be generated and saved");
    return model;
}

// The seconds of the model operation and of its baseline, iteration by iteration.
class Pairs {
public:
    void Add(double seconds, double raw) {
        if (seconds > 0.0) speeds_.push_back(raw / seconds);
        total_ += seconds;
        raw_ += raw;
    }
    void Report(benchmark::State& state, const BenchModel& model) {
        const auto n = static_cast<std::int64_t>(state.iterations());
        state.SetBytesProcessed(n * model.FileBytes());
        state.counters["MB"] = static_cast<double>(model.FileBytes()) / 1e6;
        if (speeds_.empty() || total_ <= 0.0) return;
        std::sort(speeds_.begin(), speeds_.end());
        state.counters["speed"] = raw_ / total_;
        state.counters["speed_min"] = speeds_.front();
        state.counters["speed_max"] = speeds_.back();
        state.counters["raw_ms"] = raw_ / static_cast<double>(speeds_.size()) * 1e3;
    }

private:
    std::vector<double> speeds_;
    double total_ = 0.0;
    double raw_ = 0.0;
};

void Finish(benchmark::State& state, const BenchModel& model) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * model.FileBytes());
    state.counters["MB"] = static_cast<double>(model.FileBytes()) / 1e6;
}

void BM_SaveModel(benchmark::State& state) {
    BenchModel* found = ModelOrSkip(state);
    if (!found) return;
    BenchModel& model = *found;
    BenchDocument& doc = model.Document();
    const std::vector<std::uint8_t>& bytes = model.Bytes();
    // The raw read-back lands in memory that is already there, as the best a save can do.
    std::vector<std::uint8_t> back(bytes.size());
    Pairs pairs;
    for (auto _ : state) {
        bool rawDone = false;
        const double raw =
            SecondsOf([&] { rawDone = SaveRaw(model.RawFile(), bytes.data(), bytes.size(), back.data()); });
        bool saved = false;
        const double s = SecondsOf([&] { saved = doc.model.SaveModel(); });
        if (!rawDone || !saved || doc.messagesShown != 0) {
            state.SkipWithError(rawDone ? "the save failed" : "the raw steps failed");
            break;
        }
        state.SetIterationTime(s);
        pairs.Add(s, raw);
    }
    pairs.Report(state, model);
    state.counters["entities"] = static_cast<double>(model.Entities());
}
BENCHMARK(BM_SaveModel)
    ->UseManualTime()
    ->MinWarmUpTime(kWarmUpSeconds)
    ->MinTime(kMinSeconds)
    ->Unit(benchmark::kMillisecond);

void BM_WriteImage(benchmark::State& state) {
    BenchModel* found = ModelOrSkip(state);
    if (!found) return;
    BenchModel& model = *found;
    BenchDocument& doc = model.Document();
    sys::FileStream image;
    for (auto _ : state) {
        std::uint32_t size = 0;
        const double s = SecondsOf([&] {
            image.Clear();
            doc.model.WriteModel(image);
            size = image.Size();
        });
        benchmark::DoNotOptimize(size);
        state.SetIterationTime(s);
    }
    Finish(state, model);
}
BENCHMARK(BM_WriteImage)
    ->UseManualTime()
    ->MinWarmUpTime(kWarmUpSeconds)
    ->MinTime(kMinSeconds)
    ->Unit(benchmark::kMillisecond);

// The entity entries of every floor of every building.
std::size_t EntityEntries(sys::InDatabase& db) {
    std::size_t n = 0;
    std::vector<sys::InFloors*> buildings{&db.DefaultBuilding()};
    buildings.insert(buildings.end(), db.AddedBuildings().begin(), db.AddedBuildings().end());
    for (sys::InFloors* building : buildings)
        for (std::uint64_t handle : building->Floors())
            n += static_cast<sys::InBlockTable*>(db.Lookup(handle))->Entries().size();
    return n;
}

void BM_LoadModel(benchmark::State& state) {
    BenchModel* found = ModelOrSkip(state);
    if (!found) return;
    BenchModel& model = *found;
    BenchDocument reader(model.Folder());
    std::vector<std::uint8_t> warm(model.Bytes().size());
    Pairs pairs;
    double total = 0.0;
    double warmTotal = 0.0;
    for (auto _ : state) {
        FreshBuffer fresh;
        std::int64_t got = -1;
        const double raw = SecondsOf([&] { got = ReadFresh(model.ModelFile(), fresh); });
        fresh.reset();
        std::int64_t warmGot = -1;
        warmTotal += SecondsOf([&] { warmGot = ReadRaw(model.ModelFile(), warm.data(), warm.size()); });
        // The database read before is freed outside the measured time.
        reader.database.reset();
        bool loaded = false;
        const double s =
            SecondsOf([&] { loaded = reader.model.LoadModel(model.ModelPath().c_str(), nullptr, false); });
        if (got != model.FileBytes() || warmGot != model.FileBytes() || !loaded ||
            reader.messagesShown != 0) {
            state.SkipWithError(loaded ? "the raw read failed" : "the load failed");
            break;
        }
        state.SetIterationTime(s);
        pairs.Add(s, raw);
        total += s;
    }
    if (reader.database && EntityEntries(*reader.database) != EntityEntries(*model.Document().database))
        state.SkipWithError("the model read back with other entities");
    pairs.Report(state, model);
    if (total > 0.0) state.counters["speed_warm"] = warmTotal / total;
}
BENCHMARK(BM_LoadModel)
    ->UseManualTime()
    ->MinWarmUpTime(kWarmUpSeconds)
    ->MinTime(kMinSeconds)
    ->Unit(benchmark::kMillisecond);

void BM_ReadImage(benchmark::State& state) {
    BenchModel* found = ModelOrSkip(state);
    if (!found) return;
    BenchModel& model = *found;
    const sys::MemoryStream image(model.Bytes().data(), static_cast<std::uint32_t>(model.Bytes().size()));
    for (auto _ : state) {
        auto read = std::make_unique<sys::ModelImage>();
        sys::ModelReadResult result = sys::ModelReadResult::kDamaged;
        const double s = SecondsOf([&] {
            result = sys::ReadModelImage(image, false, nullptr, nullptr, *read);
        });
        if (result != sys::ModelReadResult::kRead || read->failedRecords != 0) {
            state.SkipWithError("the image did not read whole");
            break;
        }
        state.SetIterationTime(s);
        read.reset(); // outside the measured time
    }
    Finish(state, model);
}
BENCHMARK(BM_ReadImage)
    ->UseManualTime()
    ->MinWarmUpTime(kWarmUpSeconds)
    ->MinTime(kMinSeconds)
    ->Unit(benchmark::kMillisecond);

} // namespace
