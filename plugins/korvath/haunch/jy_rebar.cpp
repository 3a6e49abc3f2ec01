/*
 * Groups bar paths of one grade and diameter, counts their bars and stores them. isDistribution
 * decides what a layer means: when set, the first layer's countOrSpacing is the spacing along
 * every path; otherwise each layer carries a bar count and is stored against the path of the same
 * position. TryAddPath, BarCount, Write and Read all branch on that flag, so a change to either
 * meaning touches all four.
 */
#include "plugins/korvath/haunch/jy_rebar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plugins/korvath/beam/element_array_streams.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

void WriteLayer(sys::WriteStream& stream, const HaunchBarLayer& layer) {
    stream.WriteUInt16(layer.height);
    stream.WriteUInt16(layer.countOrSpacing);
    stream.WriteInt32(layer.top);
}

// Reads the fields in WriteLayer's order, which differs from the order AddLayer fills them in.
HaunchBarLayer ReadLayer(sys::ReadStream& stream) {
    HaunchBarLayer layer;
    layer.height = stream.ReadUInt16();
    layer.countOrSpacing = stream.ReadUInt16();
    layer.top = stream.ReadInt32();
    return layer;
}

void WritePaths(sys::WriteStream& stream, const std::vector<std::vector<sys::Point2d>>& paths) {
    stream.WriteVarUInt(static_cast<std::uint32_t>(paths.size()));
    for (const std::vector<sys::Point2d>& path : paths)
        WritePoint2dArray(stream, path);
}

// The count is a claim: paths are added one at a time while the data lasts.
void ReadPaths(sys::ReadStream& stream, std::vector<std::vector<sys::Point2d>>& paths) {
    const std::uint32_t n = stream.ReadVarUInt();
    paths.clear();
    for (std::uint32_t i = 0; i < n; ++i) {
        std::vector<sys::Point2d> path;
        ReadPoint2dArray(stream, path);
        paths.push_back(std::move(path));
    }
}

} // namespace

int JYRebar::DistributionCount(std::size_t path) const {
    if (path >= paths.size() || layers.empty()) return 0;
    const int spacing = layers.front().countOrSpacing;
    if (spacing <= 0) return 0;
    long long length = 0;
    const std::vector<sys::Point2d>& points = paths[path];
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double segment = (points[i] - points[i - 1]).Length();
        // Each segment is truncated before it is summed, and capped so that the cast stays in
        // range; one that is not finite adds nothing.
        if (std::isfinite(segment)) length += static_cast<long long>(std::min(segment, 1e12));
    }
    // One bar per full spacing plus the starting one, and another when the remainder exceeds 0.45
    // of the spacing. Segments of 1000.7 and 500.2 at 200 give 1500 / 200 + 1 = 8, and the
    // remainder 100 is over 90, so 9.
    long long count = length / spacing + 1;
    if (static_cast<double>(length % spacing) > 0.45 * spacing) ++count;
    return static_cast<int>(std::min<long long>(count, 2147483647));
}

int JYRebar::BarCount() const {
    long long total = 0;
    if (isDistribution != 0) {
        for (std::size_t k = 0; k < paths.size(); ++k)
            total += DistributionCount(k);
    } else {
        // Counts come from the layers alone here; the number of paths plays no part.
        for (const HaunchBarLayer& layer : layers)
            total += layer.countOrSpacing;
    }
    return static_cast<int>(std::min<long long>(total, 2147483647));
}

void JYRebar::Write(sys::WriteStream& stream) const {
    stream.WriteByte(isDistribution);
    stream.WriteByte(spec.grade);
    stream.WriteByte(spec.diameter);
    WritePaths(stream, paths);
    const HaunchBarLayer none;
    if (isDistribution != 0) {
        WriteLayer(stream, layers.empty() ? none : layers.front());
        return;
    }
    // No layer count is stored, as Read takes one layer per path. Three paths with two layers
    // therefore write layers 0, 1 and 1 again, and layers beyond the last path are not written.
    for (std::size_t k = 0; k < paths.size(); ++k)
        WriteLayer(stream, k < layers.size() ? layers[k] : (layers.empty() ? none : layers.back()));
}

