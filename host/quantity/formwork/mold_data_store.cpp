/*
 * Keeps one record per floor in memory and carries it to and from the floor's file in the open
 * project's folder. A floor is read on its first request and then served from memory, so changes
 * reach the disk only through WriteMoldData, alone or for every modified record. FileImage builds
 * both the bytes of a save and the bytes held for a damaged file, so the two can be compared like
 * for like. The folder and the database are looked up in the open document at each call, so
 * records must be cleared when the project changes.
 */
#include "host/quantity/formwork/mold_data_store.h"

#include <cwchar>

#include "host/quantity/formwork/mold_data_file.h"
#include "host/shell/app_f.h"
#include "platform/windows.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/model/model_paths.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/kept_file_replace.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

// Only ever goes up, in ClearMoldData, so a holder that noted an earlier number can tell that its
// record is gone.
std::uint64_t generation = 0;

sys::DocumentA* OpenDocument() { return theAppF.document; }

// A path that does not exist and a plain file of that name both answer false.
bool IsLocalFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsLocalFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::wstring FilePath(std::uint64_t floorId) { return MoldDataFolder() + L"\\" + MoldDataFileName(floorId); }

std::wstring UnpaddedFilePath(std::uint64_t floorId) {
    return MoldDataFolder() + L"\\" + UnpaddedMoldDataFileName(floorId);
}

// The file's bytes for the record's members that still live in the database.
void FileImage(const FloorMoldData& record, sys::InDatabase& database, sys::MemoryStream& stream) {
    // Members erased since their calculation stay in memory but not in the file.
    EncodeMoldData(
        record,
        [&database](std::uint64_t id) {
            // Lookup can still find an erased object, so both tests are needed before a member
            // counts as living.
            const sys::HandledObject* object = database.Lookup(id);
            return object && !object->IsErased();
        },
        stream);
}

} // namespace

MoldDataStore& MoldDataStoreInstance() {
    static MoldDataStore store;
    return store;
}

// The store holds pointers, so a returned reference stays good while later floors are added and
// the vector grows; only clearing the store ends it.
FloorMoldData& GetFloorMoldData(std::uint64_t floorId) {
    MoldDataStore& store = MoldDataStoreInstance();
    for (const auto& record : store)
        if (record->floorId == floorId) return *record;
    auto record = std::make_unique<FloorMoldData>(floorId);
    ReadMoldData(*record);
    store.push_back(std::move(record));
    return *store.back();
}

void ClearMoldData() {
    MoldDataStoreInstance().clear();
    ++generation;
}

std::uint64_t MoldDataGeneration() { return generation; }

// A failed write does not stop the loop: the other modified records still get their turn, and the
// failed one stays modified.
bool SaveModifiedMoldData(std::vector<sys::SaveFailure>* failed) {
    bool all = true;
    for (const auto& record : MoldDataStoreInstance())
        if (record->modified && !WriteMoldData(*record)) {
            all = false;
            if (failed) failed->push_back(sys::SaveFailure{FilePath(record->floorId), sys::SaveErrorText(GetLastError())});
        }
    return all;
}

std::wstring MoldDataFolder() {
    sys::DocumentA* document = OpenDocument();
    if (!document || document->ProjectFolder().empty()) return {};
    return document->ProjectFolder() + L"\\模板";
}

std::wstring MoldDataFileName(std::uint64_t floorId) {
    wchar_t name[16] = {};
    // Floor id 0x1A2 gives seven blanks, then "1A2.dt". The mask leaves at most eight digits, so
    // the ten-character field and its terminator fit the buffer.
    std::swprintf(name, 16, L"%10X", static_cast<unsigned>(floorId & 0xFFFFFFFFu));
    return std::wstring(name) + L".dt";
}

std::wstring UnpaddedMoldDataFileName(std::uint64_t floorId) {
    wchar_t name[16] = {};
    std::swprintf(name, 16, L"%X", static_cast<unsigned>(floorId & 0xFFFFFFFFu));
    return std::wstring(name) + L".dt";
}

bool WriteMoldData(FloorMoldData& record) {
    sys::DocumentA* document = OpenDocument();
    sys::InDatabase* database = document ? document->GetInDatabase() : nullptr;
    const std::wstring folder = MoldDataFolder();
    if (!database || folder.empty()) return false;

    // The image is built before any file is touched, because the question whether a kept file may
    // be replaced is put with these bytes.
    sys::MemoryStream stream;
    FileImage(record, *database, stream);
    const std::wstring path = FilePath(record.floorId);
    const std::wstring unpadded = UnpaddedFilePath(record.floorId);
    // The file that was read is the one kept: the unpadded name, when the floor had only that.
    const std::wstring read = sys::IsKeptFile(unpadded.c_str()) ? unpadded : path;
    // When the kept file may not be replaced, nothing is written, yet the flag is cleared and the
    // answer is true, so the next save does not take this record up again.
    if (sys::IsKeptFile(read.c_str()) && !sys::MayReplaceKeptFile(read.c_str(), stream)) {
        record.modified = false;
        return true;
    }
    // A project on the network store has no local folder to make; the save sends the file.
    if (!sys::IsNetworkPath(folder.c_str()) && !IsLocalFolder(folder)) CreateDirectoryW(folder.c_str(), nullptr);
    // Returning here leaves the record modified and the unpadded file in place: that file is
    // removed only once the padded one has been saved.
    if (!stream.SaveFile(path.c_str())) return false;
    // The file of the earlier name would otherwise be read no more and keep old formulas.
    if (!sys::IsNetworkPath(folder.c_str()) && IsLocalFile(unpadded)) sys::RemoveProjectFile(unpadded.c_str());
    record.modified = false;
    return true;
}

// The record is emptied first, so each early return below leaves it without members or
// calculation, not with those of an earlier read.
void ReadMoldData(FloorMoldData& record) {
    record.members.clear();
    record.calculation = MoldCalculationRecord();
    const std::wstring folder = MoldDataFolder();
    if (folder.empty() || !IsLocalFolder(folder)) return;
    std::wstring path = FilePath(record.floorId);
    // With both names on disk the padded one wins; the other is not opened.
    if (!IsLocalFile(path)) path = UnpaddedFilePath(record.floorId);
    if (!IsLocalFile(path)) return;
    // A file that is there but does not read or is damaged is kept from the saves (the user is
    // told): the formulas are the user's work.
    sys::MemoryStream file;
    const sys::ProjectFileRead read = sys::ReadProjectFile(path.c_str(), &file);
    if (read == sys::ProjectFileRead::kMissing) return;
    if (read == sys::ProjectFileRead::kRead) {
        switch (DecodeMoldData(file.Data(), file.Size(), record)) {
        case MoldFileStatus::kRead: return;
        case MoldFileStatus::kNotMold: sys::KeepDamagedFile(path.c_str(), sys::kDamageWrongHeader); break;
        case MoldFileStatus::kTruncated: sys::KeepDamagedFile(path.c_str(), sys::kDamageCutShort); break;
        }
    }
    sys::DocumentA* document = OpenDocument();
    if (sys::InDatabase* database = document ? document->GetInDatabase() : nullptr) {
        // The record now holds what was decoded before the damage. For a file with the wrong
        // header that is nothing, so the held image is the bare nine-byte header with a count of
        // 0.
        sys::MemoryStream unedited;
        FileImage(record, *database, unedited);
        sys::HoldKeptContent(path.c_str(), unedited.Data(), unedited.Size());
    }
}
