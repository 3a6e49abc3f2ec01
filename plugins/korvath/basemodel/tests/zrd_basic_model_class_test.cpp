// The foundation base model: its record in every version, copy, queries on its slabs,
// cover edits, lock, the listing of its bar sets, and damaged records.
#include "plugins/korvath/basemodel/zrd_basic_model_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <iterator>
#include <vector>

#include "plugins/korvath/basemodel/zrd_raft_rebar.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/supports/beam_support.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes are copied out before the stream goes out of scope. Comparing two results compares
// everything the record stores, so the tests use it beside IsEqual, which sees only the values it
// chooses to compare.
Bytes Saved(const ZrdBasicModelClass& m) {
    sys::FileStream s;
    m.Write(&s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

bool Load(const Bytes& b, ZrdBasicModelClass& m) {
    sys::FileStream s;
    s.Write(b.data(), static_cast<int>(b.size()));
    // Writing leaves the position at the end of the stream, so it goes back to the start before
    // Read.
    s.Seek(0);
    try {
        // Read reports a bad record by throwing a C string. Only that type counts as a refusal
        // here; an exception of another type passes through and fails the calling test.
        m.Read(&s);
    } catch (const char*) {
        return false;
    }
    return true;
}

RaftParams ZrdBasicModelClassSlab(double x0, double x1, int level, int thickness) {
    RaftParams slab;
    for (const auto& [x, y] : {std::pair{x0, 0.0}, {x1, 0.0}, {x1, 4000.0}, {x0, 4000.0}}) {
        RaftVertex v;
        v.x = x;
        v.y = y;
        slab.outline.push_back(v);
    }
    // The level offset places the slab's top, and the thickness goes down from there: offset -300
    // with thickness 800 puts the bottom at -1100.
    slab.levelOffset = level;
    slab.thickness = static_cast<std::uint16_t>(thickness);
    return slab;
}

ZrdBasicModelClass ZrdBasicModelClassTwoSlabs() {
    ZrdBasicModelClass model;
    model.outline = {{0, 0}, {8000, 0}, {8000, 4000}, {0, 4000}};
    // The slabs share the border x = 4000 but differ in offset and thickness, so a query that
    // answers from the wrong slab shows up in the numbers.
    model.slabs = {ZrdBasicModelClassSlab(0, 4000, 0, 500), ZrdBasicModelClassSlab(4000, 8000, -300, 800)};
    SumpPitParams pit;
    model.pits = {pit};
    model.rebarIds = {5, 6};
    model.topCover = 40;
    return model;
}

TEST(ZrdBasicModelClass, RecordRoundTrip) {
    testing::HostFixture host;
    ZrdBasicModelClass model = ZrdBasicModelClassTwoSlabs();
    model.locked = true;
    model.pitAnchorage = L"12d";
    model.SetColor(sys::Color(0x334455));
    ZrdBasicModelClass read;
    ASSERT_TRUE(Load(Saved(model), read));
    EXPECT_TRUE(read.IsEqual(&model));
    // Comparing the saved bytes as well catches a stored value that IsEqual might pass over.
    EXPECT_EQ(Saved(read), Saved(model));
}

// The record as version v wrote it: no layer before 5, no lock before 2, no anchorage before 4.
Bytes OldRecord(const ZrdBasicModelClass& model, int version) {
    Bytes bytes = Saved(model);
    bytes[0] = static_cast<std::uint8_t>(version);
    // The cuts start at the back because the lock is the last byte only once the anchorage text is
    // gone. For version 3 the text and the layer go, for version 1 the lock goes too. The text
    // takes one count byte and one byte per character, so "12d" is 4 bytes.
    if (version < 4) {
        const std::size_t text = 1 + model.pitAnchorage.size(); // the counted text of "La" / "12d"
        bytes.resize(bytes.size() - text);
    }
    if (version < 2) bytes.pop_back();
    // The layer byte directly follows the version byte. Taking it out last leaves the cuts at the
    // end unaffected.
    if (version < 5) bytes.erase(bytes.begin() + 1);
    return bytes;
}

TEST(ZrdBasicModelClass, OlderRecords) {
    testing::HostFixture host;
    ZrdBasicModelClass model = ZrdBasicModelClassTwoSlabs();
    model.locked = true;
    model.pitAnchorage = L"12d";
    model.SetColor(sys::Color(0x334455));
    for (const int version : {0, 1, 3, 4}) {
        SCOPED_TRACE(version);
        ZrdBasicModelClass read;
        ASSERT_TRUE(Load(OldRecord(model, version), read));
        EXPECT_EQ(read.slabs.size(), 2u);
        EXPECT_EQ(read.pits.size(), 1u);
        EXPECT_EQ(read.topCover, 40);
        EXPECT_EQ(read.locked, version >= 2);
        EXPECT_EQ(read.pitAnchorage, version >= 4 ? L"12d" : L"La");
        // The colour bytes are the same in all four records. Version 0 still ignores them and
        // takes the model colour of the module's options; from version 1 on the stored colour
        // counts.
        const std::uint32_t expected = version == 0
                                           ? static_cast<std::uint32_t>(FoundationOptionsOfModule().modelColor.ToInt())
                                           : 0x334455u;
        EXPECT_EQ(read.GetColor().Value(), expected);
    }
}

TEST(ZrdBasicModelClass, ACutRecordChangesNothingAndAnotherClassIsRefused) {
    testing::HostFixture host;
    const Bytes whole = Saved(ZrdBasicModelClassTwoSlabs());
    // One object takes all the failed reads in turn, so a value left behind by any of them stays
    // visible. Read must therefore not change the model before the whole record has been read.
    ZrdBasicModelClass kept;
    kept.pitAnchorage = L"keep";
    for (std::size_t cut = 0; cut < whole.size(); cut += 7) {
        EXPECT_FALSE(Load(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)), kept));
        EXPECT_EQ(kept.pitAnchorage, L"keep");
        EXPECT_TRUE(kept.slabs.empty());
    }
    sys::Entity other;
    EXPECT_ANY_THROW(ZrdBasicModelClassTwoSlabs().Clone(&other));
}

