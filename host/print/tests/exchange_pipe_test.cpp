/*
 * Sends a document to a named pipe and writes one to a file, checking the result and the user's
 * message for each way a send can end. Each test runs in its own temporary folder, with
 * XDG_RUNTIME_DIR pointing there until teardown puts the old value back. Pipe tests meet a reading
 * server, no server, or a listener that never reads; file tests check the bytes on disk after a
 * success and after a failed rewrite.
 */
#include "host/print/exchange_pipe.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/kernel/file_fault.h"
#include "platform/kernel/tests/pipe_test_server.h"

namespace host::print {
namespace {

constexpr const wchar_t* kPipe = L"\\\\.\\pipe\\MorletB";

class ExchangePipe : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quarnel-print-pipe-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // mkdtemp has replaced the X's in place, so the array now holds the real folder name.
        root_ = pattern;
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        hadOld_ = old != nullptr;
        // Copied before setenv, which may invalidate the pointer getenv returned.
        if (old) old_ = old;
        setenv("XDG_RUNTIME_DIR", root_.c_str(), 1);
    }
    void TearDown() override {
        // A variable that was set but empty is restored as empty; one that was unset is removed
        // again.
        if (hadOld_) setenv("XDG_RUNTIME_DIR", old_.c_str(), 1);
        else unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(root_);
    }
    std::string root_;

private:
    bool hadOld_ = false;
    std::string old_;
};

TEST_F(ExchangePipe, WholeDocumentArrivesBeforeSent) {
    PipeTestServer server(kRebarListPipe, "");
    ASSERT_TRUE(server.Listening());
    const std::string document(300000, 'x');
    EXPECT_EQ(SendExchangeDocument(kRebarListPipe, document, 10000), PipeSend::Sent);
    EXPECT_EQ(server.Received(), document);
    EXPECT_STREQ(PipeSendTip(PipeSend::Sent), L"数据已发送！");
}

TEST_F(ExchangePipe, NoServer) {
    EXPECT_EQ(SendExchangeDocument(kPipe, "<Document/>", 1000), PipeSend::NoServer);
    EXPECT_STREQ(PipeSendTip(PipeSend::NoServer), L"没有准备好料表！");
}

// A server that listens but never takes the connection nor reads: the socket's buffers fill
// and the write would wait for ever.
TEST_F(ExchangePipe, ServerThatNeverReadsGetsABoundedWait) {
    const std::string socketPath = platform::NamedPipeSocketPath(kRebarListPipe);
    // No test server runs here to make the socket's folder, so bind would fail without it. The
    // result is ignored because an existing folder will do.
    mkdir(platform::NamedPipeFolder().c_str(), 0700);
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // copy adds no terminator; the zeroed address and the one byte held back keep the path
    // terminated.
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The backlog lets a connect succeed without an accept, so it is the write that stalls.
    ASSERT_EQ(listen(listener, 1), 0);
    // 64 MiB, far more than the socket's buffers hold, so the send cannot finish by buffering
    // alone.
    const std::string document(64u << 20, 'x');
    const PipeSend result = SendExchangeDocument(kRebarListPipe, document, 300);
    close(listener);
    EXPECT_EQ(result, PipeSend::TimedOut);
    EXPECT_STREQ(PipeSendTip(result), L"发送失败！");
}

TEST_F(ExchangePipe, FileWrittenOrReported) {
    const std::wstring root(root_.begin(), root_.end()); // mkdtemp's name is ASCII
    ASSERT_TRUE(WriteExchangeFile((root + L"/1#楼梁料表.elb").c_str(), "<Document/>"));
    std::ifstream in(root_ + "/1#楼梁料表.elb", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "<Document/>");
    // The folder 缺 does not exist, so the file cannot be created and the answer is false.
    EXPECT_FALSE(WriteExchangeFile((root + L"/缺/x.elb").c_str(), "<Document/>"));
}

// A list written again over a disk that fills part-way answers false and leaves the list
// that was there whole: 100 bytes of budget cut the new 64 KiB document short.
TEST_F(ExchangePipe, AFailedWriteLeavesTheOldListWhole) {
    const std::wstring root(root_.begin(), root_.end());
    const std::wstring path = root + L"/1#楼梁料表.elb";
    ASSERT_TRUE(WriteExchangeFile(path.c_str(), "<Document old/>"));
    PlatformSetFileFault(PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 100);
    const bool written = WriteExchangeFile(path.c_str(), "<Document>" + std::string(64u << 10, 'x') + "</Document>");
    // The fault is lifted before any check, so it cannot outlast this test; that is why the result
    // is kept in a variable first.
    PlatformSetFileFault(0, 0, 0);
    EXPECT_FALSE(written);
    std::ifstream in(root_ + "/1#楼梁料表.elb", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "<Document old/>");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_), std::filesystem::directory_iterator()), 1)
        << "nothing left beside it";
}

} // namespace
} // namespace host::print
