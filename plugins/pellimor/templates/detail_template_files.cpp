#include "plugins/pellimor/templates/detail_template_files.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/kernel/codepage.h"
#include "plugins/pellimor/common/file_utilities.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "plugins/pellimor/templates/library_drawings.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/kept_file_replace.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {

namespace {

constexpr wchar_t kHeaderText[] = L"ZhuDaYang";
constexpr char kNodeMagic[4] = {'Z', 'X', 'D', 'O'};
constexpr int kNodeVersion = 2;
constexpr std::uint32_t kFileCapacity = 1u << 20;
constexpr int kWriteTries = 3;

using DrawingFactory = std::function<std::unique_ptr<DaYang>()>;

std::wstring FilePath(const wchar_t* relative) {
    std::wstring folder;
    if (!ProjectFolder(&folder) || folder.empty()) return {};
    return folder + relative;
}

std::wstring ColumnPath(bool backup) {
    return FilePath(backup ? L"\\柱\\柱大样\\柱大样.bak" : L"\\柱\\柱大样\\柱大样.f");
}
std::wstring RenFangPath() {
    return FilePath(L"\\人防\\人防大样\\人防大样.f");
}
std::wstring NodePath() {
    return FilePath(L"\\线条造型\\线条造型大样\\线条造型大样.f");
}

std::uint64_t FirstBuildingId() {
    const std::vector<std::uint64_t> ids = BuildingIds();
    return ids.empty() ? 0 : ids.front();
}

// count entries of the library's drawing class; an entry whose drawing has no outline is
// dropped.
void ReadEntries(sys::MemoryStream& stream, int count, DataListEx& list, const DrawingFactory& make) {
    sys::CheckCountFits(stream, static_cast<std::uint64_t>(count), 1);
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_unique<DataBase_DaYang>(make());
        entry->Read(stream);
        if (!entry->drawing->outlines.empty()) list.Add(std::move(entry));
    }
}

void ReadBuildings(sys::MemoryStream& stream, Dong_DataListEx& map, const DrawingFactory& make) {
    const int buildings = stream.ReadUInt16();
    sys::CheckCountFits(stream, static_cast<std::uint64_t>(buildings), 1);
    for (int b = 0; b < buildings; ++b) {
        const std::uint64_t id = stream.ReadUInt64();
        DataListEx& list = map.ReplaceList(id);
        ReadEntries(stream, stream.ReadUInt16(), list, make);
    }
}

void WriteEntries(sys::MemoryStream& stream, const DataListEx& list) {
    if (list.Count() > 0xFFFF) throw "err";
    stream.WriteInt16(list.Count());
    for (int i = 0; i < list.Count(); ++i)
        list.At(i)->Write(stream);
}

// Without `emptyListsToo` the lists without entries are left out: the bytes then tell an edit
// from what the program was left with, since a building's list is made, empty, where the
// building is only looked at.
void WriteBuildings(sys::MemoryStream& stream, const Dong_DataListEx& map, bool emptyListsToo = true) {
    int written = 0;
    for (const auto& entry : map.lists) written += emptyListsToo || entry.second->Count() > 0 ? 1 : 0;
    if (written > 0xFFFF) throw "err";
    stream.WriteInt16(written);
    for (const auto& [id, list] : map.lists) {
        if (!emptyListsToo && list->Count() == 0) continue;
        stream.WriteInt64(static_cast<std::int64_t>(id));
        WriteEntries(stream, *list);
    }
}

// Drops the lists of buildings that the project no longer has.
void DropRemovedBuildings(Dong_DataListEx& map) {
    const std::vector<std::uint64_t> ids = BuildingIds();
    for (auto it = map.lists.begin(); it != map.lists.end();) {
        if (std::find(ids.begin(), ids.end(), it->first) == ids.end())
            it = map.lists.erase(it);
        else
            ++it;
    }
}

