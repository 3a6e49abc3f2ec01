#include "plugins/nostrel/raft/raft_solids_file.h"

#include <cstring>

#include "plugins/nostrel/raft/face_loop_stream.h"
#include "plugins/nostrel/raft/zrd_base.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/kept_file_replace.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace nostrel {

namespace {

constexpr char kMagic[] = "ZrdBaseMSolid";
constexpr std::size_t kMagicLength = 13;

void WriteFace(sys::MemoryStream& s, const RaftModelFace& face) {
    s.WriteDouble(face.plane.normal.x);
    s.WriteDouble(face.plane.normal.y);
    s.WriteDouble(face.plane.normal.z);
    s.WriteVarUInt(static_cast<std::uint32_t>(face.loops.size()));
    for (const auto& loop : face.loops) WriteFaceLoop(s, loop);
}

// Counts come from the file: lists grow one read element at a time, so a count past the
// data ends in the stream's "err" rather than in a huge allocation.
RaftModelFace ReadFace(sys::MemoryStream& s) {
    RaftModelFace face;
    sys::Point3d normal;
    normal.x = s.ReadDouble();
    normal.y = s.ReadDouble();
    normal.z = s.ReadDouble();
    const std::uint32_t loops = s.ReadVarUInt();
    sys::CheckCountFits(s, loops, 1);
    for (std::uint32_t i = 0; i < loops; ++i) face.loops.push_back(ReadFaceLoop(s));
    // The plane's d is not stored; a face without points keeps d 0.
    if (!face.loops.empty() && !face.loops.front().empty())
        face.plane = sys::Plane3d(normal, face.loops.front().front());
    else
        face.plane = sys::Plane3d(normal, 0.0);
    return face;
}

// A head cut short is a file cut short; any other that is not the file's own holds no model.
void ReadHead(sys::MemoryStream& s) {
    char head[kMagicLength];
    if (s.Read(head, kMagicLength) != kMagicLength) throw "err";
    if (head[0] == kMagic[0]) {
        if (std::memcmp(head, kMagic, kMagicLength) != 0) throw sys::FileDamage{sys::kDamageWrongHeader};
        return;
    }
    // The counted-string form: a length byte, then the characters.
    if (std::memcmp(head + 1, kMagic, kMagicLength - 1) != 0) throw sys::FileDamage{sys::kDamageWrongHeader};
    if (s.ReadByte() != static_cast<std::uint8_t>(kMagic[kMagicLength - 1])) throw sys::FileDamage{sys::kDamageWrongHeader};
}

} // namespace

std::wstring RaftSolidsPath(const wchar_t* projectFolder) {
    return std::wstring(projectFolder != nullptr ? projectFolder : L"") + L"\\楼层\\basemsolid.data";
}

void WriteRaftSolids(sys::MemoryStream& s, RaftModelStore& store, const RaftMemberLookup& lookup) {
    s.Write(kMagic, kMagicLength);
    s.WriteByte(kRaftSolidsVersion);
    const std::uint32_t countAt = s.Tell();
    s.WriteInt32(0);
    std::int32_t written = 0;
    for (auto it = store.begin(); it != store.end();) {
        if (!lookup || lookup(it->first) == nullptr || !it->second) {
            it = store.erase(it);
            continue;
        }
        s.WriteInt64(static_cast<std::int64_t>(it->first));
        s.WriteVarUInt(static_cast<std::uint32_t>(it->second->size()));
        for (const RaftModelFace& face : *it->second) WriteFace(s, face);
        ++written;
        ++it;
    }
    const std::uint32_t end = s.Tell();
    s.Seek(countAt);
    s.WriteInt32(written);
    s.Seek(end);
}

void ReadRaftSolids(const std::uint8_t* bytes, std::size_t size, RaftModelStore& store) {
    store.clear();
    if (size > 0xFFFFFFFFu) throw "err";
    sys::MemoryStream s(bytes, static_cast<std::uint32_t>(size));
    try {
        ReadHead(s);
        // A newer file may hold what this reader would misread; it is refused and kept.
        if (s.ReadByte() > kRaftSolidsVersion) throw sys::FileDamage{sys::kDamageNewerVersion};
        const std::int32_t count = s.ReadInt32();
        if (count < 0) throw sys::FileDamage{sys::kDamageCountPastEnd};
        sys::CheckCountFits(s, static_cast<std::uint64_t>(count), 1);
        for (std::int32_t i = 0; i < count; ++i) {
            const auto handle = static_cast<std::uint64_t>(s.ReadInt64());
            auto faces = std::make_unique<RaftModelFaces>();
            const std::uint32_t faceCount = s.ReadVarUInt();
            sys::CheckCountFits(s, faceCount, 1);
            for (std::uint32_t k = 0; k < faceCount; ++k) faces->push_back(ReadFace(s));
            store[handle] = std::move(faces);
        }
        sys::CheckAtEnd(s);
    } catch (...) {
        store.clear();
        throw sys::FileDamage{sys::CaughtDamageReason(s)};
    }
}

RaftSolidsLoad LoadRaftSolids(const wchar_t* projectFolder, const RaftMemberLookup& lookup) {
    RaftModelStore& store = ModuleRaftModelStore();
    store.clear();
    if (projectFolder == nullptr || projectFolder[0] == 0) return RaftSolidsLoad::kNoFile;
    const std::wstring path = RaftSolidsPath(projectFolder);
    auto file = std::make_unique<sys::MemoryStream>();
    RaftSolidsLoad load = RaftSolidsLoad::kKept;
    switch (sys::ReadProjectFile(path.c_str(), file.get())) {
    case sys::ProjectFileRead::kMissing:
        return RaftSolidsLoad::kNoFile;
    case sys::ProjectFileRead::kKept: // the library told the user
        break;
    case sys::ProjectFileRead::kRead: {
        RaftModelStore read;
        try {
            ReadRaftSolids(file->Data(), file->Size(), read);
        } catch (const sys::FileDamage& damage) {
            sys::KeepDamagedFile(path.c_str(), damage.reason);
            load = RaftSolidsLoad::kDamaged;
            break;
        }
        for (auto& [handle, faces] : read) {
            ZrdBase* member = lookup ? lookup(handle) : nullptr;
            if (member == nullptr) continue;
            // The member's outdated flag stays as its own record restored it.
            member->model = faces.get();
            store[handle] = std::move(faces);
        }
        return RaftSolidsLoad::kLoaded;
    }
    }
    // What the program holds in the file's place: no model at all.
    sys::MemoryStream held;
    RaftModelStore none;
    WriteRaftSolids(held, none, lookup);
    sys::HoldKeptContent(path.c_str(), held.Data(), held.Size());
    return load;
}

RaftSolidsSave SaveRaftSolids(const wchar_t* projectFolder, const RaftMemberLookup& lookup) {
    if (projectFolder == nullptr || projectFolder[0] == 0) return RaftSolidsSave::kNotWritten;
    sys::MemoryStream s;
    WriteRaftSolids(s, ModuleRaftModelStore(), lookup);
    const std::wstring path = RaftSolidsPath(projectFolder);
    // A file not read when the project opened is written only when the user, asked once the
    // model was built again, chooses to replace it.
    if (!sys::MayReplaceKeptFile(path.c_str(), s)) return RaftSolidsSave::kKeptUnread;
    return s.SaveFile(path.c_str()) ? RaftSolidsSave::kSaved : RaftSolidsSave::kNotWritten;
}

} // namespace nostrel
