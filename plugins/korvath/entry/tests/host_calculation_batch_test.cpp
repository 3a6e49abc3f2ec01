// Beams computed by the host's own calculation batch with Korvath.kvx loaded as the host loads
// it: a document with its database and floor, columns of another module on the floor, and the
// beam module hearing the batch's codes. The beams come in as stored beam records (made by a
// test module with its own copy of the beam model), the way a model file brings them.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include "host/frame/calc_context.h"
#include "host/frame/calculation_batch.h"
#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "platform/windows.h"
#include "plugins/korvath/entry/tests/beam_maker_module/beam_recipe.h"
#include "plugins/korvath/entry/tests/beam_maker_module/footing_recipe.h"
#include "plugins/korvath/supports/support_queries.h"
#include "plugins/testing/host_in_process.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/handle.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kStorey = 3300;

// Query keys of the beam that other modules read.
constexpr int kBeamRebarIds = 17;

// The colours of the beam settings' defaults: computed ("计算完成") and cited ("引用").
constexpr std::uint32_t kColourComputed = 54528;
constexpr std::uint32_t kColourCited = 32768;

using plugintest::Wide;

// A 600 column of the column module, storey high, as the beam module looks at it: by its class
// name and the support keys.
class Column final : public sys::Entity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) Column(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }

    void Write(sys::WriteStream* stream) const override { stream->WritePoint2d(centre); }
    void Read(sys::ReadStream* stream) override { centre = stream->ReadPoint2d(); }
    void WorldDraw(sys::WorldDraw* draw, int) override
    {
        ++drawn;
        const sys::Point2d corners[4] = {{Box().min.x, Box().min.y},
                                         {Box().max.x, Box().min.y},
                                         {Box().max.x, Box().max.y},
                                         {Box().min.x, Box().max.y}};
        draw->DrawPolyline(corners, 4, 0.0, true);
    }
    bool GetProperty(int key, void* out) const override
    {
        const sys::Bound2d box = Box();
        const MemberOutlineList outlines{{sys::PolyVertex(box.min.x, box.min.y), sys::PolyVertex(box.max.x, box.min.y),
                                          sys::PolyVertex(box.max.x, box.max.y), sys::PolyVertex(box.min.x, box.max.y)}};
        const sys::Bound3d solid(sys::Point3d(box.min.x, box.min.y, 0), sys::Point3d(box.max.x, box.max.y, kStorey));
        switch (key) {
        case kMemberTopBottom: {
            auto* levels = static_cast<std::int32_t*>(out);
            levels[0] = kStorey;
            levels[1] = 0;
            return true;
        }
        case kMemberPlanBox: static_cast<sys::Bound2d*>(out)->ExtendBox(box); return true;
        case kMemberSolidBox: *static_cast<sys::Bound3d*>(out) = solid; return true;
        case kMemberOutlines:
        case kWallOutlines: *static_cast<MemberOutlineList*>(out) = outlines; return true;
        case kColumnOutlineAt: *static_cast<ColumnOutlineQuery*>(out)->outlines = outlines; return true;
        case kColumnIsFrame: *static_cast<bool*>(out) = true; return true;
        case kMemberSolidCrossing: return Crossing(*static_cast<SolidLineQuery*>(out), solid);
        default: return false;
        }
    }

    sys::Point2d centre;
    // How often a column was drawn, which is how the host's editor measures it.
    static inline int drawn = 0;

