// WinSock 2.2 names on BSD sockets.
//
// SOCKET is the socket's file descriptor, so the BSD functions (socket, connect, send,
// recv, sendto, recvfrom, select, getaddrinfo, gethostbyname, htons, inet_addr, ...) and
// the BSD types (sockaddr_in, timeval, fd_set) are used as the system declares them.
// Differences from Windows that callers must keep in mind:
// - select's first argument counts: pass the highest descriptor + 1, as BSD requires
//   (WinSock ignores it). fd_set holds descriptors below FD_SETSIZE only.
// - Errors are read with WSAGetLastError, which maps the thread's errno to the WSA codes
//   (a non-blocking connect in progress is WSAEWOULDBLOCK, as on Windows).
// - The Windows-typed overloads below (char buffers, int lengths) add MSG_NOSIGNAL to sends,
//   take SO_RCVTIMEO / SO_SNDTIMEO as a DWORD of milliseconds and answer SO_ERROR as a WSA
//   code, as WinSock does. WSAStartup also ignores SIGPIPE for the process, since Windows
//   has no such signal: a write to a closed peer is an error, never the end of the program.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "platform/types.h"

using SOCKET = int;
#define INVALID_SOCKET (-1)
#define SOCKET_ERROR (-1)

#define WSADESCRIPTION_LEN 256
#define WSASYS_STATUS_LEN 128

struct WSADATA {
    WORD wVersion;
    WORD wHighVersion;
    unsigned short iMaxSockets;
    unsigned short iMaxUdpDg;
    char* lpVendorInfo;
    char szDescription[WSADESCRIPTION_LEN + 1];
    char szSystemStatus[WSASYS_STATUS_LEN + 1];
};
using LPWSADATA = WSADATA*;

#define SD_RECEIVE SHUT_RD
#define SD_SEND SHUT_WR
#define SD_BOTH SHUT_RDWR

#define WSABASEERR 10000
#define WSAEINTR 10004L
#define WSAEBADF 10009L
#define WSAEACCES 10013L
#define WSAEFAULT 10014L
#define WSAEINVAL 10022L
#define WSAEMFILE 10024L
#define WSAEWOULDBLOCK 10035L
#define WSAEINPROGRESS 10036L
#define WSAEALREADY 10037L
#define WSAENOTSOCK 10038L
#define WSAEDESTADDRREQ 10039L
#define WSAEMSGSIZE 10040L
#define WSAEPROTOTYPE 10041L
#define WSAENOPROTOOPT 10042L
#define WSAEPROTONOSUPPORT 10043L
#define WSAESOCKTNOSUPPORT 10044L
#define WSAEOPNOTSUPP 10045L
#define WSAEPFNOSUPPORT 10046L
#define WSAEAFNOSUPPORT 10047L
#define WSAEADDRINUSE 10048L
#define WSAEADDRNOTAVAIL 10049L
#define WSAENETDOWN 10050L
#define WSAENETUNREACH 10051L
#define WSAENETRESET 10052L
#define WSAECONNABORTED 10053L
#define WSAECONNRESET 10054L
#define WSAENOBUFS 10055L
#define WSAEISCONN 10056L
#define WSAENOTCONN 10057L
#define WSAESHUTDOWN 10058L
#define WSAETIMEDOUT 10060L
#define WSAECONNREFUSED 10061L
#define WSAELOOP 10062L
#define WSAENAMETOOLONG 10063L
#define WSAEHOSTDOWN 10064L
#define WSAEHOSTUNREACH 10065L
#define WSAVERNOTSUPPORTED 10092L
#define WSANOTINITIALISED 10093L
#define WSAHOST_NOT_FOUND 11001L
#define WSATRY_AGAIN 11002L
#define WSANO_RECOVERY 11003L
#define WSANO_DATA 11004L

extern "C" {
// Accepts versions 1.1 to 2.2 (a higher request gets 2.2); 0 or a WSA error code.
PLATFORM_API int WINAPI WSAStartup(WORD wVersionRequested, LPWSADATA lpWSAData);
// 0, or SOCKET_ERROR with WSANOTINITIALISED when there was no matching WSAStartup.
PLATFORM_API int WINAPI WSACleanup();
PLATFORM_API int WINAPI closesocket(SOCKET s);
// FIONBIO (non-blocking on when *argp is not 0) and FIONREAD (bytes ready to read).
PLATFORM_API int WINAPI ioctlsocket(SOCKET s, long cmd, u_long* argp);
// The WSA code of the calling thread's last socket error (its errno, mapped).
PLATFORM_API int WINAPI WSAGetLastError();
PLATFORM_API void WINAPI WSASetLastError(int iError);
}

// Overloads with the WinSock parameter types; the BSD forms stay available beside them.
PLATFORM_API int send(SOCKET s, const char* buf, int len, int flags);
PLATFORM_API int sendto(SOCKET s, const char* buf, int len, int flags, const sockaddr* to, int tolen);
PLATFORM_API int recvfrom(SOCKET s, char* buf, int len, int flags, sockaddr* from, int* fromlen);
PLATFORM_API int setsockopt(SOCKET s, int level, int optname, const char* optval, int optlen);
PLATFORM_API int getsockopt(SOCKET s, int level, int optname, char* optval, int* optlen);
