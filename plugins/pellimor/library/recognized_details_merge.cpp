/*
 * Plans how recognised details enter the list, without touching the window. Each detail's list
 * text serves as its key and is looked up among the keys so far; these are edited along the way,
 * so a detail is also compared with those planned before it.
 */
#include "plugins/pellimor/library/recognized_details_merge.h"

#include <optional>

namespace pellimor {

std::wstring DuplicateQuestion(const std::wstring& key) {
    return L"同名同标高的大样" + key + L"已存在，是否覆盖？";
}

std::vector<RecognizedDetailStep> PlanRecognizedDetails(
    std::vector<std::wstring>& listKeys, const std::vector<const RecognizedDetail*>& details,
    const std::function<DuplicateAnswer(const std::wstring& message)>& ask) {
    std::vector<RecognizedDetailStep> steps(details.size());
    std::optional<DuplicateAnswer> answer;
    for (std::size_t i = 0; i < details.size(); ++i) {
        const RecognizedDetail* d = details[i];
        if (d == nullptr) {
            continue;
        }
        RecognizedDetailStep& step = steps[i];
        // Without a blank, find gives npos and the whole name is kept.
        step.name = d->name.substr(0, d->name.find(L' '));
        const std::wstring key = DetailListText(step.name, d->fields);
        std::optional<std::size_t> equal;
        for (std::size_t e = 0; e < listKeys.size(); ++e) {
            if (listKeys[e] != key) {
                continue;
            }
            equal = e;
            if (!answer) {
                answer = ask(DuplicateQuestion(key));
                break;
            }
        }
        if (!equal) {
            step.action = RecognizedDetailStep::kAdd;
        } else if (*answer == DuplicateAnswer::kCancel) {
            // Cancel drops only the duplicates; details with a new key are still added.
            step.action = RecognizedDetailStep::kDrop;
            continue;
        } else if (*answer == DuplicateAnswer::kYes) {
            step.action = RecognizedDetailStep::kReplace;
            step.replaced = *equal;
            // Later entries move down, so replaced fits only steps carried out in order: replacing
            // A in A, B, C leaves B, C, A, and B is then index 0.
            listKeys.erase(listKeys.begin() + static_cast<std::ptrdiff_t>(*equal));
        } else {
            step.action = RecognizedDetailStep::kAdd;
            step.name += L"(重复)";
        }
        listKeys.push_back(DetailListText(step.name, d->fields));
    }
    return steps;
}

} // namespace pellimor
