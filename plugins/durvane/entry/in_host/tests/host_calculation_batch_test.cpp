// Walls computed by the host's own calculation batch with Durvane.kvx loaded as the host loads
// it: a document with its database and floor, walls brought in as stored wall records (made
// by a test module with its own copy of the wall member), the way a model file brings them.
// A computed wall holds its vertical, horizontal and tie bars, and the opening and coping bars
// its recipe asks for.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/calc_context.h"
#include "host/frame/calculation_batch.h"
#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "platform/windows.h"
#include "plugins/testing/host_in_process.h"
#include "plugins/durvane/entry/in_host/tests/wall_maker_module/wall_recipe.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/rebar/zr_rebar.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {
namespace {

using testing::WallRecipe;

constexpr std::uint32_t kComputedColour = 0xC2A64F30; // the settings' 计算完成颜色
constexpr std::uint32_t kDefaultColour = 0xC2FFFFFF;  // the settings' 默认颜色

using plugintest::Wide;

class IdList final : public sys::HandledTableOnlyAdd {
public:
    std::vector<std::uint64_t> ids;
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
};

// A raft of the raft module as the wall module looks at it, by its class name: 600 deep from
// the floor's bottom under the box -1000..4000 x -1000..1000.
class Raft final : public sys::Entity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) Raft(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override { stream->WriteByte(0); }
    void Read(sys::ReadStream* stream) override { stream->ReadByte(); }
    bool GetProperty(int key, void* out) const override {
        const sys::Bound2d box(sys::Point2d(-1000, -1000), sys::Point2d(4000, 1000));
        switch (key) {
        case 2: *static_cast<sys::Bound2d*>(out) = box; return true;
        case 4:
            static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(
                {sys::PolyVertex(-1000, -1000), sys::PolyVertex(4000, -1000), sys::PolyVertex(4000, 1000),
                 sys::PolyVertex(-1000, 1000)});
            return true;
        case 9: {
            auto& p = *static_cast<sys::Point3d*>(out);
            if (!box.Contains(sys::Point2d(p.x, p.y))) return false;
            p = sys::Point3d(0, -600, -600);
            return true;
        }
        default: return false;
        }
    }
};
const sys::ClassDescriptor Raft::ClassDesc = {"ZrdRaft", &sys::Entity::ClassDesc, &Raft::Create};

// A member of another module whose calculation fails.
class FailingMember final : public sys::ZrRebarOwner {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) FailingMember(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override { stream->WriteByte(0); }
    void Read(sys::ReadStream* stream) override { stream->ReadByte(); }
    void GetLabel(std::wstring* out) const override { *out = L"X1"; }
    void ComputeRebar(sys::Transaction*, const std::vector<sys::PartitionEdge>*, sys::PartitionObj*, int) override {
        throw "err";
    }
};
const sys::ClassDescriptor FailingMember::ClassDesc = {"FailingMember", &sys::ZrRebarOwner::ClassDesc,
                                                       &FailingMember::Create};

int CALLBACK RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR, UINT) {
    static_cast<std::vector<std::wstring>*>(context)->push_back(text ? text : L"");
    return IDOK;
}

class SilentProgress final : public CalculationProgress {
public:
    void Start(int) override {}
    void Step(bool) override {}
    void Finish() override {}
};

