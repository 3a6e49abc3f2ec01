// The DWG exchange library binding: without the library nothing is read or written; with
// the tests' stand-in library the instance is made from the archive's entry, records become
// entities and entities become records, and the network cache path stays in its folder.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "host/project/dwg_cache_path.h"
#include "host/project/dwg_helper.h"
#include "host/project/tests/archive_test_zip.h"
#include "host/project/tests/loopback_project_store.h"
#include "platform/shell/profile_store.h"
#include "platform/windows.h"
#include "platform/winsock/winsock2.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_line_dim.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The shifts work on the unsigned value, so a negative number gives its two's complement bytes,
// low byte first: -2 becomes fe ff ff ff. ReadRecords takes the four bytes back with memcpy, which
// gives the same number on a little-endian machine.
void PutInt32(Bytes& out, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

// Copies the eight bytes as they lie in memory, without reordering them.
void PutDouble(Bytes& out, double v) {
    std::uint8_t b[8];
    std::memcpy(b, &v, 8);
    out.insert(out.end(), b, b + 8);
}

// The common head of an import record: colour and a 1-byte counted layer name.
Bytes Head(std::int32_t color, const std::string& layer) {
    Bytes out;
    PutInt32(out, color);
    // The count is one byte, so a layer name may hold at most 255 bytes. Head(1, "L") is 01 00 00
    // 00 01 4c.
    out.push_back(static_cast<std::uint8_t>(layer.size()));
    out.insert(out.end(), layer.begin(), layer.end());
    return out;
}

// A dimension record that differs between calls only in its scale, the last of the seven doubles.
// The head takes 4 + 1 + 3 = 8 bytes, so the scale lies at 8 + 6 * 8 = 56, and the whole record is
// 8 + 56 + 1 + 8 + 4 = 77 bytes.
Bytes DimensionRecord(double scale) {
    Bytes r = Head(0x0000ff, "DIM");
    for (double v : {0.0, 0.0, 1000.0, 0.0, 500.0, 300.0, scale})
        PutDouble(r, v);
    r.push_back(0); // no text
    PutDouble(r, 250.0);
    PutInt32(r, 0);
    return r;
}

struct StoredRecord {
    std::int32_t kind;
    Bytes bytes;
};

// The stand-in library's file form: int32 kind, int32 size, the bytes.
void WriteRecords(const fs::path& path, const std::vector<StoredRecord>& records) {
    std::ofstream out(path, std::ios::binary);
    for (const auto& r : records) {
        Bytes head;
        PutInt32(head, r.kind);
        PutInt32(head, static_cast<std::int32_t>(r.bytes.size()));
        out.write(reinterpret_cast<const char*>(head.data()), 8);
        out.write(reinterpret_cast<const char*>(r.bytes.data()),
                  static_cast<std::streamsize>(r.bytes.size()));
    }
}

std::vector<StoredRecord> ReadRecords(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<StoredRecord> records;
    std::size_t at = 0;
    // A header needs 8 bytes, so fewer than that ends the loop. For one record of 5 bytes the file
    // holds 13: at goes 0, 8, 13, and 13 - 13 = 0 stops it.
    while (bytes.size() - at >= 8) {
        std::int32_t kind = 0;
        std::int32_t size = 0;
        std::memcpy(&kind, bytes.data() + at, 4);
        std::memcpy(&size, bytes.data() + at + 4, 4);
        at += 8;
        records.push_back({kind, Bytes(bytes.begin() + static_cast<long>(at),
                                       bytes.begin() + static_cast<long>(at + size))});
        at += static_cast<std::size_t>(size);
    }
    return records;
}

// Set as the userId hook by the network test. The literal lives as long as the program, so the
// returned pointer stays valid.
const wchar_t* TestUserId() {
    return L"U0000000042";
}

// The same form as WriteRecords makes, but in memory, because the loopback store takes a file's
// content as a string.
std::string FileBytes(const std::vector<StoredRecord>& records) {
    std::string bytes;
    for (const auto& r : records) {
        Bytes head;
        PutInt32(head, r.kind);
        PutInt32(head, static_cast<std::int32_t>(r.bytes.size()));
        bytes.append(head.begin(), head.end());
        bytes.append(r.bytes.begin(), r.bytes.end());
    }
    return bytes;
}

// CountProgress is passed as a plain function without arguments, so its count has to be a global.
// A test that reads it sets it to 0 first.
int g_progress = 0;
void CountProgress() {
    ++g_progress;
}

// Gives each test an empty folder, a data home inside it and an archive in memory holding block_
// under the entry name the program looks for. No library is loaded here: each test loads the one
// it needs, and TearDown releases whatever is left.
class DwgHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at once apart. Tests of one process share
        // the path, so it is emptied before use.
        root_ = fs::temp_directory_path() / ("quarnel_dwg_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        // The value is copied before setenv, which may invalidate the pointer getenv returned. An
        // empty string stands for an unset variable, and TearDown then unsets it.
        savedData_ = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
        setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        block_ = test::NoiseBytes(5000, 11);
        std::string entry;
        // Each wide character is cut to one byte, which keeps the name intact only while it is
        // ASCII.
        for (const wchar_t* p = kDwgDataEntry; *p; ++p)
            entry += static_cast<char>(*p);
        // The extra item comes first, so the entry has to be found by its name; taking the first
        // item would yield the wrong block.
        resource_ = test::MakeZip(
            {test::ZipItem("other.txt", {1, 2, 3}), test::ZipItem(entry, block_, kDwgDataPassword)});
        resource_.erase(resource_.begin(), resource_.begin() + 2); // stored without "PK"
    }
    void TearDown() override {
        // Several tests have already released the instance by now, so this call also has to work
        // when there is none.
        ReleaseDwgHelper();
        if (savedData_.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", savedData_.c_str(), 1);
        fs::remove_all(root_);
    }

    void LoadStandIn() {
        LoadDwgHelperFrom(fs::path(HOST_PROJECT_DWG_STAND_IN).wstring().c_str(), resource_.data(),
                          static_cast<std::uint32_t>(resource_.size()));
    }

    // Holds the files the tests write as well as the data home and, in the password test, the
    // config home; removing it clears all of them.
    fs::path root_;
    std::string savedData_;
    // The plain content of the entry, kept so that a test can compare it with what the library was
    // given.
    Bytes block_;
    Bytes resource_;
};

TEST_F(DwgHelperTest, WithoutTheLibraryNothingIsReadOrWritten) {
    const fs::path file = root_ / "plan.dwg";
    // The file holds a well-formed record header, so an empty result below comes from the absent
    // instance and not from a missing file.
    WriteRecords(file, {{1, Head(1, "A")}});
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The program's folder holds the exchange library in this build, so a missing library
        // cannot be arranged: a library without CreateHelper, and the program's own library
        // refusing a data block that is not its own, leave no instance either.
        if (attempt == 0)
            LoadDwgHelperFrom(L"/lib/x86_64-linux-gnu/libz.so.1", resource_.data(),
                              static_cast<std::uint32_t>(resource_.size()));
        else
            LoadDwgHelperFrom(fs::path(HOST_PROJECT_DWG_LIBRARY).wstring().c_str(), resource_.data(),
                              static_cast<std::uint32_t>(resource_.size()));
        EXPECT_FALSE(DwgHelperReady());
        sys::CadEntityList entities;
        ReadDwgFile(file.wstring().c_str(), entities, nullptr);
        EXPECT_TRUE(entities.empty());
        const fs::path out = root_ / "out.dwg";
        WriteDwgFile({}, out.wstring().c_str());
        EXPECT_FALSE(fs::exists(out));
        BeginDwgWrite();
        // The failure has to show in the result as well, since nothing else tells the caller that
        // the drawing was not stored.
        EXPECT_FALSE(EndDwgWrite(out.wstring().c_str()));
        ReleaseDwgHelper();
    }
}

