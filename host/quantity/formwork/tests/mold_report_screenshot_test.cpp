// The formwork report as it paints a floor with partitions, a supplement, a failing formula and
// the natural order of labels: compared with the picture kept in golden/ (also written where
// QUARNEL_MOLD_SHOT says).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "host/quantity/formwork/floor_mold_data.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/quantity/formwork/mold_report_table.h"
#include "host/quantity/formwork/mold_table_form.h"
#include "host/quantity/formwork/tests/modal_script.h"
#include "host/quantity/formwork/tests/mold_test_support.h"
#include "platform/controls/tests/golden_support/window_golden.h"
#include "platform/windows.h"
#include "tolvek/sys/db/in_database.h"

namespace {

using moldtest::ModalScript;
using moldtest::MoldTest;
using moldtest::Spec;

class MoldReportScreenshot : public MoldTest {};

TEST_F(MoldReportScreenshot, AFloorReportWithPartitionsAndASupplement) {
    // Partition 3 carries a name, so its heading reads "东区"; partition 2 has an empty one and is
    // headed "分区2".
    Partition({{0, 1}, {1, 2}, {2, 3}}, {L"", L"", L"东区"});
    FloorMoldData& data = GetFloorMoldData(Database().CurrentFloorId());
    // KL10 is added before KL2 on purpose: in partition 2, where both have a formula, natural
    // order must still put KL2 first.
    const std::uint64_t kl10 = AddMember(Spec().Label(L"KL10"));
    const std::uint64_t kl2 = AddMember(Spec().Label(L"KL2"));
    const std::uint64_t kz1 = AddMember(Spec().Display(L"柱").Label(L"KZ1"));
    const std::uint64_t b1 = AddMember(Spec().Display(L"板").Label(L"B1"));
    data.SetAreaFormula(kl10, 0, L"0.3*6.2+0.6*6.2*2[侧]");
    data.SetAreaFormula(kl10, 2, L"0.3*2.4+0.6*2.4*2[侧]-0.3*0.6[交]");
    data.SetAreaFormula(kl2, 2, L"0.25*(4.5+3.3)+0.5*(4.5+3.3)*2");
    data.SetAreaFormula(kz1, 3, L"0.5*4*3.6");
    // The parenthesis is never closed, so evaluation fails: the row shows "错误" on red and
    // partition 2's subtotal leaves it out.
    data.SetAreaFormula(b1, 2, L"3.3*(4.5");
    // Sides in millimetres: 6000 x 800 adds 4.8 m2 to "补充量".
    AddPolyline(L"后浇带", L"C35", 6000, 800);

    MoldTableForm form;
    // Declared outside the script because the window is gone once DoModal returns; the checks
    // below need the picture after that.
    std::unique_ptr<windowgolden::Picture> picture;
    // The script has to exist before DoModal, which blocks until the last step posts WM_CLOSE.
    ModalScript script(L"报表", {
        [&](HWND) {
            CTreeCtrl& tree = form.Tree();
            // The floors come closed, so each root is opened to get its reports into the picture.
            for (HTREEITEM r = tree.GetRootItem(); r; r = tree.GetNextSiblingItem(r)) tree.Expand(r, TVE_EXPAND);
            const auto& floors = Database().CurrentBuilding().Floors();
            const auto index = std::find(floors.begin(), floors.end(), Database().CurrentFloorId()) - floors.begin();
            HTREEITEM root = tree.GetRootItem();
            // Roots stand in the order of the building's floors, so the floor's index is the
            // number of siblings to step over.
            for (auto i = index; root && i > 0; --i) root = tree.GetNextSiblingItem(root);
            // A floor's first child is its formwork report.
            form.ShowItem(tree.GetChildItem(root));
            ::MoveWindow(form.GetSafeHwnd(), 20, 20, 1100, 640, TRUE);
        },
        [](HWND) {}, [](HWND) {}, [](HWND) {}, [](HWND) {}, [](HWND) {},
        [&](HWND) {
            RECT window{};
            ::GetWindowRect(form.GetSafeHwnd(), &window);
            picture = std::make_unique<windowgolden::Picture>(window.right - window.left, window.bottom - window.top);
            // The window's own corner is passed as origin, since GetWindowRect gives screen
            // coordinates.
            windowgolden::Composite(*picture, form.GetSafeHwnd(), POINT{window.left, window.top});
        },
        [&](HWND) { PostMessageW(form.GetSafeHwnd(), WM_CLOSE, 0, 0); },
    });
    form.DoModal();
    // The picture stays null if the script never got to the step that takes it.
    ASSERT_TRUE(picture && picture->Valid());
    // Written before the comparison, so the picture is there to look at even when it differs from
    // the golden one.
    if (const char* shot = std::getenv("QUARNEL_MOLD_SHOT")) {
        EXPECT_TRUE(windowgolden::SavePng(*picture, shot));
    }
    windowgolden::ExpectMatchesGolden(*picture, windowgolden::GoldenDirBeside(__FILE__),
                                      std::filesystem::temp_directory_path() / "quarnel-golden-actual", "mold_report",
                                      24, 40);
}

} // namespace
