// The document's model-file operations: save with read-back, load with recovery, and the
// automatic ".back" copy. The byte layout is in model_image.cpp, the daily copies in
// daily_backup.cpp.
#include "tolvek/sys/model/model_file.h"

#include <algorithm>
#include <ctime>

#include "platform/kernel/file.h"
#include "platform/kernel/timing.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/model/daily_backup.h"
#include "tolvek/sys/model/model_paths.h"
#include "tolvek/sys/net/network_file_time.h"
#include "tolvek/sys/net/network_path.h"
#include "tolvek/sys/partition/partition_file.h"
#include "tolvek/sys/stream/file_stream.h"

namespace sys {

namespace {

constexpr int kSaveAttempts = 3;
constexpr DWORD kRetryDelayMs = 1000;
constexpr std::uint32_t kBackupIntervalMs = 50000;
constexpr std::uint32_t kBackupImageCapacity = 65536;
constexpr wchar_t kFloorsFolder[] = L"\\楼层";
// The image is written here, beside the model, and renamed over it once it reads back.
constexpr wchar_t kVerifySuffix[] = L".~new";

enum class Recovery { kNone, kRecover, kRefused };

bool IsFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool LastWriteTime(const std::wstring& path, FILETIME& out) {
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool ok = GetFileTime(file, nullptr, nullptr, &out) != FALSE;
    CloseHandle(file);
    return ok;
}

// Offers the ".back" copy when it is newer than the model. On Yes the copy's time is set
// back to the model's (so it is not offered again) and it is the file to read.
Recovery OfferRecovery(const std::wstring& model, std::wstring& readPath, const ModelMessages& messages) {
    const std::wstring backup = ModelBackupPath(model);
    if (backup.empty() || !IsFile(backup) || !IsFile(model)) return Recovery::kNone;
    FILETIME modelTime{}, backupTime{};
    if (!LastWriteTime(model, modelTime) || !LastWriteTime(backup, backupTime) ||
        CompareFileTime(&backupTime, &modelTime) <= 0)
        return Recovery::kNone;
    if (!messages.Show(kRecoverQuestion, kRecoverCaption, ModelMessageKind::kQuestion))
        return Recovery::kNone;
    HANDLE file =
        CreateFileW(backup.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return Recovery::kRefused;
    SetFileTime(file, nullptr, nullptr, &modelTime);
    CloseHandle(file);
    readPath = backup;
    return Recovery::kRecover;
}

// The store's time stamp of a network path, 0 when there is none.
std::uint64_t QueryStoreTimeStamp(const wchar_t* path) {
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    const int n = ParseNetworkPath(path, address, port);
    return n > 0 ? QueryNetworkFileTime(address, port, path + n) : 0;
}

} // namespace

std::wstring ModelBackupPath(const std::wstring& path) {
    const std::size_t dot = path.find_last_of(L'.');
    if (dot == std::wstring::npos) return {};
    const std::size_t rest = std::min(path.size(), dot + 5);
    return path.substr(0, dot + 1) + L"back" + path.substr(rest);
}

const ViewState& ModelFile::ViewToStore() const {
    if (!f_.viewStack.empty()) return f_.savedPlanView;
    return f_.database->CurrentBuilding().View();
}

void ModelFile::WriteModel(FileStream& out) const {
    if (!f_.database) return;
    WriteModelImage(out, *f_.database, ViewToStore(), f_.settings, f_.anchorages,
                    static_cast<std::int64_t>(std::time(nullptr)), f_.messages);
}

bool ModelFile::BuildImage(FileStream& out) const {
    try {
        WriteModel(out);
        return out.Size() != 0;
    } catch (...) {
        // A model that does not fit in one stream, or memory that ran out.
        return false;
    }
}

int ModelFile::WriteVerified(const FileStream& image, const std::wstring& path) const {
    const std::wstring temporary = path + kVerifySuffix;
    if (!image.SaveFile(temporary.c_str())) return 2;
    const std::unique_ptr<MemoryStream> back = MemoryStream::LoadFile(temporary.c_str());
    if (!back || !back->Equals(&image)) {
        DeleteFileW(temporary.c_str());
        return 1;
    }
    if (!MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileW(temporary.c_str());
        return 2;
    }
    return 0;
}

bool ModelFile::SaveModel() {
    if (!f_.database) return false;
    const std::wstring folder = f_.projectFolder + kFloorsFolder + L"\\";
    // A partitions file that cannot be written fails the save and keeps the byte set, so
    // the next save writes it again.
    const bool partitionsSaved =
        WriteChangedPartitions(*f_.database, (folder + L"Partition.data").c_str(), f_.partitionsChanged);

    const std::wstring path = folder + f_.projectName + L".raro";
    FileStream image;
    bool saved = false;
    if (BuildImage(image)) {
        for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
            if (IsNetworkPath(path.c_str())) {
                // The store keeps what it received: its time stamp stands for the check.
                if (image.SaveFile(path.c_str())) {
                    if (const std::uint64_t stamp = QueryStoreTimeStamp(path.c_str()); stamp != 0)
                        f_.storeTimeStamp = stamp;
                    saved = true;
                }
                break;
            }
            const int outcome = WriteVerified(image, path);
            if (outcome == 0) {
                saved = true;
                break;
            }
            if (outcome == 2) break;
            if (attempt + 1 < kSaveAttempts) Sleep(kRetryDelayMs);
        }
    }
    if (!saved || !partitionsSaved) {
        f_.messages.Show(kSaveFailedText, kSaveCaption, ModelMessageKind::kWarning);
        return false;
    }
    f_.changedSinceBackup = false;
    f_.backupTick = GetTickCount();
    return true;
}

void ModelFile::AutoBackup() {
    const std::uint32_t now = GetTickCount();
    if (now - f_.backupTick < kBackupIntervalMs) return;
    if (!f_.changedSinceBackup) {
        f_.backupTick = now;
        return;
    }
    if (!f_.database) {
        f_.changedSinceBackup = false;
        return;
    }
    const std::wstring folder = f_.projectFolder + kFloorsFolder;
    if (!IsNetworkPath(folder.c_str()) && GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES)
        CreateDirectoryW(folder.c_str(), nullptr);
    FileStream image(kBackupImageCapacity);
    // The byte is cleared only once the copy is in place: a failed copy is tried again at
    // the next backup.
    if (BuildImage(image) && image.SaveFile((folder + L"\\" + f_.projectName + L".back").c_str()))
        f_.changedSinceBackup = false;
    f_.backupTick = now;
}

bool ModelFile::LoadModel(const wchar_t* path, ModelProgress progress, bool settingsOnly) {
    if (!path || !*path) return false;
    if (!settingsOnly) {
        if (f_.installDefaultTool) f_.installDefaultTool();
        if (progress) progress();
    }
    const std::wstring modelPath(path);
    const bool network = IsNetworkPath(path);
    std::wstring readPath = modelPath;
    bool recovering = false;
    if (!settingsOnly && !network) {
        switch (OfferRecovery(modelPath, readPath, f_.messages)) {
        case Recovery::kNone:
            break;
        case Recovery::kRecover:
            recovering = true;
            break;
        case Recovery::kRefused:
            return false;
        }
    }

    const std::unique_ptr<MemoryStream> loaded = MemoryStream::LoadFile(readPath.c_str());
    if (!loaded) return false;
    ModelImage image;
    Document* document = f_.database ? f_.database->GetDocument() : nullptr;
    if (ReadModelImage(*loaded, settingsOnly, document, progress, f_.messages, image) !=
        ModelReadResult::kRead) {
        f_.messages.Show(kLoadFailedText, kOpenCaption, ModelMessageKind::kWarning);
        return false;
    }

    f_.settings = std::move(image.settings);
    f_.anchorages = std::move(image.anchorages);
    if (settingsOnly) return true;

    // A copy with objects that could not be read is not made the model: the model file
    // stays as it was, and the user has seen which objects are missing.
    if (recovering && image.failedRecords == 0) loaded->SaveFile(modelPath.c_str());
    ReadPartitions(*image.database, (FolderOf(readPath) + L"Partition.data").c_str());
    f_.database = std::move(image.database);
    f_.changedSinceBackup = false;
    f_.partitionsChanged = false;
    f_.backupTick = GetTickCount();
    if (network) f_.storeTimeStamp = QueryStoreTimeStamp(path);
    DailyBackup(path);
    return true;
}

void ModelFile::DailyBackup(const wchar_t* modelPath) const {
    DailyBackupAt(modelPath, std::time(nullptr));
}

} // namespace sys
