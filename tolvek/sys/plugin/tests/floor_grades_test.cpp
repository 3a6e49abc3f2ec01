// The grades a member takes from its floor, and the project's that stand in for a floor that
// is gone: which one answers, which family's byte, and what a family outside the seven reads.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <cstring>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/plugin/floor_grades.h"
#include "tolvek/sys/rebar/tests/fake_model.h"

// The project's grades as the host answers them: query 7 the seismic grade, query 8 the byte
// of one family.
class FloorGradesDocument : public test::FakeDocument {
public:
    void Query(int code, void* out, ...) override {
        ++queries;
        if (code == 7) std::memcpy(out, &seismic, sizeof seismic);
        if (code != 8) return;
        va_list arguments;
        va_start(arguments, out);
        const int family = va_arg(arguments, int);
        va_end(arguments);
        *static_cast<std::uint8_t*>(out) = grades[family];
    }

    std::int32_t seismic = 3;
    std::uint8_t grades[7] = {15, 20, 25, 30, 35, 40, 45};
    int queries = 0;
};

// A floor with its own seismic grade (property 7) besides its seven concrete grades.
class FloorGradesFloor : public test::FakeFloor {
public:
    bool GetProperty(int key, void* out) const override {
        if (key != 7) return FakeFloor::GetProperty(key, out);
        std::memcpy(out, &seismic, sizeof seismic);
        return true;
    }

    std::int32_t seismic = 1;
};

class FloorGradesTest : public testing::Test {
protected:
    void SetUp() override {
        app.document = &document;
        const std::uint8_t own[7] = {50, 55, 60, 65, 70, 75, 80};
        std::memcpy(floor.grades, own, sizeof own);
    }
    void TearDown() override { sys::SetAppInstance(nullptr); }

    test::FakeApplication app;
    FloorGradesDocument document;
    FloorGradesFloor floor;
};

TEST_F(FloorGradesTest, AFloorAnswersItsOwnAndTheProjectStandsInForNone) {
    sys::SetAppInstance(&app);
    EXPECT_EQ(sys::FloorSeismicGrade(&floor), 1);
    EXPECT_EQ(sys::FloorConcreteGrade(&floor, 0), 50);
    EXPECT_EQ(sys::FloorConcreteGrade(&floor, 3), 65);
    EXPECT_EQ(sys::FloorConcreteGrade(&floor, 6), 80);
    EXPECT_EQ(document.queries, 0) << "a floor's grades do not ask the project";
    EXPECT_EQ(sys::FloorSeismicGrade(nullptr), 3);
    EXPECT_EQ(sys::FloorConcreteGrade(nullptr, 3), 30);
    EXPECT_EQ(sys::ProjectSeismicGrade(), 3);
    EXPECT_EQ(sys::ProjectConcreteGrade(6), 45);
}

TEST_F(FloorGradesTest, AFamilyOutsideTheSevenAndAMissingDocumentReadZero) {
    sys::SetAppInstance(&app);
    for (const int family : {-1, 7, 255}) {
        EXPECT_EQ(sys::FloorConcreteGrade(&floor, family), 0) << family;
        EXPECT_EQ(sys::FloorConcreteGrade(nullptr, family), 0) << family;
        EXPECT_EQ(sys::ProjectConcreteGrade(family), 0) << family;
    }
    EXPECT_EQ(document.queries, 0) << "the host is not asked for a family it does not have";

    app.document = nullptr;
    EXPECT_EQ(sys::FloorSeismicGrade(nullptr), 0);
    EXPECT_EQ(sys::FloorConcreteGrade(nullptr, 2), 0);
    sys::SetAppInstance(nullptr);
    EXPECT_EQ(sys::ProjectSeismicGrade(), 0);
    EXPECT_EQ(sys::ProjectConcreteGrade(2), 0);
    EXPECT_EQ(sys::FloorConcreteGrade(&floor, 2), 60) << "a floor needs no host";
}
