// Project files that are there but could not be read, or that read but whose reader refused
// them (damaged_file.h). The program holds defaults (or nothing) for such a file, so
// whatever it would write there would lose the user's data: the file is kept as it is while
// the project is open. The mark is made where the file is read, so a later read that happens
// to work (at save time, say) cannot lift it; only the user's own choice to replace the file
// does (kept_file_replace.h: asked at the save once its content was edited). Each
// deliverable links its own copy of the library and so keeps its own marks, for the files it
// reads itself.
#pragma once

#include <cstddef>
#include <string>

namespace sys {

class MemoryStream;

enum class ProjectFileRead {
    kRead,    // the bytes are in
    kMissing, // nothing there (or an empty file): defaults stand, and a save writes the file
    kKept,    // there but not readable: the user was told, and saves leave the file alone
};

// Reads a whole project file into `into` (emptied first). A file that cannot be read is
// marked kept and the user is told once, with the file's path and the system's reason;
// a kept file is not read again, and answers kKept.
ProjectFileRead ReadProjectFile(const wchar_t* path, MemoryStream* into);

// For a reader that loads the file its own way and got nothing: the same decision and the
// same mark and message as ReadProjectFile, taking the reason from the calling thread's
// last error (call it straight after the failed load).
ProjectFileRead ProjectFileNotRead(const wchar_t* path);

// Marks a file that read but whose content its reader could not take: it is kept the same
// way. The reader tells the user (KeepDamagedFile in damaged_file.h marks and tells at once).
void KeepProjectFile(const wchar_t* path);

// What the program holds in place of a kept file: the bytes its save would write while
// nothing of that content is edited (an emptied table, say). Given where the file is marked,
// it lets the save tell an edit from the content the program was left with
// (MayReplaceKeptFile). Nothing for a file that is not kept.
void HoldKeptContent(const wchar_t* path, const void* bytes, std::size_t size);

// The content of a kept file was edited in the program in a way its save cannot compare
// (a settings page applied): the next save asks whether to replace the file.
void KeptContentEdited(const wchar_t* path);

// How the content a save would write compares with a kept file's mark.
enum class KeptContent {
    kNotKept,  // the file is not kept: the save writes it
    kUnedited, // kept, and the content is what was held (or none was held and no edit marked)
    kEdited,   // kept, and the content differs from what was held, or an edit was marked
};
KeptContent CompareKeptContent(const wchar_t* path, const void* bytes, std::size_t size);

// True the first time it is asked for a file while the project is open: each file that does
// not read or is refused is told of once, however often its readers meet it.
bool FirstTellingOf(const wchar_t* path);

// The file's name, the part of the path after its last slash.
std::wstring ProjectFileName(const wchar_t* path);

// True while `path` is marked kept. Whole-file saves (MemoryStream::SaveFile) and project
// file removals leave such a file as it is.
bool IsKeptFile(const wchar_t* path);

// Lifts the mark: the next save writes the file. For a load that decides anew whether the
// file is kept, and for the user's choice to replace it (MayReplaceKeptFile).
void ReplaceKeptFile(const wchar_t* path);

// A project opens or closes: the marks of the one before no longer hold, and its files have
// not been told of.
void ForgetKeptFiles();

// Removes a project file unless it is kept; true when the file is gone or kept.
bool RemoveProjectFile(const wchar_t* path);

// The text the system gives for an error number of the file layer, of a read or a write.
std::wstring FileErrorText(unsigned long error);

} // namespace sys
