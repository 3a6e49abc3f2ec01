// Upload and download with the network store, against the scripted loopback store: the
// request bytes, the "ok" rule, large and split replies, lying, stalled and refusing stores,
// the user id and the remote path bounds.
#include "tolvek/sys/net/network_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/net/network_failure.h"
#include "tolvek/sys/net/tests/loopback_store.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

using test::Bytes;
using test::Cat;
using test::Int32Bytes;
using test::TcpScript;
using test::TcpStore;
using test::TextBytes;

const wchar_t* g_userId = nullptr;
const wchar_t* UserId() {
    return g_userId;
}

// 11 characters, one of them beyond 8 bits: 甲 is U+7532, sent as its low byte 0x32.
const wchar_t kUserId[] = L"QUARNEL-甲01";

// A store that answers only this long after the request: the client must have given up
// by then (its time-out is 3000 ms), or it would take the late answer for a success.
constexpr int kLate = 6000;

// Limits short enough for a test: a second's grace, and a second more for each 1000 bytes
// (or 1 MB) the transfer moves; optionally a stall window and a largest file.
constexpr sys::NetworkLimits Limits(std::uint32_t graceMs, std::uint32_t bytesPerSecond,
                                    std::uint32_t stallWindowMs = 600000,
                                    std::uint32_t maxFileBytes = sys::kNetworkLimits.maxFileBytes) {
    return {
        3000, 3000, graceMs, bytesPerSecond, stallWindowMs, maxFileBytes, sys::kNetworkLimits.maxListBytes};
}
constexpr sys::NetworkLimits kShortBound = Limits(1000, 1000);
constexpr sys::NetworkLimits kShortFastBound = Limits(1000, 1000000);

// The header the store must receive, written out from the protocol table.
Bytes ExpectedHeader(std::uint32_t operation, std::uint32_t dataSize, const std::string& remoteUtf8) {
    const Bytes user = {'Q', 'U', 'A', 'R', 'N', 'E', 'L', '-', 0x32, '0', '1'};
    return Cat({Int32Bytes(static_cast<std::int32_t>(31 + remoteUtf8.size())),
                Int32Bytes(static_cast<std::int32_t>(dataSize)), Int32Bytes(1),
                Int32Bytes(static_cast<std::int32_t>(operation)), user,
                Int32Bytes(static_cast<std::int32_t>(remoteUtf8.size())), TextBytes(remoteUtf8)});
}

std::wstring StorePath(std::uint16_t port, const std::wstring& remote) {
    return L"IP:\\127.0.0.1:" + std::to_wstring(port) + L"\\" + remote;
}

Bytes Pattern(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<std::uint8_t>((i * 131 + i / 251) & 0xff);
    return b;
}

std::unique_ptr<sys::MemoryStream> StreamOf(const Bytes& b) {
    auto s = std::make_unique<sys::MemoryStream>();
    s->Write(b.data(), static_cast<std::uint32_t>(b.size()));
    return s;
}

Bytes BytesOf(const sys::MemoryStream& s) {
    return Bytes(s.Data(), s.Data() + s.Size());
}

class NetworkFileTest : public testing::Test {
protected:
    void SetUp() override {
        saved_ = sys::GetHostHooks();
        g_userId = kUserId;
        sys::GetHostHooks().userId = &UserId;
    }
    void TearDown() override { sys::GetHostHooks() = saved_; }

private:
    sys::HostHooks saved_;
};

// ---- upload ----------------------------------------------------------------------------

struct UploadCase {
    const char* name;
    TcpScript reply;
    bool saved;
    sys::NetworkLimits bound = sys::kNetworkLimits;
};

void PrintTo(const UploadCase& c, std::ostream* os) {
    *os << c.name;
}

class UploadReplyTest : public NetworkFileTest, public testing::WithParamInterface<UploadCase> {};

