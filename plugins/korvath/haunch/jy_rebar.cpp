#include "plugins/korvath/haunch/jy_rebar.h"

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
    for (std::size_t k = 0; k < paths.size(); ++k)
        WriteLayer(stream, k < layers.size() ? layers[k] : (layers.empty() ? none : layers.back()));
}

void JYRebar::Read(sys::ReadStream& stream, std::uint64_t owner, int ownerVersion) {
    JYRebar read;
    read.ownerId = owner;
    read.isDistribution = stream.ReadByte();
    read.spec.grade = stream.ReadByte();
    read.spec.diameter = stream.ReadByte();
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

} // namespace korvath
