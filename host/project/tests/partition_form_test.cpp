// The partitions form: its labels and renaming, the strip width typed (its leading whole
// number, by magnitude, at most 2000), and what "确定" writes into the floor (order, names,
// strip) and into the document's partitions-changed flag.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/project/partition_form.h"
#include "host/project/tests/floor_test_support.h"
#include "platform/windows.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"

namespace {

TEST(PartitionLabels, RenamingKeepsTheNumberAndStoresTheName) {
    // The number comes from the old label and not from what is typed: " 北区 7 " loses its blanks
    // and its 7, leaving "北区", and the old 2 is put behind it. Digits alone, blanks or the bare
    // word "分区" leave no name, and the label falls back to "分区2".
    const struct {
        const wchar_t* typed;
        const wchar_t* label;
        const wchar_t* name;
    } cases[] = {
        {L"北区", L"北区2", L"北区"}, {L"北区7", L"北区2", L"北区"}, {L" 北区 7 ", L"北区2", L"北区"},
        {L"12", L"分区2", L""},       {L"   ", L"分区2", L""},       {L"分区", L"分区2", L""},
    };
    for (const auto& c : cases) {
        // Starts with a value, so the rows that expect an empty name show that it is really
        // overwritten.
        std::wstring name = L"old";
        EXPECT_EQ(PartitionForm::EditedLabel(c.typed, L"分区2", &name), c.label) << c.typed;
        EXPECT_EQ(name, c.name) << c.typed;
    }
    EXPECT_EQ(PartitionForm::Label(L"", 3), L"分区3");
    EXPECT_EQ(PartitionForm::Label(L"东区", 1), L"东区1");
}

// The strip width is the whole number that the box's first 49 characters start with (after
// blanks and a sign; 0 without digits), its magnitude, held at 2000; never refused.
TEST(PartitionLabels, TheStripWidthIsTheLeadingWholeNumberUpTo2000) {
    // With 49 blanks in front, the first digit is the 50th character and lies outside what is
    // read, so the width is 0.
    const std::wstring longer = std::wstring(49, L' ') + L"450";
    // Reading stops at the first character that is no digit, so 450.5 gives 450 without rounding
    // and "12x" gives 12. Numbers too long for an int end at 2000 with either sign instead of
    // wrapping round.
    const struct {
        std::wstring typed;
        int width;
    } cases[] = {
        {L"  450", 450},  {L"2000", 2000},  {L"0", 0},       {L"450.5", 450}, {L"5000", 2000},
        {L"2000.4", 2000}, {L"-300", 300},  {L"12x", 12},    {L"", 0},        {L"abc", 0},
        {L"+7", 7},       {L"99999999999999999999999", 2000}, {L"-99999999999999999999999", 2000},
        {longer, 0}, // the digits come after the 49th character
    };
    for (const auto& c : cases)
        EXPECT_EQ(PartitionForm::ReadWidth(c.typed), c.width) << c.typed.size();
}

// Holds a document with its current floor and the form under test. The tests drive the form
// through window messages, then read the result from the floor and the document.
class PartitionFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        view_ = CreateWindowExW(0, L"STATIC", L"view", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(view_, nullptr);
        document_ = std::make_unique<sys::DocumentA>(view_);
        sys::InDatabase& database = *document_->GetInDatabase();
        floorId_ = database.CurrentFloorId();
        sys::HandledObject* object = database.Lookup(floorId_);
        // The kind is checked before the cast below, which itself checks nothing.
        ASSERT_TRUE(object && object->IsKindOf(&sys::InBlockTable::ClassDesc));
        floor_ = static_cast<sys::InBlockTable*>(object);
    }
    void TearDown() override {
        // The form holds a pointer to the document and the document was given the window, so they
        // go in the reverse order of their making.
        form_.reset();
        document_.reset();
        DestroyWindow(view_);
    }