TEST(ZrdBasicModelClass, LevelsAtAPointComeFromTheFirstSlabHoldingIt) {
    testing::HostFixture host;
    host.floor.storeyHeight = 3000;
    ZrdBasicModelClass model = ZrdBasicModelClassTwoSlabs();
    // The array works both ways: the point goes in as x and y, and the answer overwrites it with
    // thickness and level offset. A second query therefore needs a fresh array.
    double levels[2] = {4000, 2000}; // on the shared border
    ASSERT_TRUE(model.GetProperty(10, levels));
    EXPECT_EQ(levels[0], 500) << "the first slab in the list";
    double inner[2] = {6000, 2000};
    ASSERT_TRUE(model.GetProperty(10, inner));
    EXPECT_EQ(inner[0], 800);
    EXPECT_EQ(inner[1], -300);
    double outside[2] = {9000, 2000};
    EXPECT_FALSE(model.GetProperty(1, outside));
    sys::Point3d none(9000, 2000, 0);
    // Outside all slabs property 9 still answers true and marks the miss in the point itself, with
    // INT_MIN in x and INT_MAX in y and z. A caller has to test the values, not the result, unlike
    // property 1 above, which answers false.
    ASSERT_TRUE(model.GetProperty(9, &none));
    EXPECT_EQ(none.x, INT_MIN);
    EXPECT_EQ(none.y, INT_MAX);
    EXPECT_EQ(none.z, INT_MAX);
    sys::Bound3d box;
    ASSERT_TRUE(model.GetProperty(3, &box));
    // The top comes from the first slab, storey height 3000 with offset 0. The bottom comes from
    // the second, 3000 - 300 - 800 = 1900.
    EXPECT_EQ(box.max.z, 3000);
    EXPECT_EQ(box.min.z, 3000 - 300 - 800);
}

std::wstring Apply(ZrdBasicModelClass& model, const wchar_t* name, const wchar_t* text, bool* applied = nullptr) {
    sys::Variant value = sys::Variant::FromString(text);
    const bool ok = model.SetProperty(name, &value);
    if (applied != nullptr) *applied = ok;
    // SetProperty may rewrite the value it is given, so the text is read back afterwards: it is
    // what the row shows after the edit. A null text becomes an empty string.
    const wchar_t* shown = value.GetString();
    return shown != nullptr ? shown : L"";
}

TEST(ZrdBasicModelClass, CoverEdits) {
    testing::HostFixture host;
    ZrdBasicModelClass model;
    EXPECT_EQ(Apply(model, L"底面", L"200"), L"200");
    EXPECT_EQ(model.bottomCover, 200);
    const std::wstring project = ZrdBasicModelClass::FormatCover(0, 1);
    EXPECT_EQ(Apply(model, L"顶面", project.c_str()), project);
    EXPECT_EQ(model.topCover, 0);
    model.SetLocked(true);
    bool applied = true;
    Apply(model, L"侧面", L"50", &applied);
    EXPECT_FALSE(applied);
    // The lock row has to stay editable on a locked model, or the lock could not be lifted from
    // the property rows.
    Apply(model, L"锁定状态", L"未锁定", &applied);
    EXPECT_TRUE(applied);
    EXPECT_FALSE(model.locked);
    EXPECT_TRUE(model.SetLocked(false)) << "answers true though nothing changed";
}