class HostWallBatch : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = std::make_unique<plugintest::HostInProcess>("host_wall_batch_");
        ASSERT_FALSE(host_->Folder().empty());
        host_->Load(DURVANE_MODULE_PATH);
        ASSERT_EQ(host_->App().modules.count("DURVANE"), 1u);
        maker_ = LoadLibraryW(Wide(DURVANE_WALL_MAKER_MODULE_PATH).c_str());
        ASSERT_NE(maker_, nullptr);
        make_ = FindEntryPoint(maker_);
        ASSERT_NE(make_, nullptr);
        for (const auto& [descriptor, module] : sys::GetClassModuleMap())
            if (module == "DURVANE" && std::string(descriptor->name) == "CQiangGouJian") wallClass_ = descriptor;
        ASSERT_NE(wallClass_, nullptr);
        CalcMemberList.clear();
        PlatformSetMessageBoxHook(&RecordBox, &boxes_);
    }
    void TearDown() override {
        PlatformSetMessageBoxHook(nullptr, nullptr);
        CalcMemberList.clear();
        // The stored walls and bars run the module's code when they go: the host goes first.
        host_.reset();
        if (maker_ != nullptr) FreeLibrary(maker_);
    }

    sys::InDatabase& Database() { return *host_->Document().GetInDatabase(); }
    sys::InBlockTable& Floor() {
        return *static_cast<sys::InBlockTable*>(Database().Lookup(Database().CurrentFloorId()));
    }
    std::uint64_t Add(sys::Entity& entity) {
        sys::Transaction* transaction = Database().BeginTransaction();
        const std::uint64_t id = transaction->AddObject(&entity);
        Floor().AppendEntity(&entity);
        transaction->Commit();
        return id;
    }
    // The recipe's wall read from its stored record into the loaded module's wall class.
    std::uint64_t AddWall(WallRecipe recipe) {
        make_(testing::kMakeWall, &recipe);
        std::unique_ptr<sys::HandledObject> made(recipe.made);
        std::unique_ptr<sys::HandledObject> wall(wallClass_->factory());
        if (made == nullptr || wall == nullptr) return 0;
        sys::CloneBySerialising(made.get(), wall.get());
        return Add(*static_cast<sys::Entity*>(wall.get()));
    }
    void RunBatch(std::vector<std::uint64_t> members) {
        CalcMemberList = std::move(members);
        SilentProgress progress;
        CalculationBatchHost host;
        host.database = &Database();
        host.progress = &progress;
        for (const auto& [name, handle] : host_->App().modules) host.modules.push_back({Wide(name), FindEntryPoint(handle)});
        RunCalculationBatch(host);
    }
    sys::ZrRebarOwner& Wall(std::uint64_t id) { return *static_cast<sys::ZrRebarOwner*>(Database().Lookup(id)); }
    std::vector<std::uint64_t> Listed(std::uint64_t wall) {
        IdList list;
        Wall(wall).CollectRebar(&list, 0, nullptr);
        return list.ids;
    }
    // The listed bars of one class.
    std::vector<std::uint64_t> Listed(std::uint64_t wall, const char* className) {
        std::vector<std::uint64_t> ids;
        for (std::uint64_t id : Listed(wall))
            if (const sys::HandledObject* bar = Database().Lookup(id); bar != nullptr && std::string(bar->ClassName()) == className)
                ids.push_back(id);
        return ids;
    }

    std::unique_ptr<plugintest::HostInProcess> host_;
    HMODULE maker_ = nullptr;
    sys::EntryPointFunction make_ = nullptr;
    const sys::ClassDescriptor* wallClass_ = nullptr;
    std::vector<std::wstring> boxes_;
};

// A wall with room for its covers is computed: its vertical bars and its tie object are stored
// on the floor and listed, and it takes the computed colour. A wall whose covers fill it (75 + 75 on 200) and a
// locked wall keep their bars and colour. Each batch is one undo record.
TEST_F(HostWallBatch, TheBatchComputesWallsGuardsTheOthersAndUndoesAsOne) {
    WallRecipe first;
    WallRecipe second;
    second.name = L"Q2";
    second.y0 = second.y1 = 5000;
    WallRecipe filled;
    filled.name = L"Q3";
    filled.y0 = filled.y1 = 10000;
    filled.outerCover = filled.innerCover = 75;
    const std::uint64_t q1 = AddWall(first);
    const std::uint64_t q2 = AddWall(second);
    const std::uint64_t q3 = AddWall(filled);
    ASSERT_NE(q1, 0u);
    ASSERT_NE(q2, 0u);
    ASSERT_NE(q3, 0u);
    EXPECT_EQ(Wall(q1).GetColor().Value(), kDefaultColour) << "a record without colour reads the default";
    const std::size_t floorBefore = static_cast<std::size_t>(Floor().EntityCount());
    std::wstring label;
    Wall(q1).GetLabel(&label);
    EXPECT_EQ(label, L" Q1");

    RunBatch({q1, q2, q3});

    EXPECT_FALSE(Database().CurrentTransaction().IsOpen()) << "the batch is committed";
    const std::vector<std::uint64_t> ties1 = Listed(q1, "CQiang_LaGou");
    const std::vector<std::uint64_t> ties2 = Listed(q2, "CQiang_LaGou");
    // The ties, and the split-off bar of the lowest ties, which sit on the bottom face.
    ASSERT_EQ(ties1.size(), 2u);
    ASSERT_EQ(ties2.size(), 2u);
    {
        std::uint16_t groups = 0;
        const auto* ordinary = static_cast<const sys::ZrRebar*>(Database().Lookup(ties1[0]));
        const auto* onTheFace = static_cast<const sys::ZrRebar*>(Database().Lookup(ties1[1]));
        ASSERT_NE(ordinary, nullptr);
        ASSERT_NE(onTheFace, nullptr);
        EXPECT_GT(ordinary->GetCount(&groups, 0), 10) << "the wall's ties are laid";
        EXPECT_GT(onTheFace->GetCount(&groups, 0), 0) << "the lowest ties, just above the bottom face";
    }
    EXPECT_FALSE(Listed(q1, "CQiang_LiJin").empty());
    const std::vector<std::uint64_t> all1 = Listed(q1), all2 = Listed(q2);
    ASSERT_EQ(static_cast<std::size_t>(Floor().EntityCount()), floorBefore + all1.size() + all2.size());
    std::set<std::uint64_t> added;
    for (std::int32_t k = static_cast<std::int32_t>(floorBefore); k < Floor().EntityCount(); ++k)
        added.insert(Floor().EntityAt(k));
    std::set<std::uint64_t> listed(all1.begin(), all1.end());
    listed.insert(all2.begin(), all2.end());
    EXPECT_EQ(added, listed) << "every stored bar is on the floor";
    EXPECT_EQ(Wall(q1).GetColor().Value(), kComputedColour);
    EXPECT_EQ(Wall(q1).GetColor().Value() >> 24, 0xC2u);
    EXPECT_TRUE(Listed(q3).empty()) << "covers that fill the wall: not computed";
    EXPECT_EQ(Wall(q3).GetColor().Value(), kDefaultColour);

    sys::Transaction* transaction = Database().BeginTransaction();
    static_cast<sys::ZrRebarOwner*>(transaction->GetObject(q2, true))->SetLocked(true);
    transaction->Commit();
    RunBatch({q1, q2});

    const std::vector<std::uint64_t> again = Listed(q1, "CQiang_LaGou");
    ASSERT_EQ(again.size(), 2u);
    EXPECT_NE(again[0], ties1[0]) << "recomputed";
    const sys::HandledObject* old = Database().Lookup(ties1[0]);
    EXPECT_TRUE(old == nullptr || old->IsErased()) << "the earlier bars are erased";
    EXPECT_EQ(Listed(q2), all2) << "the locked wall keeps its bars";
    EXPECT_EQ(Wall(q2).GetColor().Value(), kComputedColour);

    ASSERT_TRUE(Database().Undo()) << "the second batch";
    EXPECT_EQ(Listed(q1), all1);
    ASSERT_TRUE(Database().Undo()) << "the lock";
    ASSERT_TRUE(Database().Undo()) << "the first batch, as one record";
    EXPECT_TRUE(Listed(q1).empty());
    EXPECT_TRUE(Listed(q2).empty());
    EXPECT_EQ(Wall(q1).GetColor().Value(), kDefaultColour);
    EXPECT_EQ(static_cast<std::size_t>(Floor().EntityCount()), floorBefore);
}

