// Which floor an id names: none without a database or for an id that names nothing, and for id
// 0 either none or the floor being edited.
#include <gtest/gtest.h>

#include <cstdint>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/plugin/floor_lookup.h"
#include "tolvek/sys/rebar/tests/fake_model.h"

namespace {

// Floors 5 and 9 in an open document; the test says which one is being edited.
class FloorLookupTest : public testing::Test {
protected:
    struct EditedFloorDatabase : test::FakeDatabase {
        std::uint64_t CurrentFloorId() override { return current; }
        std::uint64_t current = 0;
    };

    FloorLookupTest() {
        database.objects[5] = &edited;
        database.objects[9] = &other;
        document.database = &database;
        app.document = &document;
        sys::SetAppInstance(&app);
    }
    ~FloorLookupTest() override { sys::SetAppInstance(nullptr); }

    EditedFloorDatabase database;
    test::FakeFloor edited;
    test::FakeFloor other;
    test::FakeDocument document;
    test::FakeApplication app;
};

TEST_F(FloorLookupTest, AnIdNamesItsFloorInBothLookups) {
    database.current = 5;
    EXPECT_EQ(sys::FloorOfId(9), &other);
    EXPECT_EQ(sys::FloorOfIdOrCurrent(9), &other) << "a named floor wins over the edited one";
    EXPECT_EQ(sys::FloorOfId(4), nullptr);
    EXPECT_EQ(sys::FloorOfIdOrCurrent(4), nullptr);
}

TEST_F(FloorLookupTest, IdZeroIsNoFloorOrTheEditedOne) {
    database.objects[0] = &other; // were id 0 looked up as it stands, this would answer
    database.current = 5;
    EXPECT_EQ(sys::FloorOfId(0), nullptr);
    EXPECT_EQ(sys::FloorOfIdOrCurrent(0), &edited);
    database.current = 0;
    EXPECT_EQ(sys::FloorOfIdOrCurrent(0), nullptr) << "nothing is being edited";
}

TEST_F(FloorLookupTest, WithoutADatabaseNeitherFindsAFloor) {
    database.current = 5;
    document.database = nullptr;
    EXPECT_EQ(sys::FloorOfId(9), nullptr);
    EXPECT_EQ(sys::FloorOfIdOrCurrent(0), nullptr);
    sys::SetAppInstance(nullptr);
    EXPECT_EQ(sys::FloorOfId(9), nullptr);
    EXPECT_EQ(sys::FloorOfIdOrCurrent(9), nullptr);
}

} // namespace