private:
    sys::Bound2d Box() const
    {
        sys::Bound2d box;
        box.Extend(sys::Point2d(centre.x - 300, centre.y - 300));
        box.Extend(sys::Point2d(centre.x + 300, centre.y + 300));
        return box;
    }
    // Where the line enters and leaves the column's box.
    static bool Crossing(const SolidLineQuery& query, const sys::Bound3d& solid)
    {
        if (query.points == nullptr) return false;
        const double lo[3] = {solid.min.x, solid.min.y, solid.min.z};
        const double hi[3] = {solid.max.x, solid.max.y, solid.max.z};
        const double o[3] = {query.line.origin.x, query.line.origin.y, query.line.origin.z};
        const double d[3] = {query.line.direction.x, query.line.direction.y, query.line.direction.z};
        double t0 = -1e18, t1 = 1e18;
        for (int k = 0; k < 3; ++k) {
            if (d[k] > -1e-12 && d[k] < 1e-12) {
                if (o[k] < lo[k] || o[k] > hi[k]) return true;
                continue;
            }
            double a = (lo[k] - o[k]) / d[k], b = (hi[k] - o[k]) / d[k];
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
        }
        if (t0 > t1) return true;
        query.points->push_back(query.line.origin.Add(query.line.direction.Multiply(t0)));
        query.points->push_back(query.line.origin.Add(query.line.direction.Multiply(t1)));
        return true;
    }
};
const sys::ClassDescriptor Column::ClassDesc = {"CZhuGouJian", &sys::Entity::ClassDesc, &Column::Create};

// A member of another module whose calculation fails.
class FailingMember final : public sys::ZrRebarOwner {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) FailingMember(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override { stream->WriteByte(0); }
    void Read(sys::ReadStream* stream) override { stream->ReadByte(); }
    void ComputeRebar(sys::Transaction*, const std::vector<sys::PartitionEdge>*, sys::PartitionObj*, int) override
    {
        throw "err";
    }
    void GetLabel(std::wstring* out) const override { *out = L"QL1"; }
};
const sys::ClassDescriptor FailingMember::ClassDesc = {"FailingMember", &sys::ZrRebarOwner::ClassDesc,
                                                       &FailingMember::Create};

class IdList final : public sys::HandledTableOnlyAdd {
public:
    std::vector<std::uint64_t> ids;
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
};

class SilentProgress final : public CalculationProgress {
public:
    void Start(int) override {}
    void Step(bool) override {}
    void Finish() override {}
};

int CALLBACK RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR, UINT)
{
    static_cast<std::vector<std::wstring>*>(context)->push_back(text != nullptr ? text : L"");
    return IDOK;
}

