// Why a whole-file load gave nothing: a missing file may be created by the next save, but a
// file that exists and could not be read must not be replaced by one written without it.
#pragma once

namespace sys {

enum class UnreadFile {
    // Nothing at the path, or an empty file: there is nothing a save could lose.
    kMissing,
    // A file (or a folder, or something the path cannot be followed to) that holds what
    // could not be read: a device error, no permission, a size a stream cannot hold.
    kUnreadable,
};

// For a path that sys::MemoryStream::LoadFile answered with nothing. Network paths are
// kMissing: the store's reply does not tell a missing file from a failed transfer, and a
// failed transfer fails the save to the store as well.
UnreadFile WhyUnread(const wchar_t* path);

// True for a local path that names a file of no bytes: one that is there, though nothing can
// be read from it (told to the user as empty, not as missing).
bool IsEmptyFile(const wchar_t* path);

} // namespace sys
