// sys::Socket: protocols, connecting with and without a time-out, and a closed socket.
#include "tolvek/sys/net/socket.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tolvek/sys/net/tests/loopback_store.h"

namespace {

TEST(Socket, OnlyTcpAndUdpAreKnown) {
    // 6 and 17 are the IP protocol numbers of TCP and UDP.
    sys::Socket tcp(6);
    sys::Socket udp(17);
    EXPECT_NE(tcp.Handle(), 0u);
    EXPECT_NE(udp.Handle(), 0u);
    // 7 and 16 sit right beside the accepted numbers, so a range check in place of an exact match
    // would show up here.
    for (int protocol : {0, 1, 7, 16, 255}) {
        try {
            sys::Socket other(protocol);
            ADD_FAILURE() << "protocol " << protocol << " was accepted";
        } catch (const char* text) {
            // The constructor reports failure by throwing a plain C string, so a handler for
            // std::exception would not catch it.
            EXPECT_STREQ(text, "err");
        }
    }
}

TEST(Socket, ClosedSocketDoesNothing) {
    sys::Socket s(6);
    s.Close();
    EXPECT_EQ(s.Handle(), 0u);
    // A second Close must leave the socket closed, and each call below must then fail through its
    // return value.
    s.Close();
    char byte = 0;
    EXPECT_FALSE(s.Connect(test::LoopbackAddress(), 1, 100));
    EXPECT_FALSE(s.SetTimeout(100));
    EXPECT_EQ(s.Send(&byte, 1), SOCKET_ERROR);
    EXPECT_EQ(s.Receive(&byte, 1), SOCKET_ERROR);
    EXPECT_EQ(s.SendTo(test::LoopbackAddress(), 1, &byte, 1), SOCKET_ERROR);
    EXPECT_EQ(s.ReceiveFrom(&byte, 1), SOCKET_ERROR);
}

TEST(Socket, ConnectsWithAndWithoutTimeOutAndIsBlockingAfterwards) {
    for (std::uint16_t timeout : {0, 3000}) {
        test::TcpStore store({{test::TextBytes("ok")}});
        sys::Socket s(6);
        ASSERT_TRUE(s.Connect(test::LoopbackAddress(), store.Port(), timeout));
        // A request of the store's form; the reply is read by a blocking receive.
        const test::Bytes request =
            test::Cat({test::Int32Bytes(32), test::Int32Bytes(0), test::Int32Bytes(1), test::Int32Bytes(3),
                       test::Bytes(11, 'u'), test::Int32Bytes(1), test::TextBytes("a")});
        // Bounds the receive below, so a reply that never comes fails the test instead of hanging
        // it.
        ASSERT_TRUE(s.SetTimeout(3000));
        EXPECT_EQ(s.Send(request.data(), static_cast<int>(request.size())), 32);
        char reply[8] = {};
        // The buffer has room for 8 bytes, yet the call returns with the 2 that came.
        EXPECT_EQ(s.Receive(reply, sizeof reply), 2);
        EXPECT_EQ(std::memcmp(reply, "ok", 2), 0);
        store.Finish();
    }
}

TEST(Socket, TimeOutBoundsSendsAndReceives) {
    sys::Socket s(6);
    ASSERT_TRUE(s.SetTimeout(3000));
    for (int option : {SO_RCVTIMEO, SO_SNDTIMEO}) {
        // WinSock holds these two options as a DWORD of milliseconds, not as a timeval.
        DWORD ms = 0;
        int length = sizeof ms;
        ASSERT_EQ(getsockopt(s.Handle(), SOL_SOCKET, option, reinterpret_cast<char*>(&ms), &length), 0);
        EXPECT_EQ(ms, 3000u);
    }
}

TEST(Socket, RefusedConnectionFails) {
    // 0 connects without a time-out; a refusal must come back as false either way.
    for (std::uint16_t timeout : {0, 3000}) {
        sys::Socket s(6);
        EXPECT_FALSE(s.Connect(test::LoopbackAddress(), test::ClosedPort(), timeout));
    }
}

} // namespace
