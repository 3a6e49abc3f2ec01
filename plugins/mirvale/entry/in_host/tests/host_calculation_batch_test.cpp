// Stairs computed by the host's own calculation batch with Mirvale.kvx loaded as the host
// loads it: a document with its database and floor, stairs brought in as stored stair records
// (made by a test module with its own copy of the stair member), the way a model file brings
// them. A stair that fails stops the batch with its own message; those before it keep their
// new bars.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/calc_context.h"
#include "host/frame/calculation_batch.h"
#include "host/quantity/shape_draw.h"
#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "platform/windows.h"
#include "plugins/mirvale/entry/in_host/tests/stair_maker_module/stair_recipe.h"
#include "tolvek/sys/app/registration_lock.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/ui/grid/sketch_draw.h"

namespace mirvale {
namespace {

namespace fs = std::filesystem;
using testing::StairRecipe;

// Runs the real calculation batch over stairs in a real document and checks the bars it leaves
// behind. The suite loads the plugin and a maker module once; each test gets its own document,
// project folder and message box record. A stair goes from the maker's class through its
// serialised form into the plugin's class and onto the floor, then the batch computes it by id.
// Results are read back through the database, and the group sizes by copying the stair into the
// maker's class again.
std::wstring Wide(const std::string& text) {
    return std::wstring(text.begin(), text.end());
}

// Collects ids in the order the stair reports them, which the tests rely on when they index into
// the list. Bars handed over as objects are not counted.
class IdList final : public sys::HandledTableOnlyAdd {
public:
    std::vector<std::uint64_t> ids;
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
};

// The line widths the rebar list's sketches are drawn with.
class WidthSink final : public ui::SketchDraw {
public:
    std::vector<float> widths;
    void Draw(const ui::SketchVertex*, int, std::uint32_t, float width, int, int, std::uint8_t) override {
        widths.push_back(width);
    }
    void Translate(float, float) override {}
    // Writes two floats, so a caller that passes xExtent must give room for both. All text
    // measures as zero wide.
    int Measure(const ui::SketchVertex*, int, float* xExtent) override {
        if (xExtent != nullptr) xExtent[0] = xExtent[1] = 0;
        return 0;
    }
    float GetDpi() override { return 96.0f; }
};

// The batch reports its progress to this object; nothing is shown or kept.
class SilentProgress final : public CalculationProgress {
public:
    void Start(int) override {}
    void Step(bool) override {}
    void Finish() override {}
};

// The context is the fixture's boxes_. Null text is kept as an empty string, and IDOK comes back
// at once, so the batch never waits for a click.
int CALLBACK RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR, UINT) {
    static_cast<std::vector<std::wstring>*>(context)->push_back(text ? text : L"");
    return IDOK;
}

class HostStairBatch : public ::testing::Test {
protected:
    // The modules are loaded once for the suite: the host's class map keeps the entries of a
    // module it has unloaded, and a second load in one process would find them.
    static void SetUpTestSuite() {
        app_ = new AppF;
        {
            // Registration is open only inside this block, so it covers the plugin and has ended
            // before the maker module is loaded.
            sys::RegistrationOpenScope open;
            LoadPlugin(app_, Wide(MIRVALE_MODULE_PATH).c_str());
        }
        maker_ = LoadLibraryW(Wide(MIRVALE_STAIR_MAKER_MODULE_PATH).c_str());
        if (maker_ != nullptr) make_ = FindEntryPoint(maker_);
        // The class name alone would not do, because the maker module has its own copy of the
        // stair class; the module name picks the plugin's.
        for (const auto& [descriptor, module] : sys::GetClassModuleMap())
            if (module == "MIRVALE" && std::string(descriptor->name) == "CMirvale_SP") stairClass_ = descriptor;
    }
    static void TearDownTestSuite() {
        // The plugins are unloaded while the application that lists them still exists. The
        // pointers cleared below led into modules that are now gone.
        UnloadPlugins(app_);
        if (maker_ != nullptr) FreeLibrary(maker_);
        delete app_;
        app_ = nullptr;
        maker_ = nullptr;
        make_ = nullptr;
        stairClass_ = nullptr;
    }
    void SetUp() override {
        // Loading happens in the suite's set-up, which does not check its results. These lines
        // stop each test before it calls through a null pointer.
        ASSERT_EQ(app_->modules.count("MIRVALE"), 1u);
        ASSERT_NE(make_, nullptr);
        ASSERT_NE(stairClass_, nullptr);
        // The process id keeps test processes that run at the same time out of each other's
        // folder, and a leftover from an earlier run is removed.
        root_ = fs::path(::testing::TempDir()) / ("host_stair_batch_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / fs::path(u8"楼层"));
        view_ = CreateWindowExW(0, L"STATIC", L"view", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(view_, nullptr);
        document_ = std::make_unique<sys::DocumentA>(view_);
        document_->SetProjectFolder(Wide(root_.string()).c_str());
        // The application only borrows the document, which the fixture owns; TearDown clears this
        // pointer before it destroys the document.
        app_->document = document_.get();
        // The member list is global, so ids from another test's database could otherwise reach
        // this one.
        CalcMemberList.clear();
        PlatformSetMessageBoxHook(&RecordBox, &boxes_);
    }
    void TearDown() override {
        // The hook holds the address of boxes_, which dies with the fixture.
        PlatformSetMessageBoxHook(nullptr, nullptr);
        CalcMemberList.clear();
        // The stored stairs and bars run the module's code when they go: before it is unloaded.
        app_->document = nullptr;
        document_.reset();
        // The document was built on this window, so the window is destroyed after it.
        if (view_ != nullptr) DestroyWindow(view_);
        std::error_code ignored;
        // With an error code the removal does not throw, so a file that cannot be deleted does not
        // fail the test.
        fs::remove_all(root_, ignored);
    }

    sys::InDatabase& Database() { return *document_->GetInDatabase(); }
    // The cast relies on the current floor's id naming a block table.
    sys::InBlockTable& Floor() {
        return *static_cast<sys::InBlockTable*>(Database().Lookup(Database().CurrentFloorId()));
    }
    // The recipe's stair read from its stored record into the loaded module's stair class.
    std::uint64_t AddStair(StairRecipe recipe) {
        make_(testing::kMakeStair, &recipe);
        std::unique_ptr<sys::HandledObject> made(recipe.made);
        std::unique_ptr<sys::HandledObject> stair(stairClass_->factory());
        if (made == nullptr || stair == nullptr) return 0;
        // The two objects belong to different modules' classes, so the stair crosses over as
        // serialised data and not by a cast.
        sys::CloneBySerialising(made.get(), stair.get());
        auto& entity = *static_cast<sys::Entity*>(stair.get());
        // The stair is added in its own transaction, separate from the batch's, so undoing the
        // batch later leaves the stair in place.
        sys::Transaction* transaction = Database().BeginTransaction();
        const std::uint64_t id = transaction->AddObject(&entity);
        Floor().AppendEntity(&entity);
        transaction->Commit();
        return id;
    }
    void RunBatch(std::vector<std::uint64_t> members) {
        CalcMemberList = std::move(members);
        SilentProgress progress;
        CalculationBatchHost host;
        host.database = &Database();
        host.progress = &progress;
        // Only modules the application loaded take part; the maker module was loaded directly and
        // is not in this list.
        for (const auto& [name, handle] : app_->modules) host.modules.push_back({Wide(name), FindEntryPoint(handle)});
        RunCalculationBatch(host);
    }
    // The sizes of the stored stair's id groups, as a copy in the maker's class reads them.
    std::vector<std::size_t> Groups(std::uint64_t id) {
        StairRecipe recipe;
        make_(testing::kMakeStair, &recipe);
        std::unique_ptr<sys::HandledObject> copy(recipe.made);
        sys::CloneBySerialising(Database().Lookup(id), copy.get());
        testing::GroupQuery query;
        query.stair = copy.get();
        make_(testing::kGroupSizes, &query);
        return query.sizes;
    }
    std::vector<std::uint64_t> Listed(std::uint64_t stair) {
        IdList list;
        static_cast<sys::ZrRebarOwner*>(Database().Lookup(stair))->CollectRebar(&list, 0, nullptr);
        return list.ids;
    }
    // Gives an empty text when the id does not lead to a bar, so a comparison fails instead of
    // crashing.
    std::wstring Description(std::uint64_t bar) {
        auto* base = dynamic_cast<sys::ZrRebarBase*>(Database().Lookup(bar));
        std::wstring text;
        if (base != nullptr) base->AppendDescription(&text);
        return text;
    }

    static inline AppF* app_ = nullptr;
    static inline HMODULE maker_ = nullptr;
    static inline sys::EntryPointFunction make_ = nullptr;
    static inline const sys::ClassDescriptor* stairClass_ = nullptr;
    fs::path root_;
    HWND view_ = nullptr;
    std::unique_ptr<sys::DocumentA> document_;
    std::vector<std::wstring> boxes_;
};

TEST_F(HostStairBatch, TwoAssembliesFillTwoGroupsOfListedBars) {
    StairRecipe second;
    second.name = L"LT2";
    second.x0 = 10000;
    second.x1 = 12700;
    const std::uint64_t lt1 = AddStair({});
    const std::uint64_t lt2 = AddStair(second);
    ASSERT_NE(lt1, 0u);
    ASSERT_NE(lt2, 0u);
    // Counted with both stairs already on the floor, so the later difference is bars alone.
    const std::size_t floorBefore = static_cast<std::size_t>(Floor().EntityCount());

    RunBatch({lt1, lt2});

    EXPECT_TRUE(boxes_.empty());
    EXPECT_FALSE(Database().CurrentTransaction().IsOpen()) << "the batch is committed";
    // Each assembly: the flight's bottom, two top and distribution bars, per stair beam its
    // top bars, bottom bars and stirrups, and the platform's bottom and top bars each way.
    EXPECT_EQ(Groups(lt1), (std::vector<std::size_t>{20, 20}));
    const std::vector<std::uint64_t> bars = Listed(lt1);
    // Two groups of 20. Within a group, 0 to 3 are the flight's bars, 4 to 6 the first beam's, and
    // 7 begins the platform's; 20 is the first bar of the second assembly.
    ASSERT_EQ(bars.size(), 40u);
    EXPECT_STREQ(Database().Lookup(bars[0])->ClassName(), "CATLT_GangJin");
    EXPECT_STREQ(Database().Lookup(bars[3])->ClassName(), "CATLT_FB_GangJin");
    EXPECT_EQ(Description(bars[0]), L"TD1底筋@150");
    EXPECT_EQ(Description(bars[4]), L"TL1上部筋");
    EXPECT_STREQ(Database().Lookup(bars[6])->ClassName(), "CTiLiang_GuJin");
    EXPECT_EQ(Description(bars[7]), L"TB1板底筋X@200");
    EXPECT_EQ(Description(bars[20]), L"TD2底筋@150");
    auto* bottom = dynamic_cast<sys::ZrRebarBase*>(Database().Lookup(bars[0]));
    ASSERT_NE(bottom, nullptr);
    // 1300 / 150 is 8.67, rounded up to 9 spaces, and one bar more than spaces gives 10.
    EXPECT_EQ(bottom->GetCount(nullptr, 0), 10) << "1300 wide at 150: 9 spaces";
    EXPECT_EQ(Listed(lt2).size(), 40u);
    // Two stairs with 40 bars each add 80 entities.
    EXPECT_EQ(static_cast<std::size_t>(Floor().EntityCount()), floorBefore + 80);
    // One undo takes back the bars of both stairs, but the stairs stay, so lt1 can still be asked
    // for its list.
    ASSERT_TRUE(Database().Undo()) << "the batch, as one record";
    EXPECT_TRUE(Listed(lt1).empty());
}

TEST_F(HostStairBatch, EveryComputedBarIsSketchedInTheListWithThinLines) {
    const std::uint64_t stair = AddStair({});
    RunBatch({stair});
    const std::vector<std::uint64_t> bars = Listed(stair);
    ASSERT_EQ(bars.size(), 40u);
    int bent = 0;
    for (const std::uint64_t id : bars) {
        auto* bar = dynamic_cast<sys::ZrRebarBase*>(Database().Lookup(id));
        ASSERT_NE(bar, nullptr);
        // A new sink for each bar, so its widths are not mixed with those of the bar before.
        WidthSink sink;
        ShapeDraw draw(&sink, 300, 100, false);
        bar->DescribeShape(&draw, 300, 100);
        for (const float width : sink.widths) EXPECT_EQ(width, 2.0f) << Description(id);
        // A bar that draws nothing passes the width check without testing anything. Counting the
        // flight bars that did draw shows that the check had lines to look at.
        if (std::string(Database().Lookup(id)->ClassName()) == "CATLT_GangJin" && !sink.widths.empty()) ++bent;
    }
    EXPECT_GT(bent, 0) << "the flight's bent bars reach the list's sketch";
}

TEST_F(HostStairBatch, AFailingStairStopsTheBatchWithItsMessageTheOnesBeforeKeepTheirBars) {
    StairRecipe locked;
    locked.name = L"LT2";
    locked.x0 = 10000;
    locked.x1 = 12700;
    StairRecipe failing;
    failing.name = L"LT3";
    failing.x0 = 20000;
    failing.x1 = 1'420'000; // flights 700 m wide at 10: more bars than a count holds
    // 700,000 wide at a spacing of 10 comes to about 70,000 bars a flight.
    failing.bottomSpacing = 10;
    const std::uint64_t lt1 = AddStair({});
    const std::uint64_t lt2 = AddStair(locked);
    const std::uint64_t lt3 = AddStair(failing);
    // A first run gives lt1 and lt2 their bars, so the second has something to keep and something
    // to replace. The failing stair is left out of it.
    RunBatch({lt1, lt2});
    const std::vector<std::uint64_t> kept = Listed(lt2);
    ASSERT_EQ(kept.size(), 40u);
    sys::Transaction* transaction = Database().BeginTransaction();
    // Locked only now, after its bars exist; the lock is set through a transaction like any other
    // change to a stored stair.
    static_cast<sys::ZrRebarOwner*>(transaction->GetObject(lt2, true))->SetLocked(true);
    transaction->Commit();
    const std::vector<std::uint64_t> before = Listed(lt1);

    // The order carries the test: the locked stair comes first and must not stop the batch, lt1 is
    // computed next, and the failing stair comes last.
    RunBatch({lt2, lt1, lt3});

    // A single box means the locked stair was passed over without a message.
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0], L"计算构件 LT3 时出错！\n程序集：CMirvale_SP");
    EXPECT_FALSE(Database().CurrentTransaction().IsOpen());
    EXPECT_EQ(Listed(lt2), kept) << "the locked stair keeps its bars";
    const std::vector<std::uint64_t> after = Listed(lt1);
    ASSERT_EQ(after.size(), 40u) << "computed before the failure, kept";
    // The count is 40 both times, so it is the ids that show lt1 was computed again and not simply
    // left alone.
    EXPECT_NE(after, before);
    const sys::HandledObject* old = Database().Lookup(before[0]);
    // A replaced bar may be gone from the database or still be there marked as erased; either will
    // do.
    EXPECT_TRUE(old == nullptr || old->IsErased());
}

} // namespace
} // namespace mirvale
