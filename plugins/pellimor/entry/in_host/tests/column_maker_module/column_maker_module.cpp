// A module for the tests that makes columns from a recipe with its own copy of the column
// member, so that a test of the host can put columns into the host's database without a
// placement command. It never attaches to a host.
#include <memory>

#include "plugins/pellimor/caps/editor/open_cap_editor.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/register_column_calculation.h"
#include "plugins/pellimor/entry/in_host/tests/column_maker_module/column_recipe.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/czao_xing_sp_jin.h"
#include "plugins/pellimor/node/window/czao_xing_gou_jian_editor.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/window/renfang_window_registration.h"
#include "tolvek/sys/app/entry_point.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

using pellimor::testing::ColumnBarLinks;
using pellimor::testing::ColumnRecipe;

// The column is held by a unique_ptr while it is filled and released into the recipe at the end,
// so a throw on the way leaks nothing and the caller owns the result.
void Make(ColumnRecipe& recipe) {
    auto column = std::make_unique<pellimor::CZhuGouJian>();
    column->section.name = recipe.name != nullptr ? recipe.name : L"";
    column->columnType = 3;
    const double s = recipe.size;
    const sys::PolyVertex outline[] = {{0, 0}, {s, 0}, {s, s}, {0, s}};
    column->sectionOutlines.emplace_back(outline, 4);
    // The first vertex is repeated to close the hoop, which runs 40 inside the section: from 40 to
    // 560 for a size of 600.
    const sys::PolyVertex hoop[] = {{40, 40}, {s - 40, 40}, {s - 40, s - 40}, {40, s - 40}, {40, 40}};
    sys::RebarAltDenseSpacingSpec notation;
    notation.SetSpecs(3, 10, 0);
    notation.SetSpacings(recipe.densified, recipe.normal);
    column->sectionStirrups.emplace_back(hoop, 5, notation, 3, 3, nullptr);
    column->section.stirrupSpec = notation;
    const float far = static_cast<float>(s - 50);
    const float corners[4][2] = {{50, 50}, {far, 50}, {far, far}, {50, far}};
    // Bars stand 50 in from the faces, at 50 and 550 for a size of 600. The flag alternates round
    // the corners, true for the first and third.
    for (int i = 0; i < 4; ++i)
        column->sectionBarDots.emplace_back(corners[i][0], corners[i][1], i % 2 == 0, sys::GradeDiameter(3, 25));
    column->placement = sys::Matrix44::Translation(recipe.x, recipe.y, 0);
    recipe.made = column.release();
}

// The bar may belong to another module's copy of the class, so it is written to a stream and read
// into this copy instead of being cast. A null bar or an empty record leaves read false, which the
// caller has to check. Runs are appended, so links should come in with none.
void Read(ColumnBarLinks& links) {
    if (links.bar == nullptr) return;
    sys::FileStream record(1024);
    links.bar->Write(static_cast<sys::WriteStream*>(&record));
    if (record.Size() == 0) return;
    // Writing leaves the stream at its end; without the rewind the bar would be read from there.
    record.Seek(0);
    pellimor::CZhuJin_GangJin bar;
    bar.Read(static_cast<sys::ReadStream*>(&record));
    links.read = true;
    links.isDowel = bar.barSet.isDowel;
    for (const pellimor::ZhuJinRun& run : bar.runs) links.runs.push_back({run.lowerBarId, run.upperBarId});
}

void MakeNode(pellimor::testing::NodeRecipe& recipe) {
    auto node = std::make_unique<pellimor::CZaoXingGouJian>();
    node->fields.name = L"ZX1";
    const sys::PolyVertex outline[] = {{0, 0}, {300, 0}, {300, 300}, {0, 300}};
    node->fields.outline = pellimor::BianKuang_Base(outline, 4);
    node->fields.barDots.emplace_back(150.0f, 100.0f, true, sys::GradeDiameter(3, 20));
    const sys::PolyVertex hoop[] = {{40, 40}, {260, 40}, {260, 260}, {40, 260}, {40, 40}};
    sys::RebarAltDenseSpacingSpec notation;
    notation.SetSpecs(3, 8, 0);
    notation.SetSpacings(200, 0);
    node->fields.stirrups.emplace_back(hoop, 5, notation, 3, 3, nullptr);
    node->fields.elevationOffset = recipe.offset;
    // Two legs of 3000 meeting at a right angle. The dot's 150 lies to the left of the path, so
    // from (0, 0) its bar turns at (2850, 150).
    node->fields.path = {sys::PolyVertex(recipe.x, recipe.y), sys::PolyVertex(recipe.x + 3000, recipe.y),
                         sys::PolyVertex(recipe.x + 3000, recipe.y + 3000)};
    recipe.made = node.release();
}

