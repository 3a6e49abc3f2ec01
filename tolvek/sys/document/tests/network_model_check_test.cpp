// Whether the model of a project kept on the network store changed there: the store's time
// stamp of the model file, asked of a scripted store on the loopback address, against the
// stamp the document kept.
#include <string>

#include "platform/winsock/winsock2.h"
#include "tolvek/sys/document/tests/document_fixture.h"
#include "tolvek/sys/net/tests/loopback_store.h"

namespace {

using test::Bytes;
using test::Int32Bytes;
using test::UdpStore;

// Little-endian, as the store sends a file time.
Bytes StampBytes(std::uint64_t stamp) {
    Bytes bytes;
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<std::uint8_t>(stamp >> (8 * i)));
    return bytes;
}

// The query as it must reach the store for the remote path.
Bytes QueryFor(const std::string& remotePath) {
    const auto n = static_cast<std::int32_t>(remotePath.size());
    return test::Cat({Int32Bytes(20 + n), Int32Bytes(1), Int32Bytes(1), Int32Bytes(0), Int32Bytes(n),
                      test::TextBytes(remotePath)});
}

class NetworkModel : public doctest::DocumentTest {
protected:
    void SetUp() override {
        WSADATA data;
        ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
        DocumentTest::SetUp();
    }
    void TearDown() override {
        DocumentTest::TearDown();
        WSACleanup();
    }

    // The project "甲" in the folder "项目" of the store on the port.
    void OpenOnStore(std::uint16_t port, const wchar_t* separator) {
        const std::wstring folder =
            std::wstring(L"IP:") + separator + L"127.0.0.1:" + std::to_wstring(port) + separator + L"项目";
        document_->SetProjectFolder(folder.c_str());
        document_->SetProjectName(L"甲");
    }
};

constexpr std::uint64_t kKept = 0x01D9'0000'1234'5678ull;

struct StampCase {
    const char* name;
    std::uint64_t kept;   // the document's stamp of its last save or read
    Bytes reply;          // the store's answer
    bool changed;
};

TEST_F(NetworkModel, TheStoresStampAgainstTheKeptOne) {
    const StampCase cases[] = {
        {"newer", kKept, StampBytes(kKept + 1), true},
        {"same", kKept, StampBytes(kKept), false},
        {"older", kKept, StampBytes(kKept - 1), false},
        // File times compare unsigned: a stamp with the top bit set is the later one.
        {"topBitLater", kKept, StampBytes(0x8000'0000'0000'0000ull), true},
        {"topBitKept", 0x8000'0000'0000'0000ull, StampBytes(kKept), false},
        // Nothing kept (the stamp could not be had at the last read): any stamp counts.
        {"noneKept", 0, StampBytes(1), true},
        // No stamp from the store: not changed, whatever was kept.
        {"storeHasNone", kKept, StampBytes(0), false},
        {"noneEither", 0, StampBytes(0), false},
        {"shortReply", 0, Bytes(7, 0x11), false},
    };
    for (const StampCase& c : cases) {
        UdpStore store({{c.reply}, {}});
        OpenOnStore(store.Port(), L"\\");
        document_->SetStoreTimeStamp(c.kept);
        EXPECT_EQ(document_->IsNetworkModelChanged(), c.changed) << c.name;
        store.Finish();
        EXPECT_EQ(store.Request(), QueryFor("项目\\楼层\\甲.raro")) << c.name;
        EXPECT_EQ(document_->StoreTimeStamp(), c.kept) << c.name << ": asking keeps the stamp";
    }
}

TEST_F(NetworkModel, ForwardSlashesNameTheSameFile) {
    UdpStore store({{StampBytes(kKept + 1)}, {}});
    OpenOnStore(store.Port(), L"/");
    document_->SetStoreTimeStamp(kKept);
    EXPECT_TRUE(document_->IsNetworkModelChanged());
    store.Finish();
    // The remote part keeps the folder's own separator; the model's part is the program's.
    EXPECT_EQ(store.Request(), QueryFor("项目\\楼层\\甲.raro"));
}

TEST_F(NetworkModel, ALocalProjectAsksNoStore) {
    UdpStore store({{StampBytes(kKept + 1)}, {}});
    for (const wchar_t* folder : {L"/tmp/项目", L"D:\\工程\\项目", L"IP:", L"IP:\\127.0.0.1", L""}) {
        document_->SetProjectFolder(folder);
        document_->SetProjectName(L"甲");
        document_->SetStoreTimeStamp(0);
        EXPECT_FALSE(document_->IsNetworkModelChanged()) << folder;
    }
    store.Finish();
    EXPECT_TRUE(store.Request().empty());
}

} // namespace
