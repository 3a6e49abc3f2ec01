/*
 * Files display list numbers under the key last built in key_, which Find and Add share, so the
 * key must not be rebuilt between the two. Lists that lapse are appended to the caller's vector,
 * and the caller has to delete them.
 */
#include "tolvek/sys/gl/tube_list_cache.h"

namespace sys {

void TubeListCache::StartFrame(std::vector<int>& stale) {
    ++frame_;
    if (frame_ % kIdleFrames != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastFrame + kIdleFrames < frame_) {
            stale.push_back(it->second.list);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TubeListCache::CheckView(const Matrix44& view, std::vector<int>& stale) {
    bool same = true;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            same = same && view_[i][j] == view.m[i][j];
    if (same) return;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            view_[i][j] = view.m[i][j];
    // Settled stays false from here until the next StartFrame moves frame_ past this value.
    viewSince_ = frame_;
    TakeAll(stale);
}

const TubeListCache::Entry* TubeListCache::Find() {
    const auto it = entries_.find(std::string_view(key_));
    if (it == entries_.end()) return nullptr;
    it->second.lastFrame = frame_;
    return &it->second;
}

void TubeListCache::Add(const Entry& entry) {
    // A list already under this key would be replaced without being handed out, so Add belongs
    // after a Find that returned null.
    Entry& filed = entries_[key_];
    filed = entry;
    filed.lastFrame = frame_;
}

void TubeListCache::TakeAll(std::vector<int>& out) {
    for (const auto& [key, entry] : entries_)
        out.push_back(entry.list);
    entries_.clear();
}

} // namespace sys