class StraightBars final : public sys::ZrRebarBase::Perform {
public:
    struct Call {
        std::uint64_t length;
        int end1, end2;
    };
    std::vector<Call> calls;
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
    void Polyline(const sys::RebarShapeVertex*, int, int, int) override {}
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t length, int end1, int end2, int) override { calls.push_back({length, end1, end2}); }
    void Special(const int[4], int) override {}
};

// The ties of a computed wall in the rebar list: their sketch with the floor's hook ("10d" by
// default: end codes 1 and 2), and a typed length, grade or name changes the stored tie as one
// undo step that the host's undo takes back.
TEST_F(HostWallBatch, ATiesListEditIsOneUndoStep) {
    const std::uint64_t q1 = AddWall(WallRecipe());
    ASSERT_NE(q1, 0u);
    RunBatch({q1});
    const std::vector<std::uint64_t> ties = Listed(q1, "CQiang_LaGou");
    ASSERT_FALSE(ties.empty());
    auto& tie = *static_cast<sys::ZrRebar*>(Database().Lookup(ties[0]));
    StraightBars before;
    tie.DescribeShape(&before, 0, 0);
    ASSERT_EQ(before.calls.size(), 1u);
    EXPECT_EQ(before.calls[0].end1, 1);
    EXPECT_EQ(before.calls[0].end2, 2);
    const std::uint64_t length = before.calls[0].length;
    EXPECT_GT(length, 0u);

    const std::int32_t records = Database().UndoRecords().Count();
    EXPECT_TRUE(tie.ApplyListEdit(0x100, L"777"));
    EXPECT_EQ(Database().UndoRecords().Count(), records + 1);
    EXPECT_TRUE(tie.ApplyListEdit(0x500, L" T1 "));
    EXPECT_EQ(Database().UndoRecords().Count(), records + 2);
    EXPECT_FALSE(Database().CurrentTransaction().IsOpen());
    StraightBars edited;
    tie.DescribeShape(&edited, 0, 0);
    ASSERT_EQ(edited.calls.size(), 1u);
    EXPECT_EQ(edited.calls[0].length, 777u);
    std::wstring name;
    tie.AppendDescription(&name);
    EXPECT_EQ(name, L"T1");

    ASSERT_TRUE(Database().Undo()) << "the name";
    ASSERT_TRUE(Database().Undo()) << "the length";
    auto& restored = *static_cast<sys::ZrRebar*>(Database().Lookup(ties[0]));
    StraightBars undone;
    restored.DescribeShape(&undone, 0, 0);
    ASSERT_EQ(undone.calls.size(), 1u);
    EXPECT_EQ(undone.calls[0].length, length) << "one undo step per edit";
}

