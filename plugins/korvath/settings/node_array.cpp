#include "plugins/korvath/settings/node_array.h"

#include <string>

namespace korvath {

namespace {

std::wstring ValueOf(CommonNode* row)
{
    wchar_t buffer[ui::PropertyGrid::kTextCapacity] = {};
    row->GetValue(buffer);
    return buffer;
}

std::wstring NameOf(CommonNode* row)
{
    wchar_t buffer[ui::PropertyGrid::kTextCapacity] = {};
    row->GetName(buffer);
    return buffer;
}

} // namespace

NodeArray::NodeArray(int id, bool expanded) : CommonNode(id), expanded_(expanded)
{
    flags_ = 0;
}

void NodeArray::Add(std::unique_ptr<CommonNode> child)
{
    if (child)
        children_.push_back(std::move(child));
}

int NodeArray::GetChildCount()
{
    return static_cast<int>(children_.size());
}

CommonNode* NodeArray::child(int index)
{
    if (index < 0 || index >= static_cast<int>(children_.size()))
        return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

ui::PropertyGrid::Property* NodeArray::GetChild(int index)
{
    return child(index);
}

bool NodeArray::SetValue(const wchar_t*)
{
    return false;
}

int NodeArray::FormatValue(wchar_t* buffer)
{
    std::wstring out;
    const int count = GetChildCount();
    switch (id_) {
    case 3: case 11: case 16: case 20: case 59: case 62: case 67: case 68: case 69:
    case 73: case 74: case 75: case 82: case 84: case 88:
        out = L"展开更多";
        break;
    case 5: case 7: case 85:
        for (int i = 0; i < count; ++i) {
            if (i)
                out += L',';
            out += ValueOf(child(i));
        }
        break;
    case 66:
        out = L"腰(" + (count > 0 ? ValueOf(child(0)) : std::wstring()) + L")|底(" +
              (count > 1 ? ValueOf(child(1)) : std::wstring()) + L")";
        break;
    default: {
        const int shown = (id_ == 48 || id_ == 49 || id_ == 53) ? count - 1 : count;
        for (int i = 0; i < shown; ++i) {
            if (i)
                out += L'|';
            out += NameOf(child(i)) + ValueOf(child(i));
        }
        break;
    }
    }
    return PutText(buffer, out.c_str());
}

} // namespace korvath
