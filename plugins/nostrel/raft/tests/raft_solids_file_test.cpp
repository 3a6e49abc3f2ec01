// The project's file of foundation models: its bytes, the older head, what becomes of
// entries whose member is gone, and files that cannot be read, which are reported and never
// written over.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/raft_solids_file.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "platform/dialogs/message_box.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace nostrel {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const sys::MemoryStream& s) {
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// Two faces are enough for these tests: a level one at height z with a second loop inside its
// first, and an upright one with a single loop. Each plane goes through the first point of its
// face, so the top's d is -z, which lets a test tell by d which model it got back.
RaftModelFaces Box(double z) {
    RaftModelFace top;
    top.loops = {{{0, 0, z}, {100, 0, z}, {100, 100, z}}, {{10, 10, z}, {20, 10, z}, {20, 20, z}}};
    top.plane = sys::Plane3d(sys::Point3d{0, 0, 1}, top.loops[0][0]);
    RaftModelFace side;
    side.loops = {{{0, 0, 0}, {0, 0, z}, {0, 100, z}}};
    side.plane = sys::Plane3d(sys::Point3d{-1, 0, 0}, side.loops[0][0]);
    return {top, side};
}

// Stands in for the drawing's members. The lookup answers null for a handle that is not in the
// map, which is how a member counts as gone. It holds a pointer to this object and reads the map
// at each call, so a raft erased later is missed at once; the object must outlive the lookup.
class Members {
public:
    std::map<std::uint64_t, ZrdRaft> live;
    RaftMemberLookup Lookup() {
        return [this](std::uint64_t h) -> ZrdBase* {
            auto it = live.find(h);
            return it != live.end() ? &it->second : nullptr;
        };
    }
};

TEST(RaftSolidsBytes, AnEmptyStoreWritesEighteenBytes) {
    RaftModelStore store;
    sys::MemoryStream s;
    WriteRaftSolids(s, store, nullptr);
    const std::vector<std::uint8_t> bytes = Bytes(s);
    // 13 bytes of mark, one of version and four of entry count make the 18; with no entries
    // nothing follows.
    ASSERT_EQ(bytes.size(), 18u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 13), "ZrdBaseMSolid");
    EXPECT_EQ(bytes[13], 1);
    EXPECT_EQ(bytes[14] | bytes[15] | bytes[16] | bytes[17], 0);
}

TEST(RaftSolidsBytes, FacesReadBackAndEntriesOfGoneMembersAreNeitherWrittenNorKept) {
    Members members;
    // Indexing the map is enough to create a raft under that handle.
    members.live[0x10];
    members.live[0x30];
    RaftModelStore store;
    store[0x10] = std::make_unique<RaftModelFaces>(Box(500));
    store[0x20] = std::make_unique<RaftModelFaces>(Box(600)); // erased member
    store[0x30] = std::make_unique<RaftModelFaces>(Box(700));
    sys::MemoryStream s;
    // Writing also changes the store: the entry for 0x20, which the lookup does not find, is
    // removed as well as left out of the bytes.
    WriteRaftSolids(s, store, members.Lookup());
    EXPECT_EQ(store.count(0x20), 0u) << "dropped from the store";
    const std::vector<std::uint8_t> bytes = Bytes(s);
    // The count starts at byte 14 with its lowest byte, so a small count can be read from this
    // byte alone.
    EXPECT_EQ(bytes[14], 2) << "the count excludes it";
    RaftModelStore back;
    // Reading bytes takes no lookup: it only fills the store, and attaching models to rafts is
    // left to LoadRaftSolids.
    ReadRaftSolids(bytes.data(), bytes.size(), back);
    ASSERT_EQ(back.size(), 2u);
    const RaftModelFaces& faces = *back.at(0x30);
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0].loops.size(), 2u);
    // The last point of the inner loop, (20, 20), shows that the second loop came back with its
    // own points.
    EXPECT_EQ(faces[0].loops[1][2].y, 20);
    EXPECT_DOUBLE_EQ(faces[0].plane.d, -700) << "d from the normal and the first point";
    EXPECT_DOUBLE_EQ(faces[1].plane.normal.x, -1);
}

