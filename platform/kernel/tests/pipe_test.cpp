// Named pipes, client side, against a test server on the pipe's socket.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/kernel/tests/pipe_test_server.h"
#include "platform/windows.h"

namespace {

const wchar_t* const kPipe = L"\\\\.\\pipe\\MorletB";

// Points the runtime folder into a fresh temporary folder for one test.
class NamedPipe : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be a writable array, because mkdtemp replaces the X's in place.
        char pattern[] = "/tmp/quarnel-pipe-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        // The old value is copied into a string before setenv, which may invalidate the pointer
        // getenv returned. hadOld_ keeps an unset variable apart from one set to the empty string,
        // so TearDown can restore either.
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        hadOld_ = old != nullptr;
        if (old) old_ = old;
        setenv("XDG_RUNTIME_DIR", root_.c_str(), 1);
    }
    void TearDown() override {
        if (hadOld_)
            setenv("XDG_RUNTIME_DIR", old_.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(root_);
    }

    HANDLE Open(DWORD access) {
        return CreateFileW(kPipe, access, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    }

    std::string root_;

private:
    bool hadOld_ = false;
    std::string old_;
};

TEST_F(NamedPipe, SendsADocumentAndReadsTheServersBytes) {
    PipeTestServer server(kPipe, "ready");
    ASSERT_TRUE(server.Listening());
    ASSERT_TRUE(WaitNamedPipeW(kPipe, NMPWAIT_WAIT_FOREVER));
    HANDLE pipe = Open(GENERIC_READ | GENERIC_WRITE);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);

    char greeting[16] = {};
    DWORD read = 0;
    // Asks for exactly the five bytes of "ready", since the pipe carries a byte stream with no
    // terminator.
    ASSERT_TRUE(ReadFile(pipe, greeting, 5, &read, nullptr));
    EXPECT_EQ(std::string(greeting, read), "ready");

    // Larger than a socket's buffer, so the write has to wait for the server to read.
    std::string document = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Document>";
    // Grows the text to at least 3,145,728 bytes. The two non-ASCII bytes in each row show that
    // the data passes through unconverted.
    while (document.size() < 3 * 1024 * 1024)
        document += "\n <Row Diam=\"\xb8\xd6\"/>";
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(pipe, document.data(), static_cast<DWORD>(document.size()), &written, nullptr));
    EXPECT_EQ(written, document.size());
    EXPECT_TRUE(FlushFileBuffers(pipe));
    EXPECT_TRUE(DisconnectNamedPipe(pipe));
    EXPECT_TRUE(CloseHandle(pipe));
    // Received() joins the server thread, which collects until the connection ends, so the client
    // has to close first; otherwise the join lasts until the server's 10-second poll expires.
    EXPECT_EQ(server.Received(), document);
}

TEST_F(NamedPipe, WithoutAServerTheWaitAndTheOpenFail) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(WaitNamedPipeW(kPipe, NMPWAIT_WAIT_FOREVER));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(Open(GENERIC_WRITE), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

    // A socket left behind by a server that has gone.
    {
        PipeTestServer server(kPipe, "", PipeTestServer::Mode::HangUp);
        HANDLE pipe = Open(GENERIC_WRITE); // lets the server end
        CloseHandle(pipe);
    }
    EXPECT_EQ(Open(GENERIC_WRITE), INVALID_HANDLE_VALUE);
}

TEST_F(NamedPipe, AServerThatHungUpBreaksReadsAndWrites) {
    PipeTestServer server(kPipe, "", PipeTestServer::Mode::HangUp);
    HANDLE pipe = Open(GENERIC_READ | GENERIC_WRITE);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    char byte = 0;
    // Starts at 1 so that the 0 expected below must have been stored by ReadFile.
    DWORD done = 1;
    // With an empty greeting nothing is ever sent, so this read can only end once the server has
    // closed its side. That makes the write below certain to meet a closed connection, whatever
    // the thread timing.
    EXPECT_FALSE(ReadFile(pipe, &byte, 1, &done, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BROKEN_PIPE));
    EXPECT_EQ(done, 0u);
    EXPECT_FALSE(WriteFile(pipe, "x", 1, &done, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_DATA));
    CloseHandle(pipe);
}

TEST_F(NamedPipe, AnEndOpenedForWritingCannotRead) {
    // The greeting gives the client something to read, so the failure below comes from the missing
    // GENERIC_READ and not from a lack of data.
    PipeTestServer server(kPipe, "hello");
    HANDLE pipe = Open(GENERIC_WRITE);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    char buffer[8];
    DWORD done = 0;
    EXPECT_FALSE(ReadFile(pipe, buffer, sizeof buffer, &done, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(WriteFile(pipe, "ok", 2, &done, nullptr));
    CloseHandle(pipe);
    EXPECT_EQ(server.Received(), "ok");
}

TEST_F(NamedPipe, RefusesAFolderOthersCanWriteInto) {
    // Comes before the chmod because its constructor creates the folder. With a server listening,
    // the refusals below stem from the folder's mode, not from an absent socket.
    PipeTestServer server(kPipe, "");
    ASSERT_EQ(chmod(platform::NamedPipeFolder().c_str(), 0777), 0);
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(WaitNamedPipeW(kPipe, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(Open(GENERIC_WRITE), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    // The mode has to be restored before the last open, or that open is refused too and the
    // server's destructor waits out its 10-second poll for a client.
    ASSERT_EQ(chmod(platform::NamedPipeFolder().c_str(), 0700), 0);
    HANDLE pipe = Open(GENERIC_WRITE); // lets the server end
    CloseHandle(pipe);
}

TEST(NamedPipeName, OnlyPlainNamesUnderThePipePrefix) {
    struct Case {
        const wchar_t* path;
        bool pipePath;  // CreateFileW hands it to the pipe layer
        bool validName; // and it names a socket
    };
    const Case cases[] = {
        {L"\\\\.\\pipe\\MorletB", true, true},
        {L"\\\\.\\PIPE\\MorletB", true, true},
        {L"//./pipe/MorletB", true, true},
        {L"\\\\.\\pipe\\料表", true, true},
        {L"\\\\.\\pipe\\", true, false},
        {L"\\\\.\\pipe\\..", true, false},
        {L"\\\\.\\pipe\\a\\b", true, false},
        {L"\\\\.\\pipe\\a/../../etc", true, false},
        {L"\\\\.\\pipes\\x", false, false},
        {L"\\\\.\\pip\\x", false, false},
        {L"C:\\pipe\\x", false, false},
        {L"\\\\server\\pipe\\x", false, false},
        {L"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlatformIsNamedPipePath(c.path) != FALSE, c.pipePath) << c.path;
        const std::string socket = platform::NamedPipeSocketPath(c.path);
        // An empty socket path is how a bad name is reported, even when the prefix is right.
        EXPECT_EQ(!socket.empty(), c.validName) << c.path;
        if (!socket.empty()) {
            // rfind at position 0 is a prefix test: the socket must lie under the pipe folder.
            EXPECT_EQ(socket.rfind(platform::NamedPipeFolder() + "/", 0), 0u) << c.path;
        }
    }
    EXPECT_FALSE(PlatformIsNamedPipePath(nullptr));
    // The prefix is valid, but 200 characters exceed the 108 bytes Linux allows for a socket
    // address path, so the error concerns length and not a missing file.
    const std::wstring tooLong = L"\\\\.\\pipe\\" + std::wstring(200, L'x');
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(WaitNamedPipeW(tooLong.c_str(), 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILENAME_EXCED_RANGE));
}

} // namespace
