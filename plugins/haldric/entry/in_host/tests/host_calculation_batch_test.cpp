// The pile caps computed by the host's own calculation batch with Haldric.kvx loaded as the
// host loads it: a three-pile, a hexagonal and an irregular cap brought in as stored records
// (the way a model file brings them) through the module's own classes. Each computes its sets
// into the floor and lists them, and the host's rebar list pane shows them; a recompute
// replaces them, a locked cap keeps them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/calc_context.h"
#include "host/frame/calculation_batch.h"
#include "host/frame/rebar_member.h"
#include "host/quantity/table_view_pane.h"
#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "platform/afx/dock_styles.h"
#include "platform/windows.h"
#include "plugins/haldric/entry/in_host/tests/saved_caps.h"
#include "plugins/testing/host_in_process.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/stream/file_stream.h"

namespace haldric {
namespace {

using namespace hosttest;

// Collects the ids that a rebar owner lists, in its order. Bars handed over as objects through
// AddRebar are ignored.
class Ids final : public sys::HandledTableOnlyAdd {
public:
    std::vector<std::uint64_t> ids;
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
};

// Satisfies the batch's progress interface without showing anything.
class SilentProgress final : public CalculationProgress {
public:
    void Start(int) override {}
    void Step(bool) override {}
    void Finish() override {}
};

// Loads the built module into a host running in this process, so the batch reaches the caps
// through the module's entry point as it does in the program.
class HostPileCapBatch : public ::testing::Test {
protected:
    plugintest::HostInProcess host{"haldric_batch_"};

    void SetUp() override {
        host.Load(HALDRIC_MODULE_PATH);
        // A missing module ends the setup here, before any test tries to read caps whose classes
        // it provides.
        ASSERT_EQ(host.App().modules.count("HALDRIC"), 1u);
        // The member list is a global of the host. It is emptied before and after each test so
        // that ids from another test's document are never computed.
        CalcMemberList.clear();
    }
    void TearDown() override { CalcMemberList.clear(); }