// The bars a member hands the rebar list without storing them: the secondary wall's bar rows and
// ties, which it keeps in its own record.
class LooseBars final : public sys::HandledTableOnlyAdd {
public:
    std::vector<sys::ZrRebarBase*> bars;
    void AddRebar(sys::ZrRebarBase* bar) override { bars.push_back(bar); }
    void AddRebarId(std::uint64_t) override {}
};

// A grade typed into the rebar list over a secondary wall's bar row or its ties changes the
// wall's record in one undo step, and one "撤销" gives the old grade back; a text that is no
// grade leaves no undo record.
TEST_F(HostWallBatch, ASecondaryWallsBarRowAndTiesTakeATypedGradeAsOneUndoStep) {
    testing::SecondaryWallRecipe recipe;
    make_(testing::kMakeSecondaryWall, &recipe);
    std::unique_ptr<sys::HandledObject> made(recipe.made);
    ASSERT_NE(made, nullptr);
    const sys::ClassDescriptor* secondaryClass = nullptr;
    for (const auto& [descriptor, module] : sys::GetClassModuleMap())
        if (module == "DURVANE" && std::string(descriptor->name) == "ErCiCGGQiangGj") secondaryClass = descriptor;
    ASSERT_NE(secondaryClass, nullptr);
    std::unique_ptr<sys::HandledObject> wall(secondaryClass->factory());
    ASSERT_NE(wall, nullptr);
    sys::CloneBySerialising(made.get(), wall.get());
    const std::uint64_t id = Add(*static_cast<sys::Entity*>(wall.get()));
    const auto diameterOf = [&](std::size_t index) {
        LooseBars list;
        Wall(id).CollectRebar(&list, 0, nullptr);
        sys::GradeDiameter spec;
        if (index < list.bars.size()) list.bars[index]->GetGradeDiameter(&spec);
        return spec.DiameterInt();
    };
    struct Case {
        const char* what;
        std::size_t index; // in the list: the bar row, then the ties
        int before;
    };
    for (const Case c : {Case{"bar row", 0, 8}, Case{"ties", 1, 6}}) {
        SCOPED_TRACE(c.what);
        LooseBars list;
        Wall(id).CollectRebar(&list, 0, nullptr);
        ASSERT_EQ(list.bars.size(), 2u);
        const std::int32_t records = Database().UndoRecords().Count();
        EXPECT_FALSE(list.bars[c.index]->ApplyListEdit(0x400, L"xyz"));
        EXPECT_EQ(Database().UndoRecords().Count(), records);
        EXPECT_TRUE(list.bars[c.index]->ApplyListEdit(0x400, L"C12"));
        EXPECT_EQ(Database().UndoRecords().Count(), records + 1);
        EXPECT_FALSE(Database().CurrentTransaction().IsOpen());
        EXPECT_EQ(diameterOf(c.index), 12);
        ASSERT_TRUE(Database().Undo());
        EXPECT_EQ(diameterOf(c.index), c.before) << "one undo gives the old grade back";
    }
}

// Every wall bar kind the rebar list shows takes a typed length, grade or name as one undo
// step, as the ties do: the stored bar changes, the host's undo gives back its record byte for
// byte, and a text the cell refuses leaves no undo record. The walls: a plain one (horizontal,
// vertical and tie bars), one with an opening, one with a coping beam (its bars and
// stirrups); strengthening bars come only from a change of spec between floors, so one is
// made by its class and stored on the floor as the project file would bring it.
struct ListEditCase {
    const char* className;
    enum Wall { kPlain, kOpening, kCopingBeam, kByClass } wall;
    int code;
    const wchar_t* text;
};

void PrintTo(const ListEditCase& c, std::ostream* out) { *out << c.className << " code " << c.code; }

class WallBarListEdit : public HostWallBatch, public ::testing::WithParamInterface<ListEditCase> {
protected:
    std::uint64_t StoredBar(const ListEditCase& c) {
        if (c.wall == ListEditCase::kByClass) {
            for (const auto& [descriptor, module] : sys::GetClassModuleMap())
                if (module == "DURVANE" && std::string(descriptor->name) == c.className) {
                    std::unique_ptr<sys::HandledObject> bar(descriptor->factory());
                    return bar != nullptr ? Add(*static_cast<sys::Entity*>(bar.get())) : 0;
                }
            return 0;
        }
        WallRecipe recipe;
        recipe.opening = c.wall == ListEditCase::kOpening;
        if (c.wall == ListEditCase::kCopingBeam) recipe.coping = L"2C18;2C16;C8@200;300";
        const std::uint64_t wall = AddWall(recipe);
        if (wall == 0) return 0;
        RunBatch({wall});
        const std::vector<std::uint64_t> bars = Listed(wall, c.className);
        return bars.empty() ? 0 : bars.front();
    }
    sys::ZrRebar* Bar(std::uint64_t id) { return dynamic_cast<sys::ZrRebar*>(Database().Lookup(id)); }
};

