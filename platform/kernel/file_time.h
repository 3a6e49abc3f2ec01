// FILETIME (100 ns units since 1601-01-01 UTC) to and from POSIX times, and the three times
// of a file. Internal to the layer.
#pragma once

#include <ctime>

#include "platform/types.h"

namespace platform {

FILETIME ToFileTime(const timespec& t);
timespec FromFileTime(const FILETIME& ft);

struct FileTimes {
    FILETIME creation;
    FILETIME access;
    FILETIME write;
};

// The times of the file at `path` (relative to `dirfd` as for statx; AT_EMPTY_PATH with an
// empty path reads an open descriptor). The creation time is the birth time where the file
// system keeps one, else the earlier of the change and write times. False with errno set.
bool TimesOf(int dirfd, const char* path, int flags, FileTimes& out);

} // namespace platform
