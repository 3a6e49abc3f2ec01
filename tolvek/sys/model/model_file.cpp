// The document's model-file operations: save with read-back, load with recovery, and the
// automatic ".back" copy. The byte layout is in model_image.cpp, the daily copies in
// daily_backup.cpp.
#include "tolvek/sys/model/model_file.h"

#include <algorithm>
#include <ctime>
#include <cwchar>
#include <string>

#include "platform/kernel/error.h"
#include "platform/kernel/file.h"
#include "platform/kernel/timing.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/model/daily_backup.h"
#include "tolvek/sys/model/model_paths.h"
#include "tolvek/sys/model/save_commit.h"
#include "tolvek/sys/net/network_failure.h"
#include "tolvek/sys/net/network_file_time.h"
#include "tolvek/sys/net/network_path.h"
#include "tolvek/sys/partition/partition_file.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/file_arrival.h"
#include "tolvek/sys/stream/file_departure.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/unread_file.h"

namespace sys {

namespace {

constexpr int kSaveAttempts = 3;
constexpr DWORD kRetryDelayMs = 1000;
constexpr std::uint32_t kBackupIntervalMs = 50000;
constexpr std::uint32_t kBackupImageCapacity = 65536;
// A kept image buffer more than this many times larger than what it last held is let go.
constexpr std::uint32_t kKeptBufferSlack = 4;
constexpr wchar_t kFloorsFolder[] = L"\\楼层";
constexpr wchar_t kPartitionsName[] = L"Partition.data";
constexpr wchar_t kModelExtension[] = L".raro";
// Kept copies of a model that held objects this program could not read, beside it.
constexpr int kMostKeptCopies = 99;

// "(未读对象).raro", then "(未读对象2).raro" and on.
std::wstring KeptCopySuffix(int n) {
    return n == 1 ? std::wstring(L"(未读对象)") + kModelExtension
                  : L"(未读对象" + std::to_wstring(n) + L")" + kModelExtension;
}

// The copy KeepModelAside makes of the model file at path: the first of its names that no
// file has taken; empty when every one is.
std::wstring KeptCopyPath(const std::wstring& path) {
    const std::size_t extension = std::wcslen(kModelExtension);
    const bool named = path.size() > extension && path.compare(path.size() - extension, extension, kModelExtension) == 0;
    const std::wstring stem = named ? path.substr(0, path.size() - extension) : path;
    for (int n = 1; n <= kMostKeptCopies; ++n) {
        std::wstring kept = stem + KeptCopySuffix(n);
        if (GetFileAttributesW(kept.c_str()) == INVALID_FILE_ATTRIBUTES) return kept;
    }
    return {};
}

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

// The backup is opened for writing without sharing: while another program writes it, it
// is not taken. With a time, that time becomes its last-write time.
bool OpenBackupAlone(const std::wstring& backup, const FILETIME* lastWrite) {
    HANDLE file =
        CreateFileW(backup.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    if (lastWrite) SetFileTime(file, nullptr, nullptr, lastWrite);
    CloseHandle(file);
    return true;
}

// Offers the ".back" copy when it is newer than the model. On Yes it is the file to read,
// and modelTime is the model's time, which the copy takes once it has been written over
// the model (so that it is offered again until then).
Recovery OfferRecovery(const std::wstring& model, std::wstring& readPath, FILETIME& modelTime,
                       const ModelMessages& messages) {
    const std::wstring backup = ModelBackupPath(model);
    if (backup.empty() || !IsFile(backup) || !IsFile(model)) return Recovery::kNone;
    FILETIME backupTime{};
    if (!LastWriteTime(model, modelTime) || !LastWriteTime(backup, backupTime) ||
        CompareFileTime(&backupTime, &modelTime) <= 0)
        return Recovery::kNone;
    if (!messages.Show(kRecoverQuestion, kRecoverCaption, ModelMessageKind::kQuestion))
        return Recovery::kNone;
    if (!OpenBackupAlone(backup, nullptr)) return Recovery::kRefused;
    readPath = backup;
    return Recovery::kRecover;
}

// Renames a finished file over the one it replaces; written through, it is on the disk
// (its folder synced) when this returns.
bool PutInPlace(const std::wstring& finished, const std::wstring& path, bool writeThrough) {
    const DWORD flags = MOVEFILE_REPLACE_EXISTING | (writeThrough ? MOVEFILE_WRITE_THROUGH : 0);
    return MoveFileExW(finished.c_str(), path.c_str(), flags) != FALSE;
}

// The store's time stamp of a network path, 0 when there is none.
std::uint64_t QueryStoreTimeStamp(const wchar_t* path) {
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    const int n = ParseNetworkPath(path, address, port);
    return n > 0 ? QueryNetworkFileTime(address, port, path + n) : 0;
}

// Why the store did not take a file: its own word (no id, no connection, refused ...), the
// read-back's only when it gave none.
std::wstring StoreFailureReason() {
    const NetworkFailure why = LastNetworkFailure();
    return why != NetworkFailure::kNone ? std::wstring(NetworkFailureText(why)) : std::wstring(kNotVerifiedReason);
}

} // namespace

std::wstring ModelBackupPath(const std::wstring& path) {
    const std::size_t dot = path.find_last_of(L'.');
    if (dot == std::wstring::npos) return {};
    const std::size_t rest = std::min(path.size(), dot + 5);
    return path.substr(0, dot + 1) + L"back" + path.substr(rest);
}

ModelFile::ModelFile(ModelDocumentFields fields) : f_(std::move(fields)) {}

bool ModelFile::ReadWhole(const std::wstring& readPath, bool settingsOnly, ModelProgress progress, FileStream& loaded,
                          ModelImage& image, ModelUnread& unread) const {
    const bool network = IsNetworkPath(readPath.c_str());
    // A file that gave no bytes: nothing there, nothing in it, or what the system said.
    const auto noBytes = [&](DWORD error) {
        // Only a store that answered can say the model is not there; one that is gone or
        // failed is named with its own reason.
        if (network) {
            const NetworkFailure why = LastNetworkFailure();
            unread.missing = why == NetworkFailure::kMissing;
            unread.reason = why != NetworkFailure::kNone ? std::wstring(NetworkFailureText(why))
                                                         : L"无法读取：" + FileErrorText(error);
            return false;
        }
        unread.missing = WhyUnread(readPath.c_str()) == UnreadFile::kMissing && !IsEmptyFile(readPath.c_str());
        unread.reason = IsEmptyFile(readPath.c_str()) ? std::wstring(L"文件为空。") : L"无法读取：" + FileErrorText(error);
        return false;
    };
    SetLastError(ERROR_SUCCESS);
    // A local file is copied in by a thread of its own while its records are read from the
    // front, so that the copy no longer adds to the load.
    FileArrival arrival;
    const bool arriving = !network && arrival.Start(loaded, readPath.c_str());
    if (!arriving && (!network || !loaded.LoadFrom(readPath.c_str()))) return noBytes(GetLastError());
    Document* document = f_.database ? f_.database->GetDocument() : nullptr;
    const ModelReadResult result =
        arriving ? ReadModelImage(loaded, arrival, settingsOnly, document, progress, image)
                 : ReadModelImage(loaded, settingsOnly, document, progress, image);
    if (arriving && !arrival.Finish()) {
        image.database.reset();
        return noBytes(GetLastError());
    }
    if (result == ModelReadResult::kRead) return true;
    unread.missing = false;
    unread.reason = std::wstring(image.damage != nullptr ? image.damage : kDamageUnknownRecord) + L"。";
    return false;
}

ModelFile::~ModelFile() = default;

std::unique_ptr<FileStream> ModelFile::TakeImageBuffer() {
    std::unique_ptr<FileStream> buffer = std::move(imageBuffer_);
    if (!buffer) return std::make_unique<FileStream>(kBackupImageCapacity);
    buffer->Clear();
    return buffer;
}

void ModelFile::ReturnImageBuffer(std::unique_ptr<FileStream> buffer) {
    if (!buffer || buffer->Capacity() / kKeptBufferSlack > buffer->Size()) return;
    // A buffer that came back while another was kept: the larger one stays.
    if (!imageBuffer_ || imageBuffer_->Capacity() < buffer->Capacity()) imageBuffer_ = std::move(buffer);
}

const ViewState& ModelFile::ViewToStore() const {
    if (!f_.viewStack.empty()) return f_.savedPlanView;
    return f_.database->CurrentBuilding().View();
}

void ModelFile::WriteModel(FileStream& out, FileDeparture* departure) const {
    if (!f_.database) return;
    WriteModelImage(out, *f_.database, ViewToStore(), f_.settings, f_.anchorages,
                    static_cast<std::int64_t>(std::time(nullptr)), f_.messages, departure);
}

bool ModelFile::BuildImage(FileStream& out, FileDeparture* departure) const {
    try {
        WriteModel(out, departure);
        return out.Size() != 0;
    } catch (...) {
        // A model that does not fit in one stream, or memory that ran out.
        return false;
    }
}

int ModelFile::WriteVerified(const FileStream& image, const std::wstring& temporary,
                             FileDeparture* departure) const {
    // The new file lies in the model's folder, where the rename that puts it in place (or the
    // commit marker's) is written through and puts this rename on the disk with it.
    constexpr bool kSyncFolder = false;
    if (departure && departure->Started() ? !departure->Finish(image, kSyncFolder) : !image.SaveFile(temporary.c_str()))
        return 2;
    if (image.MatchesFile(temporary.c_str())) return 0;
    DeleteFileW(temporary.c_str());
    return 1;
}

bool ModelFile::SaveLocal(const FileStream& image, const std::wstring& partitionsPath, const std::wstring& path,
                          FileDeparture& departure, SaveFailure& failure) const {
    const SaveFiles files{path, partitionsPath};
    // What the system said when a step failed, taken before the clearing up that follows.
    const auto failed = [&failure](const std::wstring& file) {
        failure = SaveFailure{file, SaveErrorText(GetLastError())};
        return false;
    };
    // A save cut after its commit is finished first: its new files are the save, and files
    // written now must not take their places half-way.
    if (!FinishCommittedSave(files)) return failed(path);
    // A kept partitions file is renamed over only when the user lets the save replace it;
    // else the model is saved alone and the drawn partitions are held as the file's content.
    const bool withPartitions = f_.partitionsChanged && MayWritePartitions(*f_.database, partitionsPath.c_str());
    const std::wstring partitionsNew = files.NewPartitions();
    const std::wstring modelNew = files.NewModel();

    // Nothing of the old save is touched until both new files are whole beside it; the
    // model is not written without the partitions, so both stay as they were.
    if (withPartitions && !WritePartitions(*f_.database, partitionsNew.c_str())) {
        failed(partitionsPath);
        failure.path += L"\n" + path;
        DropUncommittedSave(files);
        return false;
    }
    bool verified = false;
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt < kSaveAttempts && !verified; ++attempt) {
        // The first write is the one that went out while the image was built.
        const int outcome = WriteVerified(image, modelNew, attempt == 0 ? &departure : nullptr);
        if (outcome == 0) verified = true;
        if (outcome == 2) {
            error = GetLastError();
            break;
        }
        if (outcome == 1 && attempt + 1 < kSaveAttempts) Sleep(kRetryDelayMs);
    }
    if (!verified) {
        // Written whole three times and read back otherwise: only then is it the read-back.
        failure = SaveFailure{path, error != ERROR_SUCCESS ? SaveErrorText(error) : std::wstring(kNotVerifiedReason)};
        if (withPartitions) failure.path = partitionsPath + L"\n" + path;
        DropUncommittedSave(files);
        return false;
    }
    if (!withPartitions) {
        if (PutInPlace(modelNew, path, true)) return true;
        failed(path);
        DeleteFileW(modelNew.c_str());
        return false;
    }

