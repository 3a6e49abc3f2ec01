// sys::PromptLinesResult: the answer of a several-edge prompt. Fields after the base: the
// lines (growable array of {entity id, sys::Segment3d}, id 0 for edges of the imported
// drawing; owned).
#pragma once

#include <vector>

#include "tolvek/sys/prompt/prompt_result.h"
#include "tolvek/sys/prompt/segment_record.h"

namespace sys {

class PromptLinesResult : public PromptResult {
public:
    PromptLinesResult() = default;
    PromptLinesResult(int status, int key, std::vector<SegmentRecord> lines)
        : PromptResult(status, nullptr, key), lines_(std::move(lines)) {}

    int Count() const { return static_cast<int>(lines_.size()); }
    const std::vector<SegmentRecord>& Lines() const { return lines_; }

private:
    std::vector<SegmentRecord> lines_;
};

} // namespace sys
