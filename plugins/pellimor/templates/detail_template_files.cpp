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
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "plugins/pellimor/templates/library_drawings.h"
#include "tolvek/sys/stream/kept_file.h"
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
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_unique<DataBase_DaYang>(make());
        entry->Read(stream);
        if (!entry->drawing->outlines.empty()) list.Add(std::move(entry));
    }
}

void ReadBuildings(sys::MemoryStream& stream, Dong_DataListEx& map, const DrawingFactory& make) {
    const int buildings = stream.ReadUInt16();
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

void WriteBuildings(sys::MemoryStream& stream, const Dong_DataListEx& map) {
    if (map.lists.size() > 0xFFFF) throw "err";
    stream.WriteInt16(static_cast<int>(map.lists.size()));
    for (const auto& [id, list] : map.lists) {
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
// exactly the stream's bytes. A failure is told to the user.
bool WriteAndVerify(const sys::MemoryStream& stream, const std::wstring& path, const wchar_t* fileName) {
    bool saved = false;
    for (int attempt = 0; attempt < kWriteTries && !saved; ++attempt)
        saved = stream.SaveFile(path.c_str()) && stream.MatchesFile(path.c_str());
    if (!saved) ShowWarning(std::wstring(L"保存文件失败!\n") + fileName, kProductTitle);
    return saved;
}

// A file kept after a failed read is not written over; details added meanwhile cannot be
// saved into it, which is told.
bool RefuseKeptFile(bool kept, int entries, const wchar_t* fileName) {
    if (!kept) return false;
    if (entries > 0)
        ShowWarning(std::wstring(fileName) +
                        L" 未能完整读取（已损坏或需要新版程序），为保护其中的大样，本次未写入该文件。",
                    kProductTitle);
    return true;
}

// The file's bytes; null for a missing file and for one that could not be read, which the
// library then keeps from the saves (and tells the user of once).
std::unique_ptr<sys::MemoryStream> ReadKeptOrNot(const std::wstring& path) {
    auto stream = std::make_unique<sys::MemoryStream>();
    if (path.empty() || sys::ReadProjectFile(path.c_str(), stream.get()) != sys::ProjectFileRead::kRead) return nullptr;
    return stream;
}

// Runs a read, marking the library's file kept when it throws.
template <typename Read> void ReadKeepingOnFailure(bool& kept, Read read) {
    try {
        read();
    } catch (...) {
        kept = true;
        throw;
    }
}

} // namespace

void WriteDetailDbHeader(sys::MemoryStream& stream) {
    stream.WriteWString(kHeaderText, CP_UTF8);
    stream.WriteWString(std::to_wstring(DetailDbVersion).c_str(), CP_UTF8);
}

bool CheckDetailDbHeader(sys::MemoryStream& stream) {
    std::wstring header;
    stream.ReadWString(header, CP_UTF8);
    std::wstring expected(kHeaderText);
    const auto lower = [](std::wstring text) {
        for (wchar_t& c : text)
            c = static_cast<wchar_t>(std::towlower(c));
        return text;
    };
    if (lower(header) != lower(expected)) return false;
    std::wstring versionText;
    stream.ReadWString(versionText, CP_UTF8);
    int version = 0;
    for (std::size_t i = 0; i < versionText.size() && std::iswdigit(versionText[i]) && version < 100000; ++i)
        version = version * 10 + (versionText[i] - L'0');
    Libraries().ReadDetailDbVersion = version;
    if (version > DetailDbVersion) {
        ShowWarning(L"正要打开的文件需要新版程序打开", L"警告(柱大样)");
        return false;
    }
    return version > 0;
}

void LoadColumnDetailDb(Dong_DataListEx& map) {
    if (OpenDocument() == nullptr) return;
    const std::unique_ptr<sys::MemoryStream> stream = ReadKeptOrNot(ColumnPath(false));
    if (stream == nullptr) return;
    DetailLibraries& libraries = Libraries();
    const DrawingFactory make = [] { return std::make_unique<ZhuDaYang>(); };
    ReadKeepingOnFailure(libraries.ColumnDetailDbKept, [&] {
        if (!CheckDetailDbHeader(*stream)) {
            // A newer file must survive the next save untouched.
            if (libraries.ReadDetailDbVersion > DetailDbVersion) libraries.ColumnDetailDbKept = true;
            return;
        }
        if (libraries.ReadDetailDbVersion == 1) {
            DataListEx& list = map.ReplaceList(FirstBuildingId());
            ReadEntries(*stream, stream->ReadUInt16(), list, make);
        } else if (libraries.ReadDetailDbVersion == 2) {
            ReadBuildings(*stream, map, make);
        }
    });
}

bool SaveColumnDetailDb(Dong_DataListEx& map, bool backup) {
    DetailLibraries& libraries = Libraries();
    const int entries = map.EntryCount();
    if (entries == 0 && libraries.ReadDetailDbVersion == 0) return true;
    if (!backup &&
        RefuseKeptFile(libraries.ColumnDetailDbKept || sys::IsKeptFile(ColumnPath(false).c_str()), entries, L"柱大样.f"))
        return entries == 0;
    const std::wstring path = ColumnPath(backup);
    if (path.empty()) return false;
    DropRemovedBuildings(map);
    sys::MemoryStream stream(kFileCapacity);
    try {
        WriteDetailDbHeader(stream);
        WriteBuildings(stream, map);
    } catch (const char*) {
        ShowWarning(L"保存文件失败!\n柱大样.f", kProductTitle);
        return false;
    }
    return WriteAndVerify(stream, path, backup ? L"柱大样.bak" : L"柱大样.f");
}

void LoadRenFangDetailDb(DataListEx& list) {
    if (OpenDocument() == nullptr) return;
    const std::unique_ptr<sys::MemoryStream> stream = ReadKeptOrNot(RenFangPath());
    if (stream == nullptr) return;
    ReadKeepingOnFailure(Libraries().RenFangDetailDbKept, [&] {
        ReadEntries(*stream, stream->ReadUInt16(), list, [] { return std::make_unique<RenFangDaYang>(); });
    });
}

bool SaveRenFangDetailDb(DataListEx& list) {
    if (RefuseKeptFile(Libraries().RenFangDetailDbKept || sys::IsKeptFile(RenFangPath().c_str()), list.Count(),
                       L"人防大样.f"))
        return list.Count() == 0;
    const std::wstring path = RenFangPath();
    if (path.empty()) return false;
    sys::MemoryStream stream(kFileCapacity);
    try {
        WriteEntries(stream, list);
    } catch (const char*) {
        ShowWarning(L"保存文件失败!\n人防大样.f", kProductTitle);
        return false;
    }
    return WriteAndVerify(stream, path, L"人防大样.f");
}

void LoadNodeDetailDb(Dong_DataListEx& map) {
    if (OpenDocument() == nullptr) return;
    const std::unique_ptr<sys::MemoryStream> stream = ReadKeptOrNot(NodePath());
    if (stream == nullptr) return;
    const DrawingFactory make = [] { return std::make_unique<ZaoXingDaYang>(); };
    ReadKeepingOnFailure(Libraries().NodeDetailDbKept, [&] {
        char magic[4] = {};
        if (stream->Read(magic, 4) == 4 && std::memcmp(magic, kNodeMagic, 4) == 0) {
            if (stream->ReadByte() > kNodeVersion) throw "err";
            ReadBuildings(*stream, map, make);
            return;
        }
        stream->Seek(0);
        DataListEx& list = map.ReplaceList(FirstBuildingId());
        ReadEntries(*stream, stream->ReadUInt16(), list, make);
    });
}

bool SaveNodeDetailDb(Dong_DataListEx& map) {
    DetailLibraries& libraries = Libraries();
    const int entries = map.EntryCount();
    if (entries == 0 && !libraries.NodeDetailDbLoaded) return true;
    if (RefuseKeptFile(libraries.NodeDetailDbKept || sys::IsKeptFile(NodePath().c_str()), entries, L"线条造型大样.f"))
        return entries == 0;
    const std::wstring path = NodePath();
    if (path.empty()) return false;
    DropRemovedBuildings(map);
    sys::MemoryStream stream(kFileCapacity);
    try {
        stream.Write(kNodeMagic, 4);
        stream.WriteByte(kNodeVersion);
        WriteBuildings(stream, map);
    } catch (const char*) {
        ShowWarning(L"保存文件失败!\n线条造型大样.f", kProductTitle);
        return false;
    }
    return WriteAndVerify(stream, path, L"线条造型大样.f");
}

} // namespace pellimor