// Writes the stream to the path and reads it back, up to three times until the file holds
// exactly the stream's bytes. A failure is told to the user with the file's path, which a
// project save's one message groups with the other files of the reason.
bool WriteAndVerify(const sys::MemoryStream& stream, const std::wstring& path) {
    bool saved = false;
    for (int attempt = 0; attempt < kWriteTries && !saved; ++attempt)
        saved = SaveFileChecked(stream, path);
    if (!saved) ShowWarning(L"保存文件失败!\n" + path, kProductTitle);
    return saved;
}

// The bytes of each file for a library.
void WriteColumnFile(sys::MemoryStream& stream, const Dong_DataListEx& map, bool emptyListsToo = true) {
    WriteDetailDbHeader(stream);
    WriteBuildings(stream, map, emptyListsToo);
}

void WriteRenFangFile(sys::MemoryStream& stream, const DataListEx& list) {
    WriteEntries(stream, list);
}

void WriteNodeFile(sys::MemoryStream& stream, const Dong_DataListEx& map, bool emptyListsToo = true) {
    stream.Write(kNodeMagic, 4);
    stream.WriteByte(kNodeVersion);
    WriteBuildings(stream, map, emptyListsToo);
}

// Reads a library's file whole with `read`. The details are the user's own: a damaged file
// takes the kept road (damaged_file.h). A file that is there but does not read, or that `read`
// refuses, is told of once with the reason and leaves the library empty (`clear`); `held`, the
// file of an empty library, is what the program holds in its place, so that a save asks before
// it writes anything else over the file.
template <typename Read, typename Clear>
void LoadLibraryFile(const std::wstring& path, Read read, Clear clear, const sys::MemoryStream& held) {
    if (path.empty()) return;
    sys::MemoryStream stream;
    switch (sys::ReadProjectFile(path.c_str(), &stream)) {
    case sys::ProjectFileRead::kMissing: return;
    case sys::ProjectFileRead::kKept: break; // the library told the user
    case sys::ProjectFileRead::kRead:
        try {
            read(stream);
            sys::CheckAtEnd(stream);
            return;
        } catch (...) {
            sys::KeepDamagedFile(path.c_str(), sys::CaughtDamageReason(stream));
        }
        break;
    }
    clear();
    sys::HoldKeptContent(path.c_str(), held.Data(), held.Size());
}

} // namespace

void WriteDetailDbHeader(sys::MemoryStream& stream) {
    stream.WriteWString(kHeaderText, CP_UTF8);
    stream.WriteWString(std::to_wstring(DetailDbVersion).c_str(), CP_UTF8);
}

void CheckDetailDbHeader(sys::MemoryStream& stream) {
    std::wstring header;
    stream.ReadWString(header, CP_UTF8);
    std::wstring expected(kHeaderText);
    const auto lower = [](std::wstring text) {
        for (wchar_t& c : text)
            c = static_cast<wchar_t>(std::towlower(c));
        return text;
    };
    if (lower(header) != lower(expected)) throw sys::FileDamage{sys::kDamageWrongHeader};
    std::wstring versionText;
    stream.ReadWString(versionText, CP_UTF8);
    const int version = sys::ReadTypedLeadingInt32(versionText);
    Libraries().ReadDetailDbVersion = version;
    if (version > DetailDbVersion) throw sys::FileDamage{sys::kDamageNewerVersion};
    if (version <= 0) throw sys::FileDamage{sys::kDamageWrongHeader};
}

void LoadColumnDetailDb(Dong_DataListEx& map) {
    if (OpenDocument() == nullptr) return;
    const DrawingFactory make = [] { return std::make_unique<ZhuDaYang>(); };
    sys::MemoryStream held;
    WriteColumnFile(held, Dong_DataListEx());
    LoadLibraryFile(
        ColumnPath(false),
        [&](sys::MemoryStream& stream) {
            CheckDetailDbHeader(stream);
            if (Libraries().ReadDetailDbVersion == 1) {
                DataListEx& list = map.ReplaceList(FirstBuildingId());
                ReadEntries(stream, stream.ReadUInt16(), list, make);
            } else {
                ReadBuildings(stream, map, make);
            }
        },
        [&] { map.Clear(); }, held);
}

