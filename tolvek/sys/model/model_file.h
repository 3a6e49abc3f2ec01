// sys::ModelFile: the document's model-file operations (write the image, save with its
// read-back check, load with the recovery offer, the automatic ".back" copy and the daily
// copies in "备份"), over the document fields they read and write.
//
// The document keeps its fields and borrows them to one ModelFile, built after them:
//
//     ModelFile model_{ModelDocumentFields{database_, designSettings_, customAnchorages_,
//         savedPlanView_, viewStack_, projectFolder_, projectName_, storeTimeStamp_,
//         partitionsChanged_, changedSinceBackup_, backupTick_, messages, installDefaultTool}};
//
// and each of its operations is one call: `return model_.SaveModel();`.
//
// Save and load state machine of the two bytes and the tick:
//
//   OnDatabaseChanged (document) ------------> changedSinceBackup = true
//   SaveModel  ok -----------------------------> changedSinceBackup = false,
//                                                 partitionsChanged = false, tick = now
//   SaveModel  failed -------------------------> nothing changes (partitionsChanged stays)
//   AutoBackup, < 50 s since tick -------------> nothing
//   AutoBackup, nothing changed ---------------> tick = now
//   AutoBackup, changed, ".back" written ------> changedSinceBackup = false, tick = now
//   AutoBackup, changed, write failed ---------> tick = now (tried again 50 s later)
//   LoadModel full read ok --------------------> both bytes false, tick = now
//   LoadModel failed --------------------------> nothing changes, the old database stays
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"
#include "tolvek/sys/db/view_state.h"
#include "tolvek/sys/document/design_settings.h"
#include "tolvek/sys/model/model_image.h"
#include "tolvek/sys/model/model_messages.h"

namespace sys {

class FileDeparture;
class FileStream;
class InDatabase;

// The document's fields, borrowed for the document's lifetime.
struct ModelDocumentFields {
    // The document's database. A successful full read replaces it with the database read;
    // a failed one leaves it as it was.
    std::unique_ptr<InDatabase>& database;
    DesignSettings& settings;
    CustomAnchorageTable& anchorages;
    // The plan view saved before the first stacked view, and the stack: while views are
    // stacked, the file keeps the saved plan view instead of the current one.
    const ViewState& savedPlanView;
    const std::vector<ViewState>& viewStack;
    const std::wstring& projectFolder;
    const std::wstring& projectName;
    // The network store's time stamp of the model file at the last save or load; 0 none.
    std::uint64_t& storeTimeStamp;
    bool& partitionsChanged;
    bool& changedSinceBackup;
    // Tick count of the last save, automatic backup or full read.
    std::uint32_t& backupTick;
    // The message boxes, owned by the view window.
    ModelMessages messages;
    // Ends the current tool (installs the default one) before a full read.
    std::function<void()> installDefaultTool;
};

class ModelFile {
public:
    explicit ModelFile(ModelDocumentFields fields);
    ~ModelFile();
    ModelFile(const ModelFile&) = delete;
    ModelFile& operator=(const ModelFile&) = delete;