TEST_P(WallBarListEdit, IsOneUndoStep) {
    const ListEditCase& c = GetParam();
    const std::uint64_t id = StoredBar(c);
    ASSERT_NE(id, 0u) << c.className;
    ASSERT_NE(Bar(id), nullptr);
    std::unique_ptr<sys::HandledObject> before(Bar(id)->GetClassDesc()->factory());
    ASSERT_NE(before, nullptr);
    sys::CloneBySerialising(Bar(id), before.get());

    const std::int32_t records = Database().UndoRecords().Count();
    EXPECT_FALSE(Bar(id)->ApplyListEdit(0x400, L"xyz")) << "no grade in the text";
    EXPECT_EQ(Database().UndoRecords().Count(), records) << "a refused edit leaves no undo step";

    EXPECT_TRUE(Bar(id)->ApplyListEdit(c.code, c.text));
    EXPECT_EQ(Database().UndoRecords().Count(), records + 1);
    EXPECT_FALSE(Database().CurrentTransaction().IsOpen());
    sys::ZrRebar* edited = Bar(id);
    ASSERT_NE(edited, nullptr);
    EXPECT_FALSE(sys::SameSerialisation(edited, before.get())) << "the stored bar changed";
    if ((c.code >> 8) == 5) {
        std::wstring name;
        edited->AppendDescription(&name);
        EXPECT_EQ(name, L"N1") << "typed with blanks around it";
    }
    if ((c.code >> 8) == 4) {
        sys::GradeDiameter spec;
        edited->GetGradeDiameter(&spec);
        EXPECT_EQ(spec.grade, 3) << "C";
        EXPECT_EQ(spec.DiameterInt(), 10);
    }

    ASSERT_TRUE(Database().Undo());
    ASSERT_NE(Bar(id), nullptr);
    EXPECT_TRUE(sys::SameSerialisation(Bar(id), before.get())) << "one undo takes the edit back";
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, WallBarListEdit,
    ::testing::Values(ListEditCase{"CQiang_SPGangJin", ListEditCase::kPlain, 0x100, L"1500"},
                      ListEditCase{"CQiang_SPGangJin", ListEditCase::kPlain, 0x400, L"C10"},
                      ListEditCase{"CQiang_SPGangJin", ListEditCase::kPlain, 0x500, L" N1 "},
                      ListEditCase{"CQiang_SPGangJin", ListEditCase::kPlain, 0x600, L"3"},
                      ListEditCase{"CQiang_LiJin", ListEditCase::kPlain, 0x400, L"C10"},
                      ListEditCase{"CQiang_LiJin", ListEditCase::kPlain, 0x500, L" N1 "},
                      ListEditCase{"CQiang_LaGou", ListEditCase::kPlain, 0x400, L"C10"},
                      ListEditCase{"CDongK_GangJin", ListEditCase::kOpening, 0x400, L"C10"},
                      ListEditCase{"CDongK_GangJin", ListEditCase::kOpening, 0x500, L" N1 "},
                      ListEditCase{"CDongK_GangJin", ListEditCase::kOpening, 0x600, L"3"},
                      ListEditCase{"CQiang_YDJin", ListEditCase::kCopingBeam, 0x400, L"C10"},
                      ListEditCase{"CQiang_YDJin", ListEditCase::kCopingBeam, 0x500, L" N1 "},
                      ListEditCase{"CQiang_YDLGuJin", ListEditCase::kCopingBeam, 0x100, L"555"},
                      ListEditCase{"CQiang_YDLGuJin", ListEditCase::kCopingBeam, 0x400, L"C10"},
                      ListEditCase{"CQiang_YDLGuJin", ListEditCase::kCopingBeam, 0x500, L" N1 "},
                      ListEditCase{"CQiang_ZQJin", ListEditCase::kByClass, 0x400, L"C10"},
                      ListEditCase{"CQiang_ZQJin", ListEditCase::kByClass, 0x500, L" N1 "}),
    [](const ::testing::TestParamInfo<ListEditCase>& info) {
        return std::string(info.param.className) + "_column" + std::to_string(info.param.code >> 8);
    });