TEST_F(DwgHelperTest, TheInstanceIsMadeFromTheArchiveEntryAndDeletedAtRelease) {
    // A reference of the test's own keeps the stand-in loaded across the release.
    HMODULE held = LoadLibraryW(fs::path(HOST_PROJECT_DWG_STAND_IN).wstring().c_str());
    ASSERT_TRUE(held);
    const auto lastBlock =
        reinterpret_cast<const void* (*)(std::uint32_t*)>(GetProcAddress(held, "StandInLastBlock"));
    const auto deleted = reinterpret_cast<int (*)()>(GetProcAddress(held, "StandInDeleteCount"));
    ASSERT_TRUE(lastBlock && deleted);

    LoadStandIn();
    ASSERT_TRUE(DwgHelperReady());
    std::uint32_t size = 0;
    const auto* bytes = static_cast<const std::uint8_t*>(lastBlock(&size));
    EXPECT_EQ(Bytes(bytes, bytes + size), block_);
    const int before = deleted();
    ReleaseDwgHelper();
    EXPECT_FALSE(DwgHelperReady());
    EXPECT_EQ(deleted(), before + 1);

    // A resource without the entry, or enciphered with another password, gives no instance.
    Bytes wrong = test::MakeZip({test::ZipItem("other.txt", {1, 2, 3})});
    wrong.erase(wrong.begin(), wrong.begin() + 2);
    LoadDwgHelperFrom(fs::path(HOST_PROJECT_DWG_STAND_IN).wstring().c_str(), wrong.data(),
                      static_cast<std::uint32_t>(wrong.size()));
    EXPECT_FALSE(DwgHelperReady());
    ReleaseDwgHelper();
    Bytes otherPassword = test::MakeZip({test::ZipItem("helper.dat", block_, "wrongpwd")});
    otherPassword.erase(otherPassword.begin(), otherPassword.begin() + 2);
    LoadDwgHelperFrom(fs::path(HOST_PROJECT_DWG_STAND_IN).wstring().c_str(), otherPassword.data(),
                      static_cast<std::uint32_t>(otherPassword.size()));
    EXPECT_FALSE(DwgHelperReady());
    ReleaseDwgHelper();
    // Given back last, after the final use of the two function pointers.
    FreeLibrary(held);
}