// A cover typed into 顶面 / 底面 / 侧面 is the number at the front of the text, its fraction cut
// off, held to 0..200 without a word; the project's entry 按工程(..), 0 and a text with no number
// store 0, which follows the project's cover. Every edit is applied.
TEST(ZrdBasicModelClass, ACoverTypedIsCutAndHeldToTheRowsRange) {
    testing::HostFixture host;
    struct Case {
        const wchar_t* row;
        std::wstring typed;
        int cover;
    };
    // "1e9" must be read with its exponent: taken as 1 it would store 1 instead of the upper limit
    // 200. "200.9" is cut to 200, and the blank before 25 is skipped.
    const Case cases[] = {
        {L"底面", L"40", 40},     {L"底面", L"40.7", 40},  {L"侧面", L"50mm", 50}, {L"底面", L"40ab", 40},
        {L"底面", L"-5", 0},      {L"侧面", L"999", 200},  {L"侧面", L"250", 200}, {L"顶面", L"abc", 0},
        {L"顶面", L"", 0},        {L"顶面", ZrdBasicModelClass::FormatCover(0, 1), 0},
        {L"侧面", L"0", 0},       {L"底面", L"1e9", 200},  {L"底面", L" 25", 25},  {L"底面", L"200.9", 200},
    };
    for (const Case& c : cases) {
        ZrdBasicModelClass model;
        // All covers start at 30, a value no case expects, so an edit that does nothing cannot
        // pass, not even where 0 is expected.
        model.topCover = model.bottomCover = model.sideCover = 30;
        // The host is shared by all cases, so the prompts are emptied to tie a new one to its own
        // case.
        host.app.prompts.clear();
        bool applied = false;
        const std::wstring shown = Apply(model, c.row, c.typed.c_str(), &applied);
        EXPECT_TRUE(applied) << c.typed;
        const int cover = sys::RowIs(c.row, L"顶面") ? model.topCover : sys::RowIs(c.row, L"底面") ? model.bottomCover
                                                                                                  : model.sideCover;
        EXPECT_EQ(cover, c.cover) << c.typed;
        // The row shows the cover as stored, not as typed: "999" comes back as the text for 200.
        // Only the top row formats with 1 as the second argument, the other two with 0.
        EXPECT_EQ(shown, ZrdBasicModelClass::FormatCover(c.cover, sys::RowIs(c.row, L"顶面") ? 1 : 0)) << c.typed;
        EXPECT_TRUE(host.app.prompts.empty()) << c.typed;
    }
}

// Every row the base model lists, as the property pane receives it.
struct ListedRow {
    std::wstring category, name, value, hint, choices;
};

class ListedRows final : public sys::EntityPropertyList {
public:
    std::vector<ListedRow> rows;
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value, const wchar_t* hint,
             const wchar_t* choices) override {
        // Value, hint and choices may be null and are kept as empty strings; category and name
        // must not be null. The row owns copies, so it stays valid after the listed texts are
        // gone.
        const wchar_t* text = value != nullptr ? value->GetString() : nullptr;
        rows.push_back({category, name, text != nullptr ? text : L"", hint != nullptr ? hint : L"",
                        choices != nullptr ? choices : L""});
    }
};

TEST(ZrdBasicModelClass, EachRowCarriesItsCategoryHintAndChoices) {
    testing::HostFixture host;
    ZrdBasicModelClass model;
    model.locked = true;
    model.pitAnchorage = L"12d";
    // The top cover is set and so shows its number, while bottom and side stay 0 and show the
    // project's entry. Both kinds of display are covered in one listing.
    model.topCover = 60;
    ListedRows list;
    model.GetProperties(&list);
    const std::wstring projectTop = L"&1" + ZrdBasicModelClass::FormatCover(0, 1) + L"\n20\n50\n100\n200\n";
    const std::wstring projectOther = L"&1" + ZrdBasicModelClass::FormatCover(0, 0) + L"\n20\n50\n100\n200\n";
    const ListedRow expected[] = {
        {L"构件", L"基础模型", L"基础模型", L"", L""},
        {L"构件", L"锁定状态", L"锁定", L"下拉选择", L"锁定\n未锁定\n"},
        {L"钢筋", L"坑口锚固", L"12d", L"下拉选择或自定义编辑", L"&1\n300\n12d\nla\n"},
        {L"保护层", L"顶面", L"60", L"下拉选择或[0-200]数字", projectTop},
        {L"保护层", L"底面", ZrdBasicModelClass::FormatCover(0, 0), L"下拉选择或[0-200]数字", projectOther},
        {L"保护层", L"侧面", ZrdBasicModelClass::FormatCover(0, 0), L"下拉选择或[0-200]数字", projectOther},
    };
    // This has to be an ASSERT: the loop below indexes the expected rows by the listed count and
    // would run past the array if more rows came.
    ASSERT_EQ(list.rows.size(), std::size(expected));
    for (std::size_t i = 0; i < list.rows.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(list.rows[i].category, expected[i].category);
        EXPECT_EQ(list.rows[i].name, expected[i].name);
        EXPECT_EQ(list.rows[i].value, expected[i].value);
        EXPECT_EQ(list.rows[i].hint, expected[i].hint);
        EXPECT_EQ(list.rows[i].choices, expected[i].choices);
    }
}