// A wall with an opening gets its opening bars through the batch: the bottom and top bars
// (1500 + 2 Lae) fold into one entity and the two sides (1000 + 2 Lae) into another, each of
// two placements of two bars; they are on the floor and in the list, and one undo removes them.
TEST_F(HostWallBatch, AnOpeningGetsItsBarsListedAndOneUndoRemovesThem) {
    WallRecipe recipe;
    recipe.opening = true;
    const std::uint64_t q1 = AddWall(recipe);
    ASSERT_NE(q1, 0u);
    const std::size_t floorBefore = static_cast<std::size_t>(Floor().EntityCount());

    RunBatch({q1});

    const std::vector<std::uint64_t> openings = Listed(q1, "CDongK_GangJin");
    ASSERT_EQ(openings.size(), 2u);
    int total = 0;
    for (std::uint64_t id : openings) {
        // Listed by class name: a CDongK_GangJin, which is a ZrRebar.
        const auto* bar = static_cast<const sys::ZrRebar*>(Database().Lookup(id));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->OwnerId(), q1);
        std::uint16_t groups = 0;
        EXPECT_EQ(bar->GetCount(&groups, 0), 4);
        total += bar->GetCount(&groups, 0);
    }
    EXPECT_EQ(total, 8);
    EXPECT_EQ(static_cast<std::size_t>(Floor().EntityCount()), floorBefore + Listed(q1).size());

    ASSERT_TRUE(Database().Undo());
    EXPECT_TRUE(Listed(q1).empty());
    for (std::uint64_t id : openings) {
        const sys::HandledObject* gone = Database().Lookup(id);
        EXPECT_TRUE(gone == nullptr || gone->IsErased());
    }
    EXPECT_EQ(static_cast<std::size_t>(Floor().EntityCount()), floorBefore);
}

// A coping beam "2C18;2C16;C8@200;300" on a 3000 wall: its two top bars and its two bottom
// bars fold into one entity each, and one stirrup entity holds the stirrups along the wall;
// plain coping bars "4C12" are one entity of four bars. All are listed, and one undo removes
// them with the wall's other bars.
TEST_F(HostWallBatch, ACopingGetsItsBarsAndStirrupsListedAndOneUndoRemovesThem) {
    WallRecipe beam;
    beam.coping = L"2C18;2C16;C8@200;300";
    const std::uint64_t q1 = AddWall(beam);
    WallRecipe bars;
    bars.name = L"Q2";
    bars.y0 = bars.y1 = 5000;
    bars.coping = L"4C12";
    const std::uint64_t q2 = AddWall(bars);
    ASSERT_NE(q1, 0u);
    ASSERT_NE(q2, 0u);
    const std::size_t floorBefore = static_cast<std::size_t>(Floor().EntityCount());

    RunBatch({q1, q2});

    const std::vector<std::uint64_t> beamBars = Listed(q1, "CQiang_YDJin");
    ASSERT_EQ(beamBars.size(), 2u) << "the top layer and the bottom layer";
    int diameters[2] = {0, 0};
    for (std::size_t k = 0; k < 2; ++k) {
        const auto* bar = static_cast<const sys::ZrRebar*>(Database().Lookup(beamBars[k]));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->OwnerId(), q1);
        std::uint16_t groups = 0;
        EXPECT_EQ(bar->GetCount(&groups, 0), 2);
        sys::GradeDiameter spec;
        bar->GetGradeDiameter(&spec);
        diameters[k] = spec.DiameterInt();
    }
    EXPECT_EQ(diameters[0], 18);
    EXPECT_EQ(diameters[1], 16);
    const std::vector<std::uint64_t> stirrups = Listed(q1, "CQiang_YDLGuJin");
    ASSERT_EQ(stirrups.size(), 1u);
    std::uint16_t groups = 0;
    const auto* set = static_cast<const sys::ZrRebar*>(Database().Lookup(stirrups[0]));
    ASSERT_NE(set, nullptr);
    EXPECT_GT(set->GetCount(&groups, 0), 10) << "stirrups at 200 along the wall";
    const std::vector<std::uint64_t> coping = Listed(q2, "CQiang_YDJin");
    ASSERT_EQ(coping.size(), 1u);
    EXPECT_EQ(static_cast<const sys::ZrRebar*>(Database().Lookup(coping[0]))->GetCount(&groups, 0), 4);
    EXPECT_TRUE(Listed(q2, "CQiang_YDLGuJin").empty());
    EXPECT_EQ(static_cast<std::size_t>(Floor().EntityCount()), floorBefore + Listed(q1).size() + Listed(q2).size());

    ASSERT_TRUE(Database().Undo());
    EXPECT_TRUE(Listed(q1).empty());
    EXPECT_TRUE(Listed(q2).empty());
    EXPECT_EQ(static_cast<std::size_t>(Floor().EntityCount()), floorBefore);
}

