// ZrRebar and its ZrRebarBase part: the fixed layer, the cast by which the host reaches a
// bar, the library bodies the rebar list relies on, and the binding slot orders.
#include "tolvek/sys/rebar/zr_rebar.h"

#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tolvek/sys/app/tests/vtable_slot.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace {

// Pins what the host and the rebar list may expect of a bar: its class descriptor, the interface
// reached by a cast, the default answers, the order of the virtual slots and the exact bytes of a
// shape vertex. Small bar, visitor and partition doubles follow a call from the partition-aware
// slots to the plain ones. Slot and byte checks guard a binary contract, so a failure there means
// that separately built modules would disagree. This first test shows that a bar accepts a layer
// but goes on reporting 0.
TEST(ZrRebar, LayerReadsZeroWhateverWasSet) {
    sys::ZrRebar bar;
    bar.SetLayer(3);
    EXPECT_EQ(bar.Layer(), 0);

    // The pane is shown the layer the bar really has.
    sys::Variant value = sys::Variant::FromString(L"图层3");
    EXPECT_TRUE(bar.SetProperty(L"图层", &value));
    ASSERT_NE(value.GetString(), nullptr);
    EXPECT_STREQ(value.GetString(), L"图层0");
}

TEST(ZrRebar, DescriptorChainsToEntityAndCreatesABar) {
    EXPECT_STREQ(sys::ZrRebar::ClassDesc.name, "ZrRebar");
    EXPECT_EQ(sys::ZrRebar::ClassDesc.parent, &sys::Entity::ClassDesc);
    std::unique_ptr<sys::HandledObject> made(sys::ZrRebar::ClassDesc.factory());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(&sys::ZrRebar::ClassDesc));
    EXPECT_TRUE(made->IsKindOfName("Entity"));
    // Bars and members both descend from the entity but not from each other.
    EXPECT_FALSE(made->IsKindOfName("ZrRebarOwner"));
}

TEST(ZrRebar, TheHostReachesTheBarInterfaceByARuntimeCast) {
    std::unique_ptr<sys::HandledObject> bar(sys::ZrRebar::Create());
    std::unique_ptr<sys::HandledObject> member(sys::ZrRebarOwner::Create());
    // A cross cast: the bar interface is a second base beside the entity, so the pointer has to be
    // adjusted at run time. The same cast on a member gives null, which is how the two are told
    // apart.
    auto* rebar = dynamic_cast<sys::ZrRebarBase*>(bar.get());
    ASSERT_NE(rebar, nullptr);
    EXPECT_EQ(dynamic_cast<sys::ZrRebarBase*>(member.get()), nullptr);

    EXPECT_EQ(rebar->OwnerId(), 0u);
    // The id is set through the concrete class and read back through the interface. It needs more
    // than 32 bits, so a truncated field would show.
    static_cast<sys::ZrRebar*>(bar.get())->SetOwnerId(0x1234'5678'9ABCull);
    EXPECT_EQ(rebar->OwnerId(), 0x1234'5678'9ABCull);
}

TEST(ZrRebar, LibraryBodiesOfTheBarInterface) {
    sys::ZrRebar bar;
    sys::ZrRebarBase& base = bar;

    sys::GradeDiameter spec;
    // The call returns the pointer it was given, and null for null, after filling in grade 1 and
    // diameter 8.
    EXPECT_EQ(base.GetGradeDiameter(&spec), &spec);
    EXPECT_EQ(spec.grade, 1);
    EXPECT_EQ(spec.diameter, 8);
    EXPECT_EQ(base.GetGradeDiameter(nullptr), nullptr);

    // Starts at 7 so that the 0 below proves the multiplier was written. It is an optional output:
    // null is accepted.
    std::uint16_t multiplier = 7;
    EXPECT_EQ(base.GetCount(&multiplier, 0), 0);
    EXPECT_EQ(multiplier, 0);
    EXPECT_EQ(base.GetCount(nullptr, 0), 0);

    // Starts with text in it to show that the library body neither clears nor appends.
    std::wstring category = L"x";
    base.CategoryText(&category);
    EXPECT_EQ(category, L"x");
    EXPECT_EQ(base.Kind(), 0);
    EXPECT_FALSE(base.ApplyListEdit(1024, L"C12"));
}

TEST(ZrRebar, BarInterfaceSlotsInTheirBindingOrder) {
    using B = sys::ZrRebarBase;
    // Expected indices start at 0 without a gap, so the interface can have no virtual destructor
    // ahead of these methods. New virtuals may only go at the end.
    const std::ptrdiff_t slots[] = {
        test::VtableIndex(&B::OwnerId),      test::VtableIndex(&B::GetGradeDiameter),
        test::VtableIndex(&B::GetCount),     test::VtableIndex(&B::AppendDescription),
        test::VtableIndex(&B::CategoryText), test::VtableIndex(&B::Kind),
        test::VtableIndex(&B::DescribeShape), test::VtableIndex(&B::ApplyListEdit),
        test::VtableIndex(&B::GetCountIn),   test::VtableIndex(&B::DescribeShapeIn),
    };
    for (std::size_t i = 0; i < std::size(slots); ++i)
        EXPECT_EQ(slots[i], static_cast<std::ptrdiff_t>(i)) << "slot " << i;

    using P = sys::ZrRebarBase::Perform;
    // The visitor has a table of its own, again counted from 0; a bar calls these five slots to
    // report its shape.
    const std::ptrdiff_t perform[] = {
        test::VtableIndex(&P::FreeShape), test::VtableIndex(&P::Polyline), test::VtableIndex(&P::Stirrup),
        test::VtableIndex(&P::StraightBar), test::VtableIndex(&P::Special),
    };
    for (std::size_t i = 0; i < std::size(perform); ++i)
        EXPECT_EQ(perform[i], static_cast<std::ptrdiff_t>(i)) << "perform slot " << i;
}

