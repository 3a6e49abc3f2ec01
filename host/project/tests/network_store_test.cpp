// The project's side of the network store against the tests' loopback store: requests
// and their limits, replies, the recent-project history, and a project created, saved and
// reopened on the store, where an upload the store refuses is a failed save.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "host/project/network_history.h"
#include "host/project/network_open_file_dialog.h"
#include "host/project/network_store.h"
#include "host/project/sheet_names.h"
#include "host/project/tests/loopback_project_store.h"
#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "platform/winsock/winsock2.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/net/network_failure.h"
#include "tolvek/sys/net/network_file_time.h"
#include "tolvek/sys/net/network_limits.h"
#include "tolvek/sys/net/network_path.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

namespace fs = std::filesystem;

// Eleven characters, because the request header gives the user id exactly 11 bytes (16 to 26),
// with the path length straight after it at byte 27.
const wchar_t* TestUserId() {
    return L"U0000000042";
}

// Network byte order, the form in which the list, rename and delete calls take the store's
// address.
std::uint32_t Loopback() {
    return htonl(INADDR_LOOPBACK);
}

// Builds the size word that opens a scripted listing reply, lowest byte first: 12 becomes 0C 00 00
// 00. The value goes through an unsigned type so that -1 splits cleanly into four FF bytes.
std::string NetworkStoreInt32Text(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return std::string{static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
                       static_cast<char>(u >> 24)};
}

// Joins single bytes rather than casting a pointer, so an offset that is no multiple of four, such
// as 27, reads correctly. The caller must make sure that at + 3 lies inside the vector.
std::uint32_t NetworkStoreReadUInt32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Gives each test a loopback store of its own, a fixed user id and a private data folder. The
// hooks, the environment variable and Winsock belong to the whole process, so SetUp saves or
// starts them and TearDown puts them back.
class NetworkStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        WSADATA data;
        ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
        // Copied by value before the user id is replaced, because some tests later set the hook to
        // null and TearDown has to restore what was there at first.
        savedHooks_ = sys::GetHostHooks();
        sys::GetHostHooks().userId = &TestUserId;
        // The process id keeps test programs that run at the same time out of each other's
        // folders. The removal that follows clears what an earlier process with the same id may
        // have left.
        root_ = fs::temp_directory_path() / ("quarnel_net_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        // Copied into a string because the pointer from getenv may not survive the setenv below.
        // An unset variable is kept as an empty string, which TearDown takes as the sign to unset
        // it again.
        savedData_ = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
        // The history file lies under this folder (data/Z3d/History.txt), so the tests start from
        // an empty history and leave the user's own one alone.
        setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    }
    void TearDown() override {
        if (savedData_.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", savedData_.c_str(), 1);
        fs::remove_all(root_);
        sys::GetHostHooks() = savedHooks_;
        WSACleanup();
    }

    // Starts from an empty vector at each call, so the result is what the file holds at that
    // moment and can be compared whole.
    std::vector<std::wstring> History() {
        std::vector<std::wstring> entries;
        ReadNetworkHistory(entries);
        return entries;
    }

    test::LoopbackProjectStore store_;
    sys::HostHooks savedHooks_;
    fs::path root_;
    std::string savedData_;
};