void JYRebar::Read(sys::ReadStream& stream, std::uint64_t owner, int ownerVersion) {
    JYRebar read;
    read.ownerId = owner;
    read.isDistribution = stream.ReadByte();
    read.spec.grade = stream.ReadByte();
    read.spec.diameter = stream.ReadByte();
    // Before version 2 a single layer came ahead of the paths. It is repeated until each path has
    // one, which is the form the newer layout yields; a distribution bar uses just the first, so
    // it stays single.
    if (ownerVersion < 2) {
        read.layers.push_back(ReadLayer(stream));
        ReadPaths(stream, read.paths);
        if (read.isDistribution == 0) {
            while (read.layers.size() < read.paths.size())
                read.layers.push_back(read.layers.back());
        }
    } else {
        ReadPaths(stream, read.paths);
        if (read.isDistribution != 0) {
            read.layers.push_back(ReadLayer(stream));
        } else {
            for (std::size_t k = 0; k < read.paths.size(); ++k)
                read.layers.push_back(ReadLayer(stream));
        }
    }
    *this = std::move(read);
}

namespace {

// Each segment's length truncated to whole millimetres: paths are compared, and short
// distribution paths dropped, by the lengths the rebar list shows.
std::vector<long long> SegmentLengths(const std::vector<sys::Point2d>& path) {
    std::vector<long long> lengths;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const double length = (path[i] - path[i - 1]).Length();
        lengths.push_back(std::isfinite(length) ? static_cast<long long>(std::min(length, 1e12)) : 0);
    }
    return lengths;
}

} // namespace

// False means the path does not belong to this group; true means it was dealt with, which includes
// a distribution path dropped for being too short.
bool JYRebar::TryAddPath(std::vector<sys::Point2d> path, sys::GradeDiameter pathSpec) {
    if (pathSpec.grade != spec.grade || pathSpec.diameter != spec.diameter) return false;
    const std::vector<long long> lengths = SegmentLengths(path);
    if (isDistribution != 0) {
        long long total = 0;
        for (long long l : lengths)
            total += l;
        const double spacing = layers.empty() ? 0 : layers.front().countOrSpacing;
        // At a spacing of 200 a path of 149 is dropped and one of 150 kept. Without a layer the
        // spacing is 0 and every path is kept.
        if (total >= 0.75 * spacing) paths.push_back(std::move(path));
        return true;
    }
    if (paths.empty()) {
        paths.push_back(std::move(path));
        return true;
    }
    // New paths are compared with the first one, not with each other, and by segment lengths
    // alone, without angles.
    const std::vector<long long> first = SegmentLengths(paths.front());
    if (first.size() != lengths.size()) return false;
    // A path drawn from its other end also matches: {996, 304} against {300, 1000} differs by 4 in
    // each segment when read backwards. It is stored in its own direction.
    const auto within = [&](bool backwards) {
        for (std::size_t k = 0; k < lengths.size(); ++k) {
            const long long other = backwards ? first[first.size() - 1 - k] : first[k];
            if (std::llabs(lengths[k] - other) > 5) return false;
        }
        return true;
    };
    if (!within(false) && !within(true)) return false;
    paths.push_back(std::move(path));
    return true;
}

void JYRebar::AddLayer(int height, int count, int top) {
    // Clamped before narrowing, so 70000 is held at 65535 instead of wrapping to 4464.
    layers.push_back({top, static_cast<std::uint16_t>(std::clamp(height, 0, 0xFFFF)),
                      static_cast<std::uint16_t>(std::clamp(count, 0, 0xFFFF))});
}

} // namespace korvath
