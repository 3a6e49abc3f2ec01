// How recognised column details enter a library that may already hold details of the same
// name and elevation range: one question per run ("覆盖?"), whose answer holds for every
// duplicate of that run. The library window carries the plan out on its list and tree.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "plugins/pellimor/library/column_detail_fields.h"

namespace pellimor {

enum class DuplicateAnswer { kYes, kNo, kCancel };

struct RecognizedDetail {
    std::wstring name;
    ColumnDetailFields fields;
};

struct RecognizedDetailStep {
    enum Action { kSkip, kAdd, kReplace, kDrop };
    Action action = kSkip;
    // The name the detail enters with: cut before its first blank, "(重复)" appended when
    // the answer was No.
    std::wstring name;
    // kReplace: the index in the list keys (as they stood at this step) of the entry that goes.
    std::size_t replaced = 0;
};

// The message of the duplicate question, the key shown whole.
std::wstring DuplicateQuestion(const std::wstring& key);

// listKeys: the list texts of the library's entries, in order; updated as the plan adds and
// replaces, as the window's list will be. A null detail is skipped. ask is called at most
// once, with the question's message.
std::vector<RecognizedDetailStep> PlanRecognizedDetails(
    std::vector<std::wstring>& listKeys, const std::vector<const RecognizedDetail*>& details,
    const std::function<DuplicateAnswer(const std::wstring& message)>& ask);

} // namespace pellimor
