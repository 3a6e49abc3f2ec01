// The project's file of foundation models, "楼层\basemsolid.data": the faces of every raft
// member's generated model, so that a reopened project shows and measures its model without
// rebuilding it. Layout: the 13 bytes "ZrdBaseMSolid" (an older file has them as a counted
// string: the length 13 first), the version byte 1, an i32 count of member entries; each
// entry the member's handle (u64) and its faces (var-uint count; each face its normal, then
// its loops of points).
//
// The models are the user's work: a damaged file takes the kept road (damaged_file.h). A file
// that is there but cannot be read, or is refused (newer version, cut short, counts past its
// data, bytes after its last entry, not a foundation model file), is told once with the
// reason and kept: no save writes over it while the store holds nothing, and once the model
// is built again ("计算模型" or a calculation) the save asks before it replaces the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "plugins/nostrel/raft/raft_model_store.h"

namespace sys {
class MemoryStream;
}

namespace nostrel {

class ZrdBase;

// The live raft member under a handle, or null.
using RaftMemberLookup = std::function<ZrdBase*(std::uint64_t handle)>;

enum class RaftSolidsLoad {
    kNoFile,  // missing or empty: an empty store
    kLoaded,
    kDamaged, // refused: told with the reason, kept as it is; the store stays empty
    kKept,    // there but not readable: told by the library, kept as it is; the store stays empty
};

enum class RaftSolidsSave {
    kSaved,
    kNotWritten, // the save failed; the old file is unchanged
    kKeptUnread, // not written: the file could not be read when the project opened
};

constexpr int kRaftSolidsVersion = 1;

// folder + "\楼层\basemsolid.data".
std::wstring RaftSolidsPath(const wchar_t* projectFolder);

// The file's bytes for the store; entries whose member is gone are dropped from the store.
void WriteRaftSolids(sys::MemoryStream& s, RaftModelStore& store, const RaftMemberLookup& lookup);
// Fills store from the file's bytes whole; throws sys::FileDamage with the reason for a head
// that is not the file's, a newer version, data that ends before its counts say or bytes
// after its last entry. store is left empty then.
void ReadRaftSolids(const std::uint8_t* bytes, std::size_t size, RaftModelStore& store);

// Empties the module's store and reads the file when it exists; each entry whose member
// exists becomes that member's model, the others are dropped. Nothing is thrown.
RaftSolidsLoad LoadRaftSolids(const wchar_t* projectFolder, const RaftMemberLookup& lookup);
RaftSolidsSave SaveRaftSolids(const wchar_t* projectFolder, const RaftMemberLookup& lookup);

} // namespace nostrel