// A bar that is the same in every partition overrides only the plain count and shape; a
// list made by partition still reaches them.
class PlainBar final : public sys::ZrRebar {
public:
    // The multiplier is optional, as in the library body, and the second argument is ignored.
    int GetCount(std::uint16_t* multiplier, int) const override {
        if (multiplier) *multiplier = 2;
        return 7;
    }
    void DescribeShape(Perform* visitor, int width, int height) const override {
        // Packs both arguments into the length so that one number shows they arrived in order:
        // width 30 and height 4 give 30 * 10 + 4 = 304.
        if (visitor) visitor->StraightBar(static_cast<std::uint64_t>(width) * 10 + height, 0, 0, 0);
    }
};

// Records straight bars only. Another shape leaves `lengths` empty, and a second straight bar adds
// an entry, so comparing the whole vector catches both.
class RecordingPerform final : public sys::ZrRebarBase::Perform {
public:
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
    void Polyline(const sys::RebarShapeVertex*, int, int, int) override {}
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t length, int, int, int) override { lengths.push_back(length); }
    void Special(const int[4], int) override {}
    std::vector<std::uint64_t> lengths;
};

// The smallest partition object that can be constructed; its fixed answers play no part in the
// results expected of PlainBar.
class AllPartitions final : public sys::PartitionObj {
public:
    std::int32_t Selected() const override { return 2; }
    std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 2; }
    std::int32_t IndexOfPoint(const sys::Point2d*) const override { return 2; }
};

TEST(ZrRebar, ThePartitionSlotsAnswerAsThePlainOnesUnlessABarTakesThePartition) {
    const PlainBar bar;
    const sys::ZrRebarBase& base = bar;
    const AllPartitions partition;
    // Runs once without a partition and once with one, expecting the same result. The casts give
    // both list elements one type, which the braced list needs.
    for (const sys::PartitionObj* given : {static_cast<const sys::PartitionObj*>(nullptr),
                                           static_cast<const sys::PartitionObj*>(&partition)}) {
        std::uint16_t multiplier = 1;
        // PlainBar does not override this slot: the library body must forward to the plain
        // GetCount and pass the multiplier pointer along, so 1 becomes 2.
        EXPECT_EQ(base.GetCountIn(&multiplier, given), 7);
        EXPECT_EQ(multiplier, 2);
        RecordingPerform visitor;
        base.DescribeShapeIn(&visitor, 30, 4, given);
        EXPECT_EQ(visitor.lengths, std::vector<std::uint64_t>{304});
    }

    // The library's own bar: no bars, multiplier 0, no shape.
    const sys::ZrRebar plain;
    // A nonzero start again shows that the multiplier is reset to 0, not left alone.
    std::uint16_t multiplier = 5;
    EXPECT_EQ(static_cast<const sys::ZrRebarBase&>(plain).GetCountIn(&multiplier, &partition), 0);
    EXPECT_EQ(multiplier, 0);
    RecordingPerform visitor;
    static_cast<const sys::ZrRebarBase&>(plain).DescribeShapeIn(&visitor, 30, 4, &partition);
    EXPECT_TRUE(visitor.lengths.empty());
}

// The owner id is the one field after the two bases.
TEST(ZrRebar, OwnerIdFollowsTheTwoBases) {
    // The parts are the entity, one table pointer for the bar interface and the 8-byte id. Any
    // further field or extra padding changes the size and fails here.
    EXPECT_EQ(sizeof(sys::ZrRebar), sizeof(sys::Entity) + sizeof(void*) + sizeof(std::uint64_t));
}

TEST(RebarShapeVertex, BytesLieWhereTheDrawersReadThem) {
    sys::RebarShapeVertex v;
    v.flags = 0x1234;
    v.x = 1.0f;
    v.y = -2.0f;
    v.bulge = 0.5f;
    // Two values share the field: 1500 (0x5DC) in the low 32 bits and 3 in the high 32. In
    // little-endian order that gives DC 05 00 00, then 03 00 00 00.
    v.length = (std::int64_t{3} << 32) | 1500;
    v.angle = 135;
    v.text[0] = u'A';
    // This character is U+7B4B, stored as 4B 7B. The three units after it keep their initial
    // zeros, which the expected bytes include.
    v.text[1] = u'筋';
    v.secondLength = 250.0f;

    unsigned char bytes[sizeof v];
    // Copies the record out as raw bytes, so the comparison covers the offsets and the byte order
    // of each field together.
    std::memcpy(bytes, &v, sizeof v);
    const unsigned char expected[37] = {
        0x34, 0x12,                                     // flags
        0x00, 0x00, 0x80, 0x3F,                         // x 1.0f
        0x00, 0x00, 0x00, 0xC0,                         // y -2.0f
        0x00, 0x00, 0x00, 0x3F,                         // bulge 0.5f
        0xDC, 0x05, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, // 1500, count 3 in the high word
        135,                                            // angle
        0x41, 0x00, 0x4B, 0x7B, 0, 0, 0, 0, 0, 0,      // "A筋" and zeros
        0x00, 0x00, 0x7A, 0x43,                         // 250.0f
    };
    EXPECT_EQ(std::memcmp(bytes, expected, sizeof expected), 0);

    // Records lie back to back in the arrays the drawers receive.
    sys::RebarShapeVertex pair[2];
    // Measured in bytes: the distance must equal the record size, as a reader stepping by 37 would
    // otherwise drift from the second record on.
    EXPECT_EQ(reinterpret_cast<unsigned char*>(&pair[1]) - reinterpret_cast<unsigned char*>(&pair[0]), 37);
}

} // namespace
