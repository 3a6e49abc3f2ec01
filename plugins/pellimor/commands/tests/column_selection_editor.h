// An editor for the column commands' tests: the selection prompts are answered from a
// script, and their texts and class filters are recorded.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace pellimor::testing {

class ColumnSelectionEditor final : public korvath::testing::NullEditor {
public:
    std::deque<sys::PromptEntitysResult> selections;
    std::vector<std::wstring> prompts;
    std::vector<std::string> filters; // the first class of each prompt's filter

    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t* prompt,
                                          sys::PromptFilter filter) override {
        prompts.emplace_back(prompt);
        filters.emplace_back(filter != nullptr && filter[0] != nullptr ? filter[0] : "");
        if (selections.empty()) return out = sys::PromptEntitysResult();
        out = selections.front();
        selections.pop_front();
        return out;
    }

    // A completed pick of the ids, or a cancel (status 0).
    void Pick(std::vector<std::uint64_t> ids) { selections.emplace_back(1, nullptr, 0, std::move(ids), sys::Bound3d()); }
    void Cancel() { selections.emplace_back(); }
};

} // namespace pellimor::testing
