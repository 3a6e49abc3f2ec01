// Columns computed by the host's own calculation batch with Pellimor.kvx loaded as the host
// loads it: a 600x600 KZ on each of two floors, brought in as stored column records made by a
// test module with its own copy of the column member, the way a model file brings them.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/calc_context.h"
#include "host/frame/calculation_batch.h"
#include "host/quantity/shape_draw.h"
#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "plugins/pellimor/entry/in_host/tests/column_maker_module/column_recipe.h"
#include "plugins/testing/host_in_process.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/command/entity_copies.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/rebar/zr_rebar.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/ui/grid/sketch_draw.h"

namespace pellimor {
namespace {

using plugintest::Wide;
using testing::ColumnBarLinks;
using testing::ColumnRecipe;
using testing::NodeBarView;
using testing::NodeRecipe;
using testing::SillRecipe;

class IdList final : public sys::HandledTableOnlyAdd {
public:
    std::vector<std::uint64_t> ids;
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
};

// The left and right edges of each sketch the rebar list draws.
class EdgeSink final : public ui::SketchDraw {
public:
    std::vector<std::pair<float, float>> edges;
    void Draw(const ui::SketchVertex* vertices, int count, std::uint32_t, float, int, int, std::uint8_t) override {
        if (count <= 0) return;
        // The vertices are packed: each x is read by value.
        float left = vertices[0].x, right = left;
        for (int i = 1; i < count; ++i) {
            const float x = vertices[i].x;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        edges.emplace_back(left, right);
    }
    void Translate(float, float) override {}
    int Measure(const ui::SketchVertex*, int, float* xExtent) override {
        if (xExtent != nullptr) xExtent[0] = xExtent[1] = 0;
        return 0;
    }
    float GetDpi() override { return 96.0f; }
};

class SilentProgress final : public CalculationProgress {
public:
    void Start(int) override {}
    void Step(bool) override {}
    void Finish() override {}
};

int CALLBACK RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR, UINT) {
    static_cast<std::vector<std::wstring>*>(context)->push_back(text ? text : L"");
    return IDOK;
}

class HostColumnBatch : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = std::make_unique<plugintest::HostInProcess>("host_column_batch_");
        ASSERT_FALSE(host_->Folder().empty());
        host_->Load(PELLIMOR_MODULE_PATH);
        ASSERT_EQ(host_->App().modules.count("PELLIMOR"), 1u);
        maker_ = LoadLibraryW(Wide(PELLIMOR_COLUMN_MAKER_MODULE_PATH).c_str());
        ASSERT_NE(maker_, nullptr);
        make_ = FindEntryPoint(maker_);
        ASSERT_NE(make_, nullptr);
        for (const auto& [descriptor, module] : sys::GetClassModuleMap())
            if (module == "PELLIMOR" && std::string(descriptor->name) == "CZhuGouJian") columnClass_ = descriptor;
        ASSERT_NE(columnClass_, nullptr);
        CalcMemberList.clear();
        PlatformSetMessageBoxHook(&RecordBox, &boxes_);
    }
    void TearDown() override {
        PlatformSetMessageBoxHook(nullptr, nullptr);
        CalcMemberList.clear();
        // The stored columns and bars run the module's code when they go: the host goes first.
        host_.reset();
        if (maker_ != nullptr) FreeLibrary(maker_);
    }