TEST_F(NetworkStoreTest, CreatingAProjectFolderMapsTheStoresAnswers) {
    ASSERT_NE(store_.Port(), 0);
    EXPECT_EQ(NetStoreCreateProject(store_.Location(L"新工程").c_str()), kNetStoreCreated);
    const auto header = store_.LastHeader();
    // Four 32-bit words (16 bytes), the 11-byte user id, a 4-byte path length and 9 bytes of path
    // make 40. The size is asserted first because the reads below index without a check.
    ASSERT_EQ(header.size(), 40u);
    // The first word counts the whole request, itself included.
    EXPECT_EQ(NetworkStoreReadUInt32(header, 0), 40u);
    EXPECT_EQ(NetworkStoreReadUInt32(header, 4), 0u);
    EXPECT_EQ(NetworkStoreReadUInt32(header, 8), 1u);
    EXPECT_EQ(NetworkStoreReadUInt32(header, 12), 1u);
    EXPECT_EQ(std::string(header.begin() + 16, header.begin() + 27), "U0000000042");
    // The length counts UTF-8 bytes, not characters: three characters of three bytes each give 9.
    EXPECT_EQ(NetworkStoreReadUInt32(header, 27), 9u);
    EXPECT_EQ(std::string(header.begin() + 31, header.end()), "新工程");
    EXPECT_TRUE(store_.HasFolder("新工程"));

    // The folder made above is still there, so the same request is now answered with "exists".
    EXPECT_EQ(NetStoreCreateProject(store_.Location(L"新工程").c_str()), kNetStoreExists);
    using sys::NetworkFailure;
    // The answer has to match in full: "ok" with a trailing space is a bad reply, not a success. A
    // project that exists is a proper answer, so it leaves the reason at kNone, and the row after
    // "no" shows that a success clears the reason of an earlier refusal.
    const struct {
        const char* answer;
        int result;
        NetworkFailure why;
    } answers[] = {{"no", kNetStoreRefused, NetworkFailure::kRefused},
                   {"ok", kNetStoreCreated, NetworkFailure::kNone},
                   {"exist", kNetStoreExists, NetworkFailure::kNone},
                   {"maybe", kNetStoreFailed, NetworkFailure::kBadReply},
                   {"ok ", kNetStoreFailed, NetworkFailure::kBadReply}};
    for (const auto& a : answers) {
        store_.SetCreateAnswer(a.answer);
        EXPECT_EQ(NetStoreCreateProject(store_.Location(L"其他").c_str()), a.result) << a.answer;
        EXPECT_EQ(sys::LastNetworkFailure(), a.why) << a.answer;
    }
    // The next two locations, a local path and a store address without a project name, must be
    // turned down before anything is sent, so the request count may not move.
    const int before = store_.Requests();
    EXPECT_EQ(NetStoreCreateProject(L"D:\\local\\project"), kNetStoreFailed);
    EXPECT_EQ(sys::LastNetworkFailure(), NetworkFailure::kBadPath);
    EXPECT_EQ(NetStoreCreateProject(store_.Location(L"").c_str()), kNetStoreFailed);
    EXPECT_EQ(sys::LastNetworkFailure(), NetworkFailure::kBadPath);
    EXPECT_EQ(store_.Requests(), before);
    // This path is well formed but nothing is expected to listen on port 1, so the reason is the
    // missing connection and not the path.
    EXPECT_EQ(NetStoreCreateProject((L"IP:\\127.0.0.1:" + std::to_wstring(1) + L"\\x").c_str()),
              kNetStoreFailed);
    EXPECT_EQ(sys::LastNetworkFailure(), NetworkFailure::kNoConnection);
    sys::GetHostHooks().userId = nullptr;
    EXPECT_EQ(NetStoreCreateProject(store_.Location(L"其他").c_str()), kNetStoreFailed);
    EXPECT_EQ(sys::LastNetworkFailure(), NetworkFailure::kNoUserId);
}

