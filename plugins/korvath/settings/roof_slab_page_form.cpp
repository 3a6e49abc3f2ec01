#include "plugins/korvath/settings/roof_slab_page_form.h"

#include <algorithm>
#include <exception>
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

constexpr std::uint32_t kRoofSlabPageFormWhite = 0xFFFFFF;
constexpr int kRoofSlabPageFormSplitPercent = 30;
constexpr int kRoofSlabPageFormSketchCharacters = 256;
// The empty picture: a canvas that hides keeps no stale shapes.
constexpr const wchar_t* kRoofSlabPageFormEmptyPicture = L"<Document/>";

constexpr SketchPlace kSketches[] = {{53, 1, 55, 180}, {48, 2, 58, 181}, {48, 1, 57, 182}, {49, 3, 52, 183}};

std::unique_ptr<CommonNode> RoofSlabPageFormText(const std::wstring& text, int id)
{
    return std::make_unique<CommonTextNode>(text.c_str(), id);
}

std::unique_ptr<CommonNode> RoofSlabPageFormWord(int value, int id)
{
    return std::make_unique<CommonUINT16Node>(static_cast<std::uint16_t>(value), id);
}

std::unique_ptr<CommonNode> RoofSlabPageFormColor(std::int32_t value, int id)
{
    return std::make_unique<CommonUINT32Node>(static_cast<std::uint32_t>(value), id);
}

} // namespace

RoofSlabPageForm::RoofSlabPageForm()
{
    SetText(L"屋面板");
    grid_.SetFont(L"宋体", 10);
    split_.SetOrientation(1);
    split_.SetSplitPercent(kRoofSlabPageFormSplitPercent);
    AddChild(&split_);
    split_.AddChild(&grid_);
    split_.AddChild(&canvas_);
}

void RoofSlabPageForm::OnGridValueChanged(ui::Control*, ui::PropertyGrid::Property* row)
{
    // Every row of the page is a CommonNode.
    if (row)
        OnRowValueChanged(*static_cast<CommonNode*>(row));
}

void RoofSlabPageForm::OnSelectedRowChanged(ui::Control*, void* row)
{
    ShowRowDetail(static_cast<CommonNode*>(static_cast<ui::PropertyGrid::Property*>(row)));
}

RoofSlabPageForm::~RoofSlabPageForm()
{
    ClearRows();
    canvas_.ReleaseDocument();
}

void RoofSlabPageForm::ShowRowDetail(CommonNode* row)
{
    const int sketch = row != nullptr ? SketchOf(*row) : 0;
    if (sketch == 0) {
        if (canvas_.Hwnd() != nullptr && canvas_.IsVisible()) {
            canvas_.LoadDocument(nullptr, 0, kRoofSlabPageFormEmptyPicture, nullptr, nullptr, nullptr,
                                 kRoofSlabPageFormWhite);
            canvas_.Hide();
        }
        shownSketch_ = 0;
        return;
    }
    if (canvas_.Hwnd() != nullptr && !canvas_.IsVisible())
        canvas_.Show();
    const int shownBefore = shownSketch_;
    // The canvas draws the sketch as it loads, asking for its value.
    shownSketch_ = sketch;
    try {
        canvas_.LoadDocument(sys::ModuleInstance(), sketch, L"TEXT", &RoofSlabPageForm::GetSketchValue,
                             &RoofSlabPageForm::SetSketchValue, this, kRoofSlabPageFormWhite);
    } catch (const std::exception&) {
        // A sketch that does not read leaves the canvas as it was: the page stays usable.
        shownSketch_ = shownBefore;
    }
}

int RoofSlabPageForm::GetSketchValue(std::uint16_t id, void* page, wchar_t* buffer)
{
    auto* self = static_cast<RoofSlabPageForm*>(page);
    if (self == nullptr || buffer == nullptr)
        return 0;
    const std::wstring text = self->SketchValue(id);
    const std::size_t n = std::min<std::size_t>(text.size(), kRoofSlabPageFormSketchCharacters - 1);
    std::copy_n(text.begin(), n, buffer);
    buffer[n] = L'\0';
    return static_cast<int>(n);
}