// A member that fails stops the batch with its own message: the walls with copings computed
// before it keep their coping bars, beam bars and stirrups; the wall after it is not computed.
TEST_F(HostWallBatch, AFailingMemberStopsTheBatchWithItsMessageAndTheWallsBeforeKeepTheirCopings) {
    WallRecipe beam;
    beam.coping = L"2C18;2C16;C8@200;300";
    beam.opening = true;
    const std::uint64_t q1 = AddWall(beam);
    WallRecipe bars;
    bars.name = L"Q2";
    bars.y0 = bars.y1 = 5000;
    bars.coping = L"4C12";
    const std::uint64_t q2 = AddWall(bars);
    WallRecipe after;
    after.name = L"Q3";
    after.y0 = after.y1 = 10000;
    after.coping = L"4C12";
    const std::uint64_t q3 = AddWall(after);
    FailingMember failing;
    const std::uint64_t x1 = Add(failing);
    ASSERT_NE(q1, 0u);
    ASSERT_NE(q2, 0u);
    ASSERT_NE(q3, 0u);
    ASSERT_NE(x1, 0u);

    RunBatch({q1, q2, x1, q3});

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0], L"计算构件 X1 时出错！\n程序集：FailingMember");
    EXPECT_FALSE(Database().CurrentTransaction().IsOpen()) << "what was computed is committed";
    EXPECT_EQ(Listed(q1, "CQiang_YDJin").size(), 2u) << "the coping beam's two layers";
    EXPECT_EQ(Listed(q1, "CQiang_YDLGuJin").size(), 1u) << "its stirrups";
    EXPECT_EQ(Listed(q1, "CDongK_GangJin").size(), 2u) << "the opening's bars";
    EXPECT_EQ(Listed(q1, "CQiang_LaGou").size(), 2u) << "the ties";
    EXPECT_EQ(Listed(q2, "CQiang_YDJin").size(), 1u) << "the coping bars";
    EXPECT_EQ(Wall(q2).GetColor().Value(), kComputedColour);
    EXPECT_TRUE(Listed(q3).empty()) << "after the failure nothing is computed";
    EXPECT_EQ(Wall(q3).GetColor().Value(), kDefaultColour);

    ASSERT_TRUE(Database().Undo()) << "the batch as one record";
    EXPECT_TRUE(Listed(q1).empty());
    EXPECT_TRUE(Listed(q2).empty());
}

// Two storeys, a 3000 x 200 wall with two rows C12@200 on each, the lower one on a raft of the
// raft module: each row has its bars at 60, 260 ... 2860; the lower wall's bars are anchored in
// the raft with dowels, listed after the ordinary bars; the upper wall's bars continue the lower
// wall's and need no dowels.
TEST_F(HostWallBatch, TwoStoreysOfWallsMakeTheirVerticalBarsAndPairAcrossTheFloor) {
    sys::InBlockTable& upperFloor = Floor();
    auto made = std::make_unique<sys::InBlockTable>(L"0层", upperFloor.Height());
    sys::InBlockTable* lowerFloor = made.get();
    ASSERT_NE(Database().AllocHandle(std::move(made)), 0u);
    Database().CurrentBuilding().InsertFloor(lowerFloor, 0);
    const std::uint64_t upperId = upperFloor.Handle();
    ASSERT_EQ(Database().PreviousFloorId(upperId), lowerFloor->Handle());

    Database().SetCurrentFloor(lowerFloor->Handle());
    const std::uint64_t lower = AddWall(WallRecipe());
    Raft raft;
    Add(raft);
    Database().SetCurrentFloor(upperId);
    const std::uint64_t upper = AddWall(WallRecipe());
    ASSERT_NE(lower, 0u);
    ASSERT_NE(upper, 0u);

    Database().SetCurrentFloor(lowerFloor->Handle());
    RunBatch({lower});
    Database().SetCurrentFloor(upperId);
    RunBatch({upper});

    // The plan positions of a vertical bar, read back from its stored record (version 9: owner,
    // grade, diameter, joint kind and length, legs, dowel depth and stub, mark, then the points).
    auto positions = [&](std::uint64_t id) {
        std::vector<sys::Point2d> out;
        sys::FileStream s;
        Database().Lookup(id)->Write(&s);
        s.Seek(0);
        if (s.ReadByte() != 9) return out;
        s.ReadUInt64();
        s.ReadByte();
        s.ReadByte();
        s.ReadVarUInt();
        s.ReadVarUInt();
        for (int k = 0; k < 4; ++k) s.ReadVarInt();
        std::wstring mark;
        s.ReadWString(mark);
        const std::int32_t n = s.ReadVarInt();
        for (std::int32_t k = 0; k < n; ++k) {
            const sys::Point3d bottom = s.ReadPoint3d();
            s.ReadDouble();
            s.ReadFloat();
            s.ReadByte();
            s.ReadByte();
            s.ReadFloat();
            s.ReadFloat();
            s.ReadUInt64();
            s.ReadUInt64();
            out.emplace_back(bottom.x, bottom.y);
        }
        return out;
    };
    struct Bars {
        std::vector<double> right, left; // x of the bars on each side of the axis
        int dowels = 0;
        bool dowelsLast = true;
    };
    auto collect = [&](std::uint64_t wall) {
        Bars bars;
        bool seenDowel = false;
        for (std::uint64_t id : Listed(wall, "CQiang_LiJin")) {
            // Listed by class name: a CDongK_GangJin, which is a ZrRebar.
        const auto* bar = static_cast<const sys::ZrRebar*>(Database().Lookup(id));
            std::wstring category;
            bar->CategoryText(&category);
            const bool dowel = category == L"插筋";
            seenDowel = seenDowel || dowel;
            if (!dowel && seenDowel) bars.dowelsLast = false;
            for (const sys::Point2d& p : positions(id)) {
                if (dowel) ++bars.dowels;
                else (p.y < 0 ? bars.right : bars.left).push_back(p.x);
            }
        }
        std::sort(bars.right.begin(), bars.right.end());
        std::sort(bars.left.begin(), bars.left.end());
        return bars;
    };
    std::vector<double> row;
    for (double x = 60; x <= 2860; x += 200) row.push_back(x);
    const Bars lowerBars = collect(lower);
    const Bars upperBars = collect(upper);
    EXPECT_EQ(lowerBars.right, row);
    EXPECT_EQ(lowerBars.left, row);
    EXPECT_EQ(lowerBars.dowels, 30) << "every bar of the lower wall is anchored in the raft";
    EXPECT_TRUE(lowerBars.dowelsLast) << "ordinary vertical bars come before the dowels";
    EXPECT_EQ(upperBars.right, row);
    EXPECT_EQ(upperBars.left, row);
    EXPECT_EQ(upperBars.dowels, 0) << "the upper wall's bars continue the lower wall's";
}