TEST_F(DwgHelperTest, RecordsFromTheLibraryBecomeEntities) {
    LoadStandIn();
    ASSERT_TRUE(DwgHelperReady());
    Bytes line = Head(0x0000ff, "WALL");
    for (double v : {0.0, 0.0, 100.0, 50.0})
        PutDouble(line, v);
    // A polyline without vertices: it still has to become an entity, with a vertex count of 0.
    Bytes poly = Head(2, "P");
    poly.push_back(1);
    PutDouble(poly, 0.0);
    PutInt32(poly, 0);
    // The braces and the font code are formatting, which the reader strips: only "Beam" is left as
    // the text.
    const std::string mtext = "{\\fArial|b0;Beam}";
    Bytes text = Head(3, "T");
    // The text's length takes four bytes, unlike the layer name's single byte.
    PutInt32(text, static_cast<std::int32_t>(mtext.size()));
    text.insert(text.end(), mtext.begin(), mtext.end());
    text.push_back(0);
    for (double v : {10.0, 20.0, 300.0, 0.0, 1.0})
        PutDouble(text, v);
    // The head of "WALL" takes 4 + 1 + 4 = 9 bytes, so 12 bytes end three bytes into the first
    // coordinate.
    Bytes shortLine(line.begin(), line.begin() + 12);
    const fs::path file = root_ / "plan.dwg";
    // Five records go in. The one of kind 9 and the cut line give no entity, which leaves the
    // line, the polyline and the text, in file order.
    WriteRecords(file, {{1, line}, {2, poly}, {9, line}, {4, text}, {1, shortLine}});

    sys::CadEntityList entities;
    g_progress = 0;
    ReadDwgFile(file.wstring().c_str(), entities, &CountProgress);
    ASSERT_EQ(entities.size(), 3u);
    // Progress is reported three times, which matches the entities made and not the five records
    // in the file.
    EXPECT_EQ(g_progress, 3);
    EXPECT_TRUE(entities[0].entity->HasTag("line"));
    EXPECT_EQ(entities[0].entity->LayerName(), L"WALL");
    EXPECT_EQ(entities[0].entity->Color(), 0x0000ff);
    EXPECT_EQ(entities[0].flags, 0);
    // Asserted rather than expected, because the static_cast that follows is valid only for an
    // entity of this type.
    ASSERT_TRUE(entities[1].entity->HasTag("poly"));
    EXPECT_EQ(static_cast<sys::CadPolyline&>(*entities[1].entity).VertexCount(), 0);
    ASSERT_TRUE(entities[2].entity->HasTag("text"));
    EXPECT_EQ(static_cast<sys::CadText&>(*entities[2].entity).Text(), L"Beam");
}