TEST_P(UploadReplyTest, OnlyExactlyOkCounts) {
    TcpStore store(GetParam().reply);
    const Bytes content = Pattern(5000);
    auto stream = StreamOf(content);
    stream->Seek(17); // the position plays no part
    EXPECT_EQ(sys::SaveNetworkFile(StorePath(store.Port(), L"项目\\楼层\\甲.raro").c_str(), *stream,
                                   GetParam().bound),
              GetParam().saved);
    store.Finish();
    EXPECT_EQ(store.Header(), ExpectedHeader(2, 5000, "项目\\楼层\\甲.raro"));
    if (GetParam().reply.stallMs == 0) { // a stalled store was stopped before it read the file
        EXPECT_EQ(store.Data(), content);
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, UploadReplyTest,
                         testing::Values(UploadCase{"ok", {{TextBytes("ok")}}, true},
                                         UploadCase{"okSplit", {{TextBytes("o"), TextBytes("k")}, 100}, true},
                                         UploadCase{"okAndMore", {{TextBytes("ok!")}}, false},
                                         UploadCase{"upperCase", {{TextBytes("OK")}}, false},
                                         UploadCase{"refusal", {{TextBytes("no")}}, false},
                                         UploadCase{"closedWithoutReply", {{}}, false},
                                         UploadCase{"lateReply", {{TextBytes("ok")}, 0, kLate}, false},
                                         // Each piece of the reply within the time-out of a
                                         // receive, the whole reply past the transfer's bound.
                                         UploadCase{"replyPastTheBound",
                                                    {{TextBytes("o"), TextBytes("k")}, 2000},
                                                    false,
                                                    kShortFastBound}),
                         [](const testing::TestParamInfo<UploadCase>& info) { return info.param.name; });

TEST_F(NetworkFileTest, UploadOfAnEmptyStreamSendsOnlyTheHeader) {
    TcpStore store({{TextBytes("ok")}});
    sys::MemoryStream empty;
    EXPECT_TRUE(sys::SaveNetworkFile(StorePath(store.Port(), L"a").c_str(), empty));
    store.Finish();
    EXPECT_EQ(store.Header(), ExpectedHeader(2, 0, "a"));
    EXPECT_TRUE(store.Data().empty());
}

// ---- download --------------------------------------------------------------------------

struct DownloadCase {
    const char* name;
    TcpScript reply;
    bool loaded;
    Bytes content; // when loaded
    sys::NetworkLimits bound = sys::kNetworkLimits;
};

Bytes Lengthed(std::int32_t announced, const Bytes& content) {
    return Cat({Int32Bytes(announced), content});
}

void PrintTo(const DownloadCase& c, std::ostream* os) {
    *os << c.name;
}

class DownloadReplyTest : public NetworkFileTest, public testing::WithParamInterface<DownloadCase> {};

TEST_P(DownloadReplyTest, GivesTheFileOrNull) {
    const DownloadCase& c = GetParam();
    TcpStore store(c.reply);
    auto stream = sys::LoadNetworkFile(StorePath(store.Port(), L"d/x.xml").c_str(), c.bound);
    store.Finish();
    EXPECT_EQ(store.Header(), ExpectedHeader(3, 0, "d/x.xml"));
    ASSERT_EQ(stream != nullptr, c.loaded);
    if (stream) {
        EXPECT_EQ(BytesOf(*stream), c.content);
        EXPECT_EQ(stream->Tell(), 0u);
        EXPECT_TRUE(stream->IsWritable());
        // Its memory is the announced size, not a doubling beyond it.
        EXPECT_EQ(stream->Capacity(), c.content.size());
    }
}

const Bytes kSixty = Pattern(60);
const Bytes kFiveThousand = Pattern(5000);

// The announced length, then the bytes one piece each: a store that drips.
TcpScript Dripping(const Bytes& content, std::size_t piece, int pauseMs) {
    TcpScript script{{Int32Bytes(static_cast<std::int32_t>(content.size()))}, pauseMs};
    for (std::size_t at = 0; at < content.size(); at += piece)
        script.pieces.emplace_back(content.begin() + static_cast<long>(at),
                                   content.begin() + static_cast<long>(std::min(content.size(), at + piece)));
    return script;
}

// A fast first piece of `fast` bytes (with the announced length of all), then `drips`
// single bytes `pauseMs` apart.
TcpScript FastThenDrip(std::size_t fast, std::size_t drips, int pauseMs) {
    const Bytes content = Pattern(fast + drips);
    TcpScript script{{Lengthed(static_cast<std::int32_t>(content.size()),
                               Bytes(content.begin(), content.begin() + static_cast<long>(fast)))},
                     pauseMs};
    for (std::size_t i = fast; i < content.size(); ++i)
        script.pieces.push_back(Bytes{content[i]});
    return script;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, DownloadReplyTest,
    testing::Values(
        DownloadCase{"whole", {{Lengthed(60, kSixty)}}, true, kSixty},
        DownloadCase{"empty", {{Int32Bytes(0)}}, true, {}},
        // The length word arrives in two pieces, the data in a third.
        DownloadCase{"lengthSplit", {{Bytes{60, 0}, Bytes{0, 0}, kSixty}, 100}, true, kSixty},
        // Bytes beyond the announced length are no part of the file.
        DownloadCase{
            "moreThanAnnounced", {{Lengthed(10, kSixty)}}, true, Bytes(kSixty.begin(), kSixty.begin() + 10)},
        // A store that announces 100 bytes and closes after 60 gave no file.
        DownloadCase{"shorterThanAnnounced", {{Lengthed(100, kSixty)}}, false, {}},
        DownloadCase{"negativeLength", {{Lengthed(-1, kSixty)}}, false, {}},
        DownloadCase{"hugeNegativeLength", {{Lengthed(INT32_MIN, kSixty)}}, false, {}},
        DownloadCase{"hugeLengthThenClose", {{Lengthed(INT32_MAX, kSixty)}}, false, {}},
        DownloadCase{"partialLengthThenClose", {{Bytes{1, 2}}}, false, {}},
        DownloadCase{"closedWithoutReply", {{}}, false, {}},
        DownloadCase{"lateReply", {{Lengthed(60, kSixty)}, 0, kLate}, false, {}},
        // A byte every 100 ms: each receive is well within its time-out, and the
        // whole file would take 6 s, far past the bound.
        DownloadCase{"slowDrip", Dripping(kSixty, 1, 100), false, {}, kShortBound},
        // 1000 bytes every 300 ms: past the first second, but within the time the
        // announced 5000 bytes need at 1000 a second, so the file comes whole.
        DownloadCase{"steadyPastTheGrace", Dripping(kFiveThousand, 1000, 300), true, kFiveThousand,
                     kShortBound},
        // 50 000 bytes at once, then a byte every 150 ms: well within the deadline
        // of the announced size (51 s), but a whole second that moves seven bytes
        // is a stall.
        DownloadCase{"fastThenDrip", FastThenDrip(50000, 30, 150), false, {}, Limits(1000, 1000, 1000)},
        // The same store without the stall window: the file would come whole.
        DownloadCase{"fastThenDripNoWindow", FastThenDrip(50000, 30, 150), true, Pattern(50030),
                     Limits(1000, 1000)},
        // A size beyond the largest file fails before anything more is read.
        DownloadCase{"beyondTheLargestFile",
                     {{Lengthed(5000, kFiveThousand)}},
                     false,
                     {},
                     Limits(1000, 1000, 600000, 4999)},
        DownloadCase{"theLargestFile",
                     {{Lengthed(5000, kFiveThousand)}},
                     true,
                     kFiveThousand,
                     Limits(1000, 1000, 600000, 5000)},
        // A size the store could never send at the least rate in time is given up
        // at the deadline it fixes: 5000 bytes announced, 60 sent, then silence
        // (each receive within its time-out would wait on).
        DownloadCase{"announcesMoreThanItSends",
                     {{Lengthed(5000, kSixty), Bytes{1}, Bytes{2}, Bytes{3}}, 2500},
                     false,
                     {},
                     Limits(500, 1000000)}),
    [](const testing::TestParamInfo<DownloadCase>& info) { return info.param.name; });

TEST_F(NetworkFileTest, LargeFileComesInManyPieces) {
    const Bytes content = Pattern((1u << 20) + 4321);
    TcpScript script;
    const Bytes reply = Lengthed(static_cast<std::int32_t>(content.size()), content);
    // Odd piece sizes, so that no receive lines up with the 10240-byte chunks.
    for (std::size_t at = 0, piece = 1; at < reply.size(); at += piece, piece = piece * 7 % 30011 + 3)
        script.pieces.emplace_back(reply.begin() + static_cast<long>(at),
                                   reply.begin() + static_cast<long>(std::min(reply.size(), at + piece)));
    TcpStore store(script);
    auto stream = sys::LoadNetworkFile(StorePath(store.Port(), L"big.raro").c_str());
    store.Finish();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(BytesOf(*stream), content);
    EXPECT_EQ(stream->Capacity(), content.size());
}

// A store that floods: the announced bytes and as many again, quickly. What comes beyond the
// announced size is dropped as it comes, and the memory held is the announced size.
TEST_F(NetworkFileTest, AFloodingStoreCostsNoMoreThanTheAnnouncedSize) {
    const Bytes content = Pattern((1u << 19) + 1);
    TcpScript script{{Int32Bytes(static_cast<std::int32_t>(content.size()))}};
    for (int i = 0; i < 2; ++i)
        script.pieces.push_back(content);
    TcpStore store(script);
    auto stream = sys::LoadNetworkFile(StorePath(store.Port(), L"big.raro").c_str());
    store.Finish();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(BytesOf(*stream), content);
    EXPECT_EQ(stream->Capacity(), content.size());
}

// The start of a file: a store that announces 100 MB (more than the largest file) and
// sends them costs the first bytes asked for, and the call ends once they came, at the
// least rate's pace for those bytes alone (the limits here would give the whole 100 MB
// hours). A shorter file comes whole; a missing one is missing.
TEST_F(NetworkFileTest, TheStartOfAFileCostsNoMoreThanTheBytesAskedFor) {
    const Bytes content = Pattern(1u << 20);
    TcpScript script{{Int32Bytes(100 << 20)}};
    for (int i = 0; i < 4; ++i)
        script.pieces.push_back(content);
    script.pauseMs = 200;
    TcpStore store(script);
    auto stream = sys::LoadNetworkFileStart(StorePath(store.Port(), L"大.zaz").c_str(), 100,
                                            Limits(1000, 1000, 600000, 1u << 20));
    store.Finish();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(BytesOf(*stream), Bytes(content.begin(), content.begin() + 100));
    EXPECT_LE(stream->Capacity(), 100u);
    EXPECT_EQ(sys::LastNetworkFailure(), sys::NetworkFailure::kNone);

    const Bytes header = TextBytes("BUILD002-2025.12.01");
    TcpStore shorter(TcpScript{{Lengthed(static_cast<std::int32_t>(header.size()), header)}});
    stream = sys::LoadNetworkFileStart(StorePath(shorter.Port(), L"工程.zaz").c_str(), 100);
    shorter.Finish();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(BytesOf(*stream), header);

    TcpStore missing(TcpScript{{Int32Bytes(-1)}});
    EXPECT_EQ(sys::LoadNetworkFileStart(StorePath(missing.Port(), L"无.zaz").c_str(), 100), nullptr);
    missing.Finish();
    EXPECT_EQ(sys::LastNetworkFailure(), sys::NetworkFailure::kMissing);
}

// ---- refusals before and at the connection ---------------------------------------------

TEST_F(NetworkFileTest, RefusedConnectionFails) {
    const std::wstring path = StorePath(test::ClosedPort(), L"a");
    EXPECT_EQ(sys::LoadNetworkFile(path.c_str()), nullptr);
    sys::MemoryStream stream;
    EXPECT_FALSE(sys::SaveNetworkFile(path.c_str(), stream));
}

// Every request that fails its checks fails before the store sees a connection.
void ExpectNoRequest(const std::wstring& remote) {
    for (int upload = 0; upload < 2; ++upload) {
        TcpStore store({{TextBytes("ok")}});
        const std::wstring path = StorePath(store.Port(), remote);
        sys::MemoryStream stream;
        if (upload)
            EXPECT_FALSE(sys::SaveNetworkFile(path.c_str(), stream));
        else
            EXPECT_EQ(sys::LoadNetworkFile(path.c_str()), nullptr);
        store.Finish();
        EXPECT_EQ(store.Connections(), 0);
    }
}

TEST_F(NetworkFileTest, RemotePathOf224BytesIsSentAnd225IsRefused) {
    // 74 characters of three UTF-8 bytes and two of one.
    const std::wstring remote224 = std::wstring(74, L'\x697c') + L"ab";
    std::string utf8;
    for (int i = 0; i < 74; ++i)
        utf8 += "\xe6\xa5\xbc";
    utf8 += "ab";
    TcpStore store({{TextBytes("ok")}});
    sys::MemoryStream stream;
    EXPECT_TRUE(sys::SaveNetworkFile(StorePath(store.Port(), remote224).c_str(), stream));
    store.Finish();
    EXPECT_EQ(store.Header(), ExpectedHeader(2, 0, utf8));

    ExpectNoRequest(remote224 + L"c");
    ExpectNoRequest(L"");
}

TEST_F(NetworkFileTest, UserIdMustHaveExactly11Characters) {
    for (const wchar_t* id : {L"0123456789", L"0123456789AB", L""}) {
        SCOPED_TRACE(testing::Message() << "user id length " << std::wcslen(id));
        g_userId = id;
        ExpectNoRequest(L"a");
    }
    g_userId = nullptr;
    ExpectNoRequest(L"a");
    sys::GetHostHooks().userId = nullptr;
    ExpectNoRequest(L"a");
}

TEST_F(NetworkFileTest, MalformedNetworkPathFailsWithoutConnection) {
    TcpStore store({{TextBytes("ok")}});
    sys::MemoryStream stream;
    const std::wstring noPort = L"IP:/127.0.0.1/" + std::to_wstring(store.Port()) + L"/a";
    EXPECT_FALSE(sys::SaveNetworkFile(noPort.c_str(), stream));
    EXPECT_FALSE(sys::SaveNetworkFile(L"ip.txt", stream));
    EXPECT_EQ(sys::LoadNetworkFile(nullptr), nullptr);
    store.Finish();
    EXPECT_EQ(store.Connections(), 0);
}

// ---- why a transfer failed ------------------------------------------------------------

// What the caller that tells the user learns after each outcome: the store's absence, its
// silence, its refusal and its "no such file" apart from a request that was never sent.
TEST_F(NetworkFileTest, AFailedTransferSaysWhy) {
    using sys::NetworkFailure;
    const struct {
        const char* what;
        bool upload;
        TcpScript reply;
        NetworkFailure failure;
        std::wstring remote = L"p\\a.raro";
        const wchar_t* userId = kUserId;
        bool closedPort = false;
    } cases[] = {
        {"saved", true, {{TextBytes("ok")}}, NetworkFailure::kNone},
        {"loaded", false, {{Lengthed(2, Bytes{1, 2})}}, NetworkFailure::kNone},
        {"nothing listens", true, {}, NetworkFailure::kNoConnection, L"p\\a.raro", kUserId, true},
        {"nothing listens to a download", false, {}, NetworkFailure::kNoConnection, L"p\\a.raro", kUserId, true},
        {"upload refused", true, {{TextBytes("no")}}, NetworkFailure::kRefused},
        {"upload answered late", true, {{TextBytes("ok")}, 0, kLate}, NetworkFailure::kTimedOut},
        {"upload unanswered", true, {{}}, NetworkFailure::kClosed},
        {"download answered late", false, {{Lengthed(2, Bytes{1, 2})}, 0, kLate}, NetworkFailure::kTimedOut},
        {"download cut short", false, {{Lengthed(100, kSixty)}}, NetworkFailure::kClosed},
        {"no such file", false, {{Int32Bytes(-1)}}, NetworkFailure::kMissing},
        {"beyond the largest file", false, {{Int32Bytes(INT32_MAX)}}, NetworkFailure::kTooLarge},
        {"no user id", false, {{TextBytes("ok")}}, NetworkFailure::kNoUserId, L"p\\a.raro", L"0123456789"},
        {"no remote path", true, {{TextBytes("ok")}}, NetworkFailure::kBadPath, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_userId = c.userId;
        // A failure before this one must not stand for it.
        sys::SetNetworkFailure(c.failure == NetworkFailure::kNone ? NetworkFailure::kBadReply : NetworkFailure::kNone);
        TcpStore store(c.reply);
        const std::wstring path = StorePath(c.closedPort ? test::ClosedPort() : store.Port(), c.remote);
        sys::MemoryStream stream;
        const bool done = c.upload ? sys::SaveNetworkFile(path.c_str(), stream)
                                   : sys::LoadNetworkFile(path.c_str()) != nullptr;
        store.Finish();
        EXPECT_EQ(done, c.failure == NetworkFailure::kNone);
        EXPECT_EQ(sys::LastNetworkFailure(), c.failure);
    }
}

// ---- through the whole-file operations of the stream -----------------------------------

TEST_F(NetworkFileTest, StreamSaveAndLoadReachTheStore) {
    const Bytes content = Pattern(30000);
    {
        TcpStore store({{TextBytes("ok")}});
        auto stream = StreamOf(content);
        EXPECT_TRUE(stream->SaveFile(StorePath(store.Port(), L"p/楼层/m.raro").c_str()));
        store.Finish();
        EXPECT_EQ(store.Header(), ExpectedHeader(2, 30000, "p/楼层/m.raro"));
        EXPECT_EQ(store.Data(), content);
    }
    {
        TcpStore store({{Lengthed(30000, content)}});
        // "ip:" in lower case is a network path as well.
        const std::wstring path = L"ip:/127.0.0.1:" + std::to_wstring(store.Port()) + L"/p/m.raro";
        auto stream = sys::MemoryStream::LoadFile(path.c_str());
        store.Finish();
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(BytesOf(*stream), content);
        EXPECT_EQ(store.Header(), ExpectedHeader(3, 0, "p/m.raro"));
    }
}

} // namespace
