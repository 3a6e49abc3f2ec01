// Project files that are there but could not be read. The program holds defaults (or
// nothing) for such a file, so whatever it would write there would lose the user's data:
// the file is kept as it is while the project is open. The mark is made where the file
// is read, so a later read that happens to work (at save time, say) cannot lift it; only
// the user's own choice to replace the file does. Each deliverable links its own copy of
// the library and so keeps its own marks, for the files it reads itself.
#pragma once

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

// Marks a file that read but whose content its reader could not take (the reader tells the
// user in its own words): it is kept the same way.
void KeepProjectFile(const wchar_t* path);

// True while `path` is marked kept. Whole-file saves (MemoryStream::SaveFile) and project
// file removals leave such a file as it is.
bool IsKeptFile(const wchar_t* path);

// The user chose to replace the file with what the program holds now (saving a settings
// page after the message): the next save writes it.
void ReplaceKeptFile(const wchar_t* path);

// A project opens or closes: the marks of the one before no longer hold.
void ForgetKeptFiles();

// Removes a project file unless it is kept; true when the file is gone or kept.
bool RemoveProjectFile(const wchar_t* path);

// The text the system gives for an error number of the file layer.
std::wstring FileErrorText(unsigned long error);

} // namespace sys
