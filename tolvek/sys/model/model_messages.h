// The messages and the one question of the model file, and the hook through which the
// document shows them as message boxes owned by its view window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sys {

enum class ModelMessageKind {
    kNotice,   // OK button, no icon
    kWarning,  // OK button, warning icon
    kQuestion, // Yes and No, question icon
};

// Shows one message box; answers true for Yes (only questions have one).
using ModelMessageHook =
    std::function<bool(const wchar_t* text, const wchar_t* caption, ModelMessageKind kind)>;

// Without a hook, messages go to the host's warning hook and questions are answered No.
struct ModelMessages {
    ModelMessageHook hook;

    bool Show(const wchar_t* text, const wchar_t* caption, ModelMessageKind kind) const;
    void Show(const std::wstring& text, const wchar_t* caption, ModelMessageKind kind) const {
        Show(text.c_str(), caption, kind);
    }
};

inline constexpr wchar_t kSaveCaption[] = L"保存文件";
inline constexpr wchar_t kOpenCaption[] = L"打开文件";
inline constexpr wchar_t kRecoverCaption[] = L"文件恢复";
// A local model save that failed, whichever step: the old files are whole.
inline constexpr wchar_t kSaveFailedText[] = L"保存文件失败!\n校验不成功!";
// The head of every message of a save that could not write a file.
inline constexpr wchar_t kSaveFailedHead[] = L"保存文件失败!";
// The reason of an upload the store failed without a word of its own.
inline constexpr wchar_t kNotVerifiedReason[] = L"校验不成功!";
inline constexpr wchar_t kRecoverQuestion[] = L"是否恢复文件？";
// The recovered copy was read but could not be written over the model file; the copy
// stays newer than the model, so recovery is offered again at the next open.
inline constexpr wchar_t kRecoverFailedText[] = L"恢复文件失败!\n写入模型文件不成功!";
// A model file that exists but cannot be read whole; the open document stays as it was:
// "打开文件失败!\n<path>\n<reason>".
std::wstring ModelOpenFailedText(const std::wstring& path, const std::wstring& reason);
// A backup chosen for recovery that did not read, and the model read in its place:
// "恢复文件失败!\n<backup>\n<reason>\n打开原模型文件：\n<model>".
std::wstring RecoveryFailedText(const std::wstring& backup, const std::wstring& reason, const std::wstring& model);

// A file that a save could not write, and why: the system's reason (SaveErrorText), or the
// read-back's.
struct SaveFailure {
    std::wstring path; // with the files the same failure left unwritten, one a line
    std::wstring reason;
};

// The system's reason for an error of a write (FileErrorText); a write the system did not
// fail says only that it did not succeed.
std::wstring SaveErrorText(unsigned long error);
// "保存文件失败!\n<path>\n<reason>".
std::wstring SaveFailedText(const SaveFailure& failure);

// "写入对象 " / "读取对象 " + the class name + " 时出错！".
std::wstring ObjectWriteErrorText(const char* className);
std::wstring ObjectReadErrorText(const char* className);
// "读取对象 类型编号 17 时出错！": a record of a class index that the class table does not hold.
std::wstring ClassIndexReadErrorText(std::uint16_t index);

// The records of a read that failed alike (one text of ObjectReadErrorText or
// ClassIndexReadErrorText), and how many.
struct FailedRecordCount {
    std::wstring text;
    std::uint32_t count = 0;
};

// What the user is told once after a read with failed records (caption "打开文件"): a line
// per text with its count, the most records first (past kMostUnreadClassLines texts the rest
// are summed up), then where the file as it was is kept (keptCopy, the copy the first save
// makes), or, with no copy to make (a model on the network store), that a save drops them:
//
//   读取对象 ZrdMBFouces 时出错！（9999 个）
//   读取对象 类型编号 17 时出错！（1 个）
//   以上对象未能读入；保存工程时原模型文件另存为：
//   /home/user/工程/楼层/工程(未读对象).raro
std::wstring FailedRecordsText(const std::vector<FailedRecordCount>& failed, const std::wstring& keptCopy);

// The objects of one class that a read kept as they were, as no loaded module knows it.
struct UnreadClassCount {
    std::string text; // the class text of the file, "MODULE:Class" or "Class"
    std::uint32_t count = 0;
};

// What the user is told once after such a read (caption "打开文件"): the number of objects
// that cannot be shown, then a line per class, the most objects first, saying for a class of
// a module whether that module is not loaded or does not know the class, and for a class
// this program knows that the records did not read as that class (a damaged record, or one
// of a newer form); the parenthesis of the first line names that reason only when a line has
// it:
//
//   工程中有 5 个对象不能显示（其程序模块未加载或不认识其类型），保存工程时原样保留：
//   GRAVIK:CSlabClass 3 个（未加载程序模块 GRAVIK）
//   KORVATH:ZrdNew 1 个（程序模块 KORVATH 不认识此类型）
//   ZrNewThing 1 个（本程序不认识此类型）
//
//   工程中有 2 个对象不能显示（其记录与其类型不符），保存工程时原样保留：
//   ZELMONT:ZrdMBFouces 2 个（记录与此类型不符）
//
// A module the host found a file of and did not load says why after its name:
//   NOSTREL:ZrdRaft 1 个（未加载程序模块 NOSTREL：Nostrel.kvx 文件不完整或已损坏）
// Past kMostUnreadClassLines classes the rest are summed up: "等 12 类".
inline constexpr std::size_t kMostUnreadClassLines = 10;
std::wstring UnreadObjectsText(const std::vector<UnreadClassCount>& classes);

// The host's scan of its plug-ins: the module of a file it found and did not load, and why
// ("Nostrel.kvx 文件不完整或已损坏"), for UnreadObjectsText; an empty reason forgets it (the
// module loaded).
void NoteModuleNotLoaded(const std::string& module, const std::wstring& why);

} // namespace sys
