// Starts WinSock for the whole test program, as the host does before any library code runs.
#include <gtest/gtest.h>

#include "platform/winsock/winsock2.h"

namespace {

class WinSockEnvironment : public testing::Environment {
public:
    void SetUp() override {
        WSADATA data;
        ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
    }
    void TearDown() override { WSACleanup(); }
};

const testing::Environment* const kWinSock = testing::AddGlobalTestEnvironment(new WinSockEnvironment);

} // namespace