    // Adds a small three-point path whose first point lies at x. That value tells the partitions
    // apart after a move, even those without a name.
    void AddPartition(const wchar_t* name, double x) {
        floor_->Partitions().AddPath({{x, 0}, {x + 10, 0}, {x + 10, 10}}, name);
    }
    // Creates a new form for the present floorId_ and keeps it in form_, from which the helpers
    // below take its window.
    HWND Open() {
        form_ = std::make_unique<PartitionForm>(floorId_, document_.get());
        HWND window = form_->Create(nullptr);
        EXPECT_NE(window, nullptr);
        return window;
    }
    HWND Tree() { return GetDlgItem(form_->Window(), PartitionForm::kTree); }
    // Walks the top level of the tree from its first item, counting from 0. Past the end it gives
    // null, which the tests use to check how many partitions are shown.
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
    // Sent, not posted: the form has handled the button by the time this returns, so the result
    // can be checked on the next line.
    void Press(int id) { SendMessageW(form_->Window(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

    HWND view_ = nullptr;
    std::unique_ptr<sys::DocumentA> document_;
    // This id and the floor_ pointer must name the same floor: Open uses the id, AddPartition the
    // pointer. A test that moves to another floor changes both.
    std::uint64_t floorId_ = 0;
    sys::InBlockTable* floor_ = nullptr;
    std::unique_ptr<PartitionForm> form_;
};

TEST_F(PartitionFormTest, AFloorWithoutPartitionsShowsTheEdgeAndADisabled800) {
    // Differs from the 800 that the box shows, so the last check can tell whether 确定 wrote the
    // box's value to a floor without partitions. It must not.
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
    // The move button acts on the tree's selected item, so the second partition is selected first.
    SendMessageW(Tree(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(Item(1)));
    Press(PartitionForm::kUp);
    // The label keeps its 2 in first place: the number belongs to the partition, not to its row.
    EXPECT_EQ(Label(0), L"北区2");
    EXPECT_EQ(Label(1), L"分区1");
    EXPECT_FALSE(document_->PartitionsChanged()) << "nothing reaches the floor before 确定";
    Press(IDOK);
    const auto& paths = floor_->Partitions().Paths();
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0].name, L"北区");
    // The path moved together with its name: the one at 100 is now first, before those at 0 and
    // 200.
    EXPECT_EQ(paths[0].points[0].x, 100.0);
    EXPECT_EQ(paths[1].points[0].x, 0.0);
    EXPECT_EQ(paths[2].points[0].x, 200.0);
    EXPECT_TRUE(document_->PartitionsChanged());
}

// At the strip's centre "确定" stores what the box reads, without a word, and closes the form.
TEST_F(PartitionFormTest, TheStripCentreStoresTheWidthTheBoxReads) {
    const std::pair<const wchar_t*, int> cases[] = {{L"5000", 2000}, {L"abc", 0}, {L"", 0}, {L"1500", 1500}};
    AddPartition(L"", 0);
    for (const auto& [typed, width] : cases) {
        // Each round starts again from the centre, 1200 and a cleared flag, so that nothing the
        // previous round stored can pass for this round's result.
        floor_->Partitions().SetPostCastStrip(true);
        floor_->Partitions().SetStripWidth(1200);
        document_->SetPartitionsChanged(false);
        HWND window = Open();
        EXPECT_EQ(IsDlgButtonChecked(window, PartitionForm::kAtCentre), static_cast<UINT>(BST_CHECKED));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, PartitionForm::kWidth)));
        // In place before 确定 is pressed, so that a message box would be recorded here and fail the
        // check below.
        floortest::ScopedMessageBoxes boxes(IDOK);
        SetDlgItemTextW(window, PartitionForm::kWidth, typed);
        Press(IDOK);
        EXPECT_TRUE(boxes.texts.empty()) << width;
        EXPECT_EQ(form_->Window(), nullptr) << "确定 closes the form";
        EXPECT_TRUE(floor_->Partitions().PostCastStrip());
        EXPECT_EQ(floor_->Partitions().StripWidth(), width);
        EXPECT_TRUE(document_->PartitionsChanged());
    }
}

// At the edge the box is disabled and still read: a copied floor's 3000 that it shows is
// stored as 2000, the most a width is.
TEST_F(PartitionFormTest, AtTheEdgeTheWidthShownIsReadToo) {
    sys::InDatabase& database = *document_->GetInDatabase();
    auto* upper = static_cast<sys::InBlockTable*>(database.Lookup(database.NextFloorId(floorId_)));
    ASSERT_NE(upper, nullptr);
    // Only the floor above gets a partition, which makes its copy button usable. Its width of 3000
    // is stored as given: the floor itself sets no limit.
    upper->Partitions().AddPath({{0, 0}, {500, 0}, {500, 500}}, L"上区");
    upper->Partitions().SetStripWidth(3000);
    HWND window = Open();
    floortest::ScopedMessageBoxes boxes(IDOK);
    Press(PartitionForm::kCopyAbove);
    wchar_t shown[16] = {};
    GetDlgItemTextW(window, PartitionForm::kWidth, shown, 16);
    // Copying shows the width unchanged. The limit comes in when 确定 reads the box, which turns
    // 3000 into 2000.
    EXPECT_EQ(std::wstring(shown), L"3000");
    Press(IDOK);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(form_->Window(), nullptr);
    EXPECT_FALSE(floor_->Partitions().PostCastStrip());
    EXPECT_EQ(floor_->Partitions().StripWidth(), 2000);
}

