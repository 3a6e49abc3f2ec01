// The binding to the DWG exchange library. The library and the records it delivers are
// outside the program: every record is read within the size the library gives for it.
#include "host/project/dwg_helper.h"
#include "tolvek/sys/cad/cad_import.h"

#include <cstring>
#include <cwctype>
#include <memory>
#include <string>

#include "host/project/archive_reader.h"
#include "host/project/dwg_cache_path.h"
#include "host/project/dwg_library.h"
#include "platform/shell/profile_store.h"
#include "platform/windows.h"
#include "tolvek/sys/cad/cad_arc.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_line_dim.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_records.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/net/network_file_time.h"
#include "host/shell/app_f.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

// The data block is a few megabytes at most; an entry that claims more is not taken.
constexpr std::uint32_t kMaxDataBlock = 256u << 20;
constexpr std::int32_t kTextStyleRecord = 256;

constexpr std::int32_t kReportFailed = 2;
constexpr std::int32_t kReportCapacity = 1024;

struct Binding {
    HMODULE module = nullptr;
    void* instance = nullptr;
    DwgBeginWrite beginWrite = nullptr;
    DwgWrite write = nullptr;
    DwgEndWrite endWrite = nullptr;
    std::wstring refusal;
};

Binding& State() {
    static Binding binding;
    return binding;
}

template <typename F> F Export(const char* name) {
    return reinterpret_cast<F>(GetProcAddress(State().module, name));
}

std::wstring Wide(const char16_t* text) {
    std::wstring out;
    for (const char16_t* p = text; *p; ++p) {
        std::uint32_t c = *p;
        if (c >= 0xd800 && c < 0xdc00 && p[1] >= 0xdc00 && p[1] < 0xe000) {
            c = 0x10000 + ((c - 0xd800) << 10) + (static_cast<std::uint32_t>(p[1]) - 0xdc00);
            ++p;
        }
        out.push_back(static_cast<wchar_t>(c));
    }
    return out;
}

// The library's report when it gives one: its outcome (-1 without) and text.
std::int32_t Report(const char* name, std::wstring& text) {
    text.clear();
    const auto report = Export<DwgReport>(name);
    if (!report || !State().instance) return -1;
    char16_t buffer[kReportCapacity] = {};
    const std::int32_t outcome = report(State().instance, buffer, kReportCapacity);
    buffer[kReportCapacity - 1] = u'\0';
    text = Wide(buffer);
    return outcome;
}

std::wstring FileNameOf(const wchar_t* path) {
    const std::wstring whole = path;
    const std::size_t cut = whole.find_last_of(L"\\/");
    return cut == std::wstring::npos ? whole : whole.substr(cut + 1);
}