// The text in code page 936, the encoding of the module's settings files.
std::string Gbk(const wchar_t* text)
{
    const int n = WideCharToMultiByte(936, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(936, 0, text, -1, out.data(), n, nullptr, nullptr);
    out.resize(static_cast<std::size_t>(n - 1));
    return out;
}

// Replaces the one occurrence of what in the file; false when it is not there.
bool ReplaceInFile(const fs::path& file, const std::string& what, const std::string& with)
{
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::size_t at = text.find(what);
    if (at == std::string::npos) return false;
    text.replace(at, what.size(), with);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

class HostBeamBatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASCII folder: the platform's wide names of it are its bytes.
        host_ = std::make_unique<plugintest::HostInProcess>("host_beam_batch_");
        ASSERT_FALSE(host_->Folder().empty());
        PlatformSetMessageBoxHook(&RecordBox, &boxes_);
        Floor().SetHeight(kStorey);
        host_->Load(KORVATH_MODULE_PATH);
        ASSERT_EQ(host_->App().modules.count("KORVATH"), 1u);
        maker_ = LoadLibraryW(Wide(KORVATH_BEAM_MAKER_MODULE_PATH).c_str());
        ASSERT_NE(maker_, nullptr);
        make_ = FindEntryPoint(maker_);
        ASSERT_NE(make_, nullptr);
        beamClass_ = KorvathClass("ZrdFoucs");
        ASSERT_NE(beamClass_, nullptr);
        CalcMemberList.clear();
    }
    void TearDown() override
    {
        CalcMemberList.clear();
        // The stored beams and bars run the module's code when they go: the host goes before
        // the module's copy in the maker.
        host_.reset();
        if (maker_ != nullptr) FreeLibrary(maker_);
        PlatformSetMessageBoxHook(nullptr, nullptr);
    }

    // A fresh document in place of the open one, with the same folder; the module and its
    // settings stay.
    void NewDocument()
    {
        host_->NewDocument();
        Floor().SetHeight(kStorey);
    }

    sys::InDatabase& Database() { return *host_->Document().GetInDatabase(); }
    sys::InBlockTable& Floor()
    {
        return *static_cast<sys::InBlockTable*>(Database().Lookup(Database().CurrentFloorId()));
    }

    static const sys::ClassDescriptor* KorvathClass(const char* name)
    {
        for (const auto& [descriptor, module] : sys::GetClassModuleMap())
            if (module == "KORVATH" && std::string(descriptor->name) == name) return descriptor;
        return nullptr;
    }

    // The settings the module writes with the project, changed in the file and read back
    // when the project opens, as a user's edit of the settings would be.
    void SetSettings(const std::vector<std::pair<const wchar_t*, const wchar_t*>>& changes)
    {
        const std::wstring folder = Wide(host_->Folder().string());
        NotifyPluginsProjectSaved(&host_->App(), folder.c_str());
        const fs::path file = host_->Folder() / fs::path(u8"楼层") / fs::path(u8"梁设置.xml");
        ASSERT_TRUE(fs::exists(file)) << "the module saves its beam settings with the project";
        for (const auto& [what, with] : changes) ASSERT_TRUE(ReplaceInFile(file, Gbk(what), Gbk(with))) << "a setting the module writes";
        NotifyPluginsProjectOpened(&host_->App(), folder.c_str());
    }

    std::uint64_t Add(sys::Entity& entity)
    {
        sys::Transaction* transaction = Database().BeginTransaction();
        const std::uint64_t id = transaction->AddObject(&entity);
        Floor().AppendEntity(&entity);
        transaction->Commit();
        return id;
    }
    void AddColumn(double x, double y)
    {
        Column column;
        column.centre = sys::Point2d(x, y);
        ASSERT_NE(Add(column), 0u);
    }
    // The recipe's beam, read from its stored record into the loaded module's beam class.
    std::uint64_t AddBeam(BeamRecipe recipe)
    {
        make_(kMakeBeam, &recipe);
        std::unique_ptr<sys::HandledObject> made(recipe.made);
        std::unique_ptr<sys::HandledObject> beam(beamClass_->factory());
        if (made == nullptr || beam == nullptr) return 0;
        sys::CloneBySerialising(made.get(), beam.get());
        return Add(*static_cast<sys::Entity*>(beam.get()));
    }
    // The recipe's footing, read from its stored record into the loaded module's footing class.
    std::uint64_t AddFooting(double x, double y)
    {
        FootingRecipe recipe;
        recipe.x = x;
        recipe.y = y;
        make_(kMakeFooting, &recipe);
        std::unique_ptr<sys::HandledObject> made(recipe.made);
        const sys::ClassDescriptor* footingClass = KorvathClass("ZrdFoot");
        std::unique_ptr<sys::HandledObject> footing(footingClass != nullptr ? footingClass->factory() : nullptr);
        if (made == nullptr || footing == nullptr) return 0;
        sys::CloneBySerialising(made.get(), footing.get());
        return Add(*static_cast<sys::Entity*>(footing.get()));
    }
    std::uint64_t AddFailingMember()
    {
        FailingMember member;
        return Add(member);
    }

    void RunBatch(std::vector<std::uint64_t> members)
    {
        CalcMemberList = std::move(members);
        SilentProgress progress;
        CalculationBatchHost host;
        host.database = &Database();
        host.progress = &progress;
        for (const auto& [name, handle] : host_->App().modules) host.modules.push_back({Wide(name), FindEntryPoint(handle)});
        RunCalculationBatch(host);
    }

    const sys::HandledObject* Stored(std::uint64_t id) { return Database().Lookup(id); }
    sys::ZrRebarOwner& Beam(std::uint64_t id) { return *static_cast<sys::ZrRebarOwner*>(Database().Lookup(id)); }
    std::vector<std::uint64_t> RebarIds(std::uint64_t beam)
    {
        std::vector<std::uint64_t> ids;
        Beam(beam).GetProperty(kBeamRebarIds, &ids);
        return ids;
    }
    std::vector<std::string> ClassesOf(const std::vector<std::uint64_t>& ids)
    {
        std::vector<std::string> names;
        for (std::uint64_t id : ids) {
            const sys::HandledObject* object = Stored(id);
            names.push_back(object != nullptr && !object->IsErased() ? object->ClassName() : "(none)");
        }
        return names;
    }
    std::vector<std::uint64_t> FloorEntities()
    {
        std::vector<std::uint64_t> ids;
        for (std::int32_t i = 0; i < Floor().EntityCount(); ++i) ids.push_back(Floor().EntityAt(i));
        return ids;
    }

    std::unique_ptr<plugintest::HostInProcess> host_;
    HMODULE maker_ = nullptr;
    sys::EntryPointFunction make_ = nullptr;
    const sys::ClassDescriptor* beamClass_ = nullptr;
    std::vector<std::wstring> boxes_;
};