TEST_F(DwgHelperTest, EntitiesAreWrittenAfterTheTextStyle) {
    LoadStandIn();
    ASSERT_TRUE(DwgHelperReady());
    const fs::path empty = root_ / "empty.dwg";
    // An empty list still produces a file, with the text style as its single record.
    WriteDwgFile({}, empty.wstring().c_str());
    auto records = ReadRecords(empty);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, 256);
    // Three strings, each after a one-byte length: 7, 11 and 9. The first literal must be split,
    // because a hex escape takes every hex digit that follows: "\x07Default" would swallow "Defa"
    // as well.
    const std::string style = "\x07"
                              "Default"
                              "\x0b"
                              "vodaduv.shx"
                              "\x09"
                              "hztxt.shx";
    EXPECT_EQ(std::string(records[0].bytes.begin(), records[0].bytes.end()), style);

    sys::CadLine line(sys::Point2d(0, 0), sys::Point2d(10, 0));
    const Bytes zeroScale = DimensionRecord(0.0);
    const Bytes doubleScale = DimensionRecord(2.0);
    auto plainDim =
        sys::CadLineDim::FromImport(zeroScale.data(), static_cast<std::int32_t>(zeroScale.size()), false);
    auto scaledDim =
        sys::CadLineDim::FromImport(doubleScale.data(), static_cast<std::int32_t>(doubleScale.size()), false);
    ASSERT_TRUE(plainDim && scaledDim);
    const fs::path out = root_ / "out.dwg";
    // The writer gets plain pointers; the line on the stack and the two smart pointers keep
    // ownership and outlive the call.
    WriteDwgFile({&line, plainDim.get(), scaledDim.get()}, out.wstring().c_str());
    records = ReadRecords(out);
    std::vector<std::int32_t> kinds;
    for (const auto& r : records)
        kinds.push_back(r.kind);
    // The text style; the line; the dimension of scale 0 (counted as 1) whole; the one of
    // scale 2 as its lines, ticks and text.
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{256, 1, 7, 1, 1, 1, 2, 2, 3}));
    // Guards the indexes 0 and 5 below. A record from Head has its name length at index 4; a
    // written one starts with a version byte, which moves it to 5.
    ASSERT_GE(records[1].bytes.size(), 6u);
    EXPECT_EQ(records[1].bytes[0], 1); // version
    EXPECT_EQ(records[1].bytes[5], 0); // the empty layer name: one byte 0
}

TEST_F(DwgHelperTest, TheCachePathOfANetworkFileStaysInTheCacheFolder) {
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    std::wstring cache;
    // A path that is not on the network gives 0 and no cache path.
    EXPECT_EQ(NetworkDwgCachePath((root_ / "local.dwg").wstring().c_str(), address, port, cache), 0);
    EXPECT_TRUE(cache.empty());

    const int k = NetworkDwgCachePath(L"IP:\\127.0.0.1:83\\项目\\图纸\\一层.dwg", address, port, cache);
    EXPECT_EQ(k, 17);
    EXPECT_EQ(port, 83);
    // The dots and the colon of the address become underscores. Of the path behind it the first
    // folder and the file name are kept, and the folder between them is left out.
    const fs::path expected = root_ / "data" / "Z3d" / "DWG" / "127_0_0_1_83" / fs::path(u8"项目");
    // The call has created the folder itself, so a download can be stored there at once.
    EXPECT_TRUE(fs::is_directory(expected));
    char utf8[1024] = {};
    WideCharToMultiByte(CP_UTF8, 0, cache.c_str(), -1, utf8, sizeof utf8, nullptr, nullptr);
    std::string normal = utf8;
    // The cache path may hold backslashes, while the expected path uses slashes.
    for (auto& c : normal)
        if (c == '\\') c = '/';
    EXPECT_EQ(normal, (expected / fs::path(u8"一层.dwg")).string());

    // A parent step as the project folder, one as the file name, and nothing at all behind the
    // address.
    for (const wchar_t* hostile :
         {L"IP:\\127.0.0.1:83\\..\\x.dwg", L"IP:\\127.0.0.1:83\\p\\..", L"IP:\\127.0.0.1:83\\"}) {
        EXPECT_GT(NetworkDwgCachePath(hostile, address, port, cache), 0) << hostile;
        // The call before the loop left a path in cache, so an empty string shows that a refused
        // name also clears the old result.
        EXPECT_TRUE(cache.empty()) << hostile;
    }
}

