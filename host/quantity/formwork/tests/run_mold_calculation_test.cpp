// "计算模板": the options dialog with and without "按分区计算", the formulas stored per
// member and partition, the joint pass, locked members, and the floor's file written at once.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/frame/calc_context.h"
#include "host/quantity/formwork/compute_mold_dialog.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/quantity/formwork/mold_report_table.h"
#include "host/quantity/formwork/run_mold_calculation.h"
#include "host/quantity/formwork/tests/modal_script.h"
#include "host/quantity/formwork/tests/mold_test_support.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"

namespace {

using moldtest::ModalScript;
using moldtest::MoldTest;
using moldtest::Spec;

double Value(const std::wstring& text) {
    double value = 0;
    EXPECT_TRUE(MoldTableForm::MTable::Evaluate(text, value)) << std::string(text.begin(), text.end());
    return value;
}

class MoldCalculationTest : public MoldTest {
protected:
    void SetUp() override {
        MoldTest::SetUp();
        MoldCalcByPartition = true;
        MoldCalcJoints = false;
    }
    std::uint64_t FloorId() { return Database().CurrentFloorId(); }
    // The two members of every test: 1000 x 300 x 600 (0.18 m3) across x = 500, and a
    // column 400 x 400 x 3000 (0.48 m3) at x 1500.
    void AddTwo() {
        beam_ = AddMember(Spec().Label(L"KL1").Box({0, 0, 0}, {1000, 300, 600}));
        column_ = AddMember(Spec().Display(L"柱").Label(L"KZ1").Box({1400, 0, 0}, {1800, 400, 3000}));
    }
    std::uint64_t beam_ = 0;
    std::uint64_t column_ = 0;
};

TEST_F(MoldCalculationTest, WithoutPartitionsEveryMemberGetsOnePartitionZeroEntry) {
    AddTwo();
    std::vector<std::uint64_t> list{beam_, column_, 0xDEAD};
    // The floor has no partitions: the choice is not asked and not used.
    ASSERT_TRUE(CalculateMoldQuantities(Database(), FloorId(), nullptr, false, list));
    EXPECT_TRUE(list.empty());
    const FloorMoldData& data = GetFloorMoldData(FloorId());
    ASSERT_EQ(data.members.size(), 2u);
    ASSERT_EQ(data.Find(beam_)->size(), 1u);
    const MoldEntry& beam = data.Find(beam_)->front();
    EXPECT_EQ(beam.partition, 0);
    EXPECT_NEAR(Value(beam.volumeFormula), 0.18, 1e-9);
    EXPECT_GT(Value(beam.areaFormula), 0.0);
    EXPECT_NEAR(Value(data.Find(column_)->front().volumeFormula), 0.48, 1e-9);
    EXPECT_TRUE(std::filesystem::is_regular_file(MoldFolder() / std::filesystem::path(MoldDataFileName(FloorId()))))
        << "the file is written at once, without a project save";
    EXPECT_FALSE(data.modified);
}

TEST_F(MoldCalculationTest, ByPartitionAMemberAcrossTwoPathsGetsTwoEntries) {
    AddTwo();
    Partition({{-1000, 500}, {500, 2000}});
    std::vector<std::uint64_t> list{beam_, column_};
    ASSERT_TRUE(CalculateMoldQuantities(Database(), FloorId(), &Floor().Partitions(), false, list));
    const FloorMoldData& data = GetFloorMoldData(FloorId());
    const FloorMoldData::EntryList& beam = *data.Find(beam_);
    ASSERT_EQ(beam.size(), 2u);
    EXPECT_EQ(beam[0].partition, 1);
    EXPECT_EQ(beam[1].partition, 2);
    EXPECT_NEAR(Value(beam[0].volumeFormula), 0.09, 1e-9);
    EXPECT_NEAR(Value(beam[1].volumeFormula), 0.09, 1e-9);
    ASSERT_EQ(data.Find(column_)->size(), 1u);
    EXPECT_EQ(data.Find(column_)->front().partition, 2);

    // Calculated again without partitions, the partition entries go.
    list = {beam_};
    ASSERT_TRUE(CalculateMoldQuantities(Database(), FloorId(), nullptr, false, list));
    ASSERT_EQ(data.Find(beam_)->size(), 1u);
    EXPECT_EQ(data.Find(beam_)->front().partition, 0);
}

TEST_F(MoldCalculationTest, ALockedMemberKeepsItsEntries) {
    AddTwo();
    const std::uint64_t locked = AddMember(Spec().Label(L"KL9").Locked(true));
    FloorMoldData& data = GetFloorMoldData(FloorId());
    data.SetAreaFormula(locked, 0, L"7");
    data.SetVolumeFormula(locked, 0, L"8");
    std::vector<std::uint64_t> list{beam_, locked};
    ASSERT_TRUE(CalculateMoldQuantities(Database(), FloorId(), nullptr, false, list));
    ASSERT_EQ(data.Find(locked)->size(), 1u);
    EXPECT_EQ(data.Find(locked)->front().areaFormula, L"7");
    EXPECT_EQ(data.Find(locked)->front().volumeFormula, L"8");
}

TEST_F(MoldCalculationTest, TheJointPassGivesTheVolumesAndTheFirstPassTheAreas) {
    AddTwo();
    std::vector<std::uint64_t> list{beam_};
    ASSERT_TRUE(CalculateMoldQuantities(Database(), FloorId(), nullptr, false, list));
    const std::wstring area = GetFloorMoldData(FloorId()).Find(beam_)->front().areaFormula;
    list = {beam_};
    ASSERT_TRUE(CalculateMoldQuantities(Database(), FloorId(), nullptr, true, list));
    const MoldEntry& entry = GetFloorMoldData(FloorId()).Find(beam_)->front();
    EXPECT_EQ(entry.areaFormula, area);
    // The box draws the same body in both passes.
    EXPECT_NEAR(Value(entry.volumeFormula), 0.18, 1e-9);
}

// The dialog run: the partition box shows only for a partitioned floor, starts from the
// choices confirmed last, and a cancel changes nothing and empties the list.
TEST_F(MoldCalculationTest, TheDialogAsksForPartitionsOnlyWhereTheFloorHasThem) {
    AddTwo();
    struct Seen {
        bool partitionBox = false;
        bool partitionChecked = false;
        bool jointsChecked = false;
    } seen;
    auto look = [&seen](HWND dialog) {
        seen.partitionBox = GetDlgItem(dialog, 3) != nullptr;
        seen.partitionChecked = seen.partitionBox && IsDlgButtonChecked(dialog, 3) == BST_CHECKED;
        seen.jointsChecked = IsDlgButtonChecked(dialog, 4) == BST_CHECKED;
    };

    // No partitions: no "按分区计算"; OK calculates everything as partition 0.
    CalcMemberList = {beam_};
    {
        ModalScript script(L"模板计算", {look, [](HWND d) { ModalScript::Click(d, 1); }});
        RunMoldCalculation();
        EXPECT_TRUE(script.Seen());
    }
    EXPECT_FALSE(seen.partitionBox);
    EXPECT_TRUE(CalcMemberList.empty());
    ASSERT_NE(GetFloorMoldData(FloorId()).Find(beam_), nullptr);

    // Partitions: the box, ticked from the start; untick it and tick the joints.
    Partition({{-1000, 500}, {500, 2000}}, {L"一区"});
    CalcMemberList = {beam_};
    {
        ModalScript script(L"模板计算", {look, [](HWND d) { ModalScript::Click(d, 3); },
                                         [](HWND d) { ModalScript::Click(d, 4); },
                                         [](HWND d) { ModalScript::Click(d, 1); }});
        RunMoldCalculation();
    }
    EXPECT_TRUE(seen.partitionBox);
    EXPECT_TRUE(seen.partitionChecked);
    EXPECT_FALSE(seen.jointsChecked);
    EXPECT_FALSE(MoldCalcByPartition);
    EXPECT_TRUE(MoldCalcJoints);
    EXPECT_EQ(GetFloorMoldData(FloorId()).Find(beam_)->front().partition, 0) << "not by partition";

    // Reopened with the last choices; cancel keeps them and empties the list.
    CalcMemberList = {beam_, column_};
    {
        ModalScript script(L"模板计算", {look, [](HWND d) { ModalScript::Click(d, 3); },
                                         [](HWND d) { ModalScript::Click(d, 2); }});
        RunMoldCalculation();
    }
    EXPECT_FALSE(seen.partitionChecked);
    EXPECT_TRUE(seen.jointsChecked);
    EXPECT_FALSE(MoldCalcByPartition);
    EXPECT_TRUE(CalcMemberList.empty());
    EXPECT_EQ(GetFloorMoldData(FloorId()).Find(column_), nullptr) << "nothing was calculated";

    // By partition once more: two entries for the beam.
    MoldCalcByPartition = true;
    CalcMemberList = {beam_};
    {
        ModalScript script(L"模板计算", {[](HWND d) { ModalScript::Click(d, 1); }});
        RunMoldCalculation();
    }
    EXPECT_EQ(GetFloorMoldData(FloorId()).Find(beam_)->size(), 2u);
}

// A run that wrote its file says nothing; a file that could not be written is an error.
TEST(MoldCalculationNotice, SaysOnlyThatTheFileWasNotWritten) {
    EXPECT_EQ(MoldCalculationNotice(true), L"");
    EXPECT_EQ(MoldCalculationNotice(false), L"!模板计算完成，但模板文件未能写入");
}

} // namespace
