/*
 * Runs the WinSock layer against real loopback sockets, both ends in one thread. The fixture tests
 * hold one WSAStartup while they run and draw on its helpers: Listen opens a port, Pair connects a
 * client to it. The start-up test stays outside the fixture because it needs the start-up count to
 * begin at zero. Which form of a call is reached depends on its argument types: an int length
 * selects the WinSock overload, a socklen_t the BSD function.
 */
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "platform/winsock/winsock2.h"

namespace {

class WinsockTest : public ::testing::Test {
protected:
    void SetUp() override {
        WSADATA data{};
        ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
        EXPECT_EQ(data.wVersion, MAKEWORD(2, 2));
    }
    void TearDown() override { EXPECT_EQ(WSACleanup(), 0); }

    // A listening loopback socket and its port.
    SOCKET Listen(USHORT* port) {
        SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        EXPECT_NE(s, INVALID_SOCKET);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = inet_addr("127.0.0.1");
        // Port 0 lets the system pick a free port; getsockname then reads back which one it was.
        addr.sin_port = 0;
        EXPECT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        EXPECT_EQ(listen(s, 4), 0);
        socklen_t len = sizeof addr;
        getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
        *port = ntohs(addr.sin_port);
        return s;
    }
    sockaddr_in Loopback(USHORT port) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(port);
        return addr;
    }
    // Two connected sockets.
    void Pair(SOCKET* client, SOCKET* server) {
        USHORT port = 0;
        SOCKET listener = Listen(&port);
        *client = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in addr = Loopback(port);
        // Connect returns before accept is called: the kernel finishes the handshake for a
        // listening socket and queues the connection, so one thread can do both ends.
        ASSERT_EQ(connect(*client, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        *server = accept(listener, nullptr, nullptr);
        ASSERT_NE(*server, INVALID_SOCKET);
        closesocket(listener);
    }
};

} // namespace

TEST(Winsock, StartupVersionsAndCleanupBalance) {
    WSADATA data{};
    // Neither refused call counts as a start-up, so one WSACleanup uses up the single success
    // below and the second must fail.
    EXPECT_EQ(WSAStartup(MAKEWORD(1, 0), &data), WSAVERNOTSUPPORTED);
    EXPECT_EQ(WSAStartup(MAKEWORD(2, 2), nullptr), WSAEFAULT);
    ASSERT_EQ(WSAStartup(MAKEWORD(3, 0), &data), 0);
    EXPECT_EQ(data.wVersion, MAKEWORD(2, 2));
    EXPECT_EQ(data.wHighVersion, MAKEWORD(2, 2));
    EXPECT_EQ(WSACleanup(), 0);
    EXPECT_EQ(WSACleanup(), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSANOTINITIALISED);
}

TEST(Winsock, ErrorsMapToWsaCodes) {
    struct Case {
        int errnoValue;
        int wsa;
    };
    const Case cases[] = {{EINPROGRESS, WSAEWOULDBLOCK},
                          {EAGAIN, WSAEWOULDBLOCK},
                          {ECONNREFUSED, WSAECONNREFUSED},
                          {ETIMEDOUT, WSAETIMEDOUT},
                          {EINTR, WSAEINTR},
                          {ENOTCONN, WSAENOTCONN},
                          {0, 0}};
    for (const Case& c : cases) {
        errno = c.errnoValue;
        EXPECT_EQ(WSAGetLastError(), c.wsa) << c.errnoValue;
    }
    // WSAECONNRESET makes the round trip as ECONNRESET. WSAHOST_NOT_FOUND has no errno partner and
    // is stored as 11001 itself; 0 stays 0.
    for (int code : {0, static_cast<int>(WSAECONNRESET), static_cast<int>(WSAHOST_NOT_FOUND)}) {
        WSASetLastError(code);
        EXPECT_EQ(WSAGetLastError(), code);
    }
}

TEST_F(WinsockTest, LoopbackPairExchangesBytes) {
    SOCKET client = INVALID_SOCKET, server = INVALID_SOCKET;
    Pair(&client, &server);
    EXPECT_EQ(send(client, "hello", 5, 0), 5);
    char buf[16] = {};
    EXPECT_EQ(recv(server, buf, sizeof buf, 0), 5);
    EXPECT_EQ(std::string(buf, 5), "hello");
    EXPECT_EQ(send(server, "ok", 2, 0), 2);
    EXPECT_EQ(recv(client, buf, sizeof buf, 0), 2);
    EXPECT_EQ(std::string(buf, 2), "ok");
    EXPECT_EQ(closesocket(server), 0);
    EXPECT_EQ(recv(client, buf, sizeof buf, 0), 0); // the peer closed
    EXPECT_EQ(closesocket(client), 0);
    // Nothing has reused the descriptor number in between, so the second close fails with EBADF.
    EXPECT_EQ(closesocket(client), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAEBADF);
}

TEST_F(WinsockTest, NonBlockingConnectToClosedPortReportsAnError) {
    USHORT port = 0;
    closesocket(Listen(&port)); // a port that nobody listens on now
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    u_long on = 1;
    ASSERT_EQ(ioctlsocket(s, FIONBIO, &on), 0);
    sockaddr_in addr = Loopback(port);
    int r = connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ASSERT_EQ(r, SOCKET_ERROR);
    int error = WSAGetLastError();
    // Loopback may refuse at once, leaving the error in errno, or report the connect as under way;
    // then select waits for the outcome and SO_ERROR fetches it.
    if (error == WSAEWOULDBLOCK) {
        fd_set writable, failed;
        FD_ZERO(&writable);
        FD_ZERO(&failed);
        FD_SET(s, &writable);
        FD_SET(s, &failed);
        timeval wait{5, 0};
        EXPECT_GE(select(s + 1, nullptr, &writable, &failed, &wait), 1); // BSD: highest descriptor + 1
        int pending = 0;
        int len = sizeof pending;
        // The answer is already a WSA code, so both paths end in the same comparison.
        ASSERT_EQ(getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&pending), &len), 0);
        error = pending;
    }
    EXPECT_EQ(error, WSAECONNREFUSED);
    closesocket(s);
}