void RoofSlabPageForm::SetSketchValue(std::uint16_t id, const wchar_t* text, void* page,
                                      ui::ShapeControl::ManageShape*)
{
    auto* self = static_cast<RoofSlabPageForm*>(page);
    if (self == nullptr)
        return;
    self->SetSketchValue(id, text != nullptr ? text : L"");
    if (self->canvas_.Hwnd() != nullptr)
        self->canvas_.Invalidate();
}

void RoofSlabPageForm::ClearRows()
{
    grid_.Clear();
    rows_.clear();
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
    canvas_.SetDocument(nullptr, nullptr, kRoofSlabPageFormWhite, 0);
    shownSketch_ = 0;
    grid_.SelectedPropertyChanged = ui::MakeEventHandler(this, &RoofSlabPageForm::OnSelectedRowChanged);
    grid_.PropertyValueChanged = ui::MakeEventHandler(this, &RoofSlabPageForm::OnGridValueChanged);
    working_ = ModuleRoofSlabSettings().project;
    const RoofSlabProjectSettings& s = working_;
    rows_.push_back(RoofSlabPageFormWord(s.ignoreColumnFootLength, 45));
    rows_.push_back(RoofSlabPageFormWord(s.deleteLength, 46));
    auto top = std::make_unique<NodeArray>(49, true);
    top->Add(RoofSlabPageFormText(s.topStartDistance, 50));
    top->Add(RoofSlabPageFormWord(s.topEndIndent, 89));
    top->Add(RoofSlabPageFormText(s.topInnerCornerHook, 51));
    top->Add(RoofSlabPageFormText(s.topEndHook, 52));
    top->Add(RoofSlabPageFormColor(s.topColor, 63));
    rows_.push_back(std::move(top));
    auto bottom = std::make_unique<NodeArray>(53, true);
    bottom->Add(RoofSlabPageFormText(s.bottomStartDistance, 54));
    bottom->Add(RoofSlabPageFormText(s.bottomAnchorage, 55));
    bottom->Add(RoofSlabPageFormText(s.bottomInnerCornerHook, 56));
    bottom->Add(RoofSlabPageFormColor(s.bottomColor, 64));
    rows_.push_back(std::move(bottom));
    auto cover = std::make_unique<NodeArray>(48, true);
    cover->Add(RoofSlabPageFormText(s.coverStartDistance, 77));
    cover->Add(RoofSlabPageFormText(s.coverMidSlabHook, 57));
    cover->Add(RoofSlabPageFormText(s.coverSupportHook, 58));
    cover->Add(RoofSlabPageFormText(s.LabelModeText(false), 78));
    cover->Add(RoofSlabPageFormText(s.LabelModeText(true), 79));
    cover->Add(RoofSlabPageFormWord(s.coverSupportDeduction, 76));
    cover->Add(RoofSlabPageFormColor(s.coverColor, 65));
    rows_.push_back(std::move(cover));
    for (auto& row : rows_) {
        auto* group = dynamic_cast<NodeArray*>(row.get());
        for (int i = 0; group && i < group->GetChildCount(); ++i)
            if (auto* color = dynamic_cast<CommonUINT32Node*>(group->child(i)))
                color->Click = ui::MakeEventHandler(this, &RoofSlabPageForm::OnColorRowClick);
    }
    for (auto& row : rows_)
        grid_.AddProperty(row.get());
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
            if (canvas_.Hwnd() != nullptr)
                canvas_.Invalidate();
        }
}

void RoofSlabPageForm::OnColorRowClick(ui::Control*, ui::PropertyGrid::Property* row)
{
    if (auto* color = dynamic_cast<CommonUINT32Node*>(static_cast<CommonNode*>(row)))
        color->ChooseColor(&grid_, Hwnd());
}

LRESULT RoofSlabPageForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
        ClearRows();
    return Form::WndProc(message, wParam, lParam);
}

void RoofSlabPageForm::OnSize(int width, int height)
{
    Form::OnSize(width, height);
    split_.SetBounds(0, 0, width, height);
}

} // namespace korvath
