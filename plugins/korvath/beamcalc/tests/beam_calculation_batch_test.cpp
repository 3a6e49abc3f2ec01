// Beams computed in a calculation batch as the host runs it: rebar entities added through the
// batch's transaction, locks, colours, failures of a member, the citing of identical beams
// after the batch, and the beam's rebar lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "plugins/korvath/bars/zrd_diao_jin.h"
#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/beam/span_mark.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/auto_cite_identical_beams.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beams_calculated_ahead.h"
#include "plugins/korvath/beamcalc/floor_calc_caches.h"
#include "plugins/korvath/beamcalc/register_beam_calculation.h"
#include "plugins/korvath/beamcalc/run_beam_calculation.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/rules/beam_rule_host.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"
#include "plugins/korvath/rules/tests/fake_rule_host.h"
#include "plugins/korvath/specs/beam_kind.h"
#include "plugins/korvath/specs/stirrup_spec.h"
#include "plugins/korvath/supports/tests/support_member_double.h"
#include "tolvek/sys/partition/partition_task.h"
#include "tolvek/sys/plugin/calculation_batch_record.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {

namespace {

// The beams' ComputeRebar reaches the calculation handed over as the module does.
[[maybe_unused]] const bool beamCalculationBatchTestRegistered = (korvath::RegisterBeamCalculation(), true);

} // namespace
namespace {

using testing::SupportMemberDouble;

// The host's transaction as a member meets it: AddObject stores a copy of the object and
// the caller keeps and frees its own.
class CopyingTransaction final : public sys::Transaction {
public:
    explicit CopyingTransaction(testing::FakeDatabase& database) : database_(database) {}

    sys::HandledObject* GetObject(std::uint64_t handle, bool) override { return database_.GetObject(handle); }
    std::uint64_t AddObject(sys::HandledObject* object) override {
        if (object == nullptr) return 0;
        std::unique_ptr<sys::HandledObject> copy(object->Clone(nullptr));
        if (copy == nullptr) return 0;
        const std::uint64_t handle = database_.AddObject(copy.get());
        object->SetHandle(handle);
        added.push_back(std::move(copy));
        return handle;
    }
    void Commit() override { ++committed; }

    // The stored copies in the order they were added.
    std::vector<std::unique_ptr<sys::HandledObject>> added;
    int committed = 0;

private:
    testing::FakeDatabase& database_;
};

// A member of another module whose calculation fails.
class FailingMember final : public sys::ZrRebarOwner {
public:
    static inline const sys::ClassDescriptor kDesc{"FailingMember", &sys::ZrRebarOwner::ClassDesc, nullptr};
    const sys::ClassDescriptor* GetClassDesc() const override { return &kDesc; }
    void ComputeRebar(sys::Transaction*, const std::vector<sys::PartitionEdge>*, sys::PartitionObj*,
                      int) override {
        throw "err";
    }
};

class IdList final : public sys::HandledTableOnlyAdd {
public:
    std::vector<std::uint64_t> ids;
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
};

// A floor of the fake host with its batch transaction, the beam settings restored and the
// module's floor caches emptied when it goes.
struct BatchFloor {
    static constexpr int kStorey = 3300;

    testing::HostFixture host;
    testing::ScopedFakeRuleHost rules;
    BeamSettings savedSettings = ModuleBeamSettings();
    CopyingTransaction transaction{host.database};
    std::vector<std::unique_ptr<sys::Entity>> members;
    int batchTick = 1000;

    BatchFloor() {
        host.floor.storeyHeight = kStorey;
        host.floor.bottomElevation = 0;
        ClearFloorCalcCaches();
    }
    ~BatchFloor() {
        ClearFloorCalcCaches();
        ModuleBeamSettings() = savedSettings;
    }

    void Place(sys::Entity& entity) {
        host.database.AddObject(&entity);
        entity.SetBlockId(&host.floor);
        host.floor.entities.push_back(entity.Handle());
    }
    // A 600 column centred at (x, y), storey high.
    void Column(double x, double y = 0) {
        auto m = std::make_unique<SupportMemberDouble>("CZhuGouJian");
        m->outlines = MemberOutlineList{testing::Rectangle(x - 300, y - 300, x + 300, y + 300)};
        m->solid = sys::Bound3d(sys::Point3d(x - 300, y - 300, 0), sys::Point3d(x + 300, y + 300, kStorey));
        m->flags[kColumnIsFrame] = true;
        Place(*m);
        members.push_back(std::move(m));
    }
    // A KL 300x600, top 2C25, bottom 4C25, C8 stirrups, with spans from x0 to x1 at y.
    ZrdFoucs& Beam(const std::vector<std::pair<double, double>>& spans, double y = 0,
                   const wchar_t* name = L"KL1") {
        auto beam = std::make_unique<ZrdFoucs>();
        notation::BeamNotation& n = beam->notation;
        n.Kind = kBeamKindKL;
        n.NameText = name;
        n.Section.Set(300, 600);
        n.Stirrups.Set(RebarSpec{3, 8}, RebarSpec{}, 100, 200, 2);
        n.TopBars = L"2C25";
        n.BottomBars = L"4C25";
        for (const auto& [x0, x1] : spans)
            beam->AppendSpan(BeamSpanModel(sys::Point2d(x0, y), sys::Point2d(x1, y)));
        ZrdFoucs& out = *beam;
        Place(out);
        members.push_back(std::move(beam));
        return out;
    }
    // Two spans between three columns along y = const.
    ZrdFoucs& TwoSpanBeam(double y = 0, const wchar_t* name = L"KL1") {
        Column(0, y);
        Column(6000, y);
        Column(12000, y);
        return Beam({{0, 5700}, {6300, 12000}}, y, name);
    }