    sys::InDatabase& Database() { return *host_->Document().GetInDatabase(); }
    std::uint64_t FloorId(int n) { return Database().DefaultBuilding().Floors().at(static_cast<std::size_t>(n)); }
    sys::InBlockTable& Floor(int n) { return *static_cast<sys::InBlockTable*>(Database().Lookup(FloorId(n))); }
    // The column read from its stored record into the loaded module's column class, put on
    // floor n of the default building.
    std::uint64_t AddColumn(int n, ColumnRecipe recipe = {}) {
        make_(testing::kMakeColumn, &recipe);
        std::unique_ptr<sys::HandledObject> made(recipe.made);
        std::unique_ptr<sys::HandledObject> column(columnClass_->factory());
        if (made == nullptr || column == nullptr) return 0;
        sys::CloneBySerialising(made.get(), column.get());
        auto* entity = static_cast<sys::Entity*>(column.get());
        sys::Transaction* transaction = Database().BeginTransaction();
        const std::uint64_t id = transaction->AddObject(entity);
        static_cast<sys::InBlockTable*>(transaction->GetObject(FloorId(n), true))->AppendEntity(entity);
        transaction->Commit();
        return id;
    }
    // A member the maker made, read into the loaded module's class of that name, on floor n.
    std::uint64_t AddMade(int n, const char* className, sys::HandledObject* madeByMaker) {
        std::unique_ptr<sys::HandledObject> made(madeByMaker);
        const sys::ClassDescriptor* memberClass = nullptr;
        for (const auto& [descriptor, module] : sys::GetClassModuleMap())
            if (module == "PELLIMOR" && std::string(descriptor->name) == className) memberClass = descriptor;
        if (memberClass == nullptr) return 0;
        std::unique_ptr<sys::HandledObject> member(memberClass->factory());
        if (made == nullptr || member == nullptr) return 0;
        sys::CloneBySerialising(made.get(), member.get());
        auto* entity = static_cast<sys::Entity*>(member.get());
        sys::Transaction* transaction = Database().BeginTransaction();
        const std::uint64_t id = transaction->AddObject(entity);
        static_cast<sys::InBlockTable*>(transaction->GetObject(FloorId(n), true))->AppendEntity(entity);
        transaction->Commit();
        return id;
    }
    std::uint64_t AddNode(int n, NodeRecipe recipe = {}) {
        make_(testing::kMakeNode, &recipe);
        return AddMade(n, "CZaoXingGouJian", recipe.made);
    }
    std::uint64_t AddSill(int n, SillRecipe recipe = {}) {
        make_(testing::kMakeSill, &recipe);
        return AddMade(n, "CMenKanGouJian", recipe.made);
    }
    int CurrentFloor() {
        for (int n = 0; n < static_cast<int>(Database().DefaultBuilding().Floors().size()); ++n)
            if (FloorId(n) == Database().CurrentFloorId()) return n;
        return -1;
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
    sys::ZrRebarOwner& Column(std::uint64_t id) { return *static_cast<sys::ZrRebarOwner*>(Database().Lookup(id)); }
    std::vector<std::uint64_t> Listed(std::uint64_t column) {
        IdList list;
        Column(column).CollectRebar(&list, 0, nullptr);
        return list.ids;
    }
    // The column bars among the column's listed rebar, as the module stored them.
    std::vector<std::pair<std::uint64_t, ColumnBarLinks>> BarsOf(std::uint64_t column) {
        std::vector<std::pair<std::uint64_t, ColumnBarLinks>> bars;
        for (std::uint64_t id : Listed(column)) {
            const sys::HandledObject* object = Database().Lookup(id);
            if (object == nullptr || std::string(object->ClassName()) != "CZhuJin_GangJin") continue;
            ColumnBarLinks links;
            links.bar = object;
            make_(testing::kReadColumnBar, &links);
            if (links.read) bars.emplace_back(id, std::move(links));
        }
        return bars;
    }
    std::uint64_t OwnerOf(std::uint64_t bar) {
        const sys::HandledObject* object = Database().Lookup(bar);
        return object != nullptr ? static_cast<const sys::ZrRebar*>(object)->OwnerId() : 0;
    }
    std::multiset<std::string> ClassesOf(const std::vector<std::uint64_t>& ids) {
        std::multiset<std::string> classes;
        for (std::uint64_t id : ids)
            if (const sys::HandledObject* object = Database().Lookup(id)) classes.insert(object->ClassName());
        return classes;
    }

    std::vector<std::wstring> boxes_;
    std::unique_ptr<plugintest::HostInProcess> host_;
    HMODULE maker_ = nullptr;
    sys::EntryPointFunction make_ = nullptr;
    const sys::ClassDescriptor* columnClass_ = nullptr;
};

TEST_F(HostColumnBatch, TwoFloorsOfColumnsListBarsAndStirrupSetsAndALockedOneKeepsItsIds) {
    const std::uint64_t lower = AddColumn(1);
    const std::uint64_t upper = AddColumn(2);
    ASSERT_NE(lower, 0u);
    ASSERT_NE(upper, 0u);

    const std::uint32_t uncomputed = Column(lower).GetColor().Value();
    RunBatch({lower, upper});

    EXPECT_FALSE(Database().CurrentTransaction().IsOpen()) << "the batch is committed";
    EXPECT_NE(Column(lower).GetColor().Value(), uncomputed) << "the computed colour";
    // The list: continuation bars, the sets along the column, the dowels, the base-zone sets.
    std::vector<std::string> runs;
    for (std::uint64_t id : Listed(lower)) {
        const std::string name = Database().Lookup(id)->ClassName();
        if (runs.empty() || runs.back() != name) runs.push_back(name);
    }
    EXPECT_EQ(runs, (std::vector<std::string>{"CZhuJin_GangJin", "CGuJin_GangJin", "CZhuJin_GangJin", "CGuJin_GangJin"}));
    for (std::uint64_t column : {lower, upper}) {
        const std::vector<std::uint64_t> listed = Listed(column);
        const std::multiset<std::string> classes = ClassesOf(listed);
        std::size_t bars = 0;
        for (const auto& [id, links] : BarsOf(column)) bars += links.runs.size();
        EXPECT_GE(bars, 4u) << "a run for each corner bar, equal bars in one: " << column;
        EXPECT_GE(classes.count("CGuJin_GangJin"), 1u) << column;
        EXPECT_EQ(classes.size(), listed.size()) << "every listed id is stored";
        EXPECT_EQ(std::set<std::uint64_t>(listed.begin(), listed.end()).size(), listed.size()) << "each once";
    }

    sys::Transaction* transaction = Database().BeginTransaction();
    static_cast<sys::ZrRebarOwner*>(transaction->GetObject(upper, true))->SetLocked(true);
    transaction->Commit();
    const std::vector<std::uint64_t> kept = Listed(upper);
    const std::vector<std::uint64_t> before = Listed(lower);
    RunBatch({lower, upper});
    EXPECT_EQ(Listed(upper), kept) << "the locked column keeps its ids";
    const std::vector<std::uint64_t> again = Listed(lower);
    ASSERT_FALSE(again.empty());
    EXPECT_NE(again, before) << "recomputed";
    const sys::HandledObject* old = Database().Lookup(before.front());
    EXPECT_TRUE(old == nullptr || old->IsErased()) << "the earlier rebar is erased";
}

// The host's "Move", "Rotate", "Copy" and "Mirror" as they change a member: opened for
// writing in the command's transaction and handed the command's matrix, a copy placed through
// the command's own copy of the member. A computed column follows each, its bars go in the
// same undo step, the next batch computes them again where the column now stands, and an undo
// brings the old place and the old bars back.
class HostColumnEdits : public HostColumnBatch {
protected:
    sys::Bound2d Box(std::uint64_t column) {
        sys::Bound2d box;
        EXPECT_TRUE(Column(column).GetProperty(2, &box));
        return box;
    }
    // "Move" and "Rotate".
    void Change(std::uint64_t column, const sys::Matrix44& matrix) {
        sys::Transaction* transaction = Database().BeginTransaction();
        static_cast<sys::Entity*>(transaction->GetObject(column, true))->TransformBy(matrix);
        transaction->Commit();
    }
    // "Copy" and "Mirror": the copy on the current floor.
    std::uint64_t Place(std::uint64_t column, const sys::Matrix44& matrix) {
        std::unique_ptr<sys::Entity> copy = sys::CopyForPlacement(Column(column));
        if (copy == nullptr) return 0;
        sys::Transaction* transaction = Database().BeginTransaction();
        copy->TransformBy(matrix);
        const std::uint64_t id = transaction->AddObject(copy.get());
        static_cast<sys::InBlockTable*>(transaction->GetObject(Database().CurrentFloorId(), true))
            ->AppendEntity(copy.get());
        transaction->Commit(); // the database stores its own copy, as the command's goes with it
        return id;
    }
    bool AllErased(const std::vector<std::uint64_t>& ids) {
        for (std::uint64_t id : ids) {
            const sys::HandledObject* object = Database().Lookup(id);
            if (object != nullptr && !object->IsErased()) return false;
        }
        return true;
    }
    static void ExpectBox(const sys::Bound2d& box, double x0, double y0, double x1, double y1) {
        EXPECT_NEAR(box.min.x, x0, 1e-6);
        EXPECT_NEAR(box.min.y, y0, 1e-6);
        EXPECT_NEAR(box.max.x, x1, 1e-6);
        EXPECT_NEAR(box.max.y, y1, 1e-6);
    }
};

TEST_F(HostColumnEdits, AMovedOrTurnedColumnLosesItsBarsInTheSameUndoStepAndIsComputedWhereItStands) {
    const int current = CurrentFloor();
    ASSERT_GE(current, 0);
    const std::uint64_t column = AddColumn(current); // 600 x 600 from (0, 0)
    RunBatch({column});
    const std::vector<std::uint64_t> computed = Listed(column);
    ASSERT_FALSE(computed.empty());
    ExpectBox(Box(column), 0, 0, 600, 600);

    Change(column, sys::Matrix44::Translation(600, 0, 0));
    ExpectBox(Box(column), 600, 0, 1200, 600);
    EXPECT_TRUE(Listed(column).empty()) << "a moved column has no bars";
    EXPECT_TRUE(AllErased(computed));
    ASSERT_TRUE(host_->Document().Undo());
    ExpectBox(Box(column), 0, 0, 600, 600);
    EXPECT_EQ(Listed(column), computed) << "one undo brings the place and the bars back";
    EXPECT_FALSE(AllErased(computed));

    // A quarter turn about (600, 0): x 0-600 becomes y 0-600 to the left of x = 600.
    const double kPi = 3.14159265358979323846;
    sys::Matrix44 turn = sys::Matrix44::Translation(-600, 0, 0);
    turn = sys::Matrix44::Multiply(turn, sys::Matrix44::Rotation(0, 0, 1, kPi / 2));
    turn = sys::Matrix44::Multiply(turn, sys::Matrix44::Translation(600, 0, 0));
    Change(column, turn);
    ExpectBox(Box(column), 0, -600, 600, 0);
    EXPECT_TRUE(Listed(column).empty());
    RunBatch({column});
    const std::vector<std::uint64_t> again = Listed(column);
    EXPECT_FALSE(again.empty()) << "computed again where it stands";
    EXPECT_EQ(ClassesOf(again), ClassesOf(computed));
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(HostColumnEdits, ACopyOrAMirroredCopyLandsWhereThePlacementPutsItWithoutBars) {
    const int current = CurrentFloor();
    ASSERT_GE(current, 0);
    const std::uint64_t column = AddColumn(current);
    RunBatch({column});
    const std::vector<std::uint64_t> computed = Listed(column);
    ASSERT_FALSE(computed.empty());

    const std::uint64_t copy = Place(column, sys::Matrix44::Translation(0, 3000, 0));
    ASSERT_NE(copy, 0u);
    ExpectBox(Box(copy), 0, 3000, 600, 3600);
    EXPECT_TRUE(Listed(copy).empty()) << "the copy comes without bars";
    EXPECT_EQ(Listed(column), computed) << "the original keeps its own";
    EXPECT_FALSE(AllErased(computed));

    // Mirrored about the line x = -1000: x 0-600 becomes -2600 to -2000.
    sys::Matrix44 mirror = sys::Matrix44::Translation(1000, 0, 0);
    mirror = sys::Matrix44::Multiply(mirror, sys::Matrix44::Scaling(-1, 1, 1));
    mirror = sys::Matrix44::Multiply(mirror, sys::Matrix44::Translation(-1000, 0, 0));
    const std::uint64_t mirrored = Place(column, mirror);
    ASSERT_NE(mirrored, 0u);
    ExpectBox(Box(mirrored), -2600, 0, -2000, 600);
    EXPECT_TRUE(Listed(mirrored).empty());
    RunBatch({copy, mirrored});
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(ClassesOf(Listed(copy)), ClassesOf(computed));
    EXPECT_EQ(ClassesOf(Listed(mirrored)), ClassesOf(computed)) << "a mirrored column gets its bars too";
    // Undone: the batch, then the mirrored copy itself.
    ASSERT_TRUE(host_->Document().Undo());
    EXPECT_TRUE(Listed(mirrored).empty());
    ASSERT_TRUE(host_->Document().Undo());
    const sys::HandledObject* gone = Database().Lookup(mirrored);
    EXPECT_TRUE(gone == nullptr || gone->IsErased());
    ExpectBox(Box(copy), 0, 3000, 600, 3600); // the earlier copy stays
}

// Within one batch the lower column's new bars are only on the batch's working copy of the
// column until the commit: the upper column finds them there on the very first run.
TEST_F(HostColumnBatch, OnTheFirstBatchTheUpperColumnsBarsLinkToTheLowerColumnsNewBars) {
    const std::uint64_t lower = AddColumn(1);
    const std::uint64_t upper = AddColumn(2);
    // The second batch replaces the lower column's bars: the upper one links to the new ones.
    for (int batch = 0; batch < 2; ++batch) {
        RunBatch({lower, upper});
        ASSERT_TRUE(boxes_.empty());
        const auto lowerBars = BarsOf(lower);
        int linked = 0;
        for (const auto& [id, links] : BarsOf(upper)) {
            EXPECT_FALSE(links.isDowel) << "the upper column continues the bars below: no dowel";
            for (const ColumnBarLinks::Run& run : links.runs) {
                EXPECT_EQ(OwnerOf(run.lowerBarId), lower) << id;
                bool back = false;
                for (const auto& [lowerId, lowerLinks] : lowerBars)
                    if (lowerId == run.lowerBarId) {
                        EXPECT_FALSE(lowerLinks.isDowel);
                        for (const ColumnBarLinks::Run& r : lowerLinks.runs) back = back || r.upperBarId == id;
                    }
                EXPECT_TRUE(back) << "the bar below, one of the lower column's own, links back up; batch " << batch;
                ++linked;
            }
        }
        EXPECT_EQ(linked, 4) << "one run for each corner bar";
    }
}

// A stirrup notation of spacing 0 stops the batch at that column with the member's message;
// the column computed before it keeps its rebar.
TEST_F(HostColumnBatch, AStirrupSpacingOf0IsReportedWithTheMembersClass) {
    const std::uint64_t good = AddColumn(1);
    ColumnRecipe bad;
    bad.name = L"KZ2";
    bad.densified = 0;
    bad.normal = 0;
    const std::uint64_t broken = AddColumn(2, bad);
    RunBatch({good, broken});
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_TRUE(boxes_[0].starts_with(L"计算构件 ")) << boxes_[0].size();
    EXPECT_TRUE(boxes_[0].ends_with(L" 时出错！\n程序集：CZhuGouJian")) << boxes_[0].size();
    EXPECT_FALSE(Listed(good).empty());
}

// An L-shaped node whose path starts at a column's face: the host's batch computes its
// longitudinal bar, which runs into the column at the start and ends short by the cover, its
// hoops along both pieces (one shape, one stirrup bar), the corner's fans and hoop; all are in the
// node's rebar list, bars first, and a locked node keeps its ids in the next batch.
TEST_F(HostColumnBatch, AnLShapedNodeBesideAColumnListsItsBarAndALockedOneKeepsItsIds) {
    // The bars go to the current floor: the node lies there.
    int current = -1;
    for (int n = 0; n < static_cast<int>(Database().DefaultBuilding().Floors().size()); ++n)
        if (FloorId(n) == Database().CurrentFloorId()) current = n;
    ASSERT_GE(current, 0);
    ColumnRecipe column;
    column.x = -600;
    column.y = -300;
    const std::uint64_t support = AddColumn(current, column);
    const std::uint64_t node = AddNode(current);
    ASSERT_NE(support, 0u);
    ASSERT_NE(node, 0u);
    RunBatch({support, node});
    EXPECT_TRUE(boxes_.empty());
    EXPECT_FALSE(Database().CurrentTransaction().IsOpen()) << "the batch is committed";

    const std::vector<std::uint64_t> listed = Listed(node);
    ASSERT_GE(listed.size(), 3u) << "the bar, the hoops of both pieces, the corner's fans and hoop";
    for (std::size_t k = 1; k < listed.size(); ++k) {
        ASSERT_NE(Database().Lookup(listed[k]), nullptr);
        EXPECT_EQ(std::string(Database().Lookup(listed[k])->ClassName()), "CZaoXing_GuJin");
        EXPECT_EQ(OwnerOf(listed[k]), node);
    }
    NodeBarView view;
    view.bar = Database().Lookup(listed[0]);
    ASSERT_NE(view.bar, nullptr);
    EXPECT_EQ(std::string(view.bar->ClassName()), "CZaoXing_SpJin");
    make_(testing::kReadNodeBar, &view);
    ASSERT_TRUE(view.read);
    EXPECT_EQ(view.owner, node);
    ASSERT_EQ(view.runs.size(), 1u);
    ASSERT_EQ(view.runs[0].size(), 3u) << "one run round the mitred corner";
    const double end = view.runs[0][2][1]; // 3000 less the project's cover
    EXPECT_NEAR(view.runs[0][1][0], 2850, 1e-6);
    EXPECT_NEAR(view.runs[0][1][1], 150, 1e-6);
    EXPECT_LT(view.runs[0][0][0], 0) << "the start runs into the column";
    EXPECT_GE(view.runs[0][0][0], -575) << "and stops before its far face";
    EXPECT_GT(end, 2900);
    EXPECT_LE(end, 3000);

    sys::Transaction* transaction = Database().BeginTransaction();
    static_cast<sys::ZrRebarOwner*>(transaction->GetObject(node, true))->SetLocked(true);
    transaction->Commit();
    RunBatch({support, node});
    EXPECT_EQ(Listed(node), listed) << "the locked node keeps its ids";
}

// A door sill between two columns on the current floor, computed by the host's batch: its
// diagonals, its stirrups (the alternating notation in two entities) and its horizontal bars
// are listed as its own; a recompute replaces them, a locked sill keeps them, and a column
// that fails after it stops the batch with its message while the sill keeps its new bars.
TEST_F(HostColumnBatch, ADoorSillBetweenTwoColumnsListsItsBarsStirrupsAndHorizontals) {
    const int current = CurrentFloor();
    ASSERT_GE(current, 0);
    ColumnRecipe left, right;
    left.x = -600;
    right.x = 2000;
    const std::uint64_t a = AddColumn(current, left);
    const std::uint64_t b = AddColumn(current, right);
    SillRecipe recipe;
    recipe.y = 300;
    const std::uint64_t sill = AddSill(current, recipe);
    ASSERT_NE(sill, 0u);
    RunBatch({a, b, sill});
    EXPECT_TRUE(boxes_.empty());
    EXPECT_FALSE(Database().CurrentTransaction().IsOpen()) << "the batch is committed";

    const std::vector<std::uint64_t> listed = Listed(sill);
    EXPECT_EQ(ClassesOf(listed), (std::multiset<std::string>{"CMenKan_SpGJ", "CMenKan_SpGJ", "CMenKan_GuJin",
                                                             "CMenKan_GuJin"}))
        << "the merged diagonals, the two horizontals in one; a C10 and a C8 stirrup entity";
    for (std::uint64_t id : listed) EXPECT_EQ(OwnerOf(id), sill);
    std::uint16_t multiplier = 0;
    int stations = 0;
    for (std::uint64_t id : listed)
        if (std::string(Database().Lookup(id)->ClassName()) == "CMenKan_GuJin")
            stations += static_cast<const sys::ZrRebar*>(Database().Lookup(id))->GetCount(&multiplier, 0);
    EXPECT_EQ(stations, 20) << "50, 150, ... 1950 along the 2000 sill, dealt out between the two";

    RunBatch({a, b, sill});
    const std::vector<std::uint64_t> again = Listed(sill);
    EXPECT_EQ(again.size(), listed.size()) << "the ids do not accumulate";
    for (std::uint64_t id : listed) {
        const sys::HandledObject* old = Database().Lookup(id);
        EXPECT_TRUE(old == nullptr || old->IsErased()) << "the earlier bars are erased";
    }

    sys::Transaction* transaction = Database().BeginTransaction();
    static_cast<sys::ZrRebarOwner*>(transaction->GetObject(sill, true))->SetLocked(true);
    transaction->Commit();
    RunBatch({a, b, sill});
    EXPECT_EQ(Listed(sill), again) << "the locked sill keeps its ids";

    transaction = Database().BeginTransaction();
    static_cast<sys::ZrRebarOwner*>(transaction->GetObject(sill, true))->SetLocked(false);
    transaction->Commit();
    ColumnRecipe bad;
    bad.name = L"KZ2";
    bad.densified = 0;
    bad.normal = 0;
    bad.x = 5000;
    const std::uint64_t broken = AddColumn(current, bad);
    RunBatch({sill, broken});
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_TRUE(boxes_[0].starts_with(L"计算构件 "));
    EXPECT_TRUE(boxes_[0].ends_with(L" 时出错！\n程序集：CZhuGouJian"));
    const std::vector<std::uint64_t> kept = Listed(sill);
    EXPECT_EQ(kept.size(), listed.size()) << "the sill computed before the failure keeps its new bars";
    EXPECT_NE(kept, again);
}

// The batch stops at the first member that fails (B1): a node computed before the failing
// column keeps its bars and the message names the column, while a node after it is not
// reached and stays without bars; the next batch without the failing column computes it.
TEST_F(HostColumnBatch, ANodeBeforeAFailingColumnKeepsItsBarsAndOneAfterItIsNotComputed) {
    int current = -1;
    for (int n = 0; n < static_cast<int>(Database().DefaultBuilding().Floors().size()); ++n)
        if (FloorId(n) == Database().CurrentFloorId()) current = n;
    ASSERT_GE(current, 0);
    NodeRecipe far;
    far.x = 20000;
    const std::uint64_t before = AddNode(current);
    const std::uint64_t after = AddNode(current, far);
    ColumnRecipe bad;
    bad.name = L"KZ2";
    bad.x = 10000;
    bad.densified = 0;
    bad.normal = 0;
    const std::uint64_t broken = AddColumn(current, bad);
    ASSERT_NE(before, 0u);
    ASSERT_NE(after, 0u);
    ASSERT_NE(broken, 0u);

    RunBatch({before, broken, after});
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_TRUE(boxes_[0].starts_with(L"计算构件 ")) << boxes_[0].size();
    EXPECT_TRUE(boxes_[0].ends_with(L" 时出错！\n程序集：CZhuGouJian")) << "the column's message, not a node's";
    EXPECT_FALSE(Database().CurrentTransaction().IsOpen()) << "what came before is committed";
    const std::vector<std::uint64_t> kept = Listed(before);
    EXPECT_GE(kept.size(), 2u) << "the node before the column keeps its bar and hoops";
    EXPECT_TRUE(Listed(after).empty()) << "the node after the column is not reached";

    boxes_.clear();
    RunBatch({after});
    EXPECT_TRUE(boxes_.empty());
    EXPECT_GE(Listed(after).size(), 2u);
    EXPECT_EQ(Listed(before), kept) << "a node outside the batch is left as it was";
}

// A column's hoop sets, drawn by the host's own sketch code in a 300 x 100 cell of the rebar
// list. The sketch's inner width is g = (H - 20) x 2.0 = (100 - 20) x 2.0 = 160, centred in
// the cell: its sides stand at 150 - 80 = 70 and 150 + 80 = 230. A hoop drawn as one vertical
// line would have both sides at 150.
TEST_F(HostColumnBatch, TheHoopSetsOfAColumnAreSketchedInTheListAsRectangles) {
    const std::uint64_t column = AddColumn(1);
    ASSERT_NE(column, 0u);
    RunBatch({column});
    ASSERT_TRUE(boxes_.empty());

    int hoops = 0;
    for (const std::uint64_t id : Listed(column)) {
        auto* bar = dynamic_cast<sys::ZrRebarBase*>(Database().Lookup(id));
        ASSERT_NE(bar, nullptr);
        EdgeSink sink;
        ShapeDraw draw(&sink, 300, 100, false);
        bar->DescribeShape(&draw, 300, 100);
        if (draw.ShapeKind() != ShapeDraw::kShapeStirrup) continue;
        EXPECT_EQ(std::string(Database().Lookup(id)->ClassName()), "CGuJin_GangJin");
        ++hoops;
        ASSERT_EQ(sink.edges.size(), 1u);
        EXPECT_FLOAT_EQ(sink.edges[0].first, 70.0f);
        EXPECT_FLOAT_EQ(sink.edges[0].second, 230.0f);
    }
    EXPECT_GT(hoops, 0) << "the column's hoop sets reach the list's sketch";
}

} // namespace
} // namespace pellimor