TEST_F(NetworkStoreTest, PathsBeyondTheirLimitAreNeverSent) {
    // The limits count UTF-8 bytes. The paths below are built from one-byte letters, so here a
    // character is a byte and each limit is tried at its last accepted length and one beyond.
    const struct {
        std::uint32_t operation;
        std::size_t limit;
    } limits[] = {{kNetStoreCreateFolder, 224},
                  {kNetStoreListFiles, 224},
                  {kNetStoreRenameFile, 255},
                  {kNetStoreDeleteFile, 255}};
    for (const auto& l : limits) {
        const std::wstring fits(l.limit, L'a');
        const std::wstring tooLong(l.limit + 1, L'a');
        // An empty request is how the builder says no; a refused path is not shortened to fit.
        EXPECT_FALSE(BuildNetStoreRequest(l.operation, fits, L"n").empty()) << l.operation;
        EXPECT_TRUE(BuildNetStoreRequest(l.operation, tooLong, L"n").empty()) << l.operation;
        EXPECT_TRUE(BuildNetStoreRequest(l.operation, L"", L"n").empty()) << l.operation;
    }
    // The new name of a rename is checked apart from the path: 256 bytes or no name at all refuse
    // the request even though the path "a" is fine.
    EXPECT_TRUE(BuildNetStoreRequest(kNetStoreRenameFile, L"a", std::wstring(256, L'b')).empty());
    EXPECT_TRUE(BuildNetStoreRequest(kNetStoreRenameFile, L"a", L"").empty());
    // Three bytes a character: 75 characters are 225 bytes.
    EXPECT_TRUE(BuildNetStoreRequest(kNetStoreCreateFolder, std::wstring(75, L'层')).empty());

    // The same limits seen through the calls that would send the request: each returns a failure
    // and the store counts no new request.
    const int before = store_.Requests();
    EXPECT_EQ(NetStoreCreateProject(store_.Location(std::wstring(225, L'x')).c_str()), kNetStoreFailed);
    std::vector<std::wstring> names;
    EXPECT_FALSE(NetStoreListFiles(Loopback(), store_.Port(), std::wstring(225, L'x').c_str(), names));
    EXPECT_FALSE(NetStoreDeleteFile(Loopback(), store_.Port(), std::wstring(256, L'x').c_str()));
    EXPECT_EQ(store_.Requests(), before);
    // One byte less goes through, which shows that it was the length that stopped the 225-byte
    // path above.
    EXPECT_EQ(NetStoreCreateProject(store_.Location(std::wstring(224, L'x')).c_str()), kNetStoreCreated);

    // Without a user id of 11 characters nothing is sent either.
    sys::GetHostHooks().userId = nullptr;
    EXPECT_TRUE(BuildNetStoreRequest(kNetStoreDeleteFile, L"a").empty());
}

TEST_F(NetworkStoreTest, ListingReadsTheAnnouncedNamesFromAnyNumberOfPieces) {
    // Each piece stands for one part of the reply. Two names of five letters and a newline each
    // make the 12 bytes of the first row. In the second row the size word itself is split, the
    // blank line yields no name, and "c.dwg" counts without a newline because the announced 12
    // bytes are complete. With 5 announced, reading stops after "a.dwg" and the rest is ignored.
    const struct {
        const char* what;
        std::vector<std::string> pieces;
        bool result;
        std::vector<std::wstring> names;
    } cases[] = {
        {"one piece", {NetworkStoreInt32Text(12) + "a.dwg\nb.dwg\n"}, true, {L"a.dwg", L"b.dwg"}},
        {"split size word",
         {NetworkStoreInt32Text(12).substr(0, 2), NetworkStoreInt32Text(12).substr(2) + "a.dwg\n", "\nc.dwg"},
         true,
         {L"a.dwg", L"c.dwg"}},
        {"nothing announced", {NetworkStoreInt32Text(0)}, true, {}},
        // The name the reply ends in may be cut ("一层.dwg"): only the names that came whole.
        {"ends early", {NetworkStoreInt32Text(100) + "a.dwg\n一层"}, true, {L"a.dwg"}},
        {"ends inside a character", {NetworkStoreInt32Text(100) + "a.dwg\nb.dwg\n一\xe5\xb1"}, true, {L"a.dwg", L"b.dwg"}},
        {"more than announced", {NetworkStoreInt32Text(5) + "a.dwg\nextra"}, true, {L"a.dwg"}},
        {"no reply", {""}, false, {}},
        {"no size word", {"ab"}, false, {}},
    };
    for (const auto& c : cases) {
        store_.SetScriptedReply(c.pieces);
        // The entry already in the vector shows that a listing appends to what the caller holds,
        // and that a failed one adds nothing.
        std::vector<std::wstring> names{L"kept"};
        EXPECT_EQ(NetStoreListFiles(Loopback(), store_.Port(), L"p\\图纸\\*.dwg", names), c.result) << c.what;
        std::vector<std::wstring> expected{L"kept"};
        expected.insert(expected.end(), c.names.begin(), c.names.end());
        EXPECT_EQ(names, expected) << c.what;
    }
    std::vector<std::wstring> names;
    EXPECT_FALSE(NetStoreListFiles(Loopback(), 1, L"p\\*.dwg", names));
}

