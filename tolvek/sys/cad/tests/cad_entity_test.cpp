// Drawing, moving and copying the CAD entities, and their binding slot order.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "tolvek/sys/cad/tests/cad_test_support.h"

namespace {

using cadtest::DrawCall;
using cadtest::RecordingDraw;

// Checks the CAD entities through their common virtual interface: type tags, drawing,
// transforming, cloning and the table slots of the virtual functions. Drawing goes into a
// RecordingDraw, and DrawOf returns its list of calls by value, so the tests compare plain data
// after the recorder is gone. Clones are compared through their exported bytes instead of field by
// field. The slot test reads the table position out of a member pointer and therefore depends on
// the compiler's ABI.
std::vector<DrawCall> DrawOf(const sys::CadEntity& entity) {
    RecordingDraw draw;
    entity.Draw(&draw);
    return draw.calls;
}

TEST(CadEntity, TagsAreFourCharacters) {
    const sys::CadEntity base;
    const sys::CadArc arc;
    EXPECT_STREQ(base.TypeTag(), "enty");
    // The trailing space pads the tag to the four characters the other tags have; a comparison
    // with "arc" would fail.
    EXPECT_STREQ(arc.TypeTag(), "arc ");
    EXPECT_EQ(std::strlen(arc.TypeTag()), 4u);
    EXPECT_STREQ(sys::CadLine().TypeTag(), "line");
    EXPECT_STREQ(sys::CadPolyline().TypeTag(), "poly");
    EXPECT_STREQ(sys::CadCircle().TypeTag(), "cile");
    EXPECT_STREQ(sys::CadText().TypeTag(), "text");
    EXPECT_STREQ(sys::CadLineDim().TypeTag(), "diml");
}

// Arguments are compared exactly. That works because values such as 0.5, 0.75 and 300 are exact in
// float as well as in double, so narrowing on the way to the draw call does not change them.
TEST(CadEntity, EachKindDrawsThroughItsOperation) {
    const sys::PolyVertex v[] = {{sys::Point2d(0, 0), 0.5f}, {sys::Point2d(10, 0), 0.0f}};
    struct Case {
        const char* what;
        std::unique_ptr<sys::CadEntity> entity;
        DrawCall expected;
    };
    // A Case holds a unique_ptr and cannot be copied, which rules out filling the vector from an
    // initializer list.
    std::vector<Case> cases;
    cases.push_back({"line",
                     std::make_unique<sys::CadLine>(sys::Point2d(1, 2), sys::Point2d(3, 4)),
                     {"DrawLine2d", {1, 2, 3, 4}, L"", true}});
    // After the first three values each vertex follows as x, y and bulge. The 7 given to the
    // constructor does not appear in the call, whose second value is 1.0.
    cases.push_back({"polyline",
                     std::make_unique<sys::CadPolyline>(v, 2, true, 7.0f),
                     {"DrawBulgePolyline", {2, 1.0, 1, 0, 0, 0.5, 10, 0, 0}, L"", true}});
    cases.push_back({"circle",
                     std::make_unique<sys::CadCircle>(sys::Point2d(5, 6), 70),
                     {"DrawCircle", {5, 6, 0, 70}, L"", true}});
    cases.push_back({"arc",
                     std::make_unique<sys::CadArc>(sys::Point2d(5, 6), 70, 0.5, 2.5),
                     {"DrawArc", {5, 6, 0, 70, 0.5, 2.5}, L"", true}});
    // The alignment 2 comes before the width factor 0.75 in the draw call, the reverse of the
    // constructor's order.
    cases.push_back({"text",
                     std::make_unique<sys::CadText>(L"KL1", 3, sys::Point2d(7, 8), 300, 0.5, 0.75, 2),
                     {"DrawText", {7, 8, 0, 300, 0.5, 2, 0.75}, L"KL1", false}});
    for (const Case& c : cases) {
        const std::vector<DrawCall> calls = DrawOf(*c.entity);
        // Fatal, because calls[0] is read next.
        ASSERT_EQ(calls.size(), 1u) << c.what;
        EXPECT_EQ(calls[0].op, c.expected.op) << c.what;
        EXPECT_EQ(calls[0].args, c.expected.args) << c.what;
        EXPECT_EQ(calls[0].text, c.expected.text) << c.what;
    }
    EXPECT_TRUE(DrawOf(sys::CadEntity()).empty());
}

// The constructor drops a lone vertex instead of storing it, so the count is 0 and not 1. A null
// array gives the same result even with a count of 5.
TEST(CadEntity, APolylineOfOneVertexIsEmptyAndDrawsNothing) {
    const sys::PolyVertex one[] = {sys::PolyVertex(1, 1)};
    const sys::CadPolyline poly(one, 1, false, 1.0f);
    EXPECT_EQ(poly.VertexCount(), 0);
    EXPECT_TRUE(DrawOf(poly).empty());
    EXPECT_EQ(sys::CadPolyline(nullptr, 5, false, 1.0f).VertexCount(), 0);
}

TEST(CadEntity, TransformMovesPointsButKeepsSizesAndAngles) {
    // Scaled by 2 and moved by (100, 200).
    sys::Matrix44 m =
        sys::Matrix44::Multiply(sys::Matrix44::Scaling(2, 2, 2), sys::Matrix44::Translation(100, 200, 0));

    sys::CadCircle circle({1, 1}, 50);
    circle.TransformBy(m);
    // The scaling applies first: (1, 1) becomes (2, 2), then (102, 202). With the factors the
    // other way round it would be (202, 402).
    EXPECT_EQ(circle.Center(), sys::Point2d(102, 202));
    EXPECT_EQ(circle.Radius(), 50) << "the radius stays";

    sys::CadArc arc({1, 1}, 50, 0.5, 1.5);
    arc.TransformBy(m);
    EXPECT_EQ(arc.Center(), sys::Point2d(102, 202));
    EXPECT_EQ(arc.Radius(), 50);
    EXPECT_EQ(arc.StartAngle(), 0.5);
    EXPECT_EQ(arc.EndAngle(), 1.5);

    sys::CadText text(L"a", 1, {1, 1}, 300, 0.25, 1, 0);
    text.TransformBy(m);
    EXPECT_EQ(text.Position(), sys::Point2d(102, 202));
    EXPECT_EQ(text.Height(), 300);
    EXPECT_EQ(text.Rotation(), 0.25);
    EXPECT_EQ(text.Angle(), 0.25);

    sys::CadLine line({1, 1}, {2, 3});
    line.TransformBy(m);
    EXPECT_EQ(line.StartPoint(), sys::Point2d(102, 202));
    EXPECT_EQ(line.EndPoint(), sys::Point2d(104, 206));
    const sys::Matrix44 back = sys::Matrix44::Translation(-100, -200, 0);
    // The accessor maps the stored point through the matrix it is given: (104, 206) moved back by
    // (100, 200) is (4, 6).
    EXPECT_EQ(line.EndPoint(&back), sys::Point2d(4, 6));

    const sys::PolyVertex v[] = {{sys::Point2d(0, 0), 0.5f}, {sys::Point2d(10, 0), -1.0f}};
    sys::CadPolyline poly(v, 2, false, 1.0f);
    poly.TransformBy(m);
    EXPECT_EQ(poly.GetVertex(1).point, sys::Point2d(120, 200));
    EXPECT_EQ(poly.GetVertex(1).bulge, -1.0f) << "bulges stay";
    EXPECT_EQ(poly.GetVertex(0, &back).point, sys::Point2d(0, 0));
    // Two vertices are stored, so index 2 is the first one past the end.
    EXPECT_EQ(poly.GetVertex(2).point, sys::Point2d(0, 0)) << "out of range: a default vertex";
    EXPECT_EQ(poly.GetVertex(-1).bulge, 0.0f);
}

// A null target yields a new object the caller owns, hence the unique_ptr. A target of the same
// kind is overwritten and returned, and the entity itself is accepted as its own target. A target
// of another kind gives null.
TEST(CadEntity, CloneCopiesEveryFieldIntoANewObjectOrATargetOfItsKind) {
    sys::CadText text(L"梁", 1, {1, 2}, 300, 0.5, 0.7, 4);
    text.SetColor(0x00FF00);
    text.SetLayerName(L"标注");
    std::unique_ptr<sys::CadEntity> copy(text.Clone(nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->TypeTag(), "text");
    EXPECT_EQ(copy->Color(), 0x00FF00);
    EXPECT_EQ(copy->LayerName(), L"标注");
    // Equal exports show that all the fields Write puts into the record were copied.
    EXPECT_EQ(cadtest::ExportOf(*copy), cadtest::ExportOf(text));

    sys::CadText target;
    EXPECT_EQ(text.Clone(&target), &target);
    EXPECT_EQ(cadtest::ExportOf(target), cadtest::ExportOf(text));
    EXPECT_EQ(text.Clone(&text), &text);

    sys::CadLine other;
    EXPECT_EQ(text.Clone(&other), nullptr) << "a target of another kind";
    EXPECT_EQ(sys::CadEntity().Clone(nullptr), nullptr) << "the base copies nothing";
}

// The slot a virtual member occupies: under the Itanium C++ ABI (GCC on x86-64) a pointer to
// a virtual member function holds 1 + its byte offset in the table.
template <typename F> std::size_t SlotOf(F member) {
    // Under this ABI such a pointer is two words, the second being an adjustment of the object
    // pointer. Only the first is needed here, and memcpy reads it without an invalid cast.
    static_assert(sizeof(F) == 2 * sizeof(std::uintptr_t));
    std::uintptr_t word;
    std::memcpy(&word, &member, sizeof word);
    EXPECT_EQ(word % sizeof(void*), 1u) << "not a virtual member";
    // With 8-byte pointers the third table entry lies at offset 16, so the word is 17 and the slot
    // is 2.
    return (word - 1) / sizeof(void*);
}

// A virtual function inserted before or among these shifts the later numbers and fails here; one
// appended after Write does not.
TEST(CadEntity, VirtualOperationsKeepTheirSlots) {
    // The destructor comes first and takes two table entries under this ABI.
    EXPECT_EQ(SlotOf(&sys::CadEntity::TypeTag), 2u);
    EXPECT_EQ(SlotOf(&sys::CadEntity::Clone), 3u);
    EXPECT_EQ(SlotOf(&sys::CadEntity::Draw), 4u);
    EXPECT_EQ(SlotOf(&sys::CadEntity::TransformBy), 5u);
    EXPECT_EQ(SlotOf(&sys::CadEntity::Write), 6u);
}

} // namespace
