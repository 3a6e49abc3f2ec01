// WSAStartup and friends, the errno-to-WSA error mapping and the WinSock-typed overloads.
#include "platform/winsock/winsock2.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

// One row of the table below, which wsaOf searches by errno and errnoOf by WSA code.
struct ErrorPair {
    int errnoValue;
    int wsa;
};

// errno to WSA code. A non-blocking connect that is under way reports EINPROGRESS here and
// WSAEWOULDBLOCK on Windows, so both map there; the first entry for a WSA code is the errno
// that WSASetLastError stores for it.
constexpr ErrorPair kErrors[] = {
    {EWOULDBLOCK, WSAEWOULDBLOCK},
    {EAGAIN, WSAEWOULDBLOCK},
    {EINPROGRESS, WSAEWOULDBLOCK},
    {EINTR, WSAEINTR},
    {EBADF, WSAEBADF},
    {EACCES, WSAEACCES},
    {EPERM, WSAEACCES},
    {EFAULT, WSAEFAULT},
    {EINVAL, WSAEINVAL},
    {EMFILE, WSAEMFILE},
    {ENFILE, WSAEMFILE},
    {EALREADY, WSAEALREADY},
    {ENOTSOCK, WSAENOTSOCK},
    {EDESTADDRREQ, WSAEDESTADDRREQ},
    {EMSGSIZE, WSAEMSGSIZE},
    {EPROTOTYPE, WSAEPROTOTYPE},
    {ENOPROTOOPT, WSAENOPROTOOPT},
    {EPROTONOSUPPORT, WSAEPROTONOSUPPORT},
    {ESOCKTNOSUPPORT, WSAESOCKTNOSUPPORT},
    {EOPNOTSUPP, WSAEOPNOTSUPP},
    {EPFNOSUPPORT, WSAEPFNOSUPPORT},
    {EAFNOSUPPORT, WSAEAFNOSUPPORT},
    {EADDRINUSE, WSAEADDRINUSE},
    {EADDRNOTAVAIL, WSAEADDRNOTAVAIL},
    {ENETDOWN, WSAENETDOWN},
    {ENETUNREACH, WSAENETUNREACH},
    {ENETRESET, WSAENETRESET},
    {ECONNABORTED, WSAECONNABORTED},
    {ECONNRESET, WSAECONNRESET},
    {EPIPE, WSAECONNRESET},
    {ENOBUFS, WSAENOBUFS},
    {ENOMEM, WSAENOBUFS},
    {EISCONN, WSAEISCONN},
    {ENOTCONN, WSAENOTCONN},
    {ESHUTDOWN, WSAESHUTDOWN},
    {ETIMEDOUT, WSAETIMEDOUT},
    {ECONNREFUSED, WSAECONNREFUSED},
    {ELOOP, WSAELOOP},
    {ENAMETOOLONG, WSAENAMETOOLONG},
    {EHOSTDOWN, WSAEHOSTDOWN},
    {EHOSTUNREACH, WSAEHOSTUNREACH},
};

// Values from WSABASEERR up are already WSA codes, put into errno by WSASetLastError or
// WSACleanup, and pass through, as does 0. An errno without a row becomes WSAEINVAL.
int wsaOf(int errnoValue) {
    if (errnoValue == 0 || errnoValue >= WSABASEERR) return errnoValue;
    for (const ErrorPair& p : kErrors)
        if (p.errnoValue == errnoValue) return p.wsa;
    return WSAEINVAL;
}

// Takes the first row for the code, so WSAEACCES gives EACCES and not EPERM, and WSAECONNRESET
// gives ECONNRESET and not EPIPE.
int errnoOf(int wsa) {
    for (const ErrorPair& p : kErrors)
        if (p.wsa == wsa) return p.errnoValue;
    return wsa; // kept as is: WSAGetLastError answers values from 10000 up unchanged
}

// Start-ups not yet matched by a WSACleanup; never below zero.
std::atomic<int> startups{0};