    // The host's batch: every member computes in the one transaction until one throws, the
    // module hears code 11 with the batch record, and the transaction is committed. The
    // host's own loop links the host's build of the library, which cannot sit beside the
    // plug-ins' build here; the entry tests run it with the module loaded from its file.
    void RunBatch(std::vector<std::uint64_t> ids) {
        const int tick = ++batchTick;
        for (std::uint64_t id : ids) {
            sys::HandledObject* object = transaction.GetObject(id, true);
            if (object == nullptr || !object->IsKindOfName("ZrRebarOwner")) continue;
            try {
                static_cast<sys::ZrRebarOwner*>(object)->ComputeRebar(&transaction, nullptr, nullptr, tick);
            } catch (...) {
                break;
            }
        }
        sys::CalculationBatchRecord record{&transaction, nullptr, nullptr, &ids};
        AutoCiteIdenticalBeams(record);
        transaction.Commit();
    }

    sys::HandledObject* Stored(std::uint64_t id) { return host.database.GetObject(id); }
};

class BeamBatch : public ::testing::Test, protected BatchFloor {};

std::uint32_t ColourOf(const ZrdFoucs& beam) {
    return beam.GetColor().Value();
}

// The two-span beam's bars come into the database in the order of the calculation's lists
// 1 (grouped bars), 5 (hanger bars), 3 (ties), 2 (stirrup groups) and 4 (spacer bars), each
// recorded on the beam and put on the floor; the stirrups of the two alike spans form one
// group labelled by span.
TEST_F(BeamBatch, TwoSpanBeamAddsItsRebarInListOrder) {
    ModuleBeamSettings().padFlags |= BeamSettings::kPadCalculate;
    ZrdFoucs& beam = TwoSpanBeam();
    beam.notation.Stirrups.Set(RebarSpec{3, 8}, RebarSpec{}, 100, 200, 3);
    // Two bottom rows: spacer bars between them.
    beam.notation.BottomBars = L"6C25 2/4";
    SpanMark crossing;
    crossing.position = 2800;
    crossing.width = 250;
    crossing.hangerBar.Set(3, 20, 2);
    beam.spans[0].marks.push_back(crossing);
    beam.shapeMode = 0;
    RunBatch({beam.Handle()});

    ASSERT_FALSE(beam.rebarIds.empty());
    EXPECT_EQ(transaction.committed, 1);
    EXPECT_EQ(ColourOf(beam), static_cast<std::uint32_t>(ModuleBeamSettings().colorComputed));
    ASSERT_EQ(transaction.added.size(), beam.rebarIds.size());
    const std::vector<std::uint64_t> onFloor(
        host.floor.entities.end() - static_cast<long>(beam.rebarIds.size()), host.floor.entities.end());
    EXPECT_EQ(onFloor, beam.rebarIds) << "every entity goes on the current floor as it is added";

    // The same calculation again gives the lists the batch added, in their order.
    BeamCalcContext context(&beam, nullptr, ModuleBeamSettings().continuityFlags);
    BeamCalcOutputs reference;
    RunBeamCalculation(context, reference, beam.Handle(), 0, -1);
    for (const RebarEntityList* list :
         {&reference.bars, &reference.rings, &reference.ties, &reference.spacers, &reference.hangers})
        EXPECT_FALSE(list->empty()) << "every list has entities, so that the order shows";
    std::vector<const sys::Entity*> expected;
    for (const RebarEntityList* list :
         {&reference.bars, &reference.hangers, &reference.ties, &reference.rings, &reference.spacers})
        for (const auto& e : *list)
            expected.push_back(e.get());
    ASSERT_EQ(expected.size(), beam.rebarIds.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const sys::HandledObject* stored = Stored(beam.rebarIds[i]);
        ASSERT_NE(stored, nullptr);
        EXPECT_STREQ(stored->ClassName(), expected[i]->ClassName());
        EXPECT_TRUE(stored->IsEqual(expected[i]));
    }

    const ZrdGroupRing* ring = nullptr;
    int rings = 0;
    for (std::uint64_t id : beam.rebarIds) {
        sys::HandledObject* object = Stored(id);
        if (object != nullptr && std::string(object->ClassName()) == "ZrdGroupRing" &&
            static_cast<ZrdGroupRing*>(object)->Sets().front().kind == 1) {
            ring = static_cast<ZrdGroupRing*>(object);
            ++rings;
        }
    }
    ASSERT_EQ(rings, 1) << "one group of outer rings for both spans";
    ASSERT_EQ(ring->Sets().size(), 2u);
    EXPECT_EQ(ring->Sets()[0].label, L"1跨");
    EXPECT_EQ(ring->Sets()[1].label, L"2跨");
    EXPECT_EQ(ring->OwnerId(), beam.Handle());
}

// A one-span beam: its old rebar is erased by the next batch, its shape state survives the
// calculation, its lists answer its ids and a clear hands them out.
TEST_F(BeamBatch, RecomputingErasesTheOldRebarAndClearingHandsItOut) {
    Column(0);
    Column(6000);
    ZrdFoucs& beam = Beam({{0, 6000}});
    RunBatch({beam.Handle()});
    const std::vector<std::uint64_t> first = beam.rebarIds;
    ASSERT_FALSE(first.empty());
    for (std::uint64_t id : first) {
        const std::string name = Stored(id)->ClassName();
        EXPECT_TRUE(name == "ZrdGroupRebar" || name == "ZrdGroupRing") << name;
    }

    beam.dimensionLines.push_back({});
    RunBatch({beam.Handle()});
    ASSERT_EQ(beam.rebarIds.size(), first.size());
    for (std::uint64_t id : first)
        EXPECT_EQ(Stored(id), nullptr) << "the earlier entities are erased in the batch";
    EXPECT_TRUE(beam.dimensionLines.empty());

    IdList listed;
    EXPECT_EQ(beam.CollectRebar(&listed, 0, nullptr), static_cast<int>(beam.rebarIds.size()));
    EXPECT_EQ(listed.ids, beam.rebarIds);

    beam.shapeMode = ZrdFoucs::kShapeFolded;
    beam.citedBeamId = 0;
    beam.citingBeamIds = {77};
    const std::vector<std::uint64_t> ids = beam.rebarIds;
    std::vector<std::uint64_t> handed;
    beam.ClearRebar(&handed);
    EXPECT_EQ(handed, ids);
    EXPECT_TRUE(beam.rebarIds.empty());
    EXPECT_TRUE(beam.citingBeamIds.empty());
    EXPECT_EQ(beam.shapeMode, 0) << "only a clear on its own resets the shape state";
    EXPECT_EQ(ColourOf(beam), static_cast<std::uint32_t>(ModuleBeamSettings().colorDefault));
    for (std::uint64_t id : ids)
        EXPECT_NE(Stored(id), nullptr) << "without a transaction the entities are only forgotten";
    IdList none;
    EXPECT_EQ(beam.CollectRebar(&none, 0, nullptr), 0);
    EXPECT_TRUE(none.ids.empty());
}

TEST_F(BeamBatch, ShapeStateSurvivesTheCalculation) {
    Column(0);
    Column(6000);
    ZrdFoucs& beam = Beam({{0, 6000}});
    beam.shapeMode = ZrdFoucs::kShapeFolded;
    RunBatch({beam.Handle()});
    EXPECT_FALSE(beam.rebarIds.empty());
    EXPECT_EQ(beam.shapeMode, ZrdFoucs::kShapeFolded);
}

// Caches emptied within a batch (a settings reload drops them) are built again for the next
// beam rather than left empty, which would leave it without supports.
TEST_F(BeamBatch, CachesEmptiedWithinABatchAreBuiltAgain) {
    ZrdFoucs& a = TwoSpanBeam(0);
    ZrdFoucs& b = TwoSpanBeam(5000);
    a.ComputeRebar(&transaction, nullptr, nullptr, 4711);
    ClearFloorCalcCaches();
    b.ComputeRebar(&transaction, nullptr, nullptr, 4711);
    EXPECT_FALSE(ModuleFloorCalcCaches().supports.empty());
    EXPECT_EQ(b.rebarIds.size(), a.rebarIds.size());
}

// Locked: nothing changes. Incomplete (no stirrup grade and diameter): the error colour wins over the
// computed one although bars were made. Nothing made: the default colour.
TEST_F(BeamBatch, LockedBeamsKeepTheirRebarAndIncompleteOnesShowTheErrorColour) {
    Column(0);
    Column(6000);
    ZrdFoucs& locked = Beam({{0, 6000}});
    Column(0, 4000);
    Column(6000, 4000);
    ZrdFoucs& incomplete = Beam({{0, 6000}}, 4000);
    incomplete.notation.Stirrups = StirrupSpec{};
    locked.rebarIds = {501, 502};
    locked.ApplyDisplayDefaults(kBeamColourExported);
    locked.SetLocked(true);
    ZrdFoucs& empty = Beam({}, 8000);
    empty.ApplyDisplayDefaults(kBeamColourCited);
    RunBatch({locked.Handle(), incomplete.Handle(), empty.Handle()});

    EXPECT_EQ(locked.rebarIds, (std::vector<std::uint64_t>{501, 502}));
    EXPECT_EQ(ColourOf(locked), static_cast<std::uint32_t>(ModuleBeamSettings().colorExported));
    EXPECT_TRUE(incomplete.IsCalcIncomplete());
    EXPECT_FALSE(incomplete.rebarIds.empty());
    EXPECT_EQ(ColourOf(incomplete), static_cast<std::uint32_t>(ModuleBeamSettings().colorError));
    EXPECT_TRUE(empty.rebarIds.empty());
    EXPECT_EQ(ColourOf(empty), static_cast<std::uint32_t>(ModuleBeamSettings().colorDefault))
        << "a calculation that made nothing leaves the default colour";
}

// A member that fails ends the computing: the beam before it keeps its bars, the beam after
// it is not computed, and the module still hears the end of the batch, which makes the
// uncomputed twin cite the computed beam before the one commit.
TEST_F(BeamBatch, AFailingMemberStopsTheBatchAndEarlierBeamsKeepTheirBars) {
    ModuleBeamSettings().autoReference = 1;
    ZrdFoucs& before = TwoSpanBeam(0);
    auto failing = std::make_unique<FailingMember>();
    Place(*failing);
    const std::uint64_t failingId = failing->Handle();
    members.push_back(std::move(failing));
    ZrdFoucs& after = TwoSpanBeam(5000);
    RunBatch({before.Handle(), failingId, after.Handle()});

    EXPECT_FALSE(before.rebarIds.empty());
    for (std::uint64_t id : before.rebarIds)
        EXPECT_NE(Stored(id), nullptr);
    EXPECT_TRUE(after.rebarIds.empty());
    EXPECT_EQ(transaction.committed, 1);
    EXPECT_EQ(after.citedBeamId, before.Handle());
    EXPECT_EQ(before.citingBeamIds, (std::vector<std::uint64_t>{after.Handle()}));
    EXPECT_EQ(ColourOf(after), static_cast<std::uint32_t>(ModuleBeamSettings().colorReferenced));

    IdList listed;
    after.CollectRebar(&listed, 0, nullptr);
    EXPECT_EQ(listed.ids, before.rebarIds) << "a citing beam lists the cited beam's rebar";
}

// ---- Citing after the batch ----

class AutoCiting : public BeamBatch {
protected:
    AutoCiting() { ModuleBeamSettings().autoReference = 1; }

