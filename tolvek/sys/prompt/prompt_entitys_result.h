// sys::PromptEntitysResult: the answer of a several-entity prompt. Fields after the base: the
// ids (growable array of 64-bit handles, in selection order; owned) and the box
// (sys::Bound3d: the model box spanned by the two corners of the selection window, or the
// single clicked point when a click on an entity ended the selection; empty unless the
// prompt asked for its selection box).
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/prompt/prompt_result.h"

namespace sys {

class PromptEntitysResult : public PromptResult {
public:
    PromptEntitysResult() = default;
    PromptEntitysResult(int status, const wchar_t* text, int key, std::vector<std::uint64_t> ids,
                        const Bound3d& box)
        : PromptResult(status, text, key), ids_(std::move(ids)), box_(box) {}

    int Count() const { return static_cast<int>(ids_.size()); }
    // Id n; 0 when n is negative or not below the count.
    std::uint64_t At(int n) const { return n < 0 || n >= Count() ? 0 : ids_[static_cast<std::size_t>(n)]; }
    const std::vector<std::uint64_t>& Ids() const { return ids_; }
    const Bound3d& Box() const { return box_; }

private:
    std::vector<std::uint64_t> ids_;
    Bound3d box_;
};

} // namespace sys
