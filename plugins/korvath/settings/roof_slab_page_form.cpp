#include "plugins/korvath/settings/roof_slab_page_form.h"

#include <algorithm>
#include <utility>

#include "plugins/korvath/settings/common_text_node.h"
#include "plugins/korvath/settings/common_uint16_node.h"
#include "plugins/korvath/settings/common_uint32_node.h"
#include "plugins/korvath/settings/node_array.h"
#include "plugins/korvath/settings/settings_row_store.h"
#include "tolvek/sys/app/app_instance.h"

namespace korvath {

namespace {

// The rows that edit the sketch values 1 to 4, by group and position.
struct SketchPlace {
    int group;
    int position;
    int rowId;
    int sketch;
};

constexpr SketchPlace kSketches[] = {{53, 1, 55, 180}, {48, 2, 58, 181}, {48, 1, 57, 182}, {49, 3, 52, 183}};

} // namespace

RoofSlabPageForm::RoofSlabPageForm() : GridSketchPage(L"屋面板") {}

void RoofSlabPageForm::OnGridValueChanged(ui::Control*, ui::PropertyGrid::Property* row)
{
    // Every row of the page is a CommonNode.
    if (row)
        OnRowValueChanged(*static_cast<CommonNode*>(row));
}

void RoofSlabPageForm::OnSelectedRowChanged(ui::Control*, void* row)
{
    ShowRowDetail(GridEventRow(row));
}

// The grid lets go of the rows while the page's handlers are still there to be told.
RoofSlabPageForm::~RoofSlabPageForm() { ClearRows(); }

void RoofSlabPageForm::ShowRowDetail(CommonNode* row)
{
    const int sketch = row != nullptr ? SketchOf(*row) : 0;
    if (sketch == 0) {
        HideCanvas();
        shownSketch_ = 0;
        return;
    }
    ShowCanvas();
    const int shownBefore = shownSketch_;
    // The canvas draws the sketch as it loads, asking for its value.
    shownSketch_ = sketch;
    if (!LoadSketch(sketch, &RoofSlabPageForm::GetSketchValue, &RoofSlabPageForm::SetSketchValue, this))
        shownSketch_ = shownBefore;
}

int RoofSlabPageForm::GetSketchValue(std::uint16_t id, void* page, wchar_t* buffer)
{
    auto* self = static_cast<RoofSlabPageForm*>(page);
    if (self == nullptr || buffer == nullptr)
        return 0;
    return CopySketchText(self->SketchValue(id), buffer);
}

void RoofSlabPageForm::SetSketchValue(std::uint16_t id, const wchar_t* text, void* page,
                                      ui::ShapeControl::ManageShape*)
{
    auto* self = static_cast<RoofSlabPageForm*>(page);
    if (self == nullptr)
        return;
    self->SetSketchValue(id, text != nullptr ? text : L"");
    self->RedrawCanvas();
}

int RoofSlabPageForm::SketchOf(const CommonNode& row)
{
    for (const SketchPlace& place : kSketches)
        if (place.rowId == row.id())
            return place.sketch;
    return 0;
}

void RoofSlabPageForm::LoadPage()
{
    ClearRows();
    ResetCanvas();
    shownSketch_ = 0;
    grid_.SelectedPropertyChanged = ui::MakeEventHandler(this, &RoofSlabPageForm::OnSelectedRowChanged);
    grid_.PropertyValueChanged = ui::MakeEventHandler(this, &RoofSlabPageForm::OnGridValueChanged);
    working_ = ModuleRoofSlabSettings().project;
    const RoofSlabProjectSettings& s = working_;
    rows_.push_back(WordNode(s.ignoreColumnFootLength, 45));
    rows_.push_back(WordNode(s.deleteLength, 46));
    auto top = std::make_unique<NodeArray>(49, true);
    top->Add(TextNode(s.topStartDistance, 50));
    top->Add(WordNode(s.topEndIndent, 89));
    top->Add(TextNode(s.topInnerCornerHook, 51));
    top->Add(TextNode(s.topEndHook, 52));
    top->Add(ColorNode(s.topColor, 63));
    rows_.push_back(std::move(top));
    auto bottom = std::make_unique<NodeArray>(53, true);
    bottom->Add(TextNode(s.bottomStartDistance, 54));
    bottom->Add(TextNode(s.bottomAnchorage, 55));
    bottom->Add(TextNode(s.bottomInnerCornerHook, 56));
    bottom->Add(ColorNode(s.bottomColor, 64));
    rows_.push_back(std::move(bottom));
    auto cover = std::make_unique<NodeArray>(48, true);
    cover->Add(TextNode(s.coverStartDistance, 77));
    cover->Add(TextNode(s.coverMidSlabHook, 57));
    cover->Add(TextNode(s.coverSupportHook, 58));
    cover->Add(TextNode(s.LabelModeText(false), 78));
    cover->Add(TextNode(s.LabelModeText(true), 79));
    cover->Add(WordNode(s.coverSupportDeduction, 76));
    cover->Add(ColorNode(s.coverColor, 65));
    rows_.push_back(std::move(cover));
    ListRows();
}

void RoofSlabPageForm::ApplyPage()
{
    RoofSlabProjectSettings& settings = ModuleRoofSlabSettings().project;
    for (auto& row : rows_)
        StoreRowToSettings(*row, &settings);
}

CommonTextNode* RoofSlabPageForm::SketchRow(int valueId)
{
    if (valueId < 1 || valueId > 4)
        return nullptr;
    const SketchPlace& place = kSketches[valueId - 1];
    for (auto& row : rows_)
        if (row->id() == place.group)
            if (auto* group = dynamic_cast<NodeArray*>(row.get()))
                return dynamic_cast<CommonTextNode*>(group->child(place.position));
    return nullptr;
}

std::wstring* RoofSlabPageForm::SketchField(int valueId)
{
    switch (valueId) {
    case 1: return &working_.bottomAnchorage;
    case 2: return &working_.coverSupportHook;
    case 3: return &working_.coverMidSlabHook;
    case 4: return &working_.topEndHook;
    default: return nullptr;
    }
}

std::wstring RoofSlabPageForm::SketchValue(int valueId) const
{
    switch (valueId) {
    case 1: return working_.bottomAnchorage;
    case 2: return working_.coverSupportHook;
    case 3: return working_.coverMidSlabHook;
    case 4: return working_.topEndHook;
    default: return std::wstring();
    }
}

void RoofSlabPageForm::SetSketchValue(int valueId, const std::wstring& text)
{
    std::wstring* field = SketchField(valueId);
    CommonTextNode* row = SketchRow(valueId);
    if (!field || !row)
        return;
    // The row keeps at most its entry limit; the field takes the same text, so both agree.
    row->SetText(text.c_str());
    *field = row->text();
    // The selected row's text box lies over its cell: it shows the new text too, or the row
    // would go on showing the old one until it is left.
    const int selected = grid_.SelectedRow();
    if (selected >= 0 && grid_.RowProperty(selected) == row && grid_.EditBox().Hwnd() != nullptr)
        SetWindowTextW(grid_.EditBox().Hwnd(), row->text());
    if (grid_.Hwnd())
        InvalidateRect(grid_.Hwnd(), nullptr, FALSE);
}

void RoofSlabPageForm::OnRowValueChanged(CommonNode& row)
{
    for (int valueId = 1; valueId <= 4; ++valueId)
        if (SketchRow(valueId) == &row) {
            *SketchField(valueId) = SketchRow(valueId)->text();
            RedrawCanvas();
        }
}

} // namespace korvath