    // Looked up on each call and not kept, so it follows the current document even after
    // NewDocument.
    sys::InDatabase& Database() { return *host.Document().GetInDatabase(); }
    sys::InBlockTable& Floor() {
        return *static_cast<sys::InBlockTable*>(Database().Lookup(Database().CurrentFloorId()));
    }
    // Reads a cap from its stored bytes and puts it on the current floor in one transaction.
    // Returns 0 when the record gives no entity, which the tests check before they use an id.
    std::uint64_t Add(const char* name, const std::vector<std::uint8_t>& record) {
        std::unique_ptr<sys::Entity> made = ReadCap(name, record);
        if (made == nullptr) return 0;
        sys::Entity* entity = made.get();
        sys::Transaction* transaction = Database().BeginTransaction();
        const std::uint64_t id = transaction->AddObject(entity);
        Floor().AppendEntity(entity);
        transaction->Commit();
        return id;
    }
    // The lock flag is part of the stored record, so a locked cap arrives locked, as from a model
    // file.
    std::uint64_t ThreePile(std::uint8_t locked = 0) { return Add("CCTSZ_GouJian", ThreePileRecord(locked)); }
    std::uint64_t Hexagonal() { return Add("CCTLBX_GouJian", HexagonalRecord()); }
    std::uint64_t Irregular() { return Add("CCTYX_GouJian", IrregularRecord()); }
    // Computes the members in the order given, which matters to the test where one of them fails.
    void RunBatch(std::vector<std::uint64_t> members) {
        CalcMemberList = std::move(members);
        SilentProgress progress;
        CalculationBatchHost batch;
        batch.database = &Database();
        batch.progress = &progress;
        // Each loaded module is passed with its name and entry point, as the batch has to call
        // into the modules. The progress object and the host structure are locals, so they last
        // just for this call.
        for (const auto& [name, handle] : host.App().modules)
            batch.modules.push_back({plugintest::Wide(name), FindEntryPoint(handle)});
        RunCalculationBatch(batch);
    }
    // The id must name a rebar owner, since the cast is not checked.
    std::vector<std::uint64_t> Listed(std::uint64_t id) {
        Ids list;
        static_cast<sys::ZrRebarOwner*>(Database().Lookup(id))->CollectRebar(&list, 0, nullptr);
        return list.ids;
    }
    // A lookup may still return an object that has been erased, so both conditions are needed.
    bool Alive(std::uint64_t id) {
        const sys::HandledObject* object = Database().Lookup(id);
        return object != nullptr && !object->IsErased();
    }
};

TEST_F(HostPileCapBatch, ThreeCapsComputeTheirSetsAndARecomputeReplacesThem) {
    const std::uint64_t threePile = ThreePile();
    const std::uint64_t hexagonal = Hexagonal();
    const std::uint64_t irregular = Irregular();
    ASSERT_NE(threePile, 0u);
    ASSERT_NE(hexagonal, 0u);
    ASSERT_NE(irregular, 0u);
    // Nothing is listed before the batch, so whatever is found later was computed by it and did
    // not come in with the records.
    for (std::uint64_t id : {threePile, hexagonal, irregular}) EXPECT_TRUE(Listed(id).empty());

    RunBatch({threePile, hexagonal, irregular});
    EXPECT_FALSE(Database().CurrentTransaction().IsOpen()) << "the batch is committed";
    std::vector<std::vector<std::uint64_t>> first;
    for (std::uint64_t id : {threePile, hexagonal, irregular}) {
        first.push_back(Listed(id));
        EXPECT_FALSE(first.back().empty()) << id;
        for (std::uint64_t set : first.back()) {
            ASSERT_TRUE(Alive(set));
            EXPECT_STREQ(Database().Lookup(set)->ClassName(), "CCT_GangJin");
        }
    }
    RunBatch({threePile, hexagonal, irregular});
    int index = 0;
    for (std::uint64_t id : {threePile, hexagonal, irregular}) {
        const std::vector<std::uint64_t> again = Listed(id);
        // The recompute gives as many sets as before, but as new entities: each id of the first
        // run must now be erased.
        EXPECT_EQ(again.size(), first[index].size());
        for (std::uint64_t set : first[index]) EXPECT_FALSE(Alive(set)) << "erased by the recompute";
        ++index;
    }
}

TEST_F(HostPileCapBatch, ALockedCapKeepsItsSets) {
    // The lock is tested in two ways: first on a cap that arrives locked and has no sets, then on
    // one that is locked after it was computed.
    const std::uint64_t lockedFromTheFile = ThreePile(1);
    ASSERT_NE(lockedFromTheFile, 0u);
    RunBatch({lockedFromTheFile});
    EXPECT_TRUE(Listed(lockedFromTheFile).empty()) << "a locked cap computes nothing";

    const std::uint64_t cap = ThreePile();
    RunBatch({cap});
    const std::vector<std::uint64_t> computed = Listed(cap);
    ASSERT_FALSE(computed.empty());
    sys::Transaction* transaction = Database().BeginTransaction();
    auto* owner = static_cast<sys::ZrRebarOwner*>(transaction->GetObject(cap, true));
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(owner->SetLocked(true));
    transaction->Commit();
    RunBatch({cap});
    // The same ids in the same order: the sets were left alone, not replaced by equal ones.
    EXPECT_EQ(Listed(cap), computed);
    for (std::uint64_t set : computed) EXPECT_TRUE(Alive(set));
}

// The rebar view command's road: the picked caps are read through a transaction, each fills
// its record through the collecting interface, and the docked "钢筋料表" pane lists them.
TEST_F(HostPileCapBatch, TheRebarListPaneListsTheComputedSetsOfEveryCap) {
    const std::uint64_t threePile = ThreePile();
    const std::uint64_t hexagonal = Hexagonal();
    const std::uint64_t irregular = Irregular();
    RunBatch({threePile, hexagonal, irregular});

    // The pane is docked in a real frame window, so its grid is filled and read as in the program.
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 900, 700, nullptr, nullptr));
    TableViewPane pane;
    ASSERT_TRUE(pane.Create(L"钢筋料表", &frame, RECT{0, 0, 860, 660}, TRUE, 1200, WS_CHILD | WS_VISIBLE | CBRS_RIGHT));
    pane.AdjustLayout();

