/* Loaded with LD_PRELOAD, makes file operations fail as a failing device or a full disk would.
 *
 * Reads: QUARNEL_READ_FAULT_FILE names one file whose reads fail with EIO;
 * QUARNEL_READ_FAULT_MODE is "always" (every read of it fails), "first" (only the first read
 * call of the process fails, later ones read) or "count" (no read fails: they are only
 * counted). The file is known by its device and inode,
 * taken when the process starts, so every spelling of its path is caught; a file renamed over
 * it later is another file. Opening, the size and the folder entry stay as they are: the file
 * is there, its bytes do not come. Each faulted read is counted in the file
 * QUARNEL_READ_FAULT_COUNT when that is set.
 *
 * Writes: QUARNEL_WRITE_FAULT_FOLDER names a folder on a full disk: every write to a regular
 * file inside it (at any depth, by the file's path as the process holds it open) fails with
 * ENOSPC, whatever was written before. Creating, renaming and deleting still work, as they
 * mostly do on a full disk, so that a writer that leaves a temporary or an empty file behind
 * shows. Each faulted write is counted in QUARNEL_WRITE_FAULT_COUNT when that is set. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static int g_armed;
static int g_firstOnly;
static int g_countOnly;
static int g_spent;
static dev_t g_dev;
static ino_t g_ino;
static char g_fullFolder[PATH_MAX];
static size_t g_fullFolderLength;
static pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;

typedef ssize_t (*ReadFn)(int, void*, size_t);
typedef ssize_t (*PreadFn)(int, void*, size_t, off_t);
typedef ssize_t (*ReadvFn)(int, const struct iovec*, int);
typedef ssize_t (*WriteFn)(int, const void*, size_t);
typedef ssize_t (*PwriteFn)(int, const void*, size_t, off_t);
typedef ssize_t (*WritevFn)(int, const struct iovec*, int);

static WriteFn NextWrite(void) {
    static WriteFn next;
    if (next == NULL) next = (WriteFn)dlsym(RTLD_NEXT, "write");
    return next;
}

__attribute__((constructor)) static void Arm(void) {
    const char* file = getenv("QUARNEL_READ_FAULT_FILE");
    const char* mode = getenv("QUARNEL_READ_FAULT_MODE");
    struct stat st;
    if (file != NULL && *file != '\0' && stat(file, &st) == 0) {
        g_dev = st.st_dev;
        g_ino = st.st_ino;
        g_firstOnly = mode != NULL && strcmp(mode, "first") == 0;
        g_countOnly = mode != NULL && strcmp(mode, "count") == 0;
        g_armed = 1;
    }
    const char* folder = getenv("QUARNEL_WRITE_FAULT_FOLDER");
    if (folder != NULL && *folder != '\0' && realpath(folder, g_fullFolder) != NULL) {
        g_fullFolderLength = strlen(g_fullFolder);
        if (g_fullFolderLength + 1 < sizeof g_fullFolder && g_fullFolder[g_fullFolderLength - 1] != '/') {
            g_fullFolder[g_fullFolderLength++] = '/';
            g_fullFolder[g_fullFolderLength] = '\0';
        }
    }
}

static void Count(const char* variable) {
    const char* counter = getenv(variable);
    if (counter == NULL) return;
    const int fd = open(counter, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const ssize_t ignored = NextWrite()(fd, "x", 1);
    (void)ignored;
    close(fd);
}

/* True when this read of fd is to fail. */
static int ReadFaulted(int fd) {
    if (!g_armed) return 0;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != g_dev || st.st_ino != g_ino) return 0;
    if (g_countOnly) {
        Count("QUARNEL_READ_FAULT_COUNT");
        return 0;
    }
    int fail = 1;
    pthread_mutex_lock(&g_lock);
    if (g_firstOnly) {
        fail = !g_spent;
        g_spent = 1;
    }
    pthread_mutex_unlock(&g_lock);
    if (fail) Count("QUARNEL_READ_FAULT_COUNT");
    return fail;
}

/* True when this write of fd is to fail: a regular file inside the full folder. */
static int WriteFaulted(int fd) {
    if (g_fullFolderLength == 0) return 0;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    char link[64];
    char path[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return 0;
    path[n] = '\0';
    if (strncmp(path, g_fullFolder, g_fullFolderLength) != 0) return 0;
    Count("QUARNEL_WRITE_FAULT_COUNT");
    return 1;
}

ssize_t read(int fd, void* buffer, size_t size) {
    static ReadFn next;
    if (next == NULL) next = (ReadFn)dlsym(RTLD_NEXT, "read");
    if (ReadFaulted(fd)) {
        errno = EIO;
        return -1;
    }
    return next(fd, buffer, size);
}

ssize_t pread(int fd, void* buffer, size_t size, off_t offset) {
    static PreadFn next;
    if (next == NULL) next = (PreadFn)dlsym(RTLD_NEXT, "pread");
    if (ReadFaulted(fd)) {
        errno = EIO;
        return -1;
    }
    return next(fd, buffer, size, offset);
}

ssize_t pread64(int fd, void* buffer, size_t size, off_t offset) {
    static PreadFn next;
    if (next == NULL) next = (PreadFn)dlsym(RTLD_NEXT, "pread64");
    if (ReadFaulted(fd)) {
        errno = EIO;
        return -1;
    }
    return next(fd, buffer, size, offset);
}

ssize_t readv(int fd, const struct iovec* parts, int count) {
    static ReadvFn next;
    if (next == NULL) next = (ReadvFn)dlsym(RTLD_NEXT, "readv");
    if (ReadFaulted(fd)) {
        errno = EIO;
        return -1;
    }
    return next(fd, parts, count);
}

ssize_t write(int fd, const void* buffer, size_t size) {
    if (WriteFaulted(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return NextWrite()(fd, buffer, size);
}

ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset) {
    static PwriteFn next;
    if (next == NULL) next = (PwriteFn)dlsym(RTLD_NEXT, "pwrite");
    if (WriteFaulted(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, buffer, size, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t size, off_t offset) {
    static PwriteFn next;
    if (next == NULL) next = (PwriteFn)dlsym(RTLD_NEXT, "pwrite64");
    if (WriteFaulted(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, buffer, size, offset);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    static WritevFn next;
    if (next == NULL) next = (WritevFn)dlsym(RTLD_NEXT, "writev");
    if (WriteFaulted(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, parts, count);
}
