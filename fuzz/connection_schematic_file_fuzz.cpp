// Fuzz target: the connection schematic file 连接示意图.f as the column module reads it, in its
// current and its older form. The input is the file. A file that reads is written again; that
// must read back without a failure and be written again to the same bytes.
// fuzz-link: pellimor_members
//
// Input: the file's bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugins/pellimor/schematics/connection_schematic_file.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

using namespace pellimor;

constexpr std::uint64_t kOlderFormBuilding = 0x100;

std::vector<std::uint8_t> Written(const BuildingSchematicsMap& map) {
    sys::MemoryStream stream;
    WriteConnectionSchematicFile(map, stream);
    return std::vector<std::uint8_t>(stream.Data(), stream.Data() + stream.Size());
}

bool Read(const std::vector<std::uint8_t>& bytes, BuildingSchematicsMap& map) {
    sys::MemoryStream stream(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    try {
        ReadConnectionSchematicFile(stream, map, kOlderFormBuilding);
    } catch (const char*) {
        return false;
    } catch (const sys::FileDamage&) {
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 16)) return 0;
    BuildingSchematicsMap first;
    if (!Read(std::vector<std::uint8_t>(data, data + size), first)) return 0;
    const std::vector<std::uint8_t> bytes = Written(first);
    BuildingSchematicsMap second;
    if (!Read(bytes, second)) fuzz::Fail("connection_schematic_file_fuzz", "a written file does not read");
    if (Written(second) != bytes) fuzz::Fail("connection_schematic_file_fuzz", "a written file reads back differently");
    return 0;
}