std::u16string Utf16(const std::wstring& text) {
    std::u16string out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        const auto code = static_cast<std::uint32_t>(c);
        if (code > 0xffff && code <= 0x10ffff) {
            out.push_back(static_cast<char16_t>(0xd800 + ((code - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xdc00 + ((code - 0x10000) & 0x3ff)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

// The data block for the instance: the named entry of the resource's archive, whole.
bool ExtractDataBlock(const void* resource, std::uint32_t size, std::vector<std::uint8_t>& block) {
    if (resource == nullptr || size == 0 || size > kMaxDataBlock) return false;
    std::vector<std::uint8_t> archive(static_cast<std::size_t>(size) + 2);
    archive[0] = 'P';
    archive[1] = 'K';
    std::memcpy(archive.data() + 2, resource, size);
    const std::string password = DwgDataPassword();
    auto handle = OpenArchiveFromMemory(archive.data(), static_cast<std::uint32_t>(archive.size()), password.c_str());
    if (!handle) return false;
    int index = -1;
    ArchiveEntry entry;
    if (FindArchiveItem(handle.get(), kDwgDataEntry, true, &index, &entry) != kArchiveOk) return false;
    if (entry.unpackedSize == 0 || entry.unpackedSize > kMaxDataBlock) return false;
    block.resize(entry.unpackedSize);
    std::uint32_t extracted = 0;
    return ExtractArchiveItemToMemory(handle.get(), index, block.data(), entry.unpackedSize, &extracted) ==
               kArchiveOk &&
           extracted == entry.unpackedSize;
}

struct ReadContext {
    sys::CadEntityList* entities;
    DwgProgress progress;
};

void OnRecord(void* context, std::int32_t kind, const void* record, std::int32_t size) {
    auto* read = static_cast<ReadContext*>(context);
    std::unique_ptr<sys::CadEntity> entity = sys::ImportCadEntity(kind, record, size);
    if (!entity) return;
    read->entities->push_back(sys::CadEntry{0, std::move(entity)});
    if (read->progress) read->progress();
}

bool LastWriteTime(const std::wstring& path, FILETIME& time) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool ok = GetFileTime(file, nullptr, nullptr, &time) != FALSE;
    CloseHandle(file);
    return ok;
}

void SetLastWriteTime(const std::wstring& path, std::uint64_t stamp) {
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    const FILETIME time{static_cast<DWORD>(stamp & 0xffffffffu), static_cast<DWORD>(stamp >> 32)};
    SetFileTime(file, nullptr, nullptr, &time);
    CloseHandle(file);
}

std::uint64_t Stamp(const FILETIME& time) {
    return static_cast<std::uint64_t>(time.dwHighDateTime) << 32 | time.dwLowDateTime;
}

// The local file to read for path: path itself, or the network file's cache copy, fetched
// when it is missing or older than the store's file. Empty when there is nothing to read.
std::wstring LocalCopy(const wchar_t* path) {
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    std::wstring cache;
    const int k = NetworkDwgCachePath(path, address, port, cache);
    if (k == 0) return path;
    if (cache.empty()) return cache;

    std::uint64_t remembered = 0;
    FILETIME cached{};
    if (LastWriteTime(cache, cached)) {
        const std::uint64_t remote = sys::QueryNetworkFileTime(address, port, path + k);
        if (remote == 0 || remote <= Stamp(cached)) return cache;
        DeleteFileW(cache.c_str());
        remembered = remote;
    }
    const std::unique_ptr<sys::MemoryStream> file = sys::MemoryStream::LoadFile(path);
    if (!file || !file->SaveFile(cache.c_str())) return std::wstring();
    if (remembered != 0) SetLastWriteTime(cache, remembered);
    return cache;
}

bool IsTag(const sys::CadEntity& entity, const char* tag) {
    const char* own = entity.TypeTag();
    for (int i = 0; i < 4; ++i)
        if (std::towlower(static_cast<unsigned char>(own[i])) !=
            std::towlower(static_cast<unsigned char>(tag[i])))
            return false;
    return true;
}

} // namespace

std::string DwgDataPassword() {
    // The setting replaces the build's default only when it holds a password at all.
    wchar_t set[64] = {};
    const DWORD length = PlatformProfileGetString(kDwgSettingsSection, kDwgPasswordEntry, L"", set, 64);
    if (length >= 64) return kDwgDataPassword;
    std::string password;
    for (DWORD i = 0; i < length && i < 63; ++i) {
        if (set[i] < 0x21 || set[i] > 0x7e) return kDwgDataPassword;
        password.push_back(static_cast<char>(set[i]));
    }
    return password.empty() ? std::string(kDwgDataPassword) : password;
}

void LoadDwgHelperFrom(const wchar_t* library, const void* resource, std::uint32_t size) {
    Binding& b = State();
    if (b.module) return;
    b.module = LoadLibraryW(library);
    if (!b.module) return;
    const auto create = Export<DwgCreateHelper>("CreateHelper");
    if (!create) return;
    std::vector<std::uint8_t> block;
    if (!ExtractDataBlock(resource, size, block)) return;
    b.instance = create(block.data(), static_cast<std::uint32_t>(block.size()));
}

void LoadDwgHelper() {
    if (State().module) return;
    const void* data = nullptr;
    std::uint32_t size = 0;
    if (HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(kDwgDataResource), L"DATA")) {
        if (HGLOBAL loaded = LoadResource(nullptr, found)) {
            data = LockResource(loaded);
            size = SizeofResource(nullptr, found);
        }
    }
    LoadDwgHelperFrom(kDwgLibraryName, data, size);
}

void ReleaseDwgHelper() {
    Binding& b = State();
    if (!b.module) return;
    if (b.instance) {
        if (const auto destroy = Export<DwgDeleteHelper>("DeleteHelper")) destroy(b.instance);
    }
    FreeLibrary(b.module);
    b = Binding{};
}

bool DwgHelperReady() {
    return State().instance != nullptr;
}

DwgRead ReadDwgFile(const wchar_t* path, sys::CadEntityList& entities, DwgProgress progress) {
    LoadDwgHelper();
    Binding& b = State();
    if (!b.instance || path == nullptr) return DwgRead::kNotRead;
    const auto open = Export<DwgOpenFile>("OpenFile");
    if (!open) return DwgRead::kNotRead;
    const std::wstring local = LocalCopy(path);
    if (local.empty()) return DwgRead::kNotRead;
    ReadContext context{&entities, progress};
    open(b.instance, Utf16(local).c_str(), &context, &OnRecord);
    std::wstring said;
    const std::int32_t outcome = Report("ReadReport", said);
    if (outcome < 0) return DwgRead::kRead;
    if (outcome == kReportFailed) {
        // The user asked for this drawing: it is named with the reason it shows nothing.
        SayDwgNotRead(path, said);
        return DwgRead::kRefused;
    }
    if (!said.empty()) theAppF.ShowPrompt((L"图纸“" + FileNameOf(path) + L"”" + said).c_str());
    return DwgRead::kRead;
}

void SayDwgNotRead(const wchar_t* path, const std::wstring& reason) {
    const std::wstring text = L"图纸“" + FileNameOf(path ? path : L"") + L"”不能读取：" + reason;
    ::MessageBoxW(::GetActiveWindow(), text.c_str(), L"图纸", MB_OK | MB_ICONWARNING);
}

const std::wstring& DwgWriteRefusal() { return State().refusal; }
void ClearDwgWriteRefusal() { State().refusal.clear(); }

namespace {

// Whether the library's EndWrite made the file: its report when it gives one, else whether
// the file is there.
bool EndWriteMade(const std::wstring& local) {
    std::wstring said;
    const std::int32_t outcome = Report("WriteReport", said);
    if (outcome == kReportFailed) {
        State().refusal = said.empty() ? L"文件没有写成" : said;
        return false;
    }
    if (outcome < 0 && GetFileAttributesW(local.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    return true;
}

} // namespace

void BeginDwgWrite() {
    LoadDwgHelper();
    Binding& b = State();
    b.refusal.clear();
    if (!b.module || !b.instance) return;
    if (!b.beginWrite) b.beginWrite = Export<DwgBeginWrite>("BeginWrite");
    if (!b.write) b.write = Export<DwgWrite>("Write");
    if (!b.endWrite) b.endWrite = Export<DwgEndWrite>("EndWrite");
    if (b.beginWrite) b.beginWrite(b.instance);
}

void WriteDwgRecord(std::int32_t kind, const void* data, std::int32_t size) {
    Binding& b = State();
    if (b.write && b.instance) b.write(b.instance, kind, data, size);
}

bool EndDwgWrite(const wchar_t* path) {
    Binding& b = State();
    if (!b.instance || !b.beginWrite || !b.write || !b.endWrite || path == nullptr) return false;
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    std::wstring cache;
    const int k = NetworkDwgCachePath(path, address, port, cache);
    if (k == 0) {
        b.endWrite(b.instance, Utf16(path).c_str());
        return EndWriteMade(path);
    }
    if (cache.empty()) return false;
    b.endWrite(b.instance, Utf16(cache).c_str());
    if (!EndWriteMade(cache)) return false;
    const std::unique_ptr<sys::MemoryStream> file = sys::MemoryStream::LoadFile(cache.c_str());
    if (!file) return false;
    // A drawing the store did not take is not saved.
    if (!file->SaveFile(path)) return false;
    if (const std::uint64_t stamp = sys::QueryNetworkFileTime(address, port, path + k); stamp != 0)
        SetLastWriteTime(cache, stamp);
    return true;
}

bool WriteDwgFile(const std::vector<sys::CadEntity*>& entities, const wchar_t* path) {
    BeginDwgWrite();
    sys::MemoryStream stream(1024);
    sys::WriteCadText(&stream, L"Default");
    sys::WriteCadText(&stream, L"vodaduv.shx");
    sys::WriteCadText(&stream, L"hztxt.shx");
    WriteDwgRecord(kTextStyleRecord, stream.Data(), static_cast<std::int32_t>(stream.Size()));
    for (const sys::CadEntity* entity : entities) {
        if (!entity) continue;
        stream.Clear();
        entity->Write(&stream);
        if (stream.Size() == 0) continue;
        std::int32_t kind = 0;
        if (IsTag(*entity, "line"))
            kind = sys::kCadCodeLine;
        else if (IsTag(*entity, "poly"))
            kind = sys::kCadCodePolyline;
        else if (IsTag(*entity, "text"))
            kind = sys::kCadCodeText;
        else if (IsTag(*entity, "cile"))
            kind = sys::kCadCodeCircle;
        else if (IsTag(*entity, "arc "))
            kind = sys::kCadCodeArc;
        else if (IsTag(*entity, "diml")) {
            const auto* dimension = static_cast<const sys::CadLineDim*>(entity);
            if (dimension->Scale() != 1.0) {
                dimension->Explode(&WriteDwgRecord);
                continue;
            }
            kind = sys::kCadCodeAlignedDim;
        }
        if (kind == 0) continue;
        WriteDwgRecord(kind, stream.Data(), static_cast<std::int32_t>(stream.Size()));
    }
    return EndDwgWrite(path);
}

bool WriteCadRecordsAsDwg(const sys::CadRecordList& records, const wchar_t* path) {
    // A drawing sink keeps its colour words as 0x00RRGGBB; every other CAD entity, and so the
    // library, reads them as 0x00BBGGRR. The records go out as copies in the entities' order
    // of the bytes, so that red stays red in the file.
    std::vector<std::unique_ptr<sys::CadEntity>> copies;
    std::vector<sys::CadEntity*> entities;
    copies.reserve(records.size());
    entities.reserve(records.size());
    for (const std::unique_ptr<sys::CadEntity>& record : records) {
        if (!record) continue;
        std::unique_ptr<sys::CadEntity> copy(record->Clone(nullptr));
        if (!copy) continue;
        const auto word = static_cast<std::uint32_t>(record->Color());
        copy->SetColor(static_cast<std::int32_t>((word & 0xff) << 16 | (word & 0xff00) | (word >> 16 & 0xff)));
        entities.push_back(copy.get());
        copies.push_back(std::move(copy));
    }
    return WriteDwgFile(entities, path);
}