    // A computed beam: spans of 5700 and 2700 along y = 0.
    ZrdFoucs& Computed(double y = 0) {
        ZrdFoucs& beam = Beam({{0, 5700}, {6300, 9000}}, y);
        beam.rebarIds = {900 + static_cast<std::uint64_t>(y)};
        return beam;
    }
    void Cite(std::vector<std::uint64_t> ids, sys::PartitionTask* partitions = nullptr) {
        sys::CalculationBatchRecord record{&transaction, nullptr, partitions, &ids};
        AutoCiteIdenticalBeams(record);
    }
};

TEST_F(AutoCiting, IdenticalUncomputedBeamsCiteTheOneComputedBeam) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> spans;
        bool cites;
    };
    const Case cases[] = {
        {"same order", {{0, 5700}, {6300, 9000}}, true},
        {"spans reversed", {{9000, 6300}, {5700, 0}}, true},
        {"one span longer", {{0, 5800}, {6400, 9100}}, false},
        {"a wider joint", {{0, 5700}, {6400, 9100}}, false},
        {"one span fewer", {{0, 5700}}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ZrdFoucs& y = Computed();
        ZrdFoucs& x = Beam(k.spans, 5000);
        Cite({y.Handle(), x.Handle()});
        EXPECT_EQ(x.citedBeamId, k.cites ? y.Handle() : 0u);
        EXPECT_EQ(y.citingBeamIds.size(), k.cites ? 1u : 0u);
        EXPECT_EQ(ColourOf(x), static_cast<std::uint32_t>(k.cites ? ModuleBeamSettings().colorReferenced
                                                                  : ModuleBeamSettings().colorDefault));
    }
}