// What a copy into a foreign object throws is what a caller's log shows; each member keeps its own words.
TEST(ZrdBasicModelClass, ACopyIntoAnotherKindIsRefusedInTheMembersOwnWordsAndACopyIntoItselfIsNothing) {
    testing::HostFixture host;
    ZrdBasicModelClass model = ZrdBasicModelClassTwoSlabs();
    ZrdRaftRebar bars;
    const struct {
        // Both classes are called through the common base, so the virtual Clone of each is what
        // gets tested.
        sys::HandledObject* member;
        const char* refusal;
    } cases[] = {{&model, "ZrdBasicModelClass err !"}, {&bars, "ZrdRaftRebar Error !"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        sys::Entity other;
        // This text survives if nothing is thrown, so a copy that wrongly succeeds shows in the
        // failure message.
        std::string thrown = "(copied)";
        try {
            c.member->Clone(&other);
        } catch (const char* text) {
            thrown = text;
        }
        EXPECT_EQ(thrown, c.refusal);
        EXPECT_EQ(c.member->Clone(c.member), c.member);
    }
}

TEST(ZrdBasicModelClass, ACopyIsEqualUntilOneOfItsValuesDiffers) {
    testing::HostFixture host;
    const ZrdBasicModelClass model = ZrdBasicModelClassTwoSlabs();
    const struct {
        const char* what;
        void (*change)(ZrdBasicModelClass&);
    } changes[] = {
        {"bar ids", [](ZrdBasicModelClass& m) { m.rebarIds.push_back(7); }},
        {"outline", [](ZrdBasicModelClass& m) { m.outline.pop_back(); }},
        {"slab thickness", [](ZrdBasicModelClass& m) { m.slabs[1].thickness = 900; }},
        {"pit count", [](ZrdBasicModelClass& m) { m.pits.clear(); }},
        {"top cover", [](ZrdBasicModelClass& m) { m.topCover = 41; }},
        {"side cover", [](ZrdBasicModelClass& m) { m.sideCover = 30; }},
        {"lock", [](ZrdBasicModelClass& m) { m.locked = true; }},
        {"pit anchorage", [](ZrdBasicModelClass& m) { m.pitAnchorage = L"12d"; }},
        {"colour", [](ZrdBasicModelClass& m) { m.SetColor(sys::Color(0x010203)); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        // Each change gets a fresh copy, so only one value differs at a time and a failure points
        // to the one that IsEqual leaves out.
        ZrdBasicModelClass copy;
        ASSERT_EQ(model.Clone(&copy), &copy);
        EXPECT_TRUE(copy.IsEqual(&model));
        c.change(copy);
        EXPECT_FALSE(copy.IsEqual(&model));
        // Equality is asked in both directions, because each side runs its own comparison against
        // the other.
        EXPECT_FALSE(model.IsEqual(&copy));
    }
    EXPECT_TRUE(model.IsEqual(&model));
    EXPECT_FALSE(model.IsEqual(nullptr));
}

class Ids final : public sys::HandledTableOnlyAdd {
public:
    std::vector<std::uint64_t> ids;
    void AddRebar(sys::ZrRebarBase*) override {}
    // Only the ids handed over are kept. Sets passed as objects through AddRebar are ignored, so
    // the tests see what the model lists by id.
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
};

class LeftRight final : public sys::PartitionObj {
public:
    explicit LeftRight(int own) : own_(own) {}
    std::int32_t Selected() const override { return own_; }
    std::int32_t IndexOfEdge(const sys::PolyVertex* v, const sys::Point2d* next) const override {
        // An edge belongs to the part its midpoint lies in, with the border at x = 5000 counting
        // as part 2. The right set's bar from 6000 to 9000 has its middle at 7500 and falls in
        // part 2; the left one stands at 1000 in part 1.
        return (v->point.x + next->x) / 2 < 5000 ? 1 : 2;
    }
    std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->x < 5000 ? 1 : 2; }

private:
    int own_;
};

TEST(ZrdBasicModelClass, ThePartitionListsTheSetsInItsPart) {
    testing::HostFixture host;
    RebarSpec spec;
    spec.grade = 3;
    spec.diameter = 16;
    ZrdRaftRebar left(1, spec, ZrdRaftRebar::kUBars);
    left.AddBar({1000, 0, 0}, {1000, 0, 500});
    ZrdRaftRebar right(1, spec, ZrdRaftRebar::kSideBars);
    right.AddBar({6000, 0, 0}, {9000, 0, 0});
    host.database.AddObject(&left);
    host.database.AddObject(&right);
    ZrdBasicModelClass model;
    model.rebarIds = {left.Handle(), 999, right.Handle()};
    Ids all;
    // Without a partition all three ids are counted, including 999, which opens nothing. With one,
    // a set has to be opened to find its place, so 999 drops out and only the right set remains.
    EXPECT_EQ(model.CollectRebar(&all, 0, nullptr), 3);
    Ids one;
    const LeftRight rightPart(2);
    EXPECT_EQ(model.CollectRebarIn(&one, &rightPart), 1) << "an id that opens nothing is skipped";
    EXPECT_EQ(one.ids, std::vector<std::uint64_t>{right.Handle()});
}

TEST(ZrdBasicModelClass, ALockedModelLaysNothingAndKeepsItsBars) {
    testing::HostFixture host;
    ZrdBasicModelClass model = ZrdBasicModelClassTwoSlabs();
    model.SetLocked(true);
    // The lock has to be checked before any old set is dropped: the two ids would be lost if the
    // model were cleared first and the laying refused afterwards.
    model.ComputeRebar(&host.database, nullptr, nullptr, 0);
    EXPECT_EQ(model.rebarIds.size(), 2u);
    std::wstring label;
    model.GetLabel(&label);
    EXPECT_EQ(label, L"筏板");
}

TEST(ZrdBasicModelClass, DamagedRecordsReadSafely) {
    testing::HostFixture host;
    const Bytes whole = Saved(ZrdBasicModelClassTwoSlabs());
    // A refused record must leave the object as it was. An accepted one may hold values that
    // saving or reading brings into range, so the first save is not compared with the damaged
    // bytes; from then on saving and loading must change nothing more.
    const auto check = [](const Bytes& bytes) {
        ZrdBasicModelClass record;
        const Bytes before = Saved(record);
        if (!Load(bytes, record)) {
            EXPECT_EQ(Saved(record), before);
            return;
        }
        ZrdBasicModelClass once;
        ASSERT_TRUE(Load(Saved(record), once));
        ZrdBasicModelClass twice;
        ASSERT_TRUE(Load(Saved(once), twice));
        EXPECT_EQ(Saved(twice), Saved(once));
    };
    // Every shorter length is tried, and every byte is set to 0 and to 0xFF in turn, which also
    // hits the version, the counts and the text lengths. Each variant starts from the whole
    // record, so damage does not add up.
    for (std::size_t i = 0; i < whole.size(); ++i) {
        check(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(i)));
        for (const std::uint8_t v : {std::uint8_t{0}, std::uint8_t{0xFF}}) {
            Bytes changed = whole;
            changed[i] = v;
            check(changed);
        }
    }
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

TEST(ZrdBasicModelClass, ABeamSupportStandsOnTheModelsOwnOutline) {
    testing::HostFixture host;
    ZrdBasicModelClass model = ZrdBasicModelClassTwoSlabs();
    // The outline reaches 100 beyond the slabs on every side, so a support built from the slabs
    // instead would have different corners.
    model.outline = {{-100, -100}, {8100, -100}, {8100, 4100}, {-100, 4100}};
    BeamSupport record;
    ASSERT_NE(GatherBeamSupports(&record, &model, 0, true, false), nullptr);
    ASSERT_FALSE(record.parts.empty());
    // The part keeps the outline in its own turning sense.
    const std::vector<sys::Point2d>& part = record.parts.front().vertices;
    // With four vertices and each outline corner found among them, the part is the same rectangle
    // whatever corner it starts from.
    ASSERT_EQ(part.size(), 4u);
    for (const sys::Point2d& p : model.outline)
        EXPECT_NE(std::find(part.begin(), part.end(), p), part.end()) << p.x << "," << p.y;
    EXPECT_EQ(record.KindClass(), kSupportFoundation);
}

} // namespace
} // namespace korvath