TEST(RaftSolidsBytes, TheCountedStringHeadReadsLikeTheCurrentOne) {
    RaftModelStore store;
    store[7] = std::make_unique<RaftModelFaces>(Box(100));
    Members members;
    members.live[7];
    sys::MemoryStream s;
    WriteRaftSolids(s, store, members.Lookup());
    std::vector<std::uint8_t> bytes = Bytes(s);
    // The older head puts the length of the mark, 13, in front of it, which moves everything after
    // by one byte.
    bytes.insert(bytes.begin(), 13);
    RaftModelStore back;
    ReadRaftSolids(bytes.data(), bytes.size(), back);
    EXPECT_EQ(back.size(), 1u);
}

TEST(RaftSolidsBytes, AFaceWithoutPointsHasAPlaneThroughTheOrigin) {
    RaftModelStore store;
    RaftModelFace empty;
    empty.loops = {{}};
    // The 5 must not survive: d is worked out again on reading from the normal and a first point,
    // and with no point it becomes 0.
    empty.plane = sys::Plane3d(sys::Point3d{0, 0, 1}, 5.0);
    store[1] = std::make_unique<RaftModelFaces>(RaftModelFaces{empty});
    Members members;
    members.live[1];
    sys::MemoryStream s;
    WriteRaftSolids(s, store, members.Lookup());
    const std::vector<std::uint8_t> bytes = Bytes(s);
    RaftModelStore back;
    ReadRaftSolids(bytes.data(), bytes.size(), back);
    EXPECT_EQ(back.at(1)->at(0).plane.d, 0.0);
}

TEST(RaftSolidsBytes, DamagedBytesAreRefused) {
    RaftModelStore store;
    store[7] = std::make_unique<RaftModelFaces>(Box(100));
    Members members;
    members.live[7];
    sys::MemoryStream s;
    WriteRaftSolids(s, store, members.Lookup());
    const std::vector<std::uint8_t> good = Bytes(s);
    std::vector<std::vector<std::uint8_t>> bad;
    auto newer = good;
    // Byte 13 is the version, one above the version written.
    newer[13] = 2;
    bad.push_back(newer);
    bad.emplace_back(good.begin(), good.end() - 1);
    auto countPast = good;
    // Three entries are announced where the bytes hold one.
    countPast[14] = 3;
    bad.push_back(countPast);
    auto head = good;
    head[3] = 'x';
    bad.push_back(head);
    auto negative = good;
    // The highest byte of the count: 0x80 sets the sign bit, so the count reads as negative.
    negative[17] = 0x80;
    bad.push_back(negative);
    int i = 0;
    for (const auto& bytes : bad) {
        RaftModelStore back;
        EXPECT_ANY_THROW(ReadRaftSolids(bytes.data(), bytes.size(), back)) << i;
        // The store must be empty even when the damage lies at the very end, as with the last byte
        // missing: no entries read before it may stay.
        EXPECT_TRUE(back.empty()) << i;
        ++i;
    }
}

// Keeps the text of each message, so that a test can check what the user was told and how often.
class TellingApplication : public test::FakeApplication {
public:
    std::int32_t ShowMessage(const wchar_t* text, const wchar_t*, std::int32_t type) override {
        told.emplace_back(text);
        return Answer(type);
    }
    std::vector<std::wstring> told;
    int answer = 1;
    // Only a yes/no box gets the chosen answer; any other gets 1, IDOK. The mask takes off the
    // icon and default button bits, which share the value with the kind of box.
    std::int32_t Answer(std::int32_t type) const { return (type & MB_TYPEMASK) == MB_YESNO ? answer : 1; }
};