    RebarMemberList records;
    sys::Transaction* transaction = Database().BeginTransaction();
    int sets = 0;
    for (std::uint64_t id : {threePile, hexagonal, irregular}) {
        auto record = std::make_unique<RebarMember>();
        sys::ZrRebarOwner* cap = sys::AsRebarOwner(transaction->GetObject(id, false));
        ASSERT_NE(cap, nullptr);
        record->owner = cap;
        cap->CollectRebar(record.get(), 0, nullptr);
        ASSERT_FALSE(record->Empty());
        // Adds up the sets of all three caps. The pane must report this number, without its header
        // rows.
        sets += static_cast<int>(record->ids.size());
        records.push_back(std::move(record));
    }
    transaction->Commit();
    EXPECT_EQ(pane.FillFromEntries(records), sets);
    auto text = [&](int column, int row) {
        // GetCellText returns the length, and the string is cut to it, so the rest of the buffer
        // plays no part in comparisons.
        std::vector<wchar_t> buffer(ui::DataGridView::kLongText);
        const int n = pane.GetCellText(column, row, buffer.data());
        return std::wstring(buffer.data(), static_cast<std::size_t>(n));
    };
    // One header per cap (its label, no category), then a row per set in the cap's order.
    ASSERT_EQ(pane.GetRowCount(), 3 + sets);
    // Walks the pane's rows in step with the records: a header first, then one row for each id, so
    // a set that is missing or out of order shows at its own row.
    int row = 0;
    for (const auto& record : records) {
        SCOPED_TRACE(row);
        EXPECT_EQ(pane.Rows()[static_cast<std::size_t>(row)].kind, TableViewPane::kHeaderRow);
        EXPECT_EQ(text(0, row), L"CT1  *");
        ++row;
        for (std::uint64_t id : record->ids) {
            EXPECT_STREQ(Database().Lookup(id)->ClassName(), "CCT_GangJin");
            EXPECT_EQ(pane.Rows()[static_cast<std::size_t>(row)].kind, TableViewPane::kBarRow);
            EXPECT_EQ(pane.Rows()[static_cast<std::size_t>(row)].bar.id, id);
            EXPECT_FALSE(text(4, row).empty()) << "the set's name";
            EXPECT_FALSE(text(5, row).empty()) << "weighed";
            ++row;
        }
    }
    // The three-pile cap's strips at the project's cover 40: six single bars of the bottom
    // strip with legs of 180, then the slanted strips' equal bars in twos.
    int strips = 0;
    for (int r = 1; r <= 12; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(text(0, r), L"C18");
        EXPECT_EQ(text(4, r), r <= 6 ? L"底筋@150底边" : L"底筋@150侧边");
        // Rows 1 to 6 count one bar each and rows 7 to 12 two each, so the sum is 6 + 12 = 18.
        EXPECT_EQ(text(3, r), r <= 6 ? L"1" : L"2");
        strips += std::stoi(text(3, r));
    }
    EXPECT_EQ(strips, 18) << "three strips of 6";
    // 3310 is the whole bar: without the two legs, 2 * 180 = 360, a straight part of 2950 is left.
    EXPECT_EQ(text(2, 1), L"3310") << "the longest bottom bar with its two legs of 180";
    // The hexagon's first X run tapers: its range and its step.
    const int hexagonBars = 2 + static_cast<int>(records[0]->ids.size());
    EXPECT_EQ(text(4, hexagonBars), L"△173,X向底筋@150");
    EXPECT_EQ(text(3, hexagonBars), L"9");
    // A tapering run has no single length, so its length cell holds a range joined by '~'.
    EXPECT_NE(text(2, hexagonBars).find(L'~'), std::wstring::npos);
    // The irregular cap's top mesh follows its bottom one.
    EXPECT_NE(text(4, pane.GetRowCount() - 1).find(L"面筋"), std::wstring::npos);
    pane.DestroyWindow();
    frame.DestroyWindow();
}

struct ShownBox {
    std::wstring text;
};

// Takes the place of the message box: it keeps the text and answers IDOK at once, so the batch
// does not wait for a user. A null text is stored as an empty one.
int CALLBACK RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR, UINT) {
    static_cast<std::vector<ShownBox>*>(context)->push_back({text ? text : L""});
    return IDOK;
}