// Beams with a corner: a computed beam of 5700 along x, then 2700 up y after a 300 x 300
// joint; the uncomputed one drawn from the other end, or with its corner at another angle.
TEST_F(AutoCiting, BeamsWithACornerCiteFromEitherEnd) {
    struct Case {
        const char* what;
        std::vector<std::vector<sys::Point2d>> spans;
        bool cites;
    };
    const double y = 5000;
    const Case cases[] = {
        {"same order", {{{0, y}, {5700, y}}, {{6000, y + 300}, {6000, y + 3000}}}, true},
        {"drawn from the other end", {{{6000, y + 3000}, {6000, y + 300}}, {{5700, y}, {0, y}}}, true},
        // As long a joint, but straight on instead of 300 across.
        {"joint without the offset across",
         {{{0, y}, {5700, y}}, {{5700 + std::sqrt(180000.0), y}, {5700 + std::sqrt(180000.0), y + 2700}}},
         false},
        {"corner at 45 degrees",
         {{{0, y}, {5700, y}},
          {{6000, y + 300}, {6000 + 2700 / std::sqrt(2.0), y + 300 + 2700 / std::sqrt(2.0)}}},
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ZrdFoucs& computed = Beam({});
        computed.AppendSpan(BeamSpanModel(sys::Point2d(0, 0), sys::Point2d(5700, 0)));
        computed.AppendSpan(BeamSpanModel(sys::Point2d(6000, 300), sys::Point2d(6000, 3000)));
        computed.rebarIds = {1};
        ZrdFoucs& x = Beam({});
        for (const auto& line : k.spans)
            x.AppendSpan(BeamSpanModel(line[0], line[1]));
        Cite({computed.Handle(), x.Handle()});
        EXPECT_EQ(x.citedBeamId, k.cites ? computed.Handle() : 0u);
    }
}

TEST_F(AutoCiting, NoCitationWhenTheBeamsDifferOrTheSettingIsOff) {
    struct Case {
        const char* what;
        void (*change)(ZrdFoucs& x, ZrdFoucs& y);
    };
    const Case cases[] = {
        {"setting off", [](ZrdFoucs&, ZrdFoucs&) { ModuleBeamSettings().autoReference = 0; }},
        {"other name", [](ZrdFoucs& x, ZrdFoucs&) { x.notation.NameText = L"KL2"; }},
        {"other concrete", [](ZrdFoucs& x, ZrdFoucs&) { x.concreteGrade = 35; }},
        {"other section", [](ZrdFoucs& x, ZrdFoucs&) { x.notation.Section.Set(300, 650); }},
        {"computed beam locked", [](ZrdFoucs&, ZrdFoucs& y) { y.SetLocked(true); }},
        {"uncomputed beam locked", [](ZrdFoucs& x, ZrdFoucs&) { x.SetLocked(true); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ModuleBeamSettings().autoReference = 1;
        ZrdFoucs& y = Computed();
        ZrdFoucs& x = Beam({{0, 5700}, {6300, 9000}}, 5000);
        k.change(x, y);
        Cite({y.Handle(), x.Handle()});
        EXPECT_EQ(x.citedBeamId, 0u);
        EXPECT_TRUE(y.citingBeamIds.empty());
    }
}

TEST_F(AutoCiting, TwoIdenticalComputedBeamsAreCitedByNone) {
    ZrdFoucs& a = Computed(0);
    ZrdFoucs& b = Computed(2000);
    ZrdFoucs& x = Beam({{9000, 6300}, {5700, 0}}, 5000);
    Cite({a.Handle(), b.Handle(), x.Handle()});
    EXPECT_EQ(x.citedBeamId, 0u);
    EXPECT_TRUE(a.citingBeamIds.empty());
    EXPECT_TRUE(b.citingBeamIds.empty());
}

// Beams in different partitions stay apart; in the same one they cite.
TEST_F(AutoCiting, PartitionsMustBeTheSame) {
    sys::PartitionTask partitions;
    partitions.AddPath({{-1000, -1000}, {10000, -1000}, {10000, 3000}, {-1000, 3000}}, L"一区");
    partitions.AddPath({{-1000, 3000}, {10000, 3000}, {10000, 9000}, {-1000, 9000}}, L"二区");
    ZrdFoucs& y = Computed(0);
    ZrdFoucs& apart = Beam({{0, 5700}, {6300, 9000}}, 5000);
    ZrdFoucs& along = Beam({{0, 5700}, {6300, 9000}}, 2000);
    std::vector<std::int32_t> found;
    CollectBeamPartitions(y, &partitions, found);
    EXPECT_EQ(found, (std::vector<std::int32_t>{1}));
    Cite({y.Handle(), apart.Handle(), along.Handle()}, &partitions);
    EXPECT_EQ(apart.citedBeamId, 0u);
    EXPECT_EQ(along.citedBeamId, y.Handle());
}

// A beam already citing another one and without rebar is pointed at its new match; the old
// cited beam keeps its entry.
TEST_F(AutoCiting, ACitingBeamIsRepointed) {
    ZrdFoucs& old = Beam({{0, 3000}}, 8000);
    old.rebarIds = {1};
    ZrdFoucs& y = Computed();
    ZrdFoucs& x = Beam({{0, 5700}, {6300, 9000}}, 5000);
    x.CiteBeam(&old);
    Cite({y.Handle(), x.Handle()});
    EXPECT_EQ(x.citedBeamId, y.Handle());
    EXPECT_EQ(old.citingBeamIds, (std::vector<std::uint64_t>{x.Handle()}));
    // Citing twice lists the beam once.
    Cite({y.Handle(), x.Handle()});
    EXPECT_EQ(y.citingBeamIds, (std::vector<std::uint64_t>{x.Handle()}));
}

// ---- Label, grade and lists of a cited beam ----

TEST_F(BeamBatch, LabelIsTheNumberAndTheName) {
    struct Case {
        const wchar_t* number;
        const wchar_t* label;
    };
    const Case cases[] = {{L"", L"KL1"}, {L"3", L"3 KL1"}, {L"A-12", L"A-12 KL1"}};
    ZrdFoucs& beam = Beam({{0, 6000}});
    for (const Case& k : cases) {
        beam.number = k.number;
        std::wstring label = L"old";
        beam.GetLabel(&label);
        EXPECT_EQ(label, k.label);
    }
}

TEST_F(BeamBatch, ConcreteGradeIsTheBeamsOwnElseTheFloorsForItsFamily) {
    host.floor.concreteGrades[1] = 25;
    host.floor.concreteGrades[4] = 40;
    struct Case {
        std::uint8_t kind;
        std::uint8_t own;
        int grade;
    };
    const Case cases[] = {
        {kBeamKindKL, 0, 40}, {kBeamKindJL, 0, 25}, {kBeamKindKL, 35, 35}, {kBeamKindJL, 50, 50}};
    for (const Case& k : cases) {
        ZrdFoucs& beam = Beam({{0, 6000}});
        beam.notation.Kind = k.kind;
        beam.concreteGrade = k.own;
        EXPECT_EQ(beam.ConcreteGrade(), k.grade) << int(k.kind) << " " << int(k.own);
    }
}

// A beam lists the rebar of the beam at the end of its citations; a citation that leads
// nowhere or back round a circle lists nothing.
TEST_F(BeamBatch, ACitingBeamListsTheRebarAtTheEndOfItsCitations) {
    struct Case {
        const char* what;
        int citedByC; // index of the beam C cites, -1 none
        bool cHasRebar;
        std::uint64_t aCites; // 0: B
        std::vector<std::uint64_t> listed;
    };
    const Case cases[] = {
        {"A cites B cites C", -1, true, 0, {31, 32}},
        {"C has nothing and cites none", -1, false, 0, {}},
        {"round a circle", 0, false, 0, {}},
        {"cited beam gone", -1, true, 424242, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ZrdFoucs& a = Beam({{0, 6000}});
        ZrdFoucs& b = Beam({{0, 6000}}, 4000);
        ZrdFoucs& c = Beam({{0, 6000}}, 8000);
        a.citedBeamId = k.aCites != 0 ? k.aCites : b.Handle();
        b.citedBeamId = c.Handle();
        if (k.cHasRebar) c.rebarIds = {31, 32};
        if (k.citedByC == 0) c.citedBeamId = a.Handle();
        IdList listed;
        EXPECT_EQ(a.CollectRebar(&listed, 0, nullptr), static_cast<int>(k.listed.size()));
        EXPECT_EQ(listed.ids, k.listed);
    }
}

// 101 girders along x over 600 columns, with one to four spans and alternating sections and
// bars, and between each girder and the next but the last a secondary L across, carried by the
// two girders: 200 beams, on a fresh fake host of their own.
struct TwoHundredBeamFloor : BatchFloor {
    std::vector<std::uint64_t> beams;

    TwoHundredBeamFloor() {
        static const wchar_t* kBottom[3] = {L"4C25", L"3C20", L"6C25 2/4"};
        for (int r = 0; r <= 100; ++r) {
            const double y = r * 3000.0;
            const int spans = 1 + r % 4;
            std::vector<std::pair<double, double>> runs;
            for (int c = 0; c <= spans; ++c)
                Column(c * 6000.0, y);
            for (int c = 0; c < spans; ++c)
                runs.emplace_back(c == 0 ? 0.0 : c * 6000.0 + 300,
                                  c + 1 == spans ? (c + 1) * 6000.0 : (c + 1) * 6000.0 - 300);
            ZrdFoucs& girder = Beam(runs, y, (L"KL" + std::to_wstring(r + 1)).c_str());
            girder.notation.BottomBars = kBottom[r % 3];
            girder.notation.Stirrups.Set(RebarSpec{3, 8}, RebarSpec{}, 100, 200, 2 + 2 * (r % 2));
            // Without a stirrup grade and diameter the calculation is incomplete: the error
            // colour shows what the calculation left on the beam.
            if (r % 10 == 7) girder.notation.Stirrups = StirrupSpec{};
            beams.push_back(girder.Handle());
        }
        for (int r = 0; r + 1 <= 100 && beams.size() < 200; ++r) {
            auto beam = std::make_unique<ZrdFoucs>();
            notation::BeamNotation& n = beam->notation;
            n.Kind = kBeamKindL;
            n.NameText = L"L" + std::to_wstring(r + 1);
            n.Section.Set(250, 500);
            n.Stirrups.Set(RebarSpec{3, 8}, RebarSpec{}, 200, 200, 2);
            n.TopBars = L"2C16";
            n.BottomBars = L"3C18";
            beam->AppendSpan(
                BeamSpanModel(sys::Point2d(3000, r * 3000.0 + 150), sys::Point2d(3000, r * 3000.0 + 2850)));
            Place(*beam);
            beams.push_back(beam->Handle());
            members.push_back(std::move(beam));
        }
    }

    // The batch as the module runs it: every beam calculated when the batch begins (on the
    // given number of threads), then each ComputeRebar of the batch only storing its beam.
    void RunCalculatedAhead(unsigned threads) {
        sys::CalculationBatchRecord record{&transaction, nullptr, nullptr, &beams};
        BeginCalculationBatch(record, threads);
        RunBatch(beams);
        EndCalculationBatch();
    }
};

// What a batch leaves: per beam its stored record (rebar ids, colour and flags among it) and
// per rebar entity its id, class and record, and the floor's entities in their order.
struct BatchResult {
    std::vector<std::uint64_t> ids;
    std::vector<std::uint32_t> colours;
    std::vector<std::uint64_t> floor;
    std::vector<std::uint8_t> records;
    std::size_t entities = 0;

    void Add(const sys::HandledObject& object) {
        const std::string name = object.ClassName();
        records.insert(records.end(), name.begin(), name.end());
        sys::FileStream stream;
        object.Write(&stream);
        const auto* bytes = static_cast<const std::uint8_t*>(stream.Data());
        records.insert(records.end(), bytes, bytes + stream.Size());
    }
};

BatchResult ResultOf(BatchFloor& floor, const std::vector<std::uint64_t>& beams) {
    BatchResult result;
    for (std::uint64_t id : beams) {
        const auto& beam = *static_cast<const ZrdFoucs*>(floor.Stored(id));
        result.colours.push_back(ColourOf(beam));
        result.Add(beam);
        for (std::uint64_t rebar : beam.rebarIds) {
            result.ids.push_back(rebar);
            if (const sys::HandledObject* entity = floor.Stored(rebar)) {
                result.Add(*entity);
                ++result.entities;
            }
        }
    }
    result.floor = floor.host.floor.entities;
    return result;
}

BatchResult ResultOf(TwoHundredBeamFloor& floor) {
    return ResultOf(floor, floor.beams);
}

void ExpectSameBatch(const BatchResult& got, const BatchResult& expected) {
    EXPECT_EQ(got.entities, expected.entities);
    EXPECT_EQ(got.ids, expected.ids) << "the same ids in the same order";
    EXPECT_EQ(got.colours, expected.colours);
    EXPECT_EQ(got.floor, expected.floor) << "on the floor in the same order";
    EXPECT_TRUE(got.records == expected.records) << "the beams and their rebar to the byte";
}

// The batch computed beam by beam, and the same floor with every beam calculated when the batch
// begins, on one thread and on four, and stored at each beam's turn in the batch order: the same entities
// with the same ids, the same colours and the same floor. Each run has a floor of its own, each a second
// batch over the first, so that the erasing of earlier rebar is compared too.
TEST(BeamBatchInTwoPhases, TwoHundredBeamsComeToTheSameDatabaseOnOneThreadAndOnFour) {
    BatchResult oneByOne;
    {
        TwoHundredBeamFloor floor;
        ASSERT_EQ(floor.beams.size(), 200u);
        floor.RunBatch(floor.beams);
        floor.RunBatch(floor.beams);
        oneByOne = ResultOf(floor);
    }
    ASSERT_GT(oneByOne.entities, 400u) << "every beam has bars and stirrups";
    const auto error = static_cast<std::uint32_t>(ModuleBeamSettings().colorError);
    EXPECT_EQ(std::count(oneByOne.colours.begin(), oneByOne.colours.end(), error), 10)
        << "the incomplete girders";
    for (unsigned threads : {1u, 4u}) {
        SCOPED_TRACE(threads);
        TwoHundredBeamFloor floor;
        floor.RunCalculatedAhead(threads);
        floor.RunCalculatedAhead(threads);
        ExpectSameBatch(ResultOf(floor), oneByOne);
    }
}

// Two beams, the first listed again at the end, so that the batch calculates it a second time
// at its turn.
struct ListedTwiceFloor : BatchFloor {
    std::vector<std::uint64_t> beams;

    ListedTwiceFloor() {
        Column(0);
        Column(6000);
        Column(12000);
        const std::uint64_t a = Beam({{0, 5700}, {6300, 12000}}).Handle();
        Column(0, 5000);
        Column(6000, 5000);
        const std::uint64_t b = Beam({{0, 6000}}, 5000, L"KL2").Handle();
        beams = {a, b, a};
    }
};

// The batch reads floor caches of its own, built when it begins: the module's caches, which
// serve the beams calculated outside a batch and the formwork drawing, are neither read nor
// rebuilt while it runs, and the beams, the one listed twice among them, come to what the
// beam-by-beam batch makes. At its end the module's caches are those the batch built last, as
// when the batch built the module's own.
TEST(BeamBatchInTwoPhases, TheBatchKeepsFloorCachesOfItsOwnAndLeavesTheModulesAlone) {
    BatchResult oneByOne;
    {
        ListedTwiceFloor floor;
        floor.RunBatch(floor.beams);
        oneByOne = ResultOf(floor, floor.beams);
    }
    ASSERT_GT(oneByOne.entities, 4u);
    for (unsigned threads : {1u, 4u}) {
        SCOPED_TRACE(threads);
        ListedTwiceFloor floor;
        FloorCalcCaches& module = ModuleFloorCalcCaches();
        module.floorId = 4242;
        module.supports.push_back(std::make_unique<BeamSupport>());
        sys::CalculationBatchRecord record{&floor.transaction, nullptr, nullptr, &floor.beams};
        BeginCalculationBatch(record, threads);
        floor.RunBatch(floor.beams);
        EXPECT_EQ(module.floorId, 4242u) << "the module's caches untouched";
        EXPECT_EQ(module.supports.size(), 1u);
        EndCalculationBatch();
        EXPECT_EQ(module.floorId, floor.host.floor.Handle()) << "left to the module at the end";
        EXPECT_GT(module.supports.size(), 1u);
        EXPECT_TRUE(module.index.Serves(module.supports));
        ExpectSameBatch(ResultOf(floor, floor.beams), oneByOne);
    }
}

// Passes every question on to another host and counts those asked on a thread other than the
// one that made it.
class WorkerWatchingHost final : public BeamRuleHost {
public:
    explicit WorkerWatchingHost(BeamRuleHost& inner) : inner_(inner) {}
    int FromOtherThreads() const { return fromOtherThreads_.load(); }

    int LaFactor(int concrete, int steel, bool large) override {
        Note();
        return inner_.LaFactor(concrete, steel, large);
    }
    int LaeFactor(int concrete, int steel, int seismic, bool large) override {
        Note();
        return inner_.LaeFactor(concrete, steel, seismic, large);
    }
    std::uint64_t CurrentFloorId() override {
        Note();
        return inner_.CurrentFloorId();
    }
    int CurrentFloorSeismicGrade() override {
        Note();
        return inner_.CurrentFloorSeismicGrade();
    }
    int WeldFactor(int index) override {
        Note();
        return inner_.WeldFactor(index);
    }
    int JointLengthChange(int index) override {
        Note();
        return inner_.JointLengthChange(index);
    }
    bool ProjectFolder(std::wstring* folder) override {
        Note();
        return inner_.ProjectFolder(folder);
    }
    bool FloorName(std::uint64_t floorId, std::wstring* name) override {
        Note();
        return inner_.FloorName(floorId, name);
    }

private:
    void Note() {
        if (std::this_thread::get_id() != owner_) ++fromOtherThreads_;
    }
    BeamRuleHost& inner_;
    const std::thread::id owner_ = std::this_thread::get_id();
    std::atomic<int> fromOtherThreads_{0};
};

// The floor with a record of its own for the current floor (a longer densification zone)
// when `floorRecord`, the host watched for questions from the worker threads.
struct WatchedListedTwiceFloor : ListedTwiceFloor {
    WorkerWatchingHost watching{rules.host};

    explicit WatchedListedTwiceFloor(bool floorRecord) {
        rules.host.floorId = host.floor.Handle();
        if (floorRecord) FloorBeamSettingsOfModule().Get(host.floor.Handle()).denseZone = L"2.5*H";
        SetRuleHost(&watching);
    }
    ~WatchedListedTwiceFloor() { SetRuleHost(&rules.host); }
};

// The worker threads read the rules the batch copied when it began: the project's settings,
// the current floor's record and the host's answers. They ask the host nothing, and the beams
// come to what the beam-by-beam batch makes with the module's rules, the floor's record
// included.
TEST(BeamBatchInTwoPhases, TheWorkersReadTheBatchsRulesAndAskTheHostNothing) {
    BatchResult withoutRecord;
    {
        WatchedListedTwiceFloor floor(false);
        floor.RunBatch(floor.beams);
        withoutRecord = ResultOf(floor, floor.beams);
    }
    BatchResult oneByOne;
    {
        WatchedListedTwiceFloor floor(true);
        floor.RunBatch(floor.beams);
        oneByOne = ResultOf(floor, floor.beams);
    }
    ASSERT_GT(oneByOne.entities, 4u);
    EXPECT_FALSE(oneByOne.records == withoutRecord.records) << "the floor's record changes the stirrups";
    for (unsigned threads : {1u, 4u}) {
        SCOPED_TRACE(threads);
        WatchedListedTwiceFloor floor(true);
        sys::CalculationBatchRecord record{&floor.transaction, nullptr, nullptr, &floor.beams};
        BeginCalculationBatch(record, threads);
        floor.RunBatch(floor.beams);
        EndCalculationBatch();
        EXPECT_EQ(floor.watching.FromOtherThreads(), 0);
        ExpectSameBatch(ResultOf(floor, floor.beams), oneByOne);
    }
}

// The module's floor caches, which the formwork drawing reuses floor by floor, copy the
// members' shapes and point at them: after an edit they are built again, so that a drawing
// never reads a member's old shape or a member erased since. Without an edit they are kept.
TEST(ModuleFloorCaches, AnEditSinceTheyWereBuiltBuildsThemAgain) {
    enum class Edit { kNone, kEraseColumn, kAddColumn };
    struct Case {
        const char* what;
        Edit edit;
        bool counted;
        std::size_t supportsAfter;
    };
    const Case cases[] = {
        {"no edit: kept", Edit::kNone, false, 3},
        {"column erased", Edit::kEraseColumn, true, 2},
        {"column added", Edit::kAddColumn, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BatchFloor floor;
        floor.Column(0);
        floor.Column(6000);
        floor.Column(12000);
        // The beam runs on to where the added column stands.
        ZrdFoucs& beam = floor.Beam({{0, 18000}});
        const std::uint64_t floorId = floor.host.floor.Handle();
        PrepareFloorCalcCaches(&beam, sys::OpenDatabase(), floorId, false);
        FloorCalcCaches& module = ModuleFloorCalcCaches();
        ASSERT_EQ(module.supports.size(), 3u) << "the three columns";
        sys::Entity* column = floor.members[1].get();
        switch (c.edit) {
        case Edit::kNone:
            break;
        case Edit::kEraseColumn:
            // An erased member stays stored (for undo) but leaves the floor.
            column->SetErased();
            std::erase(floor.host.floor.entities, column->Handle());
            break;
        case Edit::kAddColumn:
            floor.Column(18000);
            break;
        }
        if (c.counted) ++floor.host.document.databaseChanges;
        PrepareFloorCalcCaches(&beam, sys::OpenDatabase(), floorId, false);
        EXPECT_EQ(module.supports.size(), c.supportsAfter);
        EXPECT_TRUE(module.index.Serves(module.supports));
        const bool listed = std::any_of(module.supports.begin(), module.supports.end(),
                                        [&](const std::unique_ptr<BeamSupport>& s) { return s->entity == column; });
        EXPECT_EQ(listed, c.edit == Edit::kNone || c.edit == Edit::kAddColumn);
    }
}

} // namespace
} // namespace korvath
