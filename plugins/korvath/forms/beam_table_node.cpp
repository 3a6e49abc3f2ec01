#include "plugins/korvath/forms/beam_table_node.h"

#include <string>

#include "tolvek/ui/grid/data_grid_view.h"

namespace korvath {

BeamTableNode::BeamTableNode(int id, IOBeamTable* source, bool enabled, ui::DataGridView* view)
    : CommonNode(id), table_(std::make_unique<UIBeamTable>(source, id, false)), view_(view)
{
    table_->enabled = enabled;
    flags_ |= kTableRow;
}

BeamTableNode::~BeamTableNode()
{
    // The grid keeps a pointer at the document: it lets go of it before the document goes.
    if (view_ != nullptr && view_->GetDocument() == table_.get())
        view_->SetDocument(nullptr);
}

int BeamTableNode::FormatValue(wchar_t* buffer)
{
    return PutText(buffer, L"点击编辑");
}

bool BeamTableNode::ParseValue(const wchar_t* text)
{
    table_->enabled = text != nullptr && std::wstring(text) == L"启用表";
    table_->modified = true;
    return true;
}

void BeamTableNode::ShowDetail()
{
    if (view_ != nullptr)
        view_->SetDocument(table_.get());
}

bool BeamTableNode::StoreToTable(IOBeamTable& target)
{
    if (!table_->modified)
        return false;
    // The table hands its own enabled flag to the document as it takes the cells: the row's
    // flag is the one the user set.
    const bool enabled = table_->enabled;
    table_->RemoveEmptyRowsAndColumns(target);
    table_->enabled = enabled;
    return true;
}

} // namespace korvath