// A reply that is no text of the names of files in one folder is refused whole: none of it
// becomes a sheet file (a name with a separator or "..", once renamed or deleted, would
// reach a file outside the sheet folder).
TEST_F(NetworkStoreTest, AListingThatIsNoTextOfNamesIsRefused) {
    // Announces exactly the bytes it carries, so a refusal can come from the content alone and not
    // from a size that does not fit.
    const auto listing = [](const std::string& text) {
        return std::vector<std::string>{NetworkStoreInt32Text(static_cast<std::int32_t>(text.size())) + text};
    };
    std::string manyNames;
    // One letter and a newline for each name: 65534 names in 131068 bytes, the largest count that
    // is accepted. One more name makes the whole reply refused.
    for (int i = 0; i < 65534; ++i)
        manyNames += "n\n";
    // What a store that answers with anything at all may send: 16 KiB of noise.
    std::string noise;
    // A fixed seed gives the same noise on each run, so a failure can be repeated. The unsigned
    // product wraps by definition, and the byte is taken from bit 16 upwards because the low bits
    // of such a generator repeat after short periods.
    std::uint32_t seed = 12345;
    for (int i = 0; i < 16384; ++i) {
        seed = seed * 1103515245u + 12345u;
        noise.push_back(static_cast<char>(seed >> 16));
    }
    // Several refused rows begin with a good name and still expect 0, since one bad name discards
    // the reply. The length limit is in bytes: 251 letters and ".dwg" make 255 and pass, 252 make
    // 256 and fail. The row with a zero byte passes its length of 8, as the string would otherwise
    // end at the zero.
    const struct {
        const char* what;
        std::vector<std::string> pieces;
        bool listed;
        std::size_t names;
    } cases[] = {
        {"names", listing("a.dwg\n一层.dwg\n"), true, 2},
        {"not UTF-8", listing("a.dwg\n\xff\xfe.dwg\n"), false, 0},
        {"a lone surrogate's bytes", listing("\xed\xa0\x80.dwg\n"), false, 0},
        {"a name of 255 bytes", listing(std::string(251, 'x') + ".dwg\n"), true, 1},
        {"a name of 256 bytes", listing(std::string(252, 'x') + ".dwg\n"), false, 0},
        {"as many names as a folder holds", listing(manyNames), true, 65534},
        {"one more", listing(manyNames + "n\n"), false, 0},
        {"a parent folder", listing("a.dwg\n..\n"), false, 0},
        {"a folder of its own", listing(".\n"), false, 0},
        {"a backslash", listing("..\\楼层\\工程.raro\n"), false, 0},
        {"a slash", listing("sub/a.dwg\n"), false, 0},
        {"a control character", listing(std::string("a\x01.dwg\n")), false, 0},
        {"a zero byte", listing(std::string("a\0b.dwg\n", 8)), false, 0},
        {"noise", {NetworkStoreInt32Text(static_cast<std::int32_t>(noise.size())) + noise}, false, 0},
    };
    for (const auto& c : cases) {
        store_.SetScriptedReply(c.pieces);
        std::vector<std::wstring> names{L"kept"};
        EXPECT_EQ(NetStoreListFiles(Loopback(), store_.Port(), L"p\\图纸\\*.dwg", names), c.listed) << c.what;
        // The extra 1 is the entry that was there before the call.
        EXPECT_EQ(names.size(), 1 + c.names) << c.what;
        EXPECT_EQ(names.front(), L"kept") << c.what;
        EXPECT_EQ(sys::LastNetworkFailure(), c.listed ? sys::NetworkFailure::kNone : sys::NetworkFailure::kBadReply)
            << c.what;
    }
}