TEST_F(DwgHelperTest, ANetworkDrawingGoesThroughItsCacheCopy) {
    WSADATA wsa;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
    // GetHostHooks returns a reference to the shared hooks, so a copy is kept to put them back at
    // the end.
    const sys::HostHooks saved = sys::GetHostHooks();
    sys::GetHostHooks().userId = &TestUserId;
    {
        // The inner block ends the store's life before the hooks are restored and WSACleanup is
        // called.
        test::LoopbackProjectStore store;
        LoadStandIn();
        ASSERT_TRUE(DwgHelperReady());
        Bytes line = Head(1, "L");
        for (double v : {0.0, 0.0, 1.0, 1.0})
            PutDouble(line, v);
        store.PutFile("p\\图纸\\a.dwg", FileBytes({{1, line}}));
        const std::wstring location = store.Location(L"p\\图纸\\a.dwg");

        sys::CadEntityList first;
        ReadDwgFile(location.c_str(), first, nullptr);
        EXPECT_EQ(first.size(), 1u);
        // Unchanged on the store: read from the cache, without a download.
        const int requests = store.Requests();
        sys::CadEntityList again;
        ReadDwgFile(location.c_str(), again, nullptr);
        EXPECT_EQ(again.size(), 1u);
        // Even a question to the store would raise the count, so the second read made no request
        // that the store counts.
        EXPECT_EQ(store.Requests(), requests);
        // Changed on the store: fetched again.
        store.PutFile("p\\图纸\\a.dwg", FileBytes({{1, line}, {1, line}}));
        sys::CadEntityList changed;
        ReadDwgFile(location.c_str(), changed, nullptr);
        // Two lines now: the new content was read, not the old cache copy.
        EXPECT_EQ(changed.size(), 2u);
        EXPECT_EQ(store.Requests(), requests + 1);

        // Writing uploads the drawing; a store that refuses it is a failed write.
        const std::wstring out = store.Location(L"p\\图纸\\b.dwg");
        WriteDwgFile({}, out.c_str());
        EXPECT_TRUE(store.HasFile("p\\图纸\\b.dwg"));
        // From here on the store answers uploads with this text. Begin and End are called directly
        // because EndDwgWrite returns whether the write succeeded.
        store.SetUploadAnswer("no");
        BeginDwgWrite();
        EXPECT_FALSE(EndDwgWrite(store.Location(L"p\\图纸\\c.dwg").c_str()));
        EXPECT_FALSE(store.HasFile("p\\图纸\\c.dwg"));
        ReleaseDwgHelper();
    }
    sys::GetHostHooks() = saved;
    WSACleanup();
}

TEST_F(DwgHelperTest, TheProgramsDataResourceMakesTheInstance) {
    std::ifstream in(HOST_PROJECT_DWG_DATA, std::ios::binary);
    const Bytes resource((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A missing file also gives an empty vector, and the first byte may be read only once this
    // holds.
    ASSERT_GT(resource.size(), 2u);
    EXPECT_NE(resource[0], 'P'); // stored without the first two bytes
    LoadDwgHelperFrom(fs::path(HOST_PROJECT_DWG_STAND_IN).wstring().c_str(), resource.data(),
                      static_cast<std::uint32_t>(resource.size()));
    EXPECT_TRUE(DwgHelperReady());
}

} // namespace

namespace {

// The archive's password is the program's setting when it holds one, the build's default
// otherwise: an archive made with the set password opens, one with the default then does not.
TEST_F(DwgHelperTest, TheDataPasswordIsASettingWithTheBuildsDefault) {
    const std::string savedConfig = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    // The setting is written below the test's folder, so the user's own settings are not touched
    // and TearDown removes it.
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    std::string entry;
    for (const wchar_t* p = kDwgDataEntry; *p; ++p)
        entry += static_cast<char>(*p);
    const auto archive = [&](const char* password) {
        Bytes zip = test::MakeZip({test::ZipItem(entry, block_, password)});
        zip.erase(zip.begin(), zip.begin() + 2);
        return zip;
    };
    EXPECT_EQ(DwgDataPassword(), kDwgDataPassword);
    ASSERT_TRUE(PlatformProfileWriteString(kDwgSettingsSection, kDwgPasswordEntry, L"qzvkmnop"));
    EXPECT_EQ(DwgDataPassword(), "qzvkmnop");
    // The setting stays the same in both rounds and only the archive's password changes. The
    // second round shows that the default is not tried as a fallback.
    for (const auto& [password, ready] : {std::pair{"qzvkmnop", true}, std::pair{kDwgDataPassword, false}}) {
        const Bytes zip = archive(password);
        LoadDwgHelperFrom(fs::path(HOST_PROJECT_DWG_STAND_IN).wstring().c_str(), zip.data(),
                          static_cast<std::uint32_t>(zip.size()));
        EXPECT_EQ(DwgHelperReady(), ready) << password;
        ReleaseDwgHelper();
    }
    // A setting that holds no password leaves the default.
    PlatformProfileWriteString(kDwgSettingsSection, kDwgPasswordEntry, L"");
    EXPECT_EQ(DwgDataPassword(), kDwgDataPassword);
    if (savedConfig.empty())
        unsetenv("XDG_CONFIG_HOME");
    else
        setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
}

} // namespace
