// A group row of the settings tree: owns its children and summarises their values.
#pragma once

#include <memory>
#include <vector>

#include "plugins/korvath/settings/common_node.h"

namespace korvath {

class NodeArray : public CommonNode {
public:
    NodeArray(int id, bool expanded);

    void Add(std::unique_ptr<CommonNode> child);

    int GetChildCount() override;
    Property* GetChild(int index) override;
    bool IsCollapsed() override { return !expanded_; }
    bool IsExpanded() const { return expanded_; }
    bool SetValue(const wchar_t* text) override;
    int FormatValue(wchar_t* buffer) override;

    CommonNode* child(int index);

private:
    std::vector<std::unique_ptr<CommonNode>> children_;
    bool expanded_ = false;
};

} // namespace korvath