// The module opens its index of the floor's columns when the batch begins (code 10) and drops it
// when the batch ends (code 11): two sloped footings whose second tier is left unplaced ask for
// the columns on them, and in the batch each of the two columns is measured once, not once for
// each footing; a footing computed after the batch walks the floor again and measures both.
TEST_F(HostBeamBatch, FootingsInTheBatchAskTheColumnIndexThatTheBatchOpensAndCloses)
{
    AddColumn(1200, 1200);
    AddColumn(5200, 1200);
    const std::uint64_t first = AddFooting(0, 0);
    const std::uint64_t second = AddFooting(4000, 0);
    const std::uint64_t after = AddFooting(0, 0);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    ASSERT_NE(after, 0u);

    Column::drawn = 0;
    RunBatch({first, second});
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(Column::drawn, 2) << "each column measured once in the batch (a walk for each footing makes 4)";

    Column::drawn = 0;
    auto& footing = *static_cast<sys::ZrRebarOwner*>(Database().Lookup(after));
    sys::Transaction* transaction = Database().BeginTransaction();
    footing.ComputeRebar(transaction, nullptr, nullptr, 0);
    transaction->Commit();
    EXPECT_EQ(Column::drawn, 2) << "outside the batch the footing walks the floor";
}

// The classes of a list of rebar entities as runs of letters: B grouped bars, H hanger bars,
// R stirrup groups.
std::string Runs(const std::vector<std::string>& classes)
{
    std::string runs;
    for (const std::string& name : classes) {
        const char c = name == "ZrdGroupRebar" ? 'B' : name == "ZrdDiaoJin" ? 'H' : name == "ZrdGroupRing" ? 'R' : '?';
        if (runs.empty() || runs.back() != c) runs.push_back(c);
    }
    return runs;
}