// A process that started with a standard descriptor closed would get socket 0 from its
// first socket() call, and 0 means "no socket" to the callers. Fill such gaps once.
void keepStandardDescriptorsOpen() {
    // Goes upwards because open returns the lowest free descriptor: with 0 open and 1 closed, it
    // returns 1, which is left open to fill the gap.
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        int opened = open("/dev/null", O_RDWR);
        if (opened > 2) close(opened); // fd was taken meanwhile
    }
}

} // namespace

extern "C" {

// Failures are returned as the code itself and leave errno and the start-up count alone, so they
// need no WSACleanup.
PLATFORM_API int WINAPI WSAStartup(WORD wVersionRequested, LPWSADATA lpWSAData) {
    if (lpWSAData == nullptr) return WSAEFAULT;
    // The major version is in the low byte: 1.0 is refused, 1.1 and 2.1 are granted as asked, 3.0
    // becomes 2.2.
    BYTE major = LOBYTE(wVersionRequested), minor = HIBYTE(wVersionRequested);
    if (major < 1 || (major == 1 && minor < 1)) return WSAVERNOTSUPPORTED;
    std::memset(lpWSAData, 0, sizeof *lpWSAData);
    lpWSAData->wVersion = (major > 2 || (major == 2 && minor >= 2)) ? MAKEWORD(2, 2) : wVersionRequested;
    lpWSAData->wHighVersion = MAKEWORD(2, 2);
    std::strcpy(lpWSAData->szDescription, "WinSock 2.2 on BSD sockets");
    std::strcpy(lpWSAData->szSystemStatus, "Running");
    // fetch_add gives the old count, so the process-wide setup runs only for the caller that takes
    // the count from zero to one. A SIGPIPE handler that the program installed itself is kept.
    if (startups.fetch_add(1) == 0) {
        keepStandardDescriptorsOpen();
        struct sigaction current {};
        if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            std::signal(SIGPIPE, SIG_IGN);
    }
    return 0;
}

PLATFORM_API int WINAPI WSACleanup() {
    // A failed exchange reloads n, so the loop tries again with the current count and stops at
    // zero. A plain decrement could reach -1, and the next WSAStartup would then skip its setup.
    int n = startups.load();
    while (n > 0 && !startups.compare_exchange_weak(n, n - 1)) {
    }
    if (n <= 0) {
        // No errno stands for this code, so 10093 itself goes into errno and WSAGetLastError
        // returns it.
        errno = errnoOf(WSANOTINITIALISED);
        return SOCKET_ERROR;
    }
    return 0;
}

PLATFORM_API int WINAPI closesocket(SOCKET s) {
    return close(s) == 0 ? 0 : SOCKET_ERROR;
}

PLATFORM_API int WINAPI ioctlsocket(SOCKET s, long cmd, u_long* argp) {
    if (argp == nullptr) {
        errno = EFAULT;
        return SOCKET_ERROR;
    }
    if (cmd == static_cast<long>(FIONBIO)) {
        // The flags are read first so that only O_NONBLOCK changes and the others are kept.
        int flags = fcntl(s, F_GETFL);
        if (flags == -1) return SOCKET_ERROR;
        flags = *argp != 0 ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
        return fcntl(s, F_SETFL, flags) == -1 ? SOCKET_ERROR : 0;
    }
    if (cmd == static_cast<long>(FIONREAD)) {
        // The system writes an int here, while u_long can be wider; passing argp itself would
        // leave its other bytes unset.
        int ready = 0;
        if (ioctl(s, FIONREAD, &ready) == -1) return SOCKET_ERROR;
        *argp = static_cast<u_long>(ready);
        return 0;
    }
    errno = EINVAL;
    return SOCKET_ERROR;
}

PLATFORM_API int WINAPI WSAGetLastError() {
    // Reading does not clear the error, and a later library call may change errno, so ask right
    // after the failure.
    return wsaOf(errno);
}

PLATFORM_API void WINAPI WSASetLastError(int iError) {
    errno = errnoOf(iError);
}
}

// A negative length would turn into a huge size_t, so it is refused first. The casts to const
// void* and size_t also select the system's send; with this overload's own types the call would
// recurse.
PLATFORM_API int send(SOCKET s, const char* buf, int len, int flags) {
    if (len < 0) {
        errno = EINVAL;
        return SOCKET_ERROR;
    }
    return static_cast<int>(
        ::send(s, static_cast<const void*>(buf), static_cast<size_t>(len), flags | MSG_NOSIGNAL));
}