TEST_F(PartitionFormTest, DeletingAndCancellingLeavesTheFloorAlone) {
    AddPartition(L"", 0);
    AddPartition(L"", 100);
    Open();
    SendMessageW(Tree(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(Item(0)));
    Press(PartitionForm::kDelete);
    // One item is left in the tree, so the deletion did happen in the form, and the floor's two
    // paths below show that it stayed there.
    EXPECT_EQ(Item(1), nullptr);
    Press(IDCANCEL);
    EXPECT_EQ(floor_->Partitions().Paths().size(), 2u);
    EXPECT_FALSE(document_->PartitionsChanged());
}

TEST_F(PartitionFormTest, AnEditedLabelNamesThePartition) {
    AddPartition(L"", 0);
    AddPartition(L"", 100);
    HWND window = Open();
    // Sends the notice that a tree control gives its parent when a label edit ends, so no edit box
    // has to be opened. A null text is how the control reports a cancelled edit.
    const auto edit = [&](int n, const wchar_t* typed) {
        NMTVDISPINFOW info{};
        info.hdr.hwndFrom = Tree();
        info.hdr.idFrom = PartitionForm::kTree;
        info.hdr.code = TVN_ENDLABELEDITW;
        info.item.hItem = Item(n);
        info.item.pszText = const_cast<wchar_t*>(typed);
        SendMessageW(window, WM_NOTIFY, PartitionForm::kTree, reinterpret_cast<LPARAM>(&info));
    };
    edit(1, L"北区7");
    // The typed 7 is dropped and the partition's own 2 is put back, so what reaches the floor is
    // the name "北区" alone.
    EXPECT_EQ(Label(1), L"北区2");
    edit(0, nullptr); // a cancelled edit changes nothing
    EXPECT_EQ(Label(0), L"分区1");
    Press(IDOK);
    ASSERT_EQ(floor_->Partitions().Paths().size(), 2u);
    EXPECT_EQ(floor_->Partitions().Paths()[0].name, L"");
    EXPECT_EQ(floor_->Partitions().Paths()[1].name, L"北区");
    EXPECT_TRUE(document_->PartitionsChanged());
}

// A middle floor takes the partitions of the floor above or below: their paths, names and
// strip, which 确定 stores. Each button is offered only while that floor has partitions.
TEST_F(PartitionFormTest, CopyingFromTheFloorAboveOrBelowTakesItsPartitionsAndStrip) {
    sys::InDatabase& database = *document_->GetInDatabase();
    const std::uint64_t above = database.NextFloorId(floorId_);
    ASSERT_NE(above, 0u) << "the current floor has one above it";
    // The floor above is the middle floor: it has one above and one below it.
    floorId_ = above;
    floor_ = static_cast<sys::InBlockTable*>(database.Lookup(floorId_));
    const std::uint64_t upper = database.NextFloorId(floorId_);
    const std::uint64_t lower = database.PreviousFloorId(floorId_);
    ASSERT_NE(upper, 0u);
    ASSERT_NE(lower, 0u);
    auto* upperFloor = static_cast<sys::InBlockTable*>(database.Lookup(upper));
    auto* lowerFloor = static_cast<sys::InBlockTable*>(database.Lookup(lower));
    AddPartition(L"本层", 0);

    HWND window = Open();
    // Neither neighbour has a partition yet, so both buttons are disabled. The floor's own
    // partition makes no difference to them.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, PartitionForm::kCopyAbove)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, PartitionForm::kCopyBelow)));
    Press(IDCANCEL);

    // The two neighbours differ in count, names, first point, strip position and width, so each
    // check below tells which of them was copied.
    upperFloor->Partitions().AddPath({{0, 0}, {500, 0}, {500, 500}}, L"上区");
    upperFloor->Partitions().AddPath({{600, 0}, {900, 0}, {900, 500}}, L"");
    upperFloor->Partitions().SetPostCastStrip(true);
    upperFloor->Partitions().SetStripWidth(1500);
    lowerFloor->Partitions().AddPath({{-50, 0}, {-10, 0}, {-10, 40}}, L"下区");
    lowerFloor->Partitions().SetStripWidth(700);
    struct Case {
        const char* what;
        int button;
        std::vector<std::wstring> names;
        double firstX;
        bool centre;
        int width;
    };
    const Case cases[] = {
        {"above", PartitionForm::kCopyAbove, {L"上区", L""}, 0.0, true, 1500},
        {"below", PartitionForm::kCopyBelow, {L"下区"}, -50.0, false, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second round opens on what the first one stored: two partitions from above, which
        // the single one from below must replace.
        window = Open();
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, c.button)));
        Press(c.button);
        // Counting from 0, the item at the expected count must be missing; had the copy been added
        // to the old partitions, one would stand there.
        EXPECT_EQ(Item(static_cast<int>(c.names.size())), nullptr) << "the floor's own partition is replaced";
        Press(IDOK);
        const auto& paths = floor_->Partitions().Paths();
        ASSERT_EQ(paths.size(), c.names.size());
        for (std::size_t i = 0; i < paths.size(); ++i)
            EXPECT_EQ(paths[i].name, c.names[i]);
        EXPECT_EQ(paths[0].points[0].x, c.firstX);
        EXPECT_EQ(floor_->Partitions().PostCastStrip(), c.centre);
        EXPECT_EQ(floor_->Partitions().StripWidth(), c.width);
        EXPECT_TRUE(document_->PartitionsChanged());
    }
}

} // namespace
