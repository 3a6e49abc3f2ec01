// sys::PromptLineResult: the answer of a one-edge prompt. Fields after the base: the entity
// id (64-bit handle, 0 for an edge of the imported drawing) and the segment (sys::Segment3d).
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/segment3d.h"
#include "tolvek/sys/prompt/prompt_result.h"

namespace sys {

class PromptLineResult : public PromptResult {
public:
    PromptLineResult() = default;
    PromptLineResult(int status, int key, std::uint64_t id, const Segment3d& segment)
        : PromptResult(status, nullptr, key), id_(id), segment_(segment) {}

    std::uint64_t EntityId() const { return id_; }
    const Segment3d& Segment() const { return segment_; }

private:
    std::uint64_t id_ = 0;
    Segment3d segment_;
};

} // namespace sys
