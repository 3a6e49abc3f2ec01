/*
 * Supplies the built-in node drawings and the operations on a building's list of drawings. Each
 * template is an outline plus, for the corbels, counted bars given as explicit point lists and a
 * stirrup spec. Sorting takes the entries out of the list, permutes them by an index order
 * computed from their names and puts them back, so the entries keep their drawings.
 */
#include "plugins/pellimor/node/node_library.h"

#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/templates/detail_template_folder.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"

namespace pellimor {
namespace {

// The stirrup items of the corbels are counted line bars drawn as their own paths.
constexpr int kDrawnPathKind = 1;
constexpr int kCorbelBarGrade = 3;
constexpr float kCorbelBarDiameter = 18;
// Passed where a spec otherwise holds a spacing: first for the corbel bars, second for the
// drawings' stirrups.
constexpr int kCorbelBarCount = 2;

// The same offset is stored in the drawing and applied to the outline's edges, so the two agree.
std::unique_ptr<ZaoXingDaYang> Template(const wchar_t* name, int pathOffset, std::vector<sys::PolyVertex> outline) {
    auto drawing = std::make_unique<ZaoXingDaYang>();
    drawing->name = name;
    drawing->pathOffset = pathOffset;
    auto item = std::make_unique<BianKuang_Base>(outline.data(), static_cast<int>(outline.size()));
    item->OffsetEdges(pathOffset);
    drawing->AddItem(std::move(item));
    return drawing;
}

// The path is taken by value because the bar's constructor is given a pointer to its points and
// their number.
void AddCorbelBar(ZaoXingDaYang& drawing, std::vector<sys::PolyVertex> path, const sys::RebarAltDenseSpacingSpec& spec) {
    auto bar = std::make_unique<GuJin_Base>(path.data(), static_cast<int>(path.size()), spec, 0, 0, nullptr);
    bar->SetKind(kDrawnPathKind);
    drawing.AddItem(std::move(bar));
}

} // namespace

std::vector<std::unique_ptr<ZaoXingDaYang>> BuildNodeTemplates() {
    std::vector<std::unique_ptr<ZaoXingDaYang>> templates;
    templates.push_back(Template(L"矩形", 20, {{-200, -100}, {0, -100}, {0, 0}, {-200, 0}}));

    auto one = Template(L"单侧牛腿", 40,
                        {{-700, -1600}, {0, -1600}, {0, -900}, {550, -400}, {550, 0}, {0, 0}, {0, 700}, {-700, 700}});
    sys::RebarAltDenseSpacingSpec two18;
    two18.SetSpecs(kCorbelBarGrade, kCorbelBarDiameter, 0);
    two18.SetSpacings(kCorbelBarCount, 0);
    // The points lie 40 inside the outline given above, matching its path offset: -700 + 40 = -660
    // and 550 - 40 = 510. Under the sloped edge the inset is measured square to it: at x = 510 the
    // edge is at about -436, and 40 square to it is 54 upwards, hence -382. Changing the outline
    // or the offset means recomputing these points.
    AddCorbelBar(*one, {{-660, -310}, {-660, -40}, {510, -40}, {510, -382}, {-151, -983}}, two18);
    one->stirrupSpec.SetSpacings(200, kCorbelBarCount);
    templates.push_back(std::move(one));

    auto both = Template(L"双侧牛腿", 40,
                         {{-350, -1600}, {350, -1600}, {350, -900}, {900, -400}, {900, 0}, {350, 0}, {350, 700},
                          {-350, 700}, {-350, 0}, {-900, 0}, {-900, -400}, {-350, -900}});
    // A copy, so the bars keep the other settings of the drawing's stirrup spec and differ from it
    // only in the spacings.
    sys::RebarAltDenseSpacingSpec twoOfDrawing = both->stirrupSpec;
    twoOfDrawing.SetSpacings(kCorbelBarCount, 0);
    AddCorbelBar(*both, {{-310, -310}, {-310, -40}, {860, -40}, {860, -382}, {199, -983}}, twoOfDrawing);
    // The first bar mirrored in x; both must change together.
    AddCorbelBar(*both, {{310, -310}, {310, -40}, {-860, -40}, {-860, -382}, {-199, -983}}, twoOfDrawing);
    both->stirrupSpec.SetSpacings(200, kCorbelBarCount);
    templates.push_back(std::move(both));
    return templates;
}

int NodeViewModeFor(const ZaoXingDaYang& drawing) {
    return drawing.UsesBarCounts() ? kNodeCountViewMode : kNodeViewMode;
}

void SortNodeLibrary(DataListEx& list, NodeSortMode mode) {
    if (list.Count() == 0) return;
    std::vector<std::wstring> names;
    for (int i = 0; i < list.Count(); ++i) {
        const DataBase_DaYang* entry = list.At(i);
        names.push_back(entry != nullptr && entry->drawing != nullptr ? entry->drawing->name : std::wstring());
    }
    const std::vector<int> order = SortNodeNames(names, mode);
    // The names must be read before this, since the order indexes the positions the entries had in
    // the list.
    std::vector<std::unique_ptr<DataBase_DaYang>> entries = list.TakeEntries();
    std::vector<std::unique_ptr<DataBase_DaYang>> sorted;
    sorted.reserve(entries.size());
    for (const int i : order) {
        // An entry already moved out is null here, so an index that occurs twice cannot place it
        // twice. Null entries are dropped by this loop and the next.
        if (i < 0 || static_cast<std::size_t>(i) >= entries.size() || entries[static_cast<std::size_t>(i)] == nullptr) continue;
        sorted.push_back(std::move(entries[static_cast<std::size_t>(i)]));
    }
    // An index the order left out keeps its entry, at the end.
    for (std::unique_ptr<DataBase_DaYang>& rest : entries)
        if (rest != nullptr) sorted.push_back(std::move(rest));
    list.SetEntries(std::move(sorted));
}

// The returned pointer is read before ownership moves into the new entry; the caller must not
// delete it.
ZaoXingDaYang* AddNodeDrawingCopy(DataListEx& list, const ZaoXingDaYang& drawing) {
    std::unique_ptr<ZaoXingDaYang> copy = drawing.Clone();
    ZaoXingDaYang* added = copy.get();
    list.Add(std::make_unique<DataBase_DaYang>(std::move(copy)));
    return added;
}

bool IsValidNodeTemplateName(const std::wstring& name) { return DetailTemplateFolder::IsValidTemplateName(name); }

} // namespace pellimor
