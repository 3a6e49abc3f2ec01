/*
 * Gives settings pages their shared frame: a splitter with a property grid and a shape canvas, and
 * the helpers that fill both. A derived page fills rows_ with nodes and then calls ListRows, which
 * hands the grid raw pointers to them. LoadSketch ties a sketch to the page through two callbacks
 * and an untyped page pointer. Rows must leave the grid before they are freed, so rebuilding
 * starts with ClearRows.
 */
#include "plugins/korvath/settings/grid_sketch_page.h"

#include <algorithm>
#include <exception>

#include "plugins/korvath/settings/common_text_node.h"
#include "plugins/korvath/settings/common_uint16_node.h"
#include "plugins/korvath/settings/common_uint32_node.h"
#include "plugins/korvath/settings/common_uint8_node.h"
#include "plugins/korvath/settings/node_array.h"
#include "tolvek/sys/app/app_instance.h"

namespace korvath {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kSplitPercent = 30;
// The empty picture: a canvas that hides keeps no stale shapes.
constexpr const wchar_t* kEmptyPicture = L"<Document/>";

} // namespace

GridSketchPage::GridSketchPage(const wchar_t* title)
{
    SetText(title);
    grid_.SetFont(L"宋体", 10);
    split_.SetOrientation(1);
    // The grid, added first, gets this share: about 300 of a page 1000 wide.
    split_.SetSplitPercent(kSplitPercent);
    AddChild(&split_);
    split_.AddChild(&grid_);
    split_.AddChild(&canvas_);
}

// Members are destroyed in reverse order, rows_ before grid_; without ClearRows here the grid
// would outlive the rows it points at.
GridSketchPage::~GridSketchPage()
{
    ClearRows();
    canvas_.ReleaseDocument();
}

std::unique_ptr<CommonNode> GridSketchPage::TextNode(const std::wstring& text, int id)
{
    return std::make_unique<CommonTextNode>(text.c_str(), id);
}

std::unique_ptr<CommonNode> GridSketchPage::ByteNode(int value, int id)
{
    // The cast keeps the low 8 bits: 300 would become 44, so callers pass 0 to 255.
    return std::make_unique<CommonUINT8Node>(static_cast<std::uint8_t>(value), id);
}

std::unique_ptr<CommonNode> GridSketchPage::WordNode(int value, int id)
{
    return std::make_unique<CommonUINT16Node>(static_cast<std::uint16_t>(value), id);
}

std::unique_ptr<CommonNode> GridSketchPage::ColorNode(std::int32_t value, int id)
{
    return std::make_unique<CommonUINT32Node>(static_cast<std::uint32_t>(value), id);
}

int GridSketchPage::CopySketchText(const std::wstring& text, wchar_t* buffer)
{
    // One place is kept for the terminator: a text of 300 characters gives n = 255 and the zero
    // goes to buffer[255]. The buffer must hold kSketchCharacters.
    const std::size_t n = std::min<std::size_t>(text.size(), kSketchCharacters - 1);
    std::copy_n(text.begin(), n, buffer);
    buffer[n] = L'\0';
    return static_cast<int>(n);
}

void GridSketchPage::ClearRows()
{
    grid_.Clear();
    rows_.clear();
}

void GridSketchPage::ResetCanvas()
{
    canvas_.SetDocument(nullptr, nullptr, kWhite, 0);
}

void GridSketchPage::ListRows()
{
    for (auto& row : rows_) {
        // A row that is no group gives null, which ends the inner loop at once; only direct
        // children of a group get the handler.
        auto* group = dynamic_cast<NodeArray*>(row.get());
        for (int i = 0; group && i < group->GetChildCount(); ++i)
            if (auto* color = dynamic_cast<CommonUINT32Node*>(group->child(i)))
                color->Click = ui::MakeEventHandler(this, &GridSketchPage::OnColorRowClick);
    }
    for (auto& row : rows_)
        grid_.AddProperty(row.get());
}

void GridSketchPage::HideCanvas()
{
    if (canvas_.Hwnd() == nullptr || !canvas_.IsVisible())
        return;
    canvas_.LoadDocument(nullptr, 0, kEmptyPicture, nullptr, nullptr, nullptr, kWhite);
    canvas_.Hide();
}

void GridSketchPage::ShowCanvas()
{
    if (canvas_.Hwnd() != nullptr && !canvas_.IsVisible())
        canvas_.Show();
}

bool GridSketchPage::LoadSketch(int resource, SketchReader reader, SketchWriter writer, void* page,
                                ui::ShapeControl::ManageShape** loaded)
{
    try {
        ui::ShapeControl::ManageShape* shapes =
            canvas_.LoadDocument(sys::ModuleInstance(), resource, L"TEXT", reader, writer, page, kWhite);
        // Written only on success, so the caller tests the result before using it.
        if (loaded != nullptr)
            *loaded = shapes;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void GridSketchPage::RedrawCanvas()
{
    if (canvas_.Hwnd() != nullptr)
        canvas_.Invalidate();
}

void GridSketchPage::OnColorRowClick(ui::Control*, ui::PropertyGrid::Property* row)
{
    // The static_cast is unchecked: the handler belongs only on rows that are CommonNode.
    if (auto* color = dynamic_cast<CommonUINT32Node*>(static_cast<CommonNode*>(row)))
        color->ChooseColor(&grid_, Hwnd());
}

LRESULT GridSketchPage::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_DESTROY reaches the page before its child windows are destroyed, so the grid drops its
    // rows while its window still exists. The destructor's later ClearRows then finds none.
    if (message == WM_DESTROY)
        ClearRows();
    return Form::WndProc(message, wParam, lParam);
}

void GridSketchPage::OnSize(int width, int height)
{
    Form::OnSize(width, height);
    split_.SetBounds(0, 0, width, height);
}

} // namespace korvath
