#include "plugins/nostrel/raft/model_closure.h"

#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace nostrel {

namespace {

// Points of one model come from the vertices of one solid: a 0.5 mm grid matches them.
using Key = std::tuple<long long, long long, long long>;

Key KeyOf(const sys::Point3d& p) {
    return {std::llround(p.x * 2), std::llround(p.y * 2), std::llround(p.z * 2)};
}

} // namespace

std::vector<ClosureTriangle> ModelClosureTriangles(const RaftModelFaces& faces) {
    // Directed edges less their reverses: what is left is the boundary of the open shell.
    std::map<std::pair<Key, Key>, int> count;
    std::map<Key, sys::Point3d> points;
    for (const RaftModelFace& face : faces)
        for (const auto& loop : face.loops)
            for (std::size_t i = 0; i < loop.size(); ++i) {
                const sys::Point3d& a = loop[i];
                const sys::Point3d& b = loop[(i + 1) % loop.size()];
                const Key ka = KeyOf(a), kb = KeyOf(b);
                if (ka == kb) continue;
                points.emplace(ka, a);
                points.emplace(kb, b);
                auto reverse = count.find({kb, ka});
                if (reverse != count.end() && reverse->second > 0)
                    --reverse->second;
                else
                    ++count[{ka, kb}];
            }
    // The closing surface runs the boundary backwards.
    std::multimap<Key, Key> next;
    for (const auto& [edge, n] : count)
        for (int k = 0; k < n; ++k)
            next.emplace(edge.second, edge.first);
    std::vector<ClosureTriangle> out;
    while (!next.empty()) {
        auto it = next.begin();
        const Key start = it->first;
        std::vector<Key> loop{start};
        Key at = it->second;
        next.erase(it);
        // Every step uses up an edge, so the walk ends.
        while (at != start) {
            loop.push_back(at);
            auto step = next.find(at);
            if (step == next.end()) break;
            at = step->second;
            next.erase(step);
        }
        if (at != start || loop.size() < 3) continue;
        const sys::Point3d& p0 = points[loop[0]];
        for (std::size_t i = 1; i + 1 < loop.size(); ++i)
            out.push_back({p0, points[loop[i]], points[loop[i + 1]]});
    }
    return out;
}

} // namespace nostrel
