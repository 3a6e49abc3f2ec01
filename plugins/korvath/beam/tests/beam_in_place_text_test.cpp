/*
 * Types texts into numbered fields of a two-span beam and checks which part of the beam changes,
 * or that none does when the beam is locked, the field names nothing or the notation cannot be
 * parsed. "No change" is judged by IsEqual against a clone taken just before the edit. The
 * stored-beam tests then make a text edit and a grip drag inside a transaction, commit it, and
 * expect one undo record for each.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/span_item_keys.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/entity/grip_array.h"

namespace korvath {
namespace {

using sys::Point2d;
using sys::Point3d;

// A KL1 300 × 600 beam of two spans along x (0-6000, 6000-10000); span 1 has one mark at
// 2000 under a 250 wide beam with 3 additional stirrups.
void MakeBeam(ZrdFoucs& beam)
{
    beam.notation.SetName(L"KL1");
    beam.notation.Section.Set(300, 600);
    beam.AppendSpan(BeamSpanModel(Point2d(0, 0), Point2d(6000, 0)));
    beam.AppendSpan(BeamSpanModel(Point2d(6000, 0), Point2d(10000, 0)));
    SpanMark mark;
    mark.position = 2000;
    mark.width = 250;
    mark.extraStirrups = 3;
    // Gives span 1 a mark 0 and no other, which the field cases below rely on both for the mark
    // they edit and for the one that must not be found.
    beam.spans[1].marks = {mark};
}

std::unique_ptr<ZrdFoucs> CopyOf(const ZrdFoucs& beam)
{
    // The downcast holds because the clone of a ZrdFoucs is itself one; the unique_ptr takes
    // ownership of it.
    return std::unique_ptr<ZrdFoucs>(static_cast<ZrdFoucs*>(beam.Clone(nullptr)));
}

TEST(BeamInPlaceText, FieldsReachTheNotationTheNumberAndTheSpans)
{
    struct Case {
        const char* what;
        int field;
        const wchar_t* text;
        std::function<void(const ZrdFoucs&)> check;
    };
    // The two mark cases share one field code, so the form of the text picks the value: W300 sets
    // the width to 300, while a bare 8 sets the stirrup count.
    const Case cases[] = {
        {"start top note of span 1", 0xF0000 | 768 | 1, L"4C25",
         [](const ZrdFoucs& b) {
             EXPECT_EQ(b.spans[1].supportNotes[0].Text(), L"4C25");
             // Span 0 must stay empty, which shows that the note went to the span named by the
             // field and not to every span.
             EXPECT_TRUE(b.spans[0].supportNotes[0].IsEmpty());
         }},
        {"mark width on span 1", 0x1F0000 | 1, L"W300",
         [](const ZrdFoucs& b) { EXPECT_EQ(b.spans[1].marks[0].width, 300); }},
        {"mark count on span 1", 0x1F0000 | 1, L"8",
         [](const ZrdFoucs& b) { EXPECT_EQ(b.spans[1].marks[0].extraStirrups, 8); }},
        {"number", 2, L"KL-12", [](const ZrdFoucs& b) { EXPECT_EQ(b.number, L"KL-12"); }},
        {"notation", 1, L"KL2(3) 250x500 C8@100/200(2) 2C20",
         [](const ZrdFoucs& b) {
             EXPECT_EQ(b.notation.Name(), L"KL2");
             EXPECT_EQ(b.notation.Section.width, 250);
             EXPECT_EQ(b.notation.Section.height, 500);
         }},
    };
    for (const Case& c : cases) {
        // Host and beam are made anew for each case, so an earlier edit cannot satisfy a later
        // check.
        testing::HostFixture host;
        ZrdFoucs beam;
        MakeBeam(beam);
        beam.SetTextField(c.field, c.text, 0);
        c.check(beam);
        // Locked, the same text changes nothing.
        ZrdFoucs locked;
        MakeBeam(locked);
        locked.SetLocked(true);
        // Copied after locking, so both sides of the comparison carry the same lock state.
        const std::unique_ptr<ZrdFoucs> before = CopyOf(locked);
        locked.SetTextField(c.field, c.text, 0);
        EXPECT_TRUE(locked.IsEqual(before.get())) << c.what;
    }
}

TEST(BeamInPlaceText, FieldsThatNameNothingChangeNothing)
{
    testing::HostFixture host;
    ZrdFoucs beam;
    MakeBeam(beam);
    const std::unique_ptr<ZrdFoucs> before = CopyOf(beam);
    // The beam has only spans 0 and 1, and span 1 only mark 0. The plain fields 1 and 2 are the
    // notation and the number, so 0, 3 and -1 lie outside them.
    for (const int field :
         {0xF0000 | 768 | 2, 0xF0000 | 768 | 0xFF, 0xE0000 | 0x100, 0x1F0000 | (1 << 8) | 1, 0, 3, -1}) {
        beam.SetTextField(field, L"4C25", 0);
        EXPECT_TRUE(beam.IsEqual(before.get())) << std::hex << field;
    }
}

TEST(BeamInPlaceText, ANotationThatDoesNotParseIsRefusedButTheSpansRedraw)
{
    testing::HostFixture host;
    ZrdFoucs beam;
    MakeBeam(beam);
    const notation::BeamNotation before = beam.notation;
    // The cast on nullptr gives every element the same type, without which the list's type could
    // not be deduced.
    for (const wchar_t* typed : {L"", static_cast<const wchar_t*>(nullptr), L"   ", L"\u3000\r\n", L"abc", L"???"}) {
        std::vector<Point2d> outline;
        // Asking for the outline fills the cache, and the assertion confirms it; otherwise the
        // check for an empty cache after the edit would prove nothing. It is repeated on each pass
        // because the refused edit empties the cache again.
        beam.spans[0].GetOutline(outline, &beam);
        ASSERT_FALSE(beam.spans[0].outlineCache.empty());
        beam.SetTextField(1, typed, 0);
        EXPECT_TRUE(beam.notation == before);
        EXPECT_TRUE(beam.spans[0].outlineCache.empty());
    }
    // A notation far beyond what is read still parses from its start.
    const std::wstring huge = L"KL7 200x400 " + std::wstring(100000, L'X');
    beam.SetTextField(1, huge.c_str(), static_cast<int>(huge.size()));
    EXPECT_EQ(beam.notation.Name(), L"KL7");
    beam.SetTextField(2, nullptr, 0);
    EXPECT_TRUE(beam.number.empty());
}

// The beam as the host stores it, with undo.
class StoredBeam : public ::testing::Test {
protected:
    // The database takes ownership of the beam, so the tests keep only its id.
    StoredBeam()
    {
        auto beam = std::make_unique<ZrdFoucs>();
        MakeBeam(*beam);
        id = database.AllocHandle(std::move(beam));
    }
    // Looks the beam up on every call instead of keeping a pointer, so checks after Undo and Redo
    // read what the database holds then. The cast is unchecked: id must name a stored beam.
    ZrdFoucs& Stored() { return *static_cast<ZrdFoucs*>(database.Lookup(id)); }

    testing::HostFixture host;
    sys::InDatabase database{nullptr};
    std::uint64_t id = 0;
};

TEST_F(StoredBeam, ATypedTextIsOneUndoStep)
{
    {
        // The inner block ends the scope before the checks below read the beam.
        sys::TransactionScope scope(database);
        auto* beam = static_cast<ZrdFoucs*>(scope->GetObject(id, true));
        ASSERT_NE(beam, nullptr);
        beam->SetTextField(0x1F0000 | 1, L"W300", 0);
        scope.Commit();
    }
    EXPECT_EQ(Stored().spans[1].marks[0].width, 300);
    // Storing the beam in the constructor must leave no record of its own, so the count of one is
    // the edit alone and Undo goes back to width 250.
    EXPECT_EQ(database.UndoRecords().Count(), 1);
    ASSERT_TRUE(database.Undo());
    EXPECT_EQ(Stored().spans[1].marks[0].width, 250);
    ASSERT_TRUE(database.Redo());
    EXPECT_EQ(Stored().spans[1].marks[0].width, 300);
}

TEST_F(StoredBeam, AGripPutDownIsOneUndoStep)
{
    // As the view puts a grip down: the drag applied to the beam opened for writing in one
    // transaction.
    sys::Grip end(Point3d(10000, 0, 0), 0x20101);
    sys::GripDragData drag;
    // The grip sits at x = 10000, the end of span 1, so an offset of 1000 must bring that end to
    // 11000.
    drag.offset = Point3d(1000, 0, 0);
    drag.pixelSize = 1.0;
    {
        sys::TransactionScope scope(database);
        auto* beam = static_cast<ZrdFoucs*>(scope->GetObject(id, true));
        ASSERT_NE(beam, nullptr);
        beam->MoveGrip(&end, drag, false, true);
        scope.Commit();
    }
    EXPECT_EQ(Stored().spans[1].centreLine[1].point.x, 11000);
    EXPECT_EQ(database.UndoRecords().Count(), 1);
    ASSERT_TRUE(database.Undo());
    EXPECT_EQ(Stored().spans[1].centreLine[1].point.x, 10000);
    EXPECT_EQ(Stored().spans[0].centreLine[1].point.x, 6000);
}

} // namespace
} // namespace korvath
