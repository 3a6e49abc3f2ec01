// Named pipes, client side, on Unix domain stream sockets in the user's runtime folder.
#include "platform/kernel/pipe.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/kernel/error.h"
#include "platform/kernel/file.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/unicode_text.h"

namespace platform {

namespace {

class PipeObject final : public StreamObject {
public:
    PipeObject(int socket, DWORD access) : socket_(socket), access_(access) {}
    ~PipeObject() override { close(socket_); }

    // A byte pipe: a read answers what has arrived (at least one byte), waiting for it.
    BOOL Read(void* buffer, DWORD size, DWORD* done) override {
        *done = 0;
        if (!(access_ & GENERIC_READ)) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        if (size == 0) return TRUE;
        ssize_t got;
        do
            got = recv(socket_, buffer, size, 0);
        while (got < 0 && errno == EINTR);
        if (got <= 0) {
            // The server has closed its end (or the connection broke).
            SetLastError(ERROR_BROKEN_PIPE);
            return FALSE;
        }
        *done = static_cast<DWORD>(got);
        return TRUE;
    }

    // Writes everything, waiting while the server has not yet read what came before.
    BOOL Write(const void* data, DWORD size, DWORD* done) override {
        *done = 0;
        if (!(access_ & GENERIC_WRITE)) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        const auto* bytes = static_cast<const unsigned char*>(data);
        while (*done < size) {
            const ssize_t put = send(socket_, bytes + *done, size - *done, MSG_NOSIGNAL);
            if (put < 0) {
                if (errno == EINTR) continue;
                // A server that has closed its end reads nothing more.
                SetLastError(errno == EPIPE || errno == ECONNRESET ? ERROR_NO_DATA : ERROR_WRITE_FAULT);
                return FALSE;
            }
            *done += static_cast<DWORD>(put);
        }
        return TRUE;
    }

    // What was written is already with the server's socket; nothing is held back here.
    BOOL Flush() override { return TRUE; }

    // Ends the connection at once; the descriptor itself goes with the last reference, so a
    // read or write still running on another thread never meets a reused descriptor.
    BOOL Close() override {
        Disconnect();
        return TRUE;
    }

    void Disconnect() { shutdown(socket_, SHUT_RDWR); }

private:
    const int socket_;
    const DWORD access_;
};

bool IsSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

// "\\.\pipe\" at the start of the path, the word in any letter case.
bool HasPipePrefix(const wchar_t* path) {
    if (!path) return false;
    const std::wstring_view text(path);
    if (text.size() < 9 || !IsSeparator(text[0]) || !IsSeparator(text[1]) || text[2] != L'.' ||
        !IsSeparator(text[3]) || !IsSeparator(text[8]))
        return false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (FoldCase(text[4 + i]) != L"pipe"[i]) return false;
    }
    return true;
}

// The NAME of "\\.\pipe\NAME", or empty when the path has not that form or the name is
// no single, plain file name.
std::wstring_view PipeName(const wchar_t* path) {
    if (!HasPipePrefix(path)) return {};
    const std::wstring_view name = std::wstring_view(path).substr(9);
    if (name.empty() || name == L"." || name == L"..") return {};
    for (wchar_t c : name) {
        if (IsSeparator(c)) return {};
    }
    return name;
}

// Missing: ERROR_FILE_NOT_FOUND; not the user's own private folder: ERROR_ACCESS_DENIED.
DWORD CheckFolder(const std::string& folder) {
    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0) return ERROR_FILE_NOT_FOUND;
    if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid() || (status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return ERROR_ACCESS_DENIED;
    return ERROR_SUCCESS;
}

// The socket file of a valid pipe path; on failure empty with the error in `error`.
std::string SocketPathOf(const wchar_t* path, DWORD& error) {
    const std::wstring_view name = PipeName(path);
    std::string utf8;
    if (name.empty() || !AppendUtf8(utf8, name.data(), name.size(), true)) {
        error = ERROR_INVALID_NAME;
        return {};
    }
    std::string socketPath = NamedPipeFolder() + "/" + utf8;
    if (socketPath.size() >= sizeof(sockaddr_un::sun_path)) {
        error = ERROR_FILENAME_EXCED_RANGE;
        return {};
    }
    error = ERROR_SUCCESS;
    return socketPath;
}

} // namespace

std::string NamedPipeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') return std::string(runtime) + "/quarnel";
    return "/tmp/quarnel-" + std::to_string(geteuid());
}

std::string NamedPipeSocketPath(const wchar_t* path) {
    DWORD error = ERROR_SUCCESS;
    return SocketPathOf(path, error);
}

} // namespace platform

using namespace platform;

extern "C" {

PLATFORM_API BOOL WINAPI PlatformIsNamedPipePath(LPCWSTR path) {
    return HasPipePrefix(path) ? TRUE : FALSE;
}

PLATFORM_API BOOL WINAPI WaitNamedPipeW(LPCWSTR lpNamedPipeName, DWORD) {
    DWORD error = ERROR_SUCCESS;
    const std::string socketPath = SocketPathOf(lpNamedPipeName, error);
    if (socketPath.empty()) {
        SetLastError(error);
        return FALSE;
    }
    error = CheckFolder(NamedPipeFolder());
    if (error != ERROR_SUCCESS) {
        SetLastError(error);
        return FALSE;
    }
    struct stat status {};
    if (lstat(socketPath.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    return TRUE;
}

PLATFORM_API HANDLE WINAPI PlatformOpenNamedPipe(LPCWSTR path, DWORD access) {
    DWORD error = ERROR_SUCCESS;
    const std::string socketPath = SocketPathOf(path, error);
    if (socketPath.empty()) {
        SetLastError(error);
        return INVALID_HANDLE_VALUE;
    }
    error = CheckFolder(NamedPipeFolder());
    if (error != ERROR_SUCCESS) {
        SetLastError(error);
        return INVALID_HANDLE_VALUE;
    }
    // Non-blocking only for the connect: a server whose queue is full answers at once
    // instead of holding the caller.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return INVALID_HANDLE_VALUE;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    int result;
    do
        result = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int reason = errno;
        close(fd);
        SetLastError(reason == EAGAIN   ? ERROR_PIPE_BUSY
                     : reason == EACCES ? ERROR_ACCESS_DENIED
                                        : ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    HANDLE handle = InsertHandle(std::make_shared<PipeObject>(fd, access));
    SetLastError(ERROR_SUCCESS);
    return handle;
}

PLATFORM_API BOOL WINAPI DisconnectNamedPipe(HANDLE hNamedPipe) {
    auto pipe = LookupHandleAs<PipeObject>(hNamedPipe);
    if (!pipe) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    pipe->Disconnect();
    return TRUE;
}
}
