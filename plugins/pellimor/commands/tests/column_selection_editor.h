// An editor for the column commands' tests: the selection and point prompts are answered
// from scripts, and their texts, class filters and jigs are recorded.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace pellimor::testing {

class ColumnSelectionEditor final : public korvath::testing::NullEditor {
public:
    std::deque<sys::PromptEntitysResult> selections;
    std::vector<std::wstring> prompts;
    std::vector<std::string> filters; // the first class of each selection prompt's filter
    std::deque<sys::PromptEntityResult> entities;
    std::deque<sys::PromptPointResult> points;
    std::vector<bool> jigs; // per point prompt: whether a jig was given

    sys::PromptEntityResult& GetEntity(sys::PromptEntityResult& out, const wchar_t* prompt,
                                       sys::PromptFilter filter) override {
        prompts.emplace_back(prompt);
        filters.emplace_back(filter != nullptr && filter[0] != nullptr ? filter[0] : "");
        return out = Next(entities);
    }
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt,
                                     sys::DrawJig* jig) override {
        prompts.emplace_back(prompt);
        jigs.push_back(jig != nullptr);
        if (jig != nullptr && onJig) onJig(*jig);
        return out = Next(points);
    }
    std::function<void(sys::DrawJig&)> onJig; // looks at the jig while its prompt is open

    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t* prompt,
                                          sys::PromptFilter filter) override {
        prompts.emplace_back(prompt);
        filters.emplace_back(filter != nullptr && filter[0] != nullptr ? filter[0] : "");
        if (selections.empty()) return out = sys::PromptEntitysResult();
        out = selections.front();
        selections.pop_front();
        return out;
    }

    // The modal windows shown through the editor: each is handed to onDialog while it would
    // show, and the answer is the window's result.
    int dialogs = 0;
    LRESULT dialogAnswer = 0;
    std::function<void(ui::Control&)> onDialog;
    LRESULT ShowDialog(ui::Control* form) override {
        ++dialogs;
        if (form != nullptr && onDialog) onDialog(*form);
        return dialogAnswer;
    }
    // Work for the UI thread runs at once.
    int uiRuns = 0;
    LRESULT RunOnUiThread(sys::ViewThreadFunction function, LPARAM argument) override {
        ++uiRuns;
        return function != nullptr ? function(argument) : 0;
    }

    void PickColumn(std::uint64_t id) { entities.emplace_back(1, nullptr, 0, sys::Point3d(), id); }
    void PickPoint(double x, double y) { points.emplace_back(1, nullptr, 0, sys::Point3d(x, y, 0), sys::Point2d()); }
    void CancelPoint() { points.emplace_back(); }

    // A completed pick of the ids, or a cancel (status 0).
    void Pick(std::vector<std::uint64_t> ids) { selections.emplace_back(1, nullptr, 0, std::move(ids), sys::Bound3d()); }
    void Cancel() { selections.emplace_back(); }

private:
    template <typename R> static R Next(std::deque<R>& queue) {
        if (queue.empty()) return R();
        R front = queue.front();
        queue.pop_front();
        return front;
    }
};

} // namespace pellimor::testing
