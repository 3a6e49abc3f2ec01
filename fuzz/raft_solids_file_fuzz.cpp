// Fuzz target: the reader of the raft module's foundation model file ("楼层\basemsolid.data").
// The input is the file. A file that does not read must fail with "err", leave no entry, and
// never allocate what a forged count claims; a file that reads must save (every member
// present) and read back to the same bytes on the next save.
// fuzz-link: nostrel_members
//
// Input: the file's bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugins/nostrel/raft/raft_solids_file.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "plugins/nostrel/raft/zrd_base.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

std::vector<std::uint8_t> Saved(nostrel::RaftModelStore& store) {
    static nostrel::ZrdBase member;
    sys::MemoryStream s;
    nostrel::WriteRaftSolids(s, store, [](std::uint64_t) { return &member; });
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    constexpr const char* kTarget = "raft_solids_file_fuzz";
    nostrel::RaftModelStore store;
    try {
        nostrel::ReadRaftSolids(data, size, store);
    } catch (const sys::FileDamage&) {
        if (!store.empty()) fuzz::Fail(kTarget, "a file that does not read left entries");
        return 0;
    }
    const std::vector<std::uint8_t> first = Saved(store);
    nostrel::RaftModelStore again;
    try {
        nostrel::ReadRaftSolids(first.data(), first.size(), again);
    } catch (const sys::FileDamage&) {
        fuzz::Fail(kTarget, "a saved file does not read back");
    }
    if (Saved(again) != first) fuzz::Fail(kTarget, "a saved file is saved back differently");
    return 0;
}
