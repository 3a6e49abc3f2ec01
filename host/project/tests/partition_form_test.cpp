// The partitions form: its labels and renaming, the strip width typed, and what "确定" writes
// into the floor (order, names, strip) and into the document's partitions-changed flag.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/project/partition_form.h"
#include "platform/windows.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"

namespace {

TEST(PartitionLabels, RenamingKeepsTheNumberAndStoresTheName) {
    const struct {
        const wchar_t* typed;
        const wchar_t* label;
        const wchar_t* name;
    } cases[] = {
        {L"北区", L"北区2", L"北区"}, {L"北区7", L"北区2", L"北区"}, {L" 北区 7 ", L"北区2", L"北区"},
        {L"12", L"分区2", L""},       {L"   ", L"分区2", L""},       {L"分区", L"分区2", L""},
    };
    for (const auto& c : cases) {
        std::wstring name = L"old";
        EXPECT_EQ(PartitionForm::EditedLabel(c.typed, L"分区2", &name), c.label) << c.typed;
        EXPECT_EQ(name, c.name) << c.typed;
    }
    EXPECT_EQ(PartitionForm::Label(L"", 3), L"分区3");
    EXPECT_EQ(PartitionForm::Label(L"东区", 1), L"东区1");
}

TEST(PartitionLabels, TheStripWidthIsItsAbsoluteValueUpTo2000) {
    const struct {
        const wchar_t* typed;
        int width;
    } cases[] = {{L"5000", 2000}, {L"-300", 300}, {L"  450", 450}, {L"12x", 12}, {L"abc", 0}, {L"", 0}, {L"2000", 2000}};
    for (const auto& c : cases) EXPECT_EQ(PartitionForm::ParseWidth(c.typed), c.width) << c.typed;
}

class PartitionFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        view_ = CreateWindowExW(0, L"STATIC", L"view", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(view_, nullptr);
        document_ = std::make_unique<sys::DocumentA>(view_);
        sys::InDatabase& database = *document_->GetInDatabase();
        floorId_ = database.CurrentFloorId();
        sys::HandledObject* object = database.Lookup(floorId_);
        ASSERT_TRUE(object && object->IsKindOf(&sys::InBlockTable::ClassDesc));
        floor_ = static_cast<sys::InBlockTable*>(object);
    }
    void TearDown() override {
        form_.reset();
        document_.reset();
        DestroyWindow(view_);
    }

    void AddPartition(const wchar_t* name, double x) {
        floor_->Partitions().AddPath({{x, 0}, {x + 10, 0}, {x + 10, 10}}, name);
    }
    HWND Open() {
        form_ = std::make_unique<PartitionForm>(floorId_, document_.get());
        HWND window = form_->Create(nullptr);
        EXPECT_NE(window, nullptr);
        return window;
    }
    HWND Tree() { return GetDlgItem(form_->Window(), PartitionForm::kTree); }
    HTREEITEM Item(int n) {
        auto item = reinterpret_cast<HTREEITEM>(SendMessageW(Tree(), TVM_GETNEXTITEM, TVGN_ROOT, 0));
        while (item && n-- > 0)
            item = reinterpret_cast<HTREEITEM>(SendMessageW(Tree(), TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)));
        return item;
    }
    std::wstring Label(int n) {
        wchar_t buffer[64] = {};
        TVITEMW tv{};
        tv.mask = TVIF_TEXT;
        tv.hItem = Item(n);
        tv.pszText = buffer;
        tv.cchTextMax = 64;
        SendMessageW(Tree(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv));
        return buffer;
    }
    void Press(int id) { SendMessageW(form_->Window(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

    HWND view_ = nullptr;
    std::unique_ptr<sys::DocumentA> document_;
    std::uint64_t floorId_ = 0;
    sys::InBlockTable* floor_ = nullptr;
    std::unique_ptr<PartitionForm> form_;
};

TEST_F(PartitionFormTest, AFloorWithoutPartitionsShowsTheEdgeAndADisabled800) {
    floor_->Partitions().SetStripWidth(1200);
    HWND window = Open();
    EXPECT_EQ(Item(0), nullptr);
    EXPECT_EQ(IsDlgButtonChecked(window, PartitionForm::kAtEdge), static_cast<UINT>(BST_CHECKED));
    wchar_t width[16] = {};
    GetDlgItemTextW(window, PartitionForm::kWidth, width, 16);
    EXPECT_EQ(std::wstring(width), L"800");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, PartitionForm::kWidth)));
    Press(IDOK);
    EXPECT_FALSE(document_->PartitionsChanged()) << "nothing changed";
    EXPECT_EQ(floor_->Partitions().StripWidth(), 1200);
}

TEST_F(PartitionFormTest, MovingAPartitionAndConfirmingWritesTheNewOrder) {
    AddPartition(L"", 0);
    AddPartition(L"北区", 100);
    AddPartition(L"", 200);
    Open();
    EXPECT_EQ(Label(0), L"分区1");
    EXPECT_EQ(Label(1), L"北区2");
    SendMessageW(Tree(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(Item(1)));
    Press(PartitionForm::kUp);
    EXPECT_EQ(Label(0), L"北区2");
    EXPECT_EQ(Label(1), L"分区1");
    EXPECT_FALSE(document_->PartitionsChanged()) << "nothing reaches the floor before 确定";
    Press(IDOK);
    const auto& paths = floor_->Partitions().Paths();
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0].name, L"北区");
    EXPECT_EQ(paths[0].points[0].x, 100.0);
    EXPECT_EQ(paths[1].points[0].x, 0.0);
    EXPECT_EQ(paths[2].points[0].x, 200.0);
    EXPECT_TRUE(document_->PartitionsChanged());
}

TEST_F(PartitionFormTest, TheStripCentreStoresTheWidthLimitedTo2000) {
    AddPartition(L"", 0);
    HWND window = Open();
    CheckRadioButton(window, PartitionForm::kAtEdge, PartitionForm::kAtCentre, PartitionForm::kAtCentre);
    Press(PartitionForm::kAtCentre);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, PartitionForm::kWidth)));
    SetDlgItemTextW(window, PartitionForm::kWidth, L"5000");
    Press(IDOK);
    EXPECT_TRUE(floor_->Partitions().PostCastStrip());
    EXPECT_EQ(floor_->Partitions().StripWidth(), 2000);
    EXPECT_TRUE(document_->PartitionsChanged());
}

TEST_F(PartitionFormTest, DeletingAndCancellingLeavesTheFloorAlone) {
    AddPartition(L"", 0);
    AddPartition(L"", 100);
    Open();
    SendMessageW(Tree(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(Item(0)));
    Press(PartitionForm::kDelete);
    EXPECT_EQ(Item(1), nullptr);
    Press(IDCANCEL);
    EXPECT_EQ(floor_->Partitions().Paths().size(), 2u);
    EXPECT_FALSE(document_->PartitionsChanged());
}

} // namespace
