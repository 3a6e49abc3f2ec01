// Fuzz target: the reader of "Partition.data", the construction partitions of a project. The
// input is the file, read as opening a project reads it after the model: into the database
// of the rich model file kept among the model's test fixtures, whose floors have the handles
// stored there (a new database draws its handles afresh in every run). Partitions that read
// are asked which one holds a point, as the views do, then written; what was written must
// read back and be written again to the same bytes.
// fuzz-link: sys_partition sys_model sys_builtin sys_formwork
//
// Input: a partition file.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/builtin/builtin_classes.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/formwork/zr_mold_polyline.h"
#include "tolvek/sys/model/model_image.h"
#include "tolvek/sys/partition/floor_partitions.h"
#include "tolvek/sys/partition/partition_file.h"
#include "tolvek/sys/partition/partition_task.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

struct State {
    fuzz::ScratchFolder scratch;
    std::unique_ptr<sys::InDatabase> database;
    std::string input;
    std::string written;
    std::wstring inputPath;
    std::wstring writtenPath;
};

State* g_state = nullptr;

std::vector<char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the views ask of a floor's partitions.
void Query(sys::InDatabase& database) {
    for (std::int32_t b = 0; b < database.BuildingCount(); ++b) {
        sys::BuildingTable* building = database.GetBuilding(b);
        for (std::int32_t f = 0; building && f < building->FloorCount(); ++f) {
            sys::PartitionTask* task = sys::FloorPartitions(database, building->FloorIdAt(f));
            if (!task) continue;
            const sys::Point2d point(1000.0, 500.0);
            task->IndexOfPoint(&point);
            task->IndexOfSegment(sys::Point2d(0.0, 0.0), sys::Point2d(3000.0, 0.0));
            for (std::size_t i = 0; i < task->Paths().size(); ++i)
                task->PathBounds(static_cast<int>(i));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sys::RegisterBuiltinClasses();
    sys::RegisterClassModule(&sys::ZrMoldPolyline::ClassDesc, "");
    static State state; // goes at the end of the run, and its scratch folder with it
    g_state = &state;
    const std::wstring model =
        fuzz::ScratchFolder::Wide(std::string(QUARNEL_SOURCE_DIR) + "/tolvek/sys/model/tests/fixtures/model_v6_rich.raro");
    const std::unique_ptr<sys::MemoryStream> file = sys::MemoryStream::LoadFile(model.c_str());
    sys::ModelImage image;
    if (!file || sys::ReadModelImage(*file, false, nullptr, nullptr, image) !=
                     sys::ModelReadResult::kRead)
        fuzz::Fail("partition_fuzz", "the model fixture does not read");
    g_state->database = std::move(image.database);
    g_state->input = g_state->scratch.File("Partition.data");
    g_state->written = g_state->scratch.File("written.data");
    g_state->inputPath = fuzz::ScratchFolder::Wide(g_state->input);
    g_state->writtenPath = fuzz::ScratchFolder::Wide(g_state->written);
    // A damaged file warns the user; here that is only counted as a refusal.
    sys::GetHostHooks().warning = [](const wchar_t*, const wchar_t*) {};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    State& s = *g_state;
    sys::InDatabase& database = *s.database;
    if (!fuzz::ScratchFolder::Put(s.input, data, size))
        fuzz::Fail("partition_fuzz", "the scratch file cannot be written");
    if (!sys::ReadPartitions(database, s.inputPath.c_str())) return 0;
    Query(database);

    if (!sys::WritePartitions(database, s.writtenPath.c_str()))
        fuzz::Fail("partition_fuzz", "partitions that read do not write");
    const std::vector<char> first = FileBytes(s.written);
    if (!sys::ReadPartitions(database, s.writtenPath.c_str()))
        fuzz::Fail("partition_fuzz", "written partitions do not read back");
    if (!sys::WritePartitions(database, s.writtenPath.c_str()))
        fuzz::Fail("partition_fuzz", "partitions read back do not write");
    if (FileBytes(s.written) != first)
        fuzz::Fail("partition_fuzz", "written partitions are written back differently");
    return 0;
}