bool SaveColumnDetailDb(Dong_DataListEx& map, bool backup) {
    DetailLibraries& libraries = Libraries();
    const int entries = map.EntryCount();
    if (entries == 0 && libraries.ReadDetailDbVersion == 0) return true;
    const std::wstring path = ColumnPath(backup);
    if (path.empty()) return false;
    DropRemovedBuildings(map);
    sys::MemoryStream stream(kFileCapacity);
    try {
        WriteColumnFile(stream, map);
    } catch (const char*) {
        ShowWarning(L"保存文件失败!\n柱大样.f", kProductTitle);
        return false;
    }
    // A file not read when the project opened is written only when the user chooses so.
    if (!backup) {
        sys::MemoryStream compared;
        WriteColumnFile(compared, map, false);
        if (!sys::MayReplaceKeptFile(path.c_str(), compared)) return true;
    }
    return WriteAndVerify(stream, path);
}

void LoadRenFangDetailDb(DataListEx& list) {
    if (OpenDocument() == nullptr) return;
    sys::MemoryStream held;
    WriteRenFangFile(held, DataListEx());
    LoadLibraryFile(
        RenFangPath(),
        [&](sys::MemoryStream& stream) {
            ReadEntries(stream, stream.ReadUInt16(), list, [] { return std::make_unique<RenFangDaYang>(); });
        },
        [&] { list.Clear(); }, held);
}

bool SaveRenFangDetailDb(DataListEx& list) {
    const std::wstring path = RenFangPath();
    if (path.empty()) return false;
    sys::MemoryStream stream(kFileCapacity);
    try {
        WriteRenFangFile(stream, list);
    } catch (const char*) {
        ShowWarning(L"保存文件失败!\n人防大样.f", kProductTitle);
        return false;
    }
    if (!sys::MayReplaceKeptFile(path.c_str(), stream)) return true;
    return WriteAndVerify(stream, path);
}

void LoadNodeDetailDb(Dong_DataListEx& map) {
    if (OpenDocument() == nullptr) return;
    const DrawingFactory make = [] { return std::make_unique<ZaoXingDaYang>(); };
    sys::MemoryStream held;
    WriteNodeFile(held, Dong_DataListEx());
    LoadLibraryFile(
        NodePath(),
        [&](sys::MemoryStream& stream) {
            char magic[4] = {};
            if (stream.Read(magic, 4) == 4 && std::memcmp(magic, kNodeMagic, 4) == 0) {
                if (stream.ReadByte() > kNodeVersion) throw sys::FileDamage{sys::kDamageNewerVersion};
                ReadBuildings(stream, map, make);
                return;
            }
            // Only a file read to its end is one of the older form: random bytes would read as
            // some details. A file cut inside the magic is cut short; any other holds neither form.
            stream.Seek(0);
            try {
                DataListEx& list = map.ReplaceList(FirstBuildingId());
                ReadEntries(stream, stream.ReadUInt16(), list, make);
                sys::CheckAtEnd(stream);
            } catch (...) {
                const bool cutMagic = stream.Size() < 4 && std::memcmp(stream.Data(), kNodeMagic, stream.Size()) == 0;
                throw sys::FileDamage{cutMagic ? sys::kDamageCutShort : sys::kDamageWrongHeader};
            }
        },
        [&] { map.Clear(); }, held);
}

bool SaveNodeDetailDb(Dong_DataListEx& map) {
    DetailLibraries& libraries = Libraries();
    const int entries = map.EntryCount();
    if (entries == 0 && !libraries.NodeDetailDbLoaded) return true;
    const std::wstring path = NodePath();
    if (path.empty()) return false;
    DropRemovedBuildings(map);
    sys::MemoryStream stream(kFileCapacity);
    try {
        WriteNodeFile(stream, map);
    } catch (const char*) {
        ShowWarning(L"保存文件失败!\n线条造型大样.f", kProductTitle);
        return false;
    }
    sys::MemoryStream compared;
    WriteNodeFile(compared, map, false);
    if (!sys::MayReplaceKeptFile(path.c_str(), compared)) return true;
    return WriteAndVerify(stream, path);
}

} // namespace pellimor
