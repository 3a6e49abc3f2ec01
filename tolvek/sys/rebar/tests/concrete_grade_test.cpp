// ZrRebarOwner::ConcreteGrade: the floor's grade for the member's family, read through the
// host-services object, the document, the database and the floor's key 8.
#include <gtest/gtest.h>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/rebar/tests/fake_model.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace {

// Checks how a member finds its concrete grade by walking from the global host object through
// document and database to the floor named by its block handle. The fixture links test doubles
// into that chain and installs it before each test, then puts the previous host back. One table
// varies the display name to show which grade byte is picked; another breaks one link at a time
// and expects 0.
constexpr std::uint64_t kFloor = 0x0102;

// Keeps the pointer, not a copy, so the name must outlive the member; the tests pass string
// literals. A null name is allowed and is one of the cases.
class Member : public sys::ZrRebarOwner {
public:
    explicit Member(const wchar_t* name) : name_(name) {}
    const wchar_t* DisplayName() const override { return name_; }

private:
    const wchar_t* name_;
};

class ConcreteGradeTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = sys::AppInstance();
        // Byte i is 30 + i, so every family reads a different grade.
        for (int i = 0; i < 7; ++i)
            floor_.grades[i] = static_cast<std::uint8_t>(30 + i);
        // The doubles hold plain pointers to each other and all live in the fixture, so they last
        // as long as the test.
        database_.objects[kFloor] = &floor_;
        document_.database = &database_;
        app_.document = &document_;
        sys::SetAppInstance(&app_);
    }
    void TearDown() override { sys::SetAppInstance(saved_); }

    // The host that was installed before the test; TearDown puts it back so that no later test
    // sees a pointer to a destroyed `app_`.
    sys::Application* saved_ = nullptr;
    test::FakeApplication app_;
    test::FakeDocument document_;
    test::FakeDatabase database_;
    test::FakeFloor floor_;
};

struct FamilyCase {
    const wchar_t* displayName;
    int expected;
};

// Only the first character counts: 柱墩 starts with 柱 and reads byte 2, giving 32, while KL梁 starts
// with K and falls to byte 6, giving 36, although it contains 梁. Empty and null names also end at
// byte 6.
const FamilyCase kFamilies[] = {
    {L"基础", 31}, {L"柱", 32},      {L"柱墩", 32},  {L"墙", 33},    {L"梁", 34},
    {L"板", 35},   {L"楼梯", 36},    {L"", 36},      {nullptr, 36},  {L"KL梁", 36},
};

TEST_F(ConcreteGradeTest, FamilyByTheFirstCharacterOfTheDisplayName) {
    for (const auto& c : kFamilies) {
        SCOPED_TRACE(c.displayName ? c.displayName : L"(null)");
        Member member(c.displayName);
        member.SetBlockHandle(kFloor);
        EXPECT_EQ(member.ConcreteGrade(), c.expected);
    }
}

// Changes byte 2 alone, so 45 can come from no other place in the grades.
TEST_F(ConcreteGradeTest, AColumnReadsByteTwoOfItsFloorsGrades) {
    floor_.grades[2] = 45;
    Member column(L"柱");
    column.SetBlockHandle(kFloor);
    EXPECT_EQ(column.ConcreteGrade(), 45);
}

// Every broken link of the chain gives 0.
enum class Missing { Block, Host, Document, Database, Floor, FloorAnswer };

struct MissingCase {
    const char* name;
    Missing what;
};

const MissingCase kMissing[] = {
    {"outside any floor", Missing::Block},       {"no host", Missing::Host},
    {"no document", Missing::Document},          {"no database", Missing::Database},
    {"floor gone", Missing::Floor},              {"floor answers nothing", Missing::FloorAnswer},
};

TEST_F(ConcreteGradeTest, EveryMissingLinkGivesZero) {
    for (const auto& c : kMissing) {
        SCOPED_TRACE(c.name);
        // Rebuilds the chain, because each case damages it. TearDown comes first, or SetUp would
        // save the double as the previous host. SetUp does not set `floor_.answers` again, so the
        // case that clears it must stay last.
        TearDown();
        SetUp();
        std::uint64_t block = kFloor;
        switch (c.what) {
        case Missing::Block: block = 0; break;
        case Missing::Host: sys::SetAppInstance(nullptr); break;
        case Missing::Document: app_.document = nullptr; break;
        case Missing::Database: document_.database = nullptr; break;
        case Missing::Floor: database_.objects.clear(); break;
        case Missing::FloorAnswer: floor_.answers = false; break;
        }
        Member column(L"柱");
        column.SetBlockHandle(block);
        EXPECT_EQ(column.ConcreteGrade(), 0);
    }
}

} // namespace