PLATFORM_API int sendto(SOCKET s, const char* buf, int len, int flags, const sockaddr* to, int tolen) {
    if (len < 0 || tolen < 0) {
        errno = EINVAL;
        return SOCKET_ERROR;
    }
    return static_cast<int>(::sendto(s, static_cast<const void*>(buf), static_cast<size_t>(len),
                                     flags | MSG_NOSIGNAL, to, static_cast<socklen_t>(tolen)));
}

PLATFORM_API int recvfrom(SOCKET s, char* buf, int len, int flags, sockaddr* from, int* fromlen) {
    if (len < 0 || (fromlen != nullptr && *fromlen < 0)) {
        errno = EINVAL;
        return SOCKET_ERROR;
    }
    socklen_t size = fromlen != nullptr ? static_cast<socklen_t>(*fromlen) : 0;
    ssize_t got = ::recvfrom(s, static_cast<void*>(buf), static_cast<size_t>(len), flags, from,
                             fromlen != nullptr ? &size : nullptr);
    // Written back only on success, so a failed receive leaves the caller's length as it was.
    if (got >= 0 && fromlen != nullptr) *fromlen = static_cast<int>(size);
    return static_cast<int>(got);
}

PLATFORM_API int setsockopt(SOCKET s, int level, int optname, const char* optval, int optlen) {
    if (optlen < 0) {
        errno = EINVAL;
        return SOCKET_ERROR;
    }
    // WinSock takes the time-outs as a DWORD of milliseconds, BSD as a timeval.
    if (level == SOL_SOCKET && (optname == SO_RCVTIMEO || optname == SO_SNDTIMEO) && optval != nullptr &&
        optlen == static_cast<int>(sizeof(DWORD))) {
        DWORD ms = 0;
        std::memcpy(&ms, optval, sizeof ms);
        timeval tv{};
        // 1500 ms gives 1 second and 500 * 1000 = 500000 microseconds; tv_usec must stay below one
        // million, hence the split. 0 ms gives a zero timeval, which means no time-out.
        tv.tv_sec = static_cast<time_t>(ms / 1000);
        tv.tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
        return ::setsockopt(s, level, optname, &tv, sizeof tv);
    }
    return ::setsockopt(s, level, optname, static_cast<const void*>(optval), static_cast<socklen_t>(optlen));
}

PLATFORM_API int getsockopt(SOCKET s, int level, int optname, char* optval, int* optlen) {
    if (optlen == nullptr || *optlen < 0) {
        errno = EFAULT;
        return SOCKET_ERROR;
    }
    if (level == SOL_SOCKET && (optname == SO_RCVTIMEO || optname == SO_SNDTIMEO) && optval != nullptr &&
        *optlen >= static_cast<int>(sizeof(DWORD))) {
        timeval tv{};
        socklen_t size = sizeof tv;
        if (::getsockopt(s, level, optname, &tv, &size) == -1) return SOCKET_ERROR;
        // 1 second and 500000 microseconds give 1000 + 500 = 1500 ms.
        auto ms = static_cast<DWORD>(tv.tv_sec * 1000 + tv.tv_usec / 1000);
        std::memcpy(optval, &ms, sizeof ms);
        *optlen = sizeof ms;
        return 0;
    }
    socklen_t size = static_cast<socklen_t>(*optlen);
    if (::getsockopt(s, level, optname, static_cast<void*>(optval), &size) == -1) return SOCKET_ERROR;
    *optlen = static_cast<int>(size);
    // WinSock reports the pending error as a WSA code.
    if (level == SOL_SOCKET && optname == SO_ERROR && optval != nullptr && size >= sizeof(int)) {
        // The system wrote at least an int, so the copies stay within the buffer. ECONNREFUSED
        // becomes 10061; 0, for no pending error, stays 0.
        int value = 0;
        std::memcpy(&value, optval, sizeof value);
        value = wsaOf(value);
        std::memcpy(optval, &value, sizeof value);
    }
    return 0;
}