class RaftSolidsFile : public ::testing::Test {
protected:
    void SetUp() override {
        sys::SetAppInstance(&app_);
        // The list of kept files outlives a single test, so it is emptied before and after each;
        // otherwise a file kept by one test could change the save of the next.
        sys::ForgetKeptFiles();
        // The process number keeps test runs at the same time out of each other's folder.
        root_ = fs::path(::testing::TempDir()) / ("nostrel_solids_" + std::to_string(getpid()));
        fs::remove_all(root_);
        // The save and load calls are given the root, while the file itself lies in this
        // subfolder, which has to exist before Put can write there.
        fs::create_directories(root_ / fs::path(u8"楼层"));
        folder_ = root_.wstring();
        file_ = root_ / fs::path(u8"楼层") / "basemsolid.data";
    }
    void TearDown() override {
        // The store belongs to the module, not to the fixture, so models left in it would reach
        // the next test.
        ModuleRaftModelStore().clear();
        sys::ForgetKeptFiles();
        // app_ goes away with the fixture, so the global pointer to it must be taken back first.
        sys::SetAppInstance(nullptr);
        fs::remove_all(root_);
    }
    void Put(const std::vector<std::uint8_t>& bytes) {
        std::ofstream(file_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    // A file that cannot be opened gives no bytes.
    std::vector<std::uint8_t> Get() {
        std::ifstream in(file_, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    fs::path root_, file_;
    std::wstring folder_;
    TellingApplication app_;
};

TEST_F(RaftSolidsFile, ModelsAttachToTheirMembersAndSkipTheMissingOnes) {
    Members members;
    members.live[1];
    members.live[2];
    members.live[3];
    RaftModelStore& store = ModuleRaftModelStore();
    for (std::uint64_t h : {1, 2, 3}) store[h] = std::make_unique<RaftModelFaces>(Box(100.0 * h));
    EXPECT_EQ(SaveRaftSolids(folder_.c_str(), members.Lookup()), RaftSolidsSave::kSaved);
    // Erased after the save, so the file still holds three entries and it is the load that has to
    // pass over the second.
    members.live.erase(2);
    EXPECT_EQ(LoadRaftSolids(folder_.c_str(), members.Lookup()), RaftSolidsLoad::kLoaded);
    EXPECT_EQ(store.size(), 2u);
    EXPECT_EQ(store.count(2), 0u);
    ASSERT_NE(members.live[3].model, nullptr) << "the entry after a skipped one still attaches";
    // The raft points to the model inside the store and does not own it, so the pointer holds only
    // as long as that entry does.
    EXPECT_EQ(members.live[3].model, store.at(3).get());
    EXPECT_DOUBLE_EQ(members.live[3].model->at(0).plane.d, -300);
}

TEST_F(RaftSolidsFile, AMissingFileLeavesAnEmptyStoreAndTheSaveWritesIt) {
    // A model left from before: the load must empty the store even when there is no file to fill
    // it from.
    ModuleRaftModelStore()[9] = std::make_unique<RaftModelFaces>(Box(1));
    EXPECT_EQ(LoadRaftSolids(folder_.c_str(), nullptr), RaftSolidsLoad::kNoFile);
    EXPECT_TRUE(ModuleRaftModelStore().empty());
    // A missing file is not a kept one, so the save may create it, here with an empty store's 18
    // bytes.
    EXPECT_EQ(SaveRaftSolids(folder_.c_str(), nullptr), RaftSolidsSave::kSaved);
    EXPECT_EQ(Get().size(), 18u);
}

// Each damage is refused whole and told once with the file and the reason; the store stays
// empty and the save leaves the file as it is.
TEST_F(RaftSolidsFile, AFileThatCannotBeReadIsKeptAtTheNextSave) {
    RaftModelStore& store = ModuleRaftModelStore();
    store[7] = std::make_unique<RaftModelFaces>(Box(100));
    Members members;
    members.live[7];
    ASSERT_EQ(SaveRaftSolids(folder_.c_str(), members.Lookup()), RaftSolidsSave::kSaved);
    const std::vector<std::uint8_t> good = Get();
    const auto with = [&good](std::size_t at, std::uint8_t value) {
        std::vector<std::uint8_t> bytes = good;
        bytes[at] = value;
        return bytes;
    };
    std::vector<std::uint8_t> random(good.size());
    // A fixed start value gives the same bytes in each run. The top byte is taken because the low
    // bits of such a generator repeat after a short cycle.
    std::uint32_t state = 124;
    for (std::uint8_t& b : random) {
        state = state * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(state >> 24);
    }
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const wchar_t* reason;
    };
    // The reasons differ by how far the reading gets: 3 bytes are too short for a head, while
    // random bytes of full length fail at the mark. 0x7F at byte 16, the count's third byte, turns
    // 1 entry into 8323073.
    const Case cases[] = {
        {"cut to half", std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),
         L"文件不完整"},
        {"cut to 3 bytes", std::vector<std::uint8_t>(good.begin(), good.begin() + 3), L"文件不完整"},
        {"random bytes of its length", random, L"文件头不对"},
        {"another head", with(3, 'x'), L"文件头不对"},
        {"a newer version", with(13, 2), L"需要新版程序打开"},
        {"an entry count past its bytes", with(16, 0x7F), L"记录数超出文件长度"},
        {"bytes after its last entry", longer, L"文件末尾有多余的数据"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts afresh: with the file still listed as kept from the case before, its
        // single message and its refused save would prove nothing.
        sys::ForgetKeptFiles();
        app_.told.clear();
        Put(c.bytes);
        EXPECT_EQ(LoadRaftSolids(folder_.c_str(), members.Lookup()), RaftSolidsLoad::kDamaged);
        EXPECT_TRUE(store.empty());
        EXPECT_EQ(members.live[7].model, nullptr);
        ASSERT_EQ(app_.told.size(), 1u);
        EXPECT_EQ(app_.told[0], std::wstring(L"basemsolid.data无法读取：") + c.reason +
                                    L"。\n其中的内容未载入；保存工程时不改写该文件。\n" + RaftSolidsPath(folder_.c_str()));
        EXPECT_EQ(SaveRaftSolids(folder_.c_str(), members.Lookup()), RaftSolidsSave::kKeptUnread);
        EXPECT_EQ(Get(), c.bytes) << "not written over";
        EXPECT_EQ(app_.told.size(), 1u) << "nothing built: nothing asked";
    }
}

// The model built again over a kept file: the save asks; Yes keeps the damaged bytes as
// "basemsolid.data.damaged" and writes the new model.
TEST_F(RaftSolidsFile, AModelBuiltAgainReplacesAKeptFileWhenTheUserSaysYes) {
    // The mark, the version and one of the count's four bytes: 15 bytes where even an empty store
    // takes 18.
    const std::vector<std::uint8_t> cut = {'Z', 'r', 'd', 'B', 'a', 's', 'e', 'M', 'S', 'o', 'l', 'i', 'd', 1, 0};
    Put(cut);
    Members members;
    members.live[7];
    EXPECT_EQ(LoadRaftSolids(folder_.c_str(), members.Lookup()), RaftSolidsLoad::kDamaged);
    // With a model in the store there is now something to lose by not writing, so the save asks
    // instead of silently keeping the file.
    ModuleRaftModelStore()[7] = std::make_unique<RaftModelFaces>(Box(100)); // built again
    app_.answer = IDNO;
    EXPECT_EQ(SaveRaftSolids(folder_.c_str(), members.Lookup()), RaftSolidsSave::kKeptUnread);
    // The first message came from the load, the second is the save's question.
    ASSERT_EQ(app_.told.size(), 2u);
    // Found at position 0 means that the question begins with these words.
    EXPECT_EQ(app_.told[1].rfind(L"basemsolid.data在打开工程时未能读取", 0), 0u);
    EXPECT_EQ(Get(), cut);
    app_.answer = IDYES;
    ModuleRaftModelStore()[7] = std::make_unique<RaftModelFaces>(Box(200)); // and again
    EXPECT_EQ(SaveRaftSolids(folder_.c_str(), members.Lookup()), RaftSolidsSave::kSaved);
    // concat changes the path it is called on, hence the copy; it adds to the full name, where
    // replacing the extension would lose ".data".
    std::ifstream aside(fs::path(file_).concat(".damaged"), std::ios::binary);
    EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(aside), {}), cut);
    // After the replacement the file counts as readable again and holds the one model.
    EXPECT_EQ(LoadRaftSolids(folder_.c_str(), members.Lookup()), RaftSolidsLoad::kLoaded);
    EXPECT_EQ(ModuleRaftModelStore().size(), 1u);
}

TEST_F(RaftSolidsFile, AFailedSaveIsReportedAsSuch) {
    fs::remove_all(root_ / fs::path(u8"楼层"));
    // A plain file under the folder's name makes it impossible to create anything beneath it. The
    // temporary stream is closed at the end of the statement, so the file is in place before the
    // save runs.
    std::ofstream(root_ / fs::path(u8"楼层")) << "a file where the folder should be";
    EXPECT_EQ(SaveRaftSolids(folder_.c_str(), nullptr), RaftSolidsSave::kNotWritten);
}

} // namespace
} // namespace nostrel