// A sheet cut into a network project takes a name the store's listing shows free. Without
// that listing any name may be one the store holds, which the sheet's upload would replace:
// the sheet is not named, and the user is told why.
TEST_F(NetworkStoreTest, ASheetIsNamedOnlyFromTheStoresListing) {
    // Static, because the hook takes a lambda without captures, which can still reach a static
    // local. It is cleared because it outlives the test when the test is repeated within one
    // process.
    static std::vector<std::wstring> boxes;
    boxes.clear();
    // Collects the text and answers OK at once, so no real box waits for a user.
    PlatformSetMessageBoxHook(
        [](void*, HWND, LPCWSTR text, LPCWSTR, UINT) {
            boxes.emplace_back(text);
            return IDOK;
        },
        nullptr);
    store_.PutFile("p\\图纸\\一层.dxf", "dwg");
    const std::wstring sheets = store_.Location(L"p\\图纸\\");
    // The buffer works both ways: it carries the wanted name in and the full path of the free name
    // out.
    wchar_t free[kSheetNameBuffer] = L"一层";
    // False means that a name was found, true that the sheet was refused. The stored "一层.dxf"
    // takes the plain name, so the first free one is "一层(1).dxf".
    EXPECT_FALSE(MakeUniqueSheetPathIn(sheets, free));
    EXPECT_EQ(std::wstring(free), sheets + L"一层(1).dxf");
    EXPECT_TRUE(boxes.empty());

    // The four announced bytes arrive, but FF FE is not UTF-8, so the listing fails and no name
    // can be known to be free.
    store_.SetScriptedReply({NetworkStoreInt32Text(4) + "\xff\xfe\n\n"});
    wchar_t refused[kSheetNameBuffer] = L"一层";
    EXPECT_TRUE(MakeUniqueSheetPathIn(sheets, refused));
    // On refusal the buffer keeps the name it came with and no path is put before it.
    EXPECT_EQ(std::wstring(refused), L"一层");
    // The hook holds for the whole process and must not stay behind for later tests.
    PlatformSetMessageBoxHook(nullptr, nullptr);
    EXPECT_EQ(boxes, std::vector<std::wstring>{L"保存图纸失败！\n服务器：127.0.0.1:" + std::to_wstring(store_.Port()) +
                                               L"\n路径：p\\图纸\\\n原因：服务器的回复无效"});
}

// A listing that comes a byte at a time is cut at the deadline its announced size fixes
// (here a third of a second, as the test's limits set it), or where a second moves too few
// bytes: the names that came by then. Left alone it would take a second and give all six.
TEST_F(NetworkStoreTest, ADrippingListingIsCutAtItsDeadlineOrItsStall) {
    const std::string text = "a.dwg\nb.dwg\nc.dwg\nd.dwg\ne.dwg\nf.dwg\n";
    // The size word travels in one piece and the 36 bytes of text follow one by one, so both
    // limits act on the names and not on the size.
    std::vector<std::string> pieces{NetworkStoreInt32Text(static_cast<std::int32_t>(text.size()))};
    for (char c : text)
        pieces.emplace_back(1, c);
    // Each set starts from the program's limits and changes two, so the cut can be put down to one
    // rule. At this rate the 36 bytes add almost nothing to the 300 ms of grace, which becomes the
    // deadline.
    sys::NetworkLimits deadline = sys::kNetworkLimits;
    deadline.graceMs = 300;
    deadline.minBytesPerSecond = 1000000;
    // The drip moves some 36 bytes a second, far below the 1000 demanded, so the first window of
    // 300 ms already counts as a stall.
    sys::NetworkLimits stall = sys::kNetworkLimits;
    stall.minBytesPerSecond = 1000;
    stall.stallWindowMs = 300;
    for (const sys::NetworkLimits& limits : {deadline, stall}) {
        store_.SetScriptedReply(pieces);
        std::vector<std::wstring> names;
        // A listing that was cut still succeeds with the names that came whole. In 300 ms about 11
        // bytes arrive, hence one name; the bound of four leaves room for a slow machine.
        EXPECT_TRUE(NetStoreListFiles(Loopback(), store_.Port(), L"p\\图纸\\*.dwg", names, limits));
        EXPECT_LT(names.size(), 4u);
        // The name the cut fell in did not come whole: it is none of the store's.
        for (const std::wstring& name : names)
            EXPECT_EQ(name.size(), 5u) << "a part of a name listed";
    }
    // With the program's own limits, the same store gives every name.
    store_.SetScriptedReply(pieces);
    std::vector<std::wstring> names;
    EXPECT_TRUE(NetStoreListFiles(Loopback(), store_.Port(), L"p\\图纸\\*.dwg", names));
    EXPECT_EQ(names.size(), 6u);
}

// A listing announced beyond the largest one is read only up to that size.
TEST_F(NetworkStoreTest, AListingIsReadNoFurtherThanTheLargestListing) {
    // Twelve bytes hold "a.dwg" and "b.dwg" with their newlines. The announced size goes out as
    // four FF bytes and is held to this limit instead of being refused, so "c.dwg" stays out.
    sys::NetworkLimits limits = sys::kNetworkLimits;
    limits.maxListBytes = 12;
    store_.SetScriptedReply({NetworkStoreInt32Text(-1) + "a.dwg\nb.dwg\nc.dwg\n"});
    std::vector<std::wstring> names;
    EXPECT_TRUE(NetStoreListFiles(Loopback(), store_.Port(), L"p\\*.dwg", names, limits));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"a.dwg", L"b.dwg"}));
}

