// Pixel buffers of window surfaces, kept when a surface goes so that the next one takes them
// again. Internal to the layer.
//
// A window DC draws through a buffer the size of the window (xlib_surface.cpp), made for every
// GetDC and BeginPaint. A fresh one costs a page fault for every 4 KB of it when it is filled,
// and under the test build's allocator every large block is fresh memory: that was most of what
// a window DC cost. A buffer taken again holds what the last DC left in it; that never shows,
// because the surface reads every rectangle from the window into the buffer before drawing reads
// or writes it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform::gdi {

class SurfaceBufferPool {
public:
    explicit SurfaceBufferPool(std::size_t keep) : keep_(keep) {}

    // A buffer of at least `words` words: the smallest kept one that is large enough (its words
    // as the last user left them), else a new one of `words` words, each `fill`.
    std::vector<std::uint32_t> Take(std::size_t words, std::uint32_t fill) {
        {
            std::lock_guard guard(lock_);
            auto best = kept_.end();
            for (auto it = kept_.begin(); it != kept_.end(); ++it)
                if (it->size() >= words && (best == kept_.end() || it->size() < best->size())) best = it;
            if (best != kept_.end()) {
                std::vector<std::uint32_t> buffer = std::move(*best);
                kept_.erase(best);
                return buffer;
            }
        }
        return std::vector<std::uint32_t>(words, fill);
    }

    // Keeps `buffer` for a later Take. Beyond `keep` buffers the smallest is let go: a large one
    // serves a small window too.
    void Give(std::vector<std::uint32_t> buffer) {
        if (buffer.empty()) return;
        std::lock_guard guard(lock_);
        kept_.push_back(std::move(buffer));
        if (kept_.size() <= keep_) return;
        kept_.erase(std::min_element(kept_.begin(), kept_.end(),
                                     [](const auto& a, const auto& b) { return a.size() < b.size(); }));
    }

    std::size_t Kept() const {
        std::lock_guard guard(lock_);
        return kept_.size();
    }

private:
    mutable std::mutex lock_;
    std::size_t keep_;
    std::vector<std::vector<std::uint32_t>> kept_;
};

} // namespace platform::gdi
