/* Loaded with LD_PRELOAD, makes the reads of one file fail with EIO, as a failing device
 * would: QUARNEL_READ_FAULT_FILE names the file, QUARNEL_READ_FAULT_MODE is "always" (every
 * read of it fails) or "first" (only the first read call of the process fails, later ones
 * read). The file is known by its device and inode, taken when the process starts, so every
 * spelling of its path is caught; a file renamed over it later is another file. Opening,
 * the size and the folder entry stay as they are: the file is there, its bytes do not come.
 * Each faulted read is counted in the file QUARNEL_READ_FAULT_COUNT when that is set. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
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
static int g_spent;
static dev_t g_dev;
static ino_t g_ino;
static pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;

typedef ssize_t (*ReadFn)(int, void*, size_t);
typedef ssize_t (*PreadFn)(int, void*, size_t, off_t);
typedef ssize_t (*ReadvFn)(int, const struct iovec*, int);

__attribute__((constructor)) static void Arm(void) {
    const char* file = getenv("QUARNEL_READ_FAULT_FILE");
    const char* mode = getenv("QUARNEL_READ_FAULT_MODE");
    struct stat st;
    if (file == NULL || *file == '\0' || stat(file, &st) != 0) return;
    g_dev = st.st_dev;
    g_ino = st.st_ino;
    g_firstOnly = mode != NULL && strcmp(mode, "first") == 0;
    g_armed = 1;
}

static void Count(void) {
    const char* counter = getenv("QUARNEL_READ_FAULT_COUNT");
    if (counter == NULL) return;
    const int fd = open(counter, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const ssize_t ignored = write(fd, "x", 1);
    (void)ignored;
    close(fd);
}

/* True when this read of fd is to fail. */
static int Faulted(int fd) {
    if (!g_armed) return 0;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != g_dev || st.st_ino != g_ino) return 0;
    int fail = 1;
    pthread_mutex_lock(&g_lock);
    if (g_firstOnly) {
        fail = !g_spent;
        g_spent = 1;
    }
    pthread_mutex_unlock(&g_lock);
    if (fail) Count();
    return fail;
}

ssize_t read(int fd, void* buffer, size_t size) {
    static ReadFn next;
    if (next == NULL) next = (ReadFn)dlsym(RTLD_NEXT, "read");
    if (Faulted(fd)) {
        errno = EIO;
        return -1;
    }
    return next(fd, buffer, size);
}

ssize_t pread(int fd, void* buffer, size_t size, off_t offset) {
    static PreadFn next;
    if (next == NULL) next = (PreadFn)dlsym(RTLD_NEXT, "pread");
    if (Faulted(fd)) {
        errno = EIO;
        return -1;
    }
    return next(fd, buffer, size, offset);
}

ssize_t pread64(int fd, void* buffer, size_t size, off_t offset) {
    static PreadFn next;
    if (next == NULL) next = (PreadFn)dlsym(RTLD_NEXT, "pread64");
    if (Faulted(fd)) {
        errno = EIO;
        return -1;
    }
    return next(fd, buffer, size, offset);
}

ssize_t readv(int fd, const struct iovec* parts, int count) {
    static ReadvFn next;
    if (next == NULL) next = (ReadvFn)dlsym(RTLD_NEXT, "readv");
    if (Faulted(fd)) {
        errno = EIO;
        return -1;
    }
    return next(fd, parts, count);
}