TEST_F(HostPileCapBatch, ARampComputesItsBarsAndASteepOneStopsTheBatchWithTheCapsBeforeItKeepingTheirs) {
    std::vector<ShownBox> boxes;
    PlatformSetMessageBoxHook(&RecordBox, &boxes);
    const std::uint64_t ramp = Add("CPaoDao_GouJian", RampRecord(1200));
    const std::uint64_t cap = ThreePile();
    const std::uint64_t steep = Add("CPaoDao_GouJian", RampRecord(7000));
    const std::uint64_t after = Hexagonal();
    ASSERT_NE(ramp, 0u);
    ASSERT_NE(steep, 0u);
    // The steep ramp stands third on purpose: two members before it must keep their results and
    // the one after it must stay uncomputed.
    RunBatch({ramp, cap, steep, after});
    // The hook holds a pointer to the local vector, so it is taken off as soon as the batch is
    // done.
    PlatformSetMessageBoxHook(nullptr, nullptr);
    EXPECT_FALSE(Database().CurrentTransaction().IsOpen()) << "the batch is committed";
    const std::vector<std::uint64_t> bars = Listed(ramp);
    EXPECT_GE(bars.size(), 6u) << "four bar layers, the ties and the chairs";
    std::vector<std::string> classes;
    for (std::uint64_t id : bars) classes.emplace_back(Database().Lookup(id)->ClassName());
    // The order of the list is checked from its end: the chairs come last, the ties just before
    // them.
    EXPECT_EQ(classes.back(), "CPDB_MaDeng");
    EXPECT_EQ(classes[classes.size() - 2], "CPDB_LaGou");
    EXPECT_FALSE(Listed(cap).empty()) << "computed before the failure";
    EXPECT_TRUE(Listed(steep).empty());
    EXPECT_TRUE(Listed(after).empty()) << "the batch stops at the failing member";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"计算构件 PDB_1 时出错！\n程序集：CPaoDao_GouJian");
}

TEST_F(HostPileCapBatch, ARampsBarsTiesAndChairsAreSavedWithTheProjectAndComeBackWhenItIsReopened) {
    const std::uint64_t ramp = Add("CPaoDao_GouJian", RampRecord(1200));
    ASSERT_NE(ramp, 0u);
    RunBatch({ramp});
    const std::vector<std::uint64_t> bars = Listed(ramp);
    // At least two bars are required because the second to last is read below.
    ASSERT_GE(bars.size(), 2u);
    std::vector<std::string> classes;
    std::vector<std::vector<std::uint8_t>> records;
    for (std::uint64_t id : bars) {
        const sys::HandledObject* object = Database().Lookup(id);
        classes.emplace_back(object->ClassName());
        // Each bar is written to a stream of its own now, to have its bytes as computed for the
        // comparison after loading.
        sys::FileStream s;
        object->Write(&s);
        records.emplace_back(s.Data(), s.Data() + s.Size());
    }
    ASSERT_EQ(classes.back(), "CPDB_MaDeng");
    ASSERT_EQ(classes[classes.size() - 2], "CPDB_LaGou");

    ASSERT_TRUE(host.Document().SaveModel());
    std::filesystem::path saved;
    // The test does not assume the model's file name; it looks for the extension in the folder of
    // the floors.
    for (const auto& entry : std::filesystem::directory_iterator(host.Folder() / "楼层"))
        if (entry.path().filename().string().ends_with(".raro")) saved = entry.path(); // the project's own name first
    ASSERT_FALSE(saved.empty()) << "the model file";
    host.NewDocument();
    // Shows that the ramp is gone with the old document, so what is found after loading can only
    // come from the file.
    EXPECT_EQ(Database().Lookup(ramp), nullptr) << "a fresh document holds nothing yet";
    const std::wstring path =
        plugintest::Wide(host.Folder().string()) + L"/楼层/" + plugintest::Wide(saved.filename().string());
    ASSERT_TRUE(host.Document().LoadModel(path.c_str(), nullptr, false));

    // Every bar entity comes back under its id, its class and its record as computed: the
    // ramp lists its ties and chairs again.
    EXPECT_EQ(Listed(ramp), bars);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const sys::HandledObject* object = Database().Lookup(bars[i]);
        ASSERT_NE(object, nullptr) << classes[i];
        EXPECT_EQ(object->ClassName(), classes[i]);
        sys::FileStream s;
        object->Write(&s);
        // Writing the loaded bar again must give the same bytes as before the save, which covers
        // each field the record stores.
        EXPECT_EQ(std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size()), records[i]) << classes[i];
    }
}

} // namespace
} // namespace haldric