TEST_F(WinsockTest, WritingToAClosedPeerRaisesNoSignal) {
    SOCKET client = INVALID_SOCKET, server = INVALID_SOCKET;
    Pair(&client, &server);
    closesocket(server);
    // Even with SIGPIPE at its default (ending the process), the WinSock send only fails.
    struct sigaction old {
    }, dfl{};
    // WSAStartup ignores SIGPIPE where it was at its default; putting the default back makes the
    // test depend on MSG_NOSIGNAL alone.
    dfl.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &dfl, &old);
    int r = 0;
    // The first send can still succeed, because the kernel takes the data before the peer's reset
    // arrives, so up to 100 are tried until one fails.
    for (int i = 0; i < 100 && r != SOCKET_ERROR; ++i)
        r = send(client, "data", 4, 0);
    sigaction(SIGPIPE, &old, nullptr);
    EXPECT_EQ(r, SOCKET_ERROR);
    int error = WSAGetLastError();
    EXPECT_TRUE(error == WSAECONNRESET || error == WSAECONNABORTED) << error;
    closesocket(client);
}

TEST_F(WinsockTest, ReceiveTimeOutIsMilliseconds) {
    SOCKET client = INVALID_SOCKET, server = INVALID_SOCKET;
    Pair(&client, &server);
    DWORD ms = 200; // a whole number of clock ticks for every usual HZ
    ASSERT_EQ(setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&ms), sizeof ms), 0);
    // 200 ms is stored as 0 seconds and 200000 microseconds, and comes back as 200000 / 1000 =
    // 200.
    DWORD back = 0;
    int len = sizeof back;
    ASSERT_EQ(getsockopt(client, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<char*>(&back), &len), 0);
    EXPECT_EQ(back, 200u);
    char buf[4];
    EXPECT_EQ(recv(client, buf, sizeof buf, 0), SOCKET_ERROR); // nothing comes: it returns
    closesocket(client);
    closesocket(server);
}

TEST_F(WinsockTest, DatagramsWithWinsockLengths) {
    SOCKET a = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP), b = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    sockaddr_in addr = Loopback(0);
    ASSERT_EQ(bind(b, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t size = sizeof addr;
    getsockname(b, reinterpret_cast<sockaddr*>(&addr), &size);
    EXPECT_EQ(sendto(a, "12345678", 8, 0, reinterpret_cast<sockaddr*>(&addr), static_cast<int>(sizeof addr)),
              8);
    char buf[100];
    sockaddr_in from{};
    // An int, so that the WinSock overload is chosen; the BSD function takes a socklen_t pointer.
    int fromLen = sizeof from;
    EXPECT_EQ(recvfrom(b, buf, 100, 0, reinterpret_cast<sockaddr*>(&from), &fromLen), 8);
    EXPECT_EQ(fromLen, static_cast<int>(sizeof from));
    EXPECT_EQ(from.sin_addr.s_addr, htonl(INADDR_LOOPBACK));
    // Starts at a value that the call must overwrite: the only datagram has been read, so 0 bytes
    // are left.
    u_long ready = 99;
    EXPECT_EQ(ioctlsocket(b, FIONREAD, &ready), 0);
    EXPECT_EQ(ready, 0u);
    closesocket(a);
    closesocket(b);
}
