// sys::TubeListCache: the display lists of the bar tubes a context has drawn, by what was
// drawn, so that a view showing the same bars frame after frame sweeps each of them once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

// Keyed by every argument of the tube call, in bytes: a member that is edited, undone or
// rebuilt draws its bars with other arguments and so gets lists of its own, while the lists
// of the members left alone are called again. The screen's normals are turned by the view
// (GLContext::SetNormal), so a list holds for the turn of the view it was compiled in only:
// a turned view drops them all, and lists are compiled again only once the view has stayed
// as it is for a frame (an orbit draws as before, without compiling lists it cannot reuse).
// A list not called for kIdleFrames frames is dropped. The cache names the lists; the
// context makes, calls and deletes them.
class TubeListCache {
public:
    static constexpr std::uint64_t kIdleFrames = 32;

    struct Entry {
        int list = 0;
        std::uint64_t lastFrame = 0;
        // What drawing the tube leaves in the context besides OpenGL's own state.
        std::uint64_t normals = 0; // normals set
        Point3d lastNormal;
    };

    // A new frame: every kIdleFrames frames the lists not called for as long go to `stale`.
    void StartFrame(std::vector<int>& stale);
    // Checks the view's turn (the upper 3 x 3 of its matrix) before a tube is drawn: when it
    // is not the one of the lists, all of them go to `stale`.
    void CheckView(const Matrix44& view, std::vector<int>& stale);
    // Lists may be compiled: the view has been the same since a frame before this one.
    bool Settled() const { return frame_ > viewSince_; }

    // The key under construction: cleared, then the arguments appended.
    std::string& Key() {
        key_.clear();
        return key_;
    }
    template <typename T> void Append(const T& value) {
        key_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // The entry of the key made last, marked as called in this frame; null when there is none.
    const Entry* Find();
    // Files the list under the key made last.
    void Add(const Entry& entry);
    // Every list, for the context to delete; the cache is left empty.
    void TakeAll(std::vector<int>& out);
    std::size_t Size() const { return entries_.size(); }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries_;
    std::string key_;
    double view_[3][3] = {};
    std::uint64_t frame_ = 0;
    std::uint64_t viewSince_ = 0;
};

} // namespace sys