// A one-span KL between two 600 columns and a two-span KL over three columns with a hanger
// crossing, 3-leg stirrups and two bottom rows; then a member that fails, and after it an
// uncomputed twin of the two-span KL. The computed beams' bars are in the database and on the
// floor in the order bars, hangers, ties, stirrup groups, spacers, recorded by the beams,
// whose colour shows them computed; the failure is reported, and the module, hearing the end
// of the batch, makes the twin cite the two-span KL before the one commit.
TEST_F(HostBeamBatch, TheHostsBatchComputesBeamsAndTheTwinCites)
{
    SetSettings({{L"自动引用=\"不启用\"", L"自动引用=\"启用\""}, {L" 计算=\"不计算\"", L" 计算=\"计算\""}});
    AddColumn(0, 5000);
    AddColumn(6000, 5000);
    BeamRecipe one;
    one.name = L"KL1";
    one.y = 5000;
    one.spans = {{0, 6000}};
    const std::uint64_t kl1 = AddBeam(one);
    AddColumn(0, 0);
    AddColumn(6000, 0);
    AddColumn(12000, 0);
    BeamRecipe two;
    two.name = L"KL2";
    two.spans = {{0, 5700}, {6300, 12000}};
    two.crossings = {{0, 2800, 250, 2}};
    two.legs = 3;
    two.bottomBars = L"6C25 2/4";
    const std::uint64_t kl2 = AddBeam(two);
    const std::uint64_t failing = AddFailingMember();
    BeamRecipe twinRecipe = two;
    twinRecipe.y = 10000;
    const std::uint64_t twin = AddBeam(twinRecipe);
    ASSERT_NE(kl1, 0u);
    ASSERT_NE(kl2, 0u);
    ASSERT_NE(twin, 0u);
    const std::size_t floorBefore = FloorEntities().size();

    RunBatch({kl1, kl2, failing, twin});

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0], L"计算构件 QL1 时出错！\n程序集：FailingMember");
    EXPECT_FALSE(Database().CurrentTransaction().IsOpen()) << "the batch is committed";

    const std::vector<std::uint64_t> ids1 = RebarIds(kl1);
    const std::vector<std::uint64_t> ids2 = RebarIds(kl2);
    ASSERT_FALSE(ids1.empty());
    ASSERT_FALSE(ids2.empty());
    EXPECT_EQ(Runs(ClassesOf(ids1)), "BR") << "a plain beam: grouped bars, then its stirrup group";
    EXPECT_EQ(Runs(ClassesOf(ids2)), "BHBRB") << "bars, hangers, ties, stirrup groups, spacers";

    // On the floor as they were added: the first beam's, then the second beam's.
    std::vector<std::uint64_t> added = ids1;
    added.insert(added.end(), ids2.begin(), ids2.end());
    const std::vector<std::uint64_t> floor = FloorEntities();
    ASSERT_EQ(floor.size(), floorBefore + added.size());
    EXPECT_EQ(std::vector<std::uint64_t>(floor.begin() + static_cast<long>(floorBefore), floor.end()), added);

    EXPECT_EQ(Beam(kl1).GetColor().Value(), kColourComputed);
    EXPECT_EQ(Beam(kl2).GetColor().Value(), kColourComputed);

    // The twin was never computed: it cites the identical two-span beam and lists its bars.
    EXPECT_TRUE(RebarIds(twin).empty());
    EXPECT_EQ(Beam(twin).GetColor().Value(), kColourCited);
    IdList listed;
    Beam(twin).CollectRebar(&listed, 0, nullptr);
    EXPECT_EQ(listed.ids, ids2);

    // One batch is one undo record: undone, the beams have no bars and the twin cites none.
    EXPECT_TRUE(Database().Undo());
    EXPECT_TRUE(RebarIds(kl1).empty());
    EXPECT_TRUE(RebarIds(kl2).empty());
    IdList none;
    Beam(twin).CollectRebar(&none, 0, nullptr);
    EXPECT_TRUE(none.ids.empty());
}

// A second batch erases the bars of the first in its transaction and records the new ones; a
// beam locked meanwhile keeps its bars and its colour.
TEST_F(HostBeamBatch, ARecomputationReplacesTheBarsAndALockKeepsThem)
{
    AddColumn(0, 0);
    AddColumn(6000, 0);
    AddColumn(0, 5000);
    AddColumn(6000, 5000);
    BeamRecipe a;
    a.spans = {{0, 6000}};
    BeamRecipe b = a;
    b.name = L"KL2";
    b.y = 5000;
    const std::uint64_t recomputed = AddBeam(a);
    const std::uint64_t locked = AddBeam(b);
    RunBatch({recomputed, locked});
    const std::vector<std::uint64_t> first = RebarIds(recomputed);
    const std::vector<std::uint64_t> kept = RebarIds(locked);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(kept.empty());

    sys::Transaction* transaction = Database().BeginTransaction();
    static_cast<sys::ZrRebarOwner*>(transaction->GetObject(locked, true))->SetLocked(true);
    transaction->Commit();
    RunBatch({recomputed, locked});

    const std::vector<std::uint64_t> second = RebarIds(recomputed);
    EXPECT_EQ(second.size(), first.size());
    for (std::uint64_t id : first) {
        const sys::HandledObject* old = Stored(id);
        EXPECT_TRUE(old == nullptr || old->IsErased()) << "the earlier bars are erased";
    }
    for (std::uint64_t id : second) {
        const sys::HandledObject* now = Stored(id);
        EXPECT_TRUE(now != nullptr && !now->IsErased());
    }
    EXPECT_EQ(RebarIds(locked), kept);
    EXPECT_EQ(ClassesOf(kept), ClassesOf(second)) << "the locked beam's bars stay in the database";
    EXPECT_EQ(Beam(locked).GetColor().Value(), kColourComputed);
}

