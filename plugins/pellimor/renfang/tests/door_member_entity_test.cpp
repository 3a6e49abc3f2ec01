// The door sill and lintel entities: their descriptors, record through the entity, clone,
// equality across kinds, the plan rectangle of key 4 / key 2, the section size and label.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/renfang/cmen_liang_gou_jian.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/stream/file_stream.h"

namespace pellimor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the record out, because the stream's buffer ends with the function.
Bytes Saved(const sys::HandledObject& o) {
    sys::FileStream s;
    o.Write(&s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

// Puts raw bytes into a stream and reads the object from them. The qualified call uses
// MemoryStream's own Write, and the stream must be wound back to 0 before the read starts.
void Load(const Bytes& bytes, sys::HandledObject& o) {
    sys::FileStream s;
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    o.Read(&s);
}

// A 400 × 300 section (its x a little off whole millimetres) on the axis (0,0)–(1000,0).
template <typename Kind> std::unique_ptr<Kind> Member() {
    auto m = std::make_unique<Kind>();
    const sys::PolyVertex box[] = {{-200, 0}, {200, 0}, {200, 300}, {-200, 300}};
    m->fields.outline = BianKuang_Base(box, 4);
    // The constructor floors; a stored record may keep fractions, which the size truncates.
    const double fractional[4][2] = {{-200.7, 0}, {200.9, 0}, {200.9, 300.5}, {-200.7, 300.5}};
    // The coordinates are truncated one by one before the width is taken: -200.7 and 200.9 become
    // -200 and 200, giving 400. Truncating the difference of 401.6 would give 401, and so would
    // flooring, with -201. The height 300.5 becomes 300.
    for (int i = 0; i < 4; ++i) m->fields.outline.Vertex(i).vertex.point = {fractional[i][0], fractional[i][1]};
    m->fields.start = {0, 0};
    m->fields.end = {1000, 0};
    m->fields.name = L"RF_1";
    m->fields.number = L"M1";
    m->fields.diagonalLength = 1100;
    m->fields.straightBarIds = {5, 6};
    m->SetLayer(3);
    m->SetColor(sys::Color(RenFangMemberRecord::kColourWithBars));
    return m;
}

// What one kind must answer, so that sill and lintel run through the same checks.
struct KindCase {
    const sys::ClassDescriptor* desc;
    const char* className;
    const wchar_t* displayName;
    bool sill;
};

TEST(DoorMemberEntity, EachKindAnswersItsOwnDescriptorAndName) {
    const KindCase cases[] = {
        {&CMenKanGouJian::ClassDesc, "CMenKanGouJian", L"门槛", true},
        {&CMenLiangGouJian::ClassDesc, "CMenLiangGouJian", L"门梁", false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.className);
        // The descriptor chain goes straight to the rebar owner and skips the common C++ base, so
        // a descriptor check cannot find that base. That is why a dynamic_cast is used further
        // down.
        EXPECT_EQ(c.desc->parent, &sys::ZrRebarOwner::ClassDesc);
        // The factory hands over a new object, and the pointer here takes ownership of it.
        std::unique_ptr<sys::HandledObject> o(c.desc->factory());
        ASSERT_NE(o, nullptr);
        EXPECT_STREQ(o->ClassName(), c.className);
        auto* m = dynamic_cast<CRenFangGouJian*>(o.get());
        ASSERT_NE(m, nullptr);
        EXPECT_STREQ(m->DisplayName(), c.displayName);
        EXPECT_EQ(m->IsSill(), c.sill);
        EXPECT_EQ(m->IsLintel(), !c.sill);
        EXPECT_EQ(m->GetColor().Value(), 0u);
        EXPECT_EQ(m->SupportedEdits(), 0x100);
    }
    // The common body is neither kind.
    CRenFangGouJian base;
    EXPECT_STREQ(base.ClassName(), "CRenFangGouJian");
    EXPECT_FALSE(base.IsSill());
    EXPECT_FALSE(base.IsLintel());
}

// Writes a member, reads it into an empty one and compares both the fields and the bytes of a
// second save, so a value lost on the way shows up either way.
TEST(DoorMemberEntity, RecordRoundTripsLayerAndColourAndANewerOneLeavesTheMember) {
    const auto sill = Member<CMenKanGouJian>();
    const Bytes bytes = Saved(*sill);
    ASSERT_FALSE(bytes.empty());
    // The record opens with its version, 8.
    EXPECT_EQ(bytes[0], 8);
    CMenKanGouJian back;
    Load(bytes, back);
    EXPECT_EQ(back.Layer(), 3);
    EXPECT_EQ(back.GetColor().Value(), RenFangMemberRecord::kColourWithBars);
    EXPECT_EQ(back.fields.name, L"RF_1");
    EXPECT_TRUE(back.IsEqual(sill.get()));
    EXPECT_EQ(Saved(back), bytes);

    Bytes newer = bytes;
    // One above the version written here. The reader must refuse it before it changes a field: the
    // name stays and the ids 5 and 6 do not arrive.
    newer[0] = 9;
    CMenKanGouJian kept;
    kept.fields.name = L"kept";
    EXPECT_THROW(Load(newer, kept), const char*);
    EXPECT_EQ(kept.fields.name, L"kept");
    EXPECT_TRUE(kept.fields.straightBarIds.empty());
}

// Cloning works within one kind, and equality looks at the kind before the fields can decide.
TEST(DoorMemberEntity, CloneKeepsTheKindAndASillIsNoLintel) {
    const auto lintel = Member<CMenLiangGouJian>();
    // With no target the clone is a new object, which the caller owns.
    std::unique_ptr<sys::HandledObject> copy(lintel->Clone(nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetClassDesc(), &CMenLiangGouJian::ClassDesc);
    EXPECT_TRUE(copy->IsEqual(lintel.get()));
    EXPECT_EQ(Saved(*copy), Saved(*lintel));

    CMenKanGouJian sill;
    // A target of the other kind is refused by a thrown const char*.
    EXPECT_THROW(lintel->Clone(&sill), const char*);
    // Both members come from the same template, so the kind is the difference between them.
    const auto sameFieldsSill = Member<CMenKanGouJian>();
    EXPECT_FALSE(sameFieldsSill->IsEqual(lintel.get()));

    auto changed = Member<CMenLiangGouJian>();
    changed->fields.diagonalLength = 1200;
    EXPECT_FALSE(changed->IsEqual(lintel.get()));
}

TEST(DoorMemberEntity, PlanRectangleIsHalfTheTruncatedWidthEitherSideOfTheAxis) {
    const auto sill = Member<CMenKanGouJian>();
    EXPECT_EQ(sill->SectionWidth(), 400);
    EXPECT_EQ(sill->SectionHeight(), 300);

    // Starts with three entries so that a size of 1 shows the answer replaces the old contents and
    // is not appended.
    std::vector<std::vector<sys::PolyVertex>> polygons(3);
    ASSERT_TRUE(sill->GetProperty(4, &polygons));
    ASSERT_EQ(polygons.size(), 1u);
    // The corners run from start to end on the -y side and back on the +y side, half of 400 from
    // the axis.
    const double expected[4][2] = {{0, -200}, {1000, -200}, {1000, 200}, {0, 200}};
    ASSERT_EQ(polygons[0].size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(polygons[0][i].point.x, expected[i][0], 1e-9) << i;
        EXPECT_NEAR(polygons[0][i].point.y, expected[i][1], 1e-9) << i;
    }
    sys::Bound2d box;
    ASSERT_TRUE(sill->GetProperty(2, &box));
    EXPECT_DOUBLE_EQ(box.min.y, -200);
    EXPECT_DOUBLE_EQ(box.max.x, 1000);
    // A key the member does not know answers false.
    EXPECT_FALSE(sill->GetProperty(5, &box));

    // A member without length has no rectangle rather than one of NaN corners.
    sill->fields.end = sill->fields.start;
    ASSERT_TRUE(sill->GetProperty(4, &polygons));
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_TRUE(polygons[0].empty());
}

TEST(DoorMemberEntity, LabelAndLock) {
    auto lintel = Member<CMenLiangGouJian>();
    std::wstring label;
    lintel->GetLabel(&label);
    EXPECT_EQ(label, L"M1 RF_1");
    // SetLocked tells whether the state changed, so the same call gives true and then false.
    EXPECT_TRUE(lintel->SetLocked(true));
    EXPECT_FALSE(lintel->SetLocked(true));
    EXPECT_TRUE(lintel->IsLocked());
    EXPECT_TRUE(lintel->HasRebar());
}

} // namespace
} // namespace pellimor

namespace pellimor {
namespace {

// Floor and project hold different values for every grade checked, so each result shows which of
// them answered. The floor's entries 1 and 2 differ as well, to show which concrete entry is read.
TEST(DoorMemberEntity, GradesAndReferenceElevationComeFromTheFloorElseTheProject) {
    testing::OpenProject project(L"/tmp");
    project.document.seismicGrade = 3;
    project.document.concreteGrades[1] = 25;
    testing::ProjectFloor floor;
    floor.storeyHeight = 4200;
    floor.bottomElevation = -3000;
    floor.seismicGrade = 2;
    floor.concreteGrades[1] = 35;
    floor.concreteGrades[2] = 50;
    project.document.database.Store(0x300, &floor);

    CMenKanGouJian sill;
    CMenLiangGouJian lintel;
    sill.fields.elevationOffset = lintel.fields.elevationOffset = -100;
    // The casts give the list one common pointer type, which a sill pointer and a lintel pointer
    // cannot deduce by themselves.
    for (CRenFangGouJian* m : {static_cast<CRenFangGouJian*>(&sill), static_cast<CRenFangGouJian*>(&lintel)})
        m->SetBlockHandle(0x300);
    std::int32_t grade = 0;
    ASSERT_TRUE(sill.GetProperty(1001, &grade));
    EXPECT_EQ(grade, 2);
    ASSERT_TRUE(lintel.GetProperty(1002, &grade));
    EXPECT_EQ(grade, 35) << "the foundation family, not the column's";
    // A sill counts from the floor's bottom: -3000 - 100 = -3100. A lintel counts from its top:
    // -3000 + 4200 - 100 = 1100.
    EXPECT_EQ(sill.ReferenceElevation(), -3100);
    EXPECT_EQ(lintel.ReferenceElevation(), 1100) << "from the floor's top";

    // On no floor the project answers, and the floor adds nothing.
    sill.SetBlockHandle(0x999);
    ASSERT_TRUE(sill.GetProperty(1001, &grade));
    EXPECT_EQ(grade, 3);
    EXPECT_EQ(sill.ConcreteGrade(), 25);
    EXPECT_EQ(sill.ReferenceElevation(), -100);
}

} // namespace
} // namespace pellimor