    // Two files cannot be renamed at once: once committed, the pair is put in place by this
    // save or, should it be cut, by the next save or open (save_commit.cpp).
    if (!CommitSave(files)) {
        failed(partitionsPath);
        failure.path += L"\n" + path;
        DropUncommittedSave(files);
        return false;
    }
    return FinishCommittedSave(files) || failed(path);
}

bool ModelFile::SaveToStore(const FileStream& image, const std::wstring& partitionsPath,
                            const std::wstring& path, SaveFailure& failure) {
    // The store keeps what it received whole and cannot rename: the model goes first, so
    // that a failed upload of the large file leaves the old save on the store as it was;
    // the store's time stamp stands for the read-back check.
    if (!image.SaveFile(path.c_str())) {
        failure = SaveFailure{path, StoreFailureReason()};
        return false;
    }
    if (const std::uint64_t stamp = QueryStoreTimeStamp(path.c_str()); stamp != 0) f_.storeTimeStamp = stamp;
    if (WriteChangedPartitions(*f_.database, partitionsPath.c_str(), f_.partitionsChanged)) return true;
    failure = SaveFailure{partitionsPath, StoreFailureReason()};
    return false;
}

bool ModelFile::SaveModel(SaveFailure* failed) {
    if (!f_.database) return false;
    const std::wstring folder = f_.projectFolder + kFloorsFolder + L"\\";
    const std::wstring partitionsPath = folder + kPartitionsName;
    const std::wstring path = folder + f_.projectName + L".raro";
    std::unique_ptr<FileStream> image = TakeImageBuffer();
    const bool network = IsNetworkPath(path.c_str());
    SaveFailure failure{path, FileErrorText(ERROR_NOT_ENOUGH_MEMORY)};
    // A local model goes out to its new file while its image is built: writing it after
    // would add the whole write to the build. Nothing takes the new file's place before the
    // steps of SaveLocal have run; a save that stops before leaves no new file behind.
    FileDeparture departure;
    if (!network) departure.Start(SaveFilesOf(path).NewModel().c_str());
    bool saved = BuildImage(*image, &departure);
    if (saved && !network && keepBeforeSave_ && !KeepModelAside(path)) {
        failure = SaveFailure{path, L"无法另存未读对象的副本：" + SaveErrorText(GetLastError())};
        saved = false;
    }
    if (saved)
        saved = network ? SaveToStore(*image, partitionsPath, path, failure)
                        : SaveLocal(*image, partitionsPath, path, departure, failure);
    ReturnImageBuffer(std::move(image));
    if (!saved) {
        if (failed != nullptr) {
            *failed = std::move(failure);
            return false;
        }
        // A local save has one text for every way it fails, a file that could not be written
        // as much as one that read back otherwise: the old files are whole either way. The
        // store's reason (no connection, no id, refused) is what the user can act on.
        f_.messages.Show(network ? SaveFailedText(failure) : std::wstring(kSaveFailedText), kSaveCaption,
                         ModelMessageKind::kWarning);
        return false;
    }
    keepBeforeSave_ = false;
    f_.partitionsChanged = false;
    f_.changedSinceBackup = false;
    f_.backupTick = GetTickCount();
    return true;
}

bool ModelFile::KeepModelAside(const std::wstring& path) const {
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return true;
    const std::wstring kept = KeptCopyPath(path);
    return !kept.empty() && CopyFileW(path.c_str(), kept.c_str(), TRUE) != FALSE;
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
    std::unique_ptr<FileStream> image = TakeImageBuffer();
    // The byte is cleared only once the copy is in place: a failed copy is tried again at
    // the next backup.
    if (BuildImage(*image) && image->SaveFile((folder + L"\\" + f_.projectName + L".back").c_str()))
        f_.changedSinceBackup = false;
    ReturnImageBuffer(std::move(image));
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
    // A save that was cut is finished or rolled back before anything is read; one that
    // cannot be finished now is read from its new files.
    SaveFiles files = SaveFilesOf(modelPath);
    if (!network) {
        if (!settingsOnly && FinishCommittedSave(files)) DropUncommittedSave(files);
        files = FilesToRead(files);
    }
    std::wstring readPath = files.model;
    bool recovering = false;
    FILETIME modelTime{};
    // Why the backup was not read, when the user chose it and it could not be.
    std::wstring recoveryFailure;
    if (!settingsOnly && !network && readPath == modelPath) {
        switch (OfferRecovery(modelPath, readPath, modelTime, f_.messages)) {
        case Recovery::kNone:
            break;
        case Recovery::kRecover:
            recovering = true;
            break;
        case Recovery::kRefused:
            recoveryFailure = L"无法读取：" + FileErrorText(GetLastError());
            break;
        }
    }

    // Read into the kept image buffer, which holds it until the end of the load.
    std::unique_ptr<FileStream> loaded = TakeImageBuffer();
    struct GiveBack {
        ModelFile& file;
        std::unique_ptr<FileStream>& buffer;
        ~GiveBack() { file.ReturnImageBuffer(std::move(buffer)); }
    } giveBack{*this, loaded};
    ModelImage image;
    ModelUnread unread;
    bool read = recoveryFailure.empty() && ReadWhole(readPath, settingsOnly, progress, *loaded, image, unread);
    if (!read && (recovering || !recoveryFailure.empty())) {
        // A backup that does not read is no reason to leave the project unopened: the model
        // beside it is read as it is, and the backup stays for the user to look at.
        const std::wstring backup = ModelBackupPath(modelPath);
        f_.messages.Show(RecoveryFailedText(backup, recoveryFailure.empty() ? unread.reason : recoveryFailure,
                                            modelPath),
                         kRecoverCaption, ModelMessageKind::kWarning);
        recovering = false;
        readPath = modelPath;
        read = ReadWhole(readPath, settingsOnly, progress, *loaded, image, unread);
    }
    if (!read) {
        // The user is told which file, and why: a file that is there is not "missing".
        f_.messages.Show(unread.missing ? L"文件不存在！\n" + readPath : ModelOpenFailedText(readPath, unread.reason),
                         kOpenCaption, ModelMessageKind::kWarning);
        return false;
    }

    f_.settings = std::move(image.settings);
    f_.anchorages = std::move(image.anchorages);
    if (settingsOnly) return true;

    // A copy with objects that could not be read is not made the model: the model file
    // stays as it was, and the user has seen which objects are missing. The copy's time is
    // set back only once it is the model; until then it stays newer and is offered again,
    // as the work may be nowhere else. The open itself has succeeded either way.
    if (recovering && image.failedRecords == 0) {
        if (loaded->SaveFile(modelPath.c_str()))
            OpenBackupAlone(readPath, &modelTime);
        else
            f_.messages.Show(std::wstring(kRecoverFailedText) + L"\n" + modelPath + L"\n" +
                                 SaveErrorText(GetLastError()),
                             kRecoverCaption, ModelMessageKind::kWarning);
    }
    ReadPartitions(*image.database, files.partitions.c_str());
    // The objects that did not read are still in the file: the first save keeps it aside.
    keepBeforeSave_ = image.failedRecords != 0;
    f_.database = std::move(image.database);
    f_.changedSinceBackup = false;
    f_.partitionsChanged = false;
    f_.backupTick = GetTickCount();
    if (network) f_.storeTimeStamp = QueryStoreTimeStamp(path);
    DailyBackup(path);
    // Once, when the model is the document's: the records that did not read and where the
    // file as it was is kept (the copy the first save makes), then what cannot be shown, and
    // that it is kept in the model.
    std::wstring told;
    if (!image.failedTexts.empty())
        told = FailedRecordsText(image.failedTexts, network ? std::wstring() : KeptCopyPath(modelPath));
    if (!image.unreadClasses.empty()) {
        if (!told.empty()) told += L"\n\n";
        told += UnreadObjectsText(image.unreadClasses);
    }
    if (!told.empty()) f_.messages.Show(told, kOpenCaption, ModelMessageKind::kWarning);
    return true;
}

void ModelFile::DailyBackup(const wchar_t* modelPath) const {
    DailyBackupAt(modelPath, std::time(nullptr));
}

} // namespace sys