// An L-shaped wall on one floor, 3000 along x and 3000 along y with two rows C12@200: the batch
// gives it horizontal bars on both legs and vertical bars; the rebar list gives every ordinary
// bar before the dowels; one undo removes them all.
TEST_F(HostWallBatch, AnLShapedWallMakesItsHorizontalAndVerticalBarsAndUndoesAsOne) {
    WallRecipe recipe;
    recipe.third = true;
    recipe.x2 = 3000;
    recipe.y2 = 3000;
    const std::uint64_t wall = AddWall(recipe);
    ASSERT_NE(wall, 0u);
    const std::size_t floorBefore = static_cast<std::size_t>(Floor().EntityCount());

    RunBatch({wall});

    const std::vector<std::uint64_t> horizontal = Listed(wall, "CQiang_SPGangJin");
    EXPECT_FALSE(Listed(wall, "CQiang_LiJin").empty());
    ASSERT_FALSE(horizontal.empty());
    // Per leg and row one bar holding the levels of both parities (the calculation joins the
    // equal bars of a row before storing them), besides the dowels in the foundation; the
    // outside row's bar runs on around the corner, so the second leg adds only its inside row's.
    int ordinaryHorizontal = 0;
    for (std::uint64_t id : horizontal) {
        std::wstring category;
        dynamic_cast<const sys::ZrRebarBase*>(Database().Lookup(id))->CategoryText(&category);
        if (category != L"插筋") ++ordinaryHorizontal;
    }
    EXPECT_EQ(ordinaryHorizontal, 3);
    bool seenDowel = false, dowelsLast = true;
    int dowels = 0;
    const std::vector<std::uint64_t> all = Listed(wall);
    for (std::uint64_t id : all) {
        std::wstring category;
        dynamic_cast<const sys::ZrRebarBase*>(Database().Lookup(id))->CategoryText(&category);
        const bool dowel = category == L"插筋";
        if (dowel) ++dowels;
        seenDowel = seenDowel || dowel;
        if (!dowel && seenDowel && std::string(Database().Lookup(id)->ClassName()) != "CQiang_LaGou")
            dowelsLast = false;
    }
    EXPECT_GT(dowels, 0) << "the horizontal bars in the foundation below are dowels";
    EXPECT_TRUE(dowelsLast) << "ordinary bars come before the dowels";
    EXPECT_EQ(static_cast<std::size_t>(Floor().EntityCount()), floorBefore + all.size());

    ASSERT_TRUE(Database().Undo()) << "the batch, as one record";
    EXPECT_TRUE(Listed(wall).empty());
    EXPECT_EQ(static_cast<std::size_t>(Floor().EntityCount()), floorBefore);
    for (std::uint64_t id : horizontal) {
        const sys::HandledObject* bar = Database().Lookup(id);
        EXPECT_TRUE(bar == nullptr || bar->IsErased());
    }
}

} // namespace
} // namespace durvane