// Goes through a record as Read does. Each run gets its own inner list, in which the plan x and y
// of its vertices are kept in order.
void ReadNodeBar(pellimor::testing::NodeBarView& view) {
    if (view.bar == nullptr) return;
    sys::FileStream record(1024);
    view.bar->Write(static_cast<sys::WriteStream*>(&record));
    if (record.Size() == 0) return;
    record.Seek(0);
    pellimor::CZaoXing_SpJin bar;
    bar.Read(static_cast<sys::ReadStream*>(&record));
    view.read = true;
    view.owner = bar.OwnerId();
    for (const pellimor::NodeBarRun& run : bar.runs) {
        view.runs.emplace_back();
        for (const sys::PolyVertex& v : run.vertices) view.runs.back().push_back({v.point.x, v.point.y});
    }
}

void MakeSill(pellimor::testing::SillRecipe& recipe) {
    auto sill = std::make_unique<pellimor::CMenKanGouJian>();
    sill->fields.name = L"MK1";
    const sys::PolyVertex outline[] = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
    sill->fields.outline = pellimor::BianKuang_Base(outline, 4);
    sill->fields.barDots.emplace_back(100.0f, 150.0f, false, sys::GradeDiameter(3, 25));
    sill->fields.barDots.emplace_back(300.0f, 150.0f, false, sys::GradeDiameter(3, 25));
    // Six vertices with the first not repeated, so the stirrup stays open. Its end legs run 60
    // inwards at y -160, below the section's bottom at 0.
    const sys::PolyVertex stirrup[] = {{100, -160}, {40, -160}, {40, 260}, {360, 260}, {360, -160}, {300, -160}};
    sys::RebarAltDenseSpacingSpec notation;
    // Two diameters, 10 and 8, share the spacing of 100 and make the notation alternate.
    notation.SetSpecs(3, 10, 8);
    notation.SetSpacings(100, 0);
    sill->fields.stirrups.emplace_back(stirrup, 6, notation, 3, 3, nullptr);
    sill->fields.stirrupSpec = notation;
    sill->fields.diagonalSpec.count = 2;
    sill->fields.diagonalSpec.SetSpec(3, 16);
    sill->fields.diagonalLength = 1100;
    sill->fields.start = {recipe.x, recipe.y};
    sill->fields.end = {recipe.x + recipe.length, recipe.y};
    recipe.made = sill.release();
}

} // namespace

// Registration hangs on a static's initialiser, so it runs once, on the first call with whatever
// code, before a member is made. The code alone decides which type the argument is cast to, so the
// two must match. The result is 1 even for an unknown code or a null argument; success shows only
// in the recipe's made pointer or the view's read flag.
QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument) {
    // Its members are calculated and edited with this copy's calculation and windows, handed
    // over as the module hands over its own.
    static const bool connected = (pellimor::RegisterColumnCalculation(), pellimor::RegisterColumnEditors(),
                                   pellimor::RegisterNodeEditor(), pellimor::RegisterRenFangWindows(), true);
    (void)connected;
    if (code == pellimor::testing::kMakeColumn && argument != nullptr) Make(*static_cast<ColumnRecipe*>(argument));
    if (code == pellimor::testing::kReadColumnBar && argument != nullptr) Read(*static_cast<ColumnBarLinks*>(argument));
    if (code == pellimor::testing::kMakeNode && argument != nullptr)
        MakeNode(*static_cast<pellimor::testing::NodeRecipe*>(argument));
    if (code == pellimor::testing::kReadNodeBar && argument != nullptr)
        ReadNodeBar(*static_cast<pellimor::testing::NodeBarView*>(argument));
    if (code == pellimor::testing::kMakeSill && argument != nullptr)
        MakeSill(*static_cast<pellimor::testing::SillRecipe*>(argument));
    return 1;
}