// The floor's partitions reach the beam's calculation: two equal hanger crossings of one span
// share one hanger entity on a floor without partitions, and get one each when a partition
// boundary runs between them.
TEST_F(HostBeamBatch, HangersOfOneSpanSplitAtAPartitionBoundary)
{
    struct Case {
        const char* what;
        bool partitioned;
        std::size_t hangerEntities;
    };
    const Case cases[] = {{"no partitions", false, 1}, {"a boundary at 3000", true, 2}};
    double y = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        y += 10000;
        AddColumn(0, y);
        AddColumn(6000, y);
        Floor().Partitions().ClearPaths();
        if (k.partitioned) {
            Floor().Partitions().AddPath({{-2000, y - 2000}, {3000, y - 2000}, {3000, y + 2000}, {-2000, y + 2000}},
                                         L"一区");
            Floor().Partitions().AddPath({{3000, y - 2000}, {8000, y - 2000}, {8000, y + 2000}, {3000, y + 2000}},
                                         L"二区");
        }
        BeamRecipe recipe;
        recipe.y = y;
        recipe.spans = {{0, 6000}};
        recipe.crossings = {{0, 2000, 250, 2}, {0, 4000, 250, 2}};
        const std::uint64_t beam = AddBeam(recipe);
        RunBatch({beam});
        std::size_t hangers = 0;
        for (const std::string& name : ClassesOf(RebarIds(beam))) hangers += name == "ZrdDiaoJin" ? 1 : 0;
        EXPECT_EQ(hangers, k.hangerEntities);
    }
}

// What a batch leaves in the database: per member its stored record and colour, per rebar
// entity its id, class and record, and the floor's entities in their order.
struct BatchResult {
    std::vector<std::uint64_t> ids;
    std::vector<std::uint32_t> colours;
    std::vector<std::uint64_t> floor;
    std::vector<std::uint8_t> records;

    void Add(const sys::HandledObject& object)
    {
        const std::string name = object.ClassName();
        records.insert(records.end(), name.begin(), name.end());
        sys::FileStream stream;
        object.Write(&stream);
        const auto* bytes = static_cast<const std::uint8_t*>(stream.Data());
        records.insert(records.end(), bytes, bytes + stream.Size());
    }
};

// The cores this process may run on, and a scope that keeps it (and the threads it starts) on
// the first of them.
class OnOneCore {
public:
    OnOneCore()
    {
        CPU_ZERO(&saved_);
        sched_getaffinity(0, sizeof saved_, &saved_);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &saved_)) {
                CPU_SET(cpu, &one);
                break;
            }
        sched_setaffinity(0, sizeof one, &one);
    }
    ~OnOneCore() { sched_setaffinity(0, sizeof saved_, &saved_); }
    OnOneCore(const OnOneCore&) = delete;
    OnOneCore& operator=(const OnOneCore&) = delete;

private:
    cpu_set_t saved_;
};

int AvailableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