    // Appends the whole file image to out, offered to departure (when given) as it is built.
    void WriteModel(FileStream& out, FileDeparture* departure = nullptr) const;
    // Writes "<folder>\楼层\<name>.raro", with "Partition.data" when the partitions
    // changed. Locally both are written beside the old files, the model read back and
    // compared (up to three writes 1000 ms apart), and only when both are whole is the
    // pair committed and renamed into place, partitions first (save_commit.h): a save cut
    // after its commit is finished by the next save or open, one cut before it leaves the
    // old pair. On the network store the model is uploaded first, then the partitions. On
    // any failure the answer is false and partitionsChanged stays set, so that the next save
    // writes them again, and the failure is shown once (caption "保存文件"): locally
    // kSaveFailedText whatever step failed, the partitions or the rename as much as the
    // read-back; on the store "保存文件失败!\n<path>\n<the store's reason>". The first save
    // after a read that could not read every object first keeps a copy of the local model
    // file (KeepModelAside); a copy that cannot be made fails the save the same way. A kept
    // "Partition.data" (unreadable or damaged when the model was read) is replaced only when
    // the user lets it be (MayWritePartitions); else the model is saved alone.
    // With `failed`, nothing is shown: a failure fills it with the files not written (the
    // partitions and the model, one a line, when both were to be written) and the system's
    // reason, or "校验不成功!" for a model written whole three times that read back otherwise,
    // for the caller's one message of a save of many files.
    bool SaveModel(SaveFailure* failed = nullptr);
    // Reads a model file; settingsOnly takes the design settings alone. A full read first
    // finishes or rolls back a local save that was cut, and reads the committed new files
    // of one it cannot finish. False, with the document unchanged, for a missing, empty or
    // damaged file (a damaged one says so).
    // Objects of classes that no loaded module knows, and records that do not read to
    // exactly their end as their class, are kept as they were and written back by every
    // save. Records that cannot be kept (their handle refused, their class index not in the
    // table) or that the file holds where no save puts them make the first save keep the
    // file aside. Once the model is the document's the user is told of both in one message
    // (caption "打开文件"): the failed records by what went wrong, with the name of the copy
    // the save will make (FailedRecordsText), then how many of which classes cannot be shown
    // (UnreadObjectsText).
    // A recovered ".back" copy that cannot be written over the model is said so with
    // "恢复文件失败!\n写入模型文件不成功!", the model's path and the reason; it is still what
    // the document holds. A ".back" chosen for recovery that does not read (or is held by
    // another program) is said so, with its reason, and the model is read as it is.
    // A model that does not read is told with its path and the reason: "文件不存在！" for
    // nothing there, else "打开文件失败!" (an empty file is "文件为空").
    bool LoadModel(const wchar_t* path, ModelProgress progress, bool settingsOnly);
    // At most every 50 s, and only after a change: "<folder>\楼层\<name>.back".
    void AutoBackup();
    // The dated copy of the model in "备份" beside it (called by LoadModel).
    void DailyBackup(const wchar_t* modelPath) const;

private:
    // Why a read gave no model: nothing at the path, or the reason told after it.
    struct ModelUnread {
        bool missing = false;
        std::wstring reason;
    };
    // One whole read of the file at readPath into loaded and image; false, with `unread`
    // saying why, when it gave no bytes or no model.
    bool ReadWhole(const std::wstring& readPath, bool settingsOnly, ModelProgress progress, FileStream& loaded,
                   ModelImage& image, ModelUnread& unread) const;
    // The view record the file keeps for the current building.
    const ViewState& ViewToStore() const;
    // The image appended to an empty stream, offered to departure (when given) as it is
    // built; false (nothing to write) when building it failed.
    bool BuildImage(FileStream& out, FileDeparture* departure = nullptr) const;
    // One write of the image to a local temporary path, read back from the disk and
    // compared; 0 written and verified (the file stays), 1 verification failed (retry), 2
    // write failed. A departure started for that path is finished instead of a new write.
    int WriteVerified(const FileStream& image, const std::wstring& temporary, FileDeparture* departure) const;
    // The stream that holds the file image while a save, backup or load works on it, empty.
    // The same buffer serves one after the other (a model's image is written and read again
    // and again at about the same size, and memory that is already there costs far less than
    // fresh memory); a call made while it is out (a backup run by the message loop that a
    // long read keeps going) gets a new one.
    std::unique_ptr<FileStream> TakeImageBuffer();
    // Takes it back for the next operation; a buffer far larger than what it last held is
    // let go rather than kept.
    void ReturnImageBuffer(std::unique_ptr<FileStream> buffer);
    // The save to a local folder and to the network store; true when all was written, else
    // `failure` says which file was not and why.
    // A local save's model file, started while its image was built, is in departure.
    bool SaveLocal(const FileStream& image, const std::wstring& partitionsPath, const std::wstring& path,
                   FileDeparture& departure, SaveFailure& failure) const;
    bool SaveToStore(const FileStream& image, const std::wstring& partitionsPath, const std::wstring& path,
                     SaveFailure& failure);

    // Before the first save after a read that could not read every object (ModelImage::
    // failedRecords; objects kept unread go back into the file and need no copy): a copy of
    // the local model file as it is, "<name>(未读对象).raro" beside it (then "(未读对象2)" and
    // on, never over an earlier copy), so that those objects are not lost with the file they
    // were in. True when there is no file to keep or the copy is whole.
    bool KeepModelAside(const std::wstring& path) const;

    ModelDocumentFields f_;
    std::unique_ptr<FileStream> imageBuffer_;
    // Set by a full read that could not read every object, cleared by the next save.
    bool keepBeforeSave_ = false;
};

// The backup path of a model path: the four characters after its last "." become "back".
std::wstring ModelBackupPath(const std::wstring& path);

} // namespace sys
