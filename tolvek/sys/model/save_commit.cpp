// The commit of a local two-file save (model M, partitions P, in one folder), as the folder
// holds it from step to step:
//
//   write P.~new, M.~new (M read back) -------> old M, P; new files beside    [not committed]
//   CommitSave: write the marker M.~commit ----> committed: the new files are the save
//   FinishCommittedSave: P.~new -> P, then
//     M.~new -> M (folder synced) -------------> new files in place
//   FinishCommittedSave: delete the marker ----> new M, P
//
// The marker is itself written whole beside its name and renamed into place with its
// folder synced, so it is there only once both new files are whole on the disk, and the
// renames after it are never undone. A save cut before the marker (a failed write, a
// crash) leaves old M and P in place: DropUncommittedSave removes what it wrote, whole or
// not. A save cut after it leaves the marker: FinishCommittedSave, at the next save or
// open, renames what is left and removes the marker; an open that cannot finish it reads
// the new files where they are (FilesToRead). A save that writes its model alone needs no
// marker: one rename replaces it.
#include "tolvek/sys/model/save_commit.h"

#include "platform/kernel/file.h"
#include "tolvek/sys/model/model_paths.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

namespace {

constexpr wchar_t kPartitionsName[] = L"Partition.data";
// What the marker holds: only its presence counts; the text tells a person what it is.
constexpr char kMarkerText[] =
    "Quarnel3D: the .~new files beside this one are a saved model and its partitions\n";

bool IsFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// A missing file counts as removed.
bool Remove(const std::wstring& path) {
    return DeleteFileW(path.c_str()) != FALSE || !IsFile(path);
}

} // namespace

SaveFiles SaveFilesOf(const std::wstring& modelPath) {
    return SaveFiles{modelPath, FolderOf(modelPath) + kPartitionsName};
}

bool CommitSave(const SaveFiles& files) {
    const MemoryStream marker(kMarkerText, sizeof kMarkerText - 1);
    return marker.SaveFile(files.Marker().c_str());
}

bool FinishCommittedSave(const SaveFiles& files) {
    const std::wstring marker = files.Marker();
    if (!IsFile(marker)) return true;
    const std::wstring newPartitions = files.NewPartitions();
    if (IsFile(newPartitions) &&
        !MoveFileExW(newPartitions.c_str(), files.partitions.c_str(), MOVEFILE_REPLACE_EXISTING))
        return false;
    // Written through: the folder is synced, with the partitions' rename before it, before
    // the marker may go.
    const std::wstring newModel = files.NewModel();
    if (IsFile(newModel) && !MoveFileExW(newModel.c_str(), files.model.c_str(),
                                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return false;
    return Remove(marker);
}

void DropUncommittedSave(const SaveFiles& files) {
    DeleteFileW(files.NewModel().c_str());
    DeleteFileW(files.NewPartitions().c_str());
    // What a save stopped while it wrote one of its files left beside it.
    for (const std::wstring& path : {files.NewModel(), files.NewPartitions(), files.Marker()})
        MemoryStream::RemoveUnfinishedSave(path.c_str());
}

SaveFiles FilesToRead(const SaveFiles& files) {
    if (!IsFile(files.Marker())) return files;
    SaveFiles read = files;
    if (IsFile(files.NewModel())) read.model = files.NewModel();
    if (IsFile(files.NewPartitions())) read.partitions = files.NewPartitions();
    return read;
}

} // namespace sys