// A floor of 200 beams computed by the host's batch on one core and, in a fresh document, on
// every core the process has: the same rebar entities with the same ids and records, the same
// colours, the same floor, and one undo step takes each back to the floor before the batch.
// 100 girders along x over 600 columns, one to four spans and two or three stirrup legs, and
// between each girder and the next a one-span beam between two columns of its own, all of
// them alike (the batch computes each: with automatic citing on, none is left uncomputed).
TEST_F(HostBeamBatch, TwoHundredBeamsComeToTheSameDatabaseOnOneCoreAndOnAll)
{
    SetSettings({{L"自动引用=\"不启用\"", L"自动引用=\"启用\""}});
    static const wchar_t* kNames[4] = {L"KL1", L"KL2", L"KL3", L"KL4"};
    static const wchar_t* kBottom[3] = {L"4C25", L"3C20", L"6C25 2/4"};
    auto build = [&] {
        std::vector<std::uint64_t> beams;
        for (int r = 0; r < 100; ++r) {
            const double y = r * 4000.0;
            const int spans = 1 + r % 4;
            BeamRecipe girder;
            girder.name = kNames[r % 4];
            girder.y = y;
            girder.legs = 2 + r % 2;
            girder.bottomBars = kBottom[r % 3];
            for (int c = 0; c <= spans; ++c) AddColumn(c * 6000.0, y);
            for (int c = 0; c < spans; ++c)
                girder.spans.push_back({c == 0 ? 0.0 : c * 6000.0 + 300, c + 1 == spans ? (c + 1) * 6000.0 : (c + 1) * 6000.0 - 300});
            if (r % 5 == 0) girder.crossings = {{0, 2800, 250, 2}};
            beams.push_back(AddBeam(girder));
            BeamRecipe twin = girder;
            twin.name = L"L1";
            twin.y = y + 2000;
            twin.spans = {{0, 6000}};
            twin.crossings.clear();
            AddColumn(0, y + 2000);
            AddColumn(6000, y + 2000);
            beams.push_back(AddBeam(twin));
        }
        return beams;
    };
    auto result = [&](const std::vector<std::uint64_t>& beams) {
        BatchResult out;
        for (std::uint64_t id : beams) {
            out.colours.push_back(Beam(id).GetColor().Value());
            out.Add(*Stored(id));
            for (std::uint64_t rebar : RebarIds(id)) {
                out.ids.push_back(rebar);
                if (const sys::HandledObject* entity = Stored(rebar)) out.Add(*entity);
            }
        }
        out.floor = FloorEntities();
        return out;
    };

    std::vector<BatchResult> runs;
    for (const bool oneCore : {true, false}) {
        SCOPED_TRACE(oneCore ? "one core" : "every core");
        // Ids carry a drawn tag: both documents draw the same ones.
        sys::SeedHandleTags(4711);
        NewDocument();
        const std::vector<std::uint64_t> beams = build();
        ASSERT_EQ(beams.size(), 200u);
        const BatchResult before = result(beams);
        {
            std::unique_ptr<OnOneCore> pinned = oneCore ? std::make_unique<OnOneCore>() : nullptr;
            RunBatch(beams);
        }
        EXPECT_TRUE(boxes_.empty());
        runs.push_back(result(beams));
        EXPECT_GT(runs.back().ids.size(), 200u) << "the girders have bars and stirrups";
        EXPECT_TRUE(Database().Undo());
        const BatchResult undone = result(beams);
        EXPECT_TRUE(undone.records == before.records) << "one undo step takes the whole batch back";
        EXPECT_EQ(undone.floor, before.floor);
    }
    if (AvailableCores() < 2) GTEST_SKIP() << "one core: nothing ran side by side";
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].ids, runs[0].ids) << "the same ids in the same order";
    EXPECT_EQ(runs[1].colours, runs[0].colours);
    EXPECT_EQ(runs[1].floor, runs[0].floor);
    EXPECT_TRUE(runs[1].records == runs[0].records) << "the beams and their rebar to the byte";
}

} // namespace
} // namespace korvath::testing
