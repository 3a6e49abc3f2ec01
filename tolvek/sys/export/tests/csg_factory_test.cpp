// The host's solid factory: its binding slot order and its null answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "tolvek/sys/export/cad_context.h"
#include "tolvek/sys/export/csg_factory.h"
#include "tolvek/sys/export/solid_factory.h"

namespace {

using sys::SolidFactory;
using sys::SolidHandle;

// The slot of a virtual member: under the Itanium C++ ABI a pointer to a virtual member
// function holds 1 + its byte offset in the table.
template <typename F> std::size_t SlotOf(F member) {
    static_assert(sizeof(F) == 2 * sizeof(std::uintptr_t));
    std::uintptr_t word;
    std::memcpy(&word, &member, sizeof word);
    EXPECT_EQ(word % sizeof(void*), 1u) << "not a virtual member";
    return (word - 1) / sizeof(void*);
}

TEST(SolidFactory, KeepsItsSixOperationsInOrder) {
    const std::vector<std::size_t> slots{
        SlotOf(&SolidFactory::CreateSolid), SlotOf(&SolidFactory::ReleaseSolid),
        SlotOf(&SolidFactory::Combine),     SlotOf(&SolidFactory::GetFaces),
        SlotOf(&SolidFactory::DrawSolid),   SlotOf(&SolidFactory::Measure),
    };
    for (std::size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(slots[i], i) << "operation " << i;
    static_assert(!std::has_virtual_destructor_v<SolidFactory>);
}

// Callers reach the host's factory only through the interface.
class CsgFactoryTest : public testing::Test {
protected:
    sys::CsgFactory host;
    SolidFactory* factory = &host;
};

TEST_F(CsgFactoryTest, CreatesNoSolidFromAnyProfile) {
    const sys::Point2d square[] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    EXPECT_EQ(factory->CreateSolid(square, square, 4, 0, 300, 0, -20, -20), nullptr);
    EXPECT_EQ(factory->CreateSolid(nullptr, nullptr, 1000000, 0, 0, 0, 0, 0), nullptr) << "reads nothing";
}

TEST_F(CsgFactoryTest, CombinesNothingForEveryOperation) {
    int a = 0, b = 0; // handles the factory never made: it reads none of them
    for (int operation : {0, 1, 2, 7, -1}) {
        EXPECT_EQ(factory->Combine(nullptr, nullptr, operation), nullptr) << operation;
        EXPECT_EQ(factory->Combine(&a, &b, operation), nullptr) << operation;
    }
}

TEST_F(CsgFactoryTest, ListsNoFacesDrawsNothingAndMeasuresZero) {
    sys::SolidFaceList faces;
    factory->GetFaces(nullptr, true, faces);
    EXPECT_TRUE(faces.empty());
    faces.push_back({{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 1}});
    factory->GetFaces(nullptr, false, faces);
    ASSERT_EQ(faces.size(), 1u) << "the caller's list is left as it was";
    EXPECT_EQ(faces[0].corners.size(), 3u);

    sys::CadContext sink;
    factory->DrawSolid(nullptr, &sink);
    factory->ReleaseSolid(nullptr);
    const sys::CadRecordList& records = sink;
    EXPECT_TRUE(records.empty());

    EXPECT_EQ(factory->Measure(nullptr), 0.0);
}

} // namespace