TEST_F(NetworkStoreTest, RenameAndDeleteSucceedOnlyOnOk) {
    store_.PutFile("p\\图纸\\一层.dwg", "drawing");
    // The file is given by its path but the new name stands alone: the renamed file stays in its
    // folder.
    EXPECT_TRUE(NetStoreRenameFile(Loopback(), store_.Port(), L"p\\图纸\\一层.dwg", L"二层.dwg"));
    EXPECT_TRUE(store_.HasFile("p\\图纸\\二层.dwg"));
    EXPECT_FALSE(store_.HasFile("p\\图纸\\一层.dwg"));
    // The first rename took the source away, so the store's answer is no longer "ok" and the call
    // must report it. The second delete below fails for the same reason.
    EXPECT_FALSE(NetStoreRenameFile(Loopback(), store_.Port(), L"p\\图纸\\一层.dwg", L"三层.dwg"));
    EXPECT_TRUE(NetStoreDeleteFile(Loopback(), store_.Port(), L"p\\图纸\\二层.dwg"));
    EXPECT_FALSE(store_.HasFile("p\\图纸\\二层.dwg"));
    EXPECT_FALSE(NetStoreDeleteFile(Loopback(), store_.Port(), L"p\\图纸\\二层.dwg"));
    EXPECT_FALSE(NetStoreDeleteFile(Loopback(), 1, L"p\\x.dwg"));
}

TEST_F(NetworkStoreTest, TheHistoryKeepsTheLastTenProjectsMostRecentLast) {
    AddNetworkHistory(L"IP:\\10.0.0.1:83\\甲");
    AddNetworkHistory(L"IP:\\10.0.0.1:83\\乙");
    // Adding a known project moves it to the end instead of listing it twice. Adding the last one
    // again changes nothing.
    AddNetworkHistory(L"IP:\\10.0.0.1:83\\甲");
    EXPECT_EQ(History(), (std::vector<std::wstring>{L"IP:\\10.0.0.1:83\\乙", L"IP:\\10.0.0.1:83\\甲"}));
    AddNetworkHistory(L"IP:\\10.0.0.1:83\\甲");
    EXPECT_EQ(History().size(), 2u);

    // Two entries and ten new ones make twelve, so the two oldest drop out and p0 becomes the
    // first.
    for (int i = 0; i < 10; ++i)
        AddNetworkHistory((L"IP:\\10.0.0.1:83\\p" + std::to_wstring(i)).c_str());
    const auto entries = History();
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries.front(), L"IP:\\10.0.0.1:83\\p0");
    EXPECT_EQ(entries.back(), L"IP:\\10.0.0.1:83\\p9");

    std::wstring path;
    ASSERT_TRUE(NetworkHistoryPath(path));
    std::string file;
    {
        std::ifstream in(root_ / "data" / "Z3d" / "History.txt", std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A newline separates entries and does not close the last one.
    EXPECT_NE(file.back(), '\n');
    {
        // A file with blank lines at its start and between entries must still read as two
        // projects. The stream's scope ends before the history is read, so the text has reached
        // the disk by then.
        std::ofstream out(root_ / "data" / "Z3d" / "History.txt", std::ios::binary | std::ios::trunc);
        out << "\nIP:\\1.2.3.4:83\\a\n\n\nIP:\\1.2.3.4:83\\b";
    }
    EXPECT_EQ(History(), (std::vector<std::wstring>{L"IP:\\1.2.3.4:83\\a", L"IP:\\1.2.3.4:83\\b"}));
}

TEST_F(NetworkStoreTest, AProjectIsCreatedSavedAndReopenedOnTheStore) {
    const std::wstring folder = store_.Location(L"工程1");
    // The header lies in the project folder and carries its name; the model lies one folder
    // deeper.
    const std::wstring header = folder + L"\\工程1.zaz";
    const std::wstring model = folder + L"\\楼层\\工程1.raro";
    ASSERT_EQ(NetStoreCreateProject(folder.c_str()), kNetStoreCreated);

    const std::string headerBytes = "BUILD002-20261217";
    const std::string modelBytes = "RARO01 model of the project";
    sys::MemoryStream headerStream(headerBytes.data(), static_cast<std::uint32_t>(headerBytes.size()));
    sys::MemoryStream modelStream(modelBytes.data(), static_cast<std::uint32_t>(modelBytes.size()));
    // The path's "IP:" form alone sends these saves to the store: the calls are the ones a local
    // file would use.
    ASSERT_TRUE(headerStream.SaveFile(header.c_str()));
    ASSERT_TRUE(modelStream.SaveFile(model.c_str()));
    AddNetworkHistory(folder.c_str());

    // Reopened: the same bytes come back, the listing shows the header, the history the folder.
    const auto reopenedHeader = sys::MemoryStream::LoadFile(header.c_str());
    const auto reopenedModel = sys::MemoryStream::LoadFile(model.c_str());
    ASSERT_TRUE(reopenedHeader && reopenedModel);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(reopenedHeader->Data()), reopenedHeader->Size()),
              headerBytes);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(reopenedModel->Data()), reopenedModel->Size()),
              modelBytes);
    std::vector<std::wstring> names;
    ASSERT_TRUE(NetStoreListFiles(Loopback(), store_.Port(), L"工程1\\*.zaz", names));
    EXPECT_EQ(names, std::vector<std::wstring>{L"工程1.zaz"});
    // Opening a project again records the same folder a second time, and the history must still
    // hold one entry.
    AddNetworkHistory(folder.c_str());
    EXPECT_EQ(History(), std::vector<std::wstring>{folder});

    // The store refuses the next upload: the save fails and the stored project stays.
    store_.SetUploadAnswer("no");
    sys::MemoryStream changed("BUILD002-changed", 16);
    EXPECT_FALSE(changed.SaveFile(header.c_str()));
    // Asks the store directly, so it is the stored file that is checked and not something kept on
    // this side.
    EXPECT_EQ(store_.File("工程1\\工程1.zaz"), headerBytes);
}

