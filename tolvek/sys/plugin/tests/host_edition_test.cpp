// The host as the modules ask it: only the low byte of the edition tag tells the formwork
// edition, and a second attach does not take the place of the first host.
#include <gtest/gtest.h>

#include <cstdint>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/plugin/host_edition.h"

namespace {

class TaggedHostApplication : public test::FakeApplication {
public:
    std::int32_t GetEditionTag() override { return tag; }
    std::int32_t tag = 0;
};

class HostEditionTest : public testing::Test {
protected:
    void TearDown() override { sys::SetAppInstance(nullptr); }
};

TEST_F(HostEditionTest, OnlyTheTagsLowByteTellsTheFormworkEdition) {
    struct Case {
        std::int32_t tag;
        bool formwork;
    };
    const Case cases[] = {
        {'m' | '0' << 8 | '0' << 16 | '1' << 24, true}, // "m001"
        {'m', true},
        {0x16D, true},           // 'm' (0x6D) and 1 in the second byte
        {'M', false},           // the case counts
        {'f' | 'm' << 8, false}, // 'm' in the second byte alone
        {0, false},
        {-1, false}, // 0xFF in the low byte
    };
    TaggedHostApplication host;
    sys::SetAppInstance(&host);
    for (const Case& c : cases) {
        host.tag = c.tag;
        EXPECT_EQ(sys::IsFormworkEdition(), c.formwork) << std::hex << c.tag;
    }
}

TEST_F(HostEditionTest, NoHostIsNoFormworkEdition) {
    sys::SetAppInstance(nullptr);
    EXPECT_FALSE(sys::IsFormworkEdition());
}

TEST_F(HostEditionTest, TheFirstHostToAttachIsKept) {
    TaggedHostApplication first;
    TaggedHostApplication second;
    sys::SetAppInstance(nullptr);
    sys::KeepFirstHostApplication(&first);
    EXPECT_EQ(sys::AppInstance(), &first);
    sys::KeepFirstHostApplication(&second);
    EXPECT_EQ(sys::AppInstance(), &first);
    sys::KeepFirstHostApplication(nullptr);
    EXPECT_EQ(sys::AppInstance(), &first) << "a detach goes through SetAppInstance, not here";
}

} // namespace
