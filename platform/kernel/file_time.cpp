// File times: conversion, GetFileTime / SetFileTime, CompareFileTime, GetSystemTimeAsFileTime.
#include "platform/kernel/file_time.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/kernel/error.h"
#include "platform/kernel/file.h"
#include "platform/kernel/file_object.h"
#include "platform/kernel/file_path.h"

namespace platform {
namespace {

// Converts between Unix times and FILETIME, which counts 100-nanosecond ticks from 1601, and
// serves the file time calls with it. GetFileTime and SetFileTime reach the descriptor through
// WithFd, so the file cannot be closed during the system call. Both copy errno inside the callback
// and translate it afterwards.
constexpr std::int64_t kTicksPerSecond = 10000000;
// This is 134774 days of 86400 seconds.
constexpr std::int64_t kSecondsFrom1601To1970 = 11644473600LL;

std::uint64_t ticksOf(const FILETIME& ft) {
    return (static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

timespec fromStatx(const struct statx_timestamp& t) {
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(t.tv_sec);
    ts.tv_nsec = static_cast<long>(t.tv_nsec);
    return ts;
}

bool earlier(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

} // namespace

FILETIME ToFileTime(const timespec& t) {
    // One second and 250 ns after the start of 1970 gives 11644473601 * 10000000 + 2 ticks; the
    // remaining 50 ns are dropped.
    std::int64_t ticks = (static_cast<std::int64_t>(t.tv_sec) + kSecondsFrom1601To1970) * kTicksPerSecond +
                         static_cast<std::int64_t>(t.tv_nsec) / 100;
    if (ticks < 0) ticks = 0; // before 1601: not representable
    auto u = static_cast<std::uint64_t>(ticks);
    return FILETIME{static_cast<DWORD>(u & 0xFFFFFFFFu), static_cast<DWORD>(u >> 32)};
}

timespec FromFileTime(const FILETIME& ft) {
    std::uint64_t ticks = ticksOf(ft);
    timespec t{};
    t.tv_sec =
        static_cast<time_t>(static_cast<std::int64_t>(ticks / kTicksPerSecond) - kSecondsFrom1601To1970);
    // The remainder is not negative, so tv_nsec stays within 0 to 999999900, as timespec requires.
    // Five ticks are 500 ns.
    t.tv_nsec = static_cast<long>((ticks % kTicksPerSecond) * 100);
    return t;
}

bool TimesOf(int dirfd, const char* path, int flags, FileTimes& out) {
    struct statx sx {};
    // Asking for the birth time does not ensure an answer; statx succeeds without it, and stx_mask
    // tells what was filled in.
    if (::statx(dirfd, path, flags, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) return false;
    timespec access = fromStatx(sx.stx_atime), write = fromStatx(sx.stx_mtime),
             change = fromStatx(sx.stx_ctime);
    // Without a birth time, the earlier of the change and write times stands in. A file whose
    // write time was set back to last year therefore shows last year as its creation, not a
    // creation later than its last write.
    timespec creation = (sx.stx_mask & STATX_BTIME) != 0 ? fromStatx(sx.stx_btime)
                                                         : (earlier(change, write) ? change : write);
    out.creation = ToFileTime(creation);
    out.access = ToFileTime(access);
    out.write = ToFileTime(write);
    return true;
}

} // namespace platform

extern "C" {

PLATFORM_API BOOL WINAPI GetFileTime(HANDLE hFile, LPFILETIME lpCreationTime, LPFILETIME lpLastAccessTime,
                                     LPFILETIME lpLastWriteTime) {
    auto file = platform::LookupHandleAs<platform::FileObject>(hFile);
    if (!file) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    platform::FileTimes times{};
    int error = 0;
    bool ok = file->WithFd([&](int fd) {
        if (fd < 0) {
            // A handle closed by another call passes -1. EBADF then becomes ERROR_INVALID_HANDLE,
            // the same answer as for an unknown handle.
            error = EBADF;
            return false;
        }
        // The empty path with AT_EMPTY_PATH asks about the descriptor itself, so the file may have
        // been renamed or deleted since it was opened.
        if (platform::TimesOf(fd, "", AT_EMPTY_PATH, times)) return true;
        error = errno;
        return false;
    });
    if (!ok) {
        SetLastError(platform::ErrorFromErrno(error, std::string()));
        return FALSE;
    }
    // Each result is optional, and none is written when the call fails.
    if (lpCreationTime != nullptr) *lpCreationTime = times.creation;
    if (lpLastAccessTime != nullptr) *lpLastAccessTime = times.access;
    if (lpLastWriteTime != nullptr) *lpLastWriteTime = times.write;
    return TRUE;
}

// The creation time is accepted but not applied, since futimens sets only the access and write
// times. A call that passes nothing else still succeeds on a writable handle.
PLATFORM_API BOOL WINAPI SetFileTime(HANDLE hFile, const FILETIME* /*lpCreationTime*/,
                                     const FILETIME* lpLastAccessTime, const FILETIME* lpLastWriteTime) {
    auto file = platform::LookupHandleAs<platform::FileObject>(hFile);
    if (!file) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!file->CanWrite()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    timespec times[2]{};
    // UTIME_OMIT keeps the present time of the file. Both entries start that way, so a null
    // argument leaves its time unchanged.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_nsec = UTIME_OMIT;
    if (lpLastAccessTime != nullptr) times[0] = platform::FromFileTime(*lpLastAccessTime);
    if (lpLastWriteTime != nullptr) times[1] = platform::FromFileTime(*lpLastWriteTime);
    int error = 0;
    bool ok = file->WithFd([&](int fd) {
        // A closed object passes -1 here, and futimens itself then fails with EBADF.
        if (::futimens(fd, times) == 0) return true;
        error = errno;
        return false;
    });
    if (!ok) {
        SetLastError(platform::ErrorFromErrno(error, std::string()));
        return FALSE;
    }
    return TRUE;
}

PLATFORM_API LONG WINAPI CompareFileTime(const FILETIME* a, const FILETIME* b) {
    std::uint64_t x = platform::ticksOf(*a), y = platform::ticksOf(*b);
    // The values are compared rather than subtracted, since a 64-bit difference need not fit the
    // LONG result.
    return x < y ? -1 : (x > y ? 1 : 0);
}

PLATFORM_API void WINAPI GetSystemTimeAsFileTime(LPFILETIME lpSystemTimeAsFileTime) {
    timespec now{};
    // The realtime clock counts from 1970, as ToFileTime expects, and follows changes to the
    // system time.
    clock_gettime(CLOCK_REALTIME, &now);
    *lpSystemTimeAsFileTime = platform::ToFileTime(now);
}
}