TEST(NetworkProjectHeaderTest, TheHeaderAndTheStoresQueryPathFollowTheLocation) {
    const struct {
        const wchar_t* location;
        int remoteStart;
        const wchar_t* header;
        const wchar_t* remoteHeader;
    } cases[] = {
        {L"IP:\\10.0.0.1:83\\新工程", 16, L"IP:\\10.0.0.1:83\\新工程\\新工程.zaz", L"\\新工程\\新工程.zaz"},
        {L"IP:/10.0.0.1:83/组/楼", 16, L"IP:/10.0.0.1:83/组/楼\\楼.zaz", L"\\组/楼\\楼.zaz"},
        {L"IP:\\10.0.0.1:83\\a", 0, L"IP:\\10.0.0.1:83\\a\\a.zaz", L"\\IP:\\10.0.0.1:83\\a\\a.zaz"},
    };
    for (const auto& c : cases) {
        const NetworkProjectPaths paths = NetworkProjectHeader(c.location, c.remoteStart);
        EXPECT_EQ(paths.header, c.header) << c.location;
        EXPECT_EQ(paths.remoteHeader, c.remoteHeader) << c.location;
    }
}

TEST_F(NetworkStoreTest, TheStoreKnowsTheHeaderTheOpenDialogAsksFor) {
    store_.PutFile("工程1\\工程1.zaz", "BUILD002-");
    const std::wstring location = store_.Location(L"工程1");
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    // The result is the index where the path on the store begins, so it can be passed on as the
    // start of the remote part. It must be above 0 before address and port are used.
    const int k = sys::ParseNetworkPath(location.c_str(), address, port);
    ASSERT_GT(k, 0);
    EXPECT_NE(
        sys::QueryNetworkFileTime(address, port, NetworkProjectHeader(location, k).remoteHeader.c_str()), 0u);
    // The address part is the same text as before, so the same index fits this location too. No
    // such file was put on the store, and its time reads as 0.
    const std::wstring missing = store_.Location(L"工程2");
    EXPECT_EQ(sys::QueryNetworkFileTime(address, port, NetworkProjectHeader(missing, k).remoteHeader.c_str()),
              0u);
}

} // namespace
