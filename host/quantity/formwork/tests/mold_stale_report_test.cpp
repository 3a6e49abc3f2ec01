// Quantities that follow the members after "计算模板": a member erased or undone leaves no
// deduction behind in the others, one brought back by redo is deducted again, and a report
// whose members changed since the calculation says which ones and how to recompute them, after
// the project was saved and opened again as well.
//
// KL1 1000 × 300 × 600 (x 0 .. 1000, y 0 .. 300, z 0 .. 600) and a slab B1 beside it (y 300
// .. 1300, z 480 .. 600), whose edge face covers KL1's side over 1.0 × 0.12. KL1 by hand:
// sides 2 × 1.0 × 0.6 = 1.2, ends 2 × 0.3 × 0.6 = 0.36, bottom 1.0 × 0.3 = 0.3 (top not
// formwork): 1.86 m², less the slab's edge 0.12: 1.74 m². Without the slab: 1.86 m².
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/quantity/formwork/floor_mold_data.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/quantity/formwork/mold_report_table.h"
#include "host/quantity/formwork/mold_table_form.h"
#include "host/quantity/formwork/run_mold_calculation.h"
#include "host/quantity/formwork/tests/mold_test_support.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"

namespace {

using moldtest::BoxMember;
using moldtest::MoldTest;
using moldtest::Spec;

class MoldStaleReportTest : public MoldTest {
protected:
    void SetUp() override {
        MoldTest::SetUp();
        beam_ = AddMember(Spec().Label(L"KL1").Box({0, 0, 0}, {1000, 300, 600}));
        slab_ = AddMember(Spec().Display(L"板").Label(L"B1").Box({0, 300, 480}, {1000, 1300, 600}));
        std::vector<std::uint64_t> list{beam_, slab_};
        ASSERT_TRUE(CalculateMoldQuantities(Database(), Database().CurrentFloorId(), nullptr, false, list));
        data_ = &GetFloorMoldData(Database().CurrentFloorId());
    }
    double Area(std::uint64_t id) {
        double value = 0;
        const MoldEntry* entry = data_->FindEntry(id, 0);
        EXPECT_NE(entry, nullptr);
        if (entry) {
            EXPECT_TRUE(MoldTableForm::MTable::Evaluate(entry->areaFormula, value));
        }
        return value;
    }
    // The report of the floor as "查看报表" shows it.
    std::wstring Notice() {
        MoldTableForm form;
        form.ShowFloor(*data_, MoldTableForm::MTable::kFormwork);
        return form.Table().notice;
    }
    // The project saved (the model, then the floors' files marked modified) and opened
    // again: the floor's record is read from its file, its members from the model file.
    void SaveAndReopen() {
        // The model stores the members of the classes a module registered.
        sys::RegisterClassModule(&BoxMember::ClassDesc, "MOLDTEST");
        const std::uint64_t floor = data_->floorId;
        data_ = nullptr;
        ASSERT_TRUE(SaveModifiedMoldData());
        ASSERT_TRUE(document_->SaveModel());
        ClearMoldData();
        const std::wstring model = project_.wstring() + L"/楼层/" + document_->ProjectName() + L".raro";
        ASSERT_TRUE(document_->LoadModel(model.c_str(), nullptr, false));
        ASSERT_NE(Database().Lookup(beam_), nullptr) << "the model came back with its ids";
        data_ = &GetFloorMoldData(floor);
    }
    BoxMember& Member(std::uint64_t id) {
        auto* member = dynamic_cast<BoxMember*>(Database().Lookup(id));
        EXPECT_NE(member, nullptr);
        return *member;
    }
    std::uint64_t beam_ = 0, slab_ = 0;
    FloorMoldData* data_ = nullptr;
};

TEST_F(MoldStaleReportTest, AnErasedOrUndoneMemberLeavesNoDeductionBehind) {
    EXPECT_NEAR(Area(beam_), 1.74, 1e-9);
    Erase(slab_);
    EXPECT_EQ(Notice(), L"") << "nothing is left out of date";
    EXPECT_NEAR(Area(beam_), 1.86, 1e-9) << "the slab's edge is no longer deducted";
    ASSERT_TRUE(Database().Undo()); // the slab is back
    EXPECT_EQ(Notice(), L"");
    EXPECT_NEAR(Area(beam_), 1.74, 1e-9) << "and deducted again";
    ASSERT_TRUE(Database().Redo());
    EXPECT_EQ(Notice(), L"");
    EXPECT_NEAR(Area(beam_), 1.86, 1e-9);
}

// A beam's erase cuts the beams around it again, which rewrites their stored cuts: a record
// that differs for that reason alone does not keep the deduction of the member that went.
// (The grade stands for the stored cuts here: it is in the record and not in the area.)
TEST_F(MoldStaleReportTest, AMemberWhoseRecordTheEraseOfANeighbourChangedIsMeasuredAgain) {
    Erase(slab_);
    auto* beam = dynamic_cast<BoxMember*>(Database().Lookup(beam_));
    ASSERT_NE(beam, nullptr);
    beam->grade = 35;
    EXPECT_EQ(Notice(), L"") << "nothing is left out of date";
    EXPECT_NEAR(Area(beam_), 1.86, 1e-9) << "the slab's edge is no longer deducted";
}

TEST_F(MoldStaleReportTest, AReportOfChangedMembersSaysWhichAndHowToRecompute) {
    EXPECT_EQ(Notice(), L"");
    // The slab made thicker after the calculation: its own figures and KL1's deduction are out
    // of date.
    auto* slab = dynamic_cast<BoxMember*>(Database().Lookup(slab_));
    ASSERT_NE(slab, nullptr);
    slab->lo.z = 400;
    EXPECT_EQ(Notice(), L"计算后已修改：B1、KL1，其模板量已过期，请选中这些构件重新“计算模板”");
    EXPECT_NEAR(Area(beam_), 1.74, 1e-9) << "the user's figures are not replaced unasked";
    std::vector<std::uint64_t> list{beam_, slab_};
    ASSERT_TRUE(CalculateMoldQuantities(Database(), Database().CurrentFloorId(), nullptr, false, list));
    EXPECT_EQ(Notice(), L"");
    EXPECT_NEAR(Area(beam_), 1.86 - 0.2, 1e-9) << "the thicker slab covers 1.0 x 0.2";
}

// A formula the user edited in the report is the user's: the slab erased afterwards does not
// write KL1's formula again, the report names KL1 as out of date instead.
TEST_F(MoldStaleReportTest, AFormulaEditedByHandIsNotWrittenOverWhenANeighbourGoes) {
    data_->SetAreaFormula(beam_, 0, L"1.5+0.2");
    Erase(slab_);
    EXPECT_EQ(Notice(), L"计算后已修改：KL1，其模板量已过期，请选中这些构件重新“计算模板”");
    EXPECT_EQ(data_->FindEntry(beam_, 0)->areaFormula, L"1.5+0.2") << "the edit is kept";
    std::vector<std::uint64_t> list{beam_};
    ASSERT_TRUE(CalculateMoldQuantities(Database(), Database().CurrentFloorId(), nullptr, false, list));
    EXPECT_NEAR(Area(beam_), 1.86, 1e-9) << "computed again when the user asks";
}

// A member drawn after the calculation is not in the report: the report names it, until it is
// calculated.
TEST_F(MoldStaleReportTest, AMemberDrawnAfterTheCalculationIsNamedAsNotMeasured) {
    const std::uint64_t later = AddMember(Spec().Label(L"KL2").Box({0, 2000, 0}, {1000, 2300, 600}));
    EXPECT_EQ(Notice(), L"未计算模板：KL2，请选中这些构件“计算模板”");
    std::vector<std::uint64_t> list{later};
    ASSERT_TRUE(CalculateMoldQuantities(Database(), Database().CurrentFloorId(), nullptr, false, list));
    EXPECT_EQ(Notice(), L"");
}

// What the calculation measured is in the floor's file: a member changed after it (and the
// one that met it) is named after a save and a reopen as before them, and members left as
// they were are not.
TEST_F(MoldStaleReportTest, ChangedMembersAreStillNamedAfterASaveAndAReopen) {
    SaveAndReopen();
    EXPECT_EQ(Notice(), L"") << "nothing changed: the reopened members are the measured ones";
    Member(slab_).lo.z = 400;
    SaveAndReopen();
    EXPECT_EQ(Notice(), L"计算后已修改：B1、KL1，其模板量已过期，请选中这些构件重新“计算模板”");
    EXPECT_NEAR(Area(beam_), 1.74, 1e-9) << "the old figure stays, named as out of date";
    std::vector<std::uint64_t> list{beam_, slab_};
    ASSERT_TRUE(CalculateMoldQuantities(Database(), Database().CurrentFloorId(), nullptr, false, list));
    SaveAndReopen();
    EXPECT_EQ(Notice(), L"");
}

// A member whose record saves otherwise once read back (its turn of 370 degrees kept as 10)
// is the member it was after a save and a reopen: not named, until it is changed.
TEST_F(MoldStaleReportTest, AMemberWhoseRecordSettlesWhenReadIsNotNamedAfterAReopen) {
    Member(beam_).turn = 370;
    std::vector<std::uint64_t> list{beam_, slab_};
    ASSERT_TRUE(CalculateMoldQuantities(Database(), Database().CurrentFloorId(), nullptr, false, list));
    SaveAndReopen();
    EXPECT_EQ(Member(beam_).turn, 10);
    EXPECT_EQ(Notice(), L"");
    SaveAndReopen();
    EXPECT_EQ(Notice(), L"");
    Member(beam_).turn = 20;
    // B1 met KL1: its figures depend on KL1's.
    EXPECT_EQ(Notice(), L"计算后已修改：B1、KL1，其模板量已过期，请选中这些构件重新“计算模板”");
}

// A member erased and the project saved before any report was shown: the reopened report
// measures the member that met it again, without the deduction.
TEST_F(MoldStaleReportTest, AMemberErasedBeforeASaveLeavesNoDeductionAfterTheReopen) {
    Erase(slab_);
    SaveAndReopen();
    EXPECT_EQ(Database().Lookup(slab_), nullptr) << "the save left the erased slab out";
    EXPECT_EQ(Notice(), L"");
    EXPECT_NEAR(Area(beam_), 1.86, 1e-9) << "the slab's edge is no longer deducted";
}

// A formula edited by hand that deducts a member gone since is named on every report after,
// not only the first, and after a reopen, until it is calculated again.
TEST_F(MoldStaleReportTest, AnEditedFormulaWhoseNeighbourWentStaysNamed) {
    const std::wstring named = L"计算后已修改：KL1，其模板量已过期，请选中这些构件重新“计算模板”";
    data_->SetAreaFormula(beam_, 0, L"1.5+0.2");
    data_->modified = true; // as the report's edit marks it
    Erase(slab_);
    EXPECT_EQ(Notice(), named);
    EXPECT_EQ(Notice(), named) << "the second report";
    SaveAndReopen();
    EXPECT_EQ(Notice(), named) << "after the reopen";
    EXPECT_EQ(data_->FindEntry(beam_, 0)->areaFormula, L"1.5+0.2");
    std::vector<std::uint64_t> list{beam_};
    ASSERT_TRUE(CalculateMoldQuantities(Database(), Database().CurrentFloorId(), nullptr, false, list));
    EXPECT_EQ(Notice(), L"");
    SaveAndReopen();
    EXPECT_EQ(Notice(), L"");
    EXPECT_NEAR(Area(beam_), 1.86, 1e-9);
}

} // namespace
