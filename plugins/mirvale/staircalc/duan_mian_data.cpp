/*
 * Stores, reads back and compares the transverse bar figures of a flight's section, and builds the
 * two figures offered for an empty one. The section writes a version byte and a 16-bit count, then
 * each figure writes its own version, hooks and points; reading must follow exactly that order.
 * Either reader throws on a version above its own constant, while lower ones are read with the
 * same layout.
 */
#include "plugins/mirvale/staircalc/duan_mian_data.h"

#include <cmath>

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace mirvale {

namespace {

constexpr std::uint8_t kSectionVersion = 2;
constexpr std::uint8_t kFigureVersion = 2;

// Points are stored as floats, so an exact comparison would tell a figure from its own stored
// copy: 1234.1 may come back up to 0.00006 off.
bool Near(double a, double b) {
    return std::fabs(a - b) <= 0.001;
}

} // namespace

// The cast is unchecked: a target passed in must already be a GuJin_Base.
DY_Base* GuJin_Base::Clone(DY_Base* target) const {
    auto* figure = target != nullptr ? static_cast<GuJin_Base*>(target) : new GuJin_Base();
    *figure = *this;
    return figure;
}

void GuJin_Base::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kFigureVersion);
    // The signed code survives the unsigned byte, as Read casts it back: -2 is written as 254 and
    // read as -2.
    s.WriteByte(static_cast<std::uint8_t>(startHook));
    s.WriteByte(static_cast<std::uint8_t>(endHook));
    s.WriteUInt16(static_cast<std::uint16_t>(path.size()));
    for (const sys::PolyVertex& v : path) {
        s.WriteFloat(static_cast<float>(v.point.x));
        s.WriteFloat(static_cast<float>(v.point.y));
    }
}

void GuJin_Base::Read(sys::ReadStream* stream) {
    sys::ReadStream& s = *stream;
    if (s.ReadByte() > kFigureVersion) throw "err";
    startHook = static_cast<std::int8_t>(s.ReadByte());
    endHook = static_cast<std::int8_t>(s.ReadByte());
    const std::uint16_t n = s.ReadUInt16();
    path.clear();
    // Grown vertex by vertex: a forged count never sizes memory the data does not back.
    for (std::uint16_t i = 0; i < n; ++i) {
        const float x = s.ReadFloat();
        const float y = s.ReadFloat();
        path.emplace_back(x, y);
    }
}

bool GuJin_Base::IsEqual(const GuJin_Base& other) const {
    if (path.size() != other.path.size() || startHook != other.startHook || endHook != other.endHook) return false;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const sys::PolyVertex& a = path[i];
        const sys::PolyVertex& b = other.path[i];
        if (!Near(a.point.x, b.point.x) || !Near(a.point.y, b.point.y) || !Near(a.bulge, b.bulge)) return false;
    }
    return true;
}

void DuanMianData::Write(sys::WriteStream* stream) const {
    stream->WriteByte(kSectionVersion);
    stream->WriteUInt16(static_cast<std::uint16_t>(figures.size()));
    for (const GuJin_Base& figure : figures) figure.Write(stream);
}

void DuanMianData::Read(sys::ReadStream* stream) {
    if (stream->ReadByte() > kSectionVersion) throw "err";
    const std::uint16_t n = stream->ReadUInt16();
    for (std::uint16_t i = 0; i < n; ++i) {
        GuJin_Base figure;
        figure.Read(stream);
        // Added only once fully read, so a figure that throws midway is not in the list, while
        // those before it stay.
        figures.push_back(std::move(figure));
    }
}

// Order counts: the same figures in another sequence are unequal.
bool DuanMianData::IsEqual(const DuanMianData& other) const {
    if (figures.size() != other.figures.size()) return false;
    for (std::size_t i = 0; i < figures.size(); ++i)
        if (!figures[i].IsEqual(other.figures[i])) return false;
    return true;
}

void DefaultFigures(int typeCode, int thickness, int width, std::vector<GuJin_Base>& out) {
    const double t = thickness;
    const double w = width;
    auto figure = [&out](std::vector<sys::PolyVertex> path) {
        GuJin_Base f;
        f.path = std::move(path);
        out.push_back(std::move(f));
    };
    // With thickness 100 and width 1200, the first box runs (50, 85), (50, 15), (1150, 15), (1150,
    // 85) and is open at the top, the second is open at the bottom. The straight pair lies at
    // heights 15 and 67.
    if (typeCode > 20) {
        figure({{50, t - 15}, {50, 15}, {w - 50, 15}, {w - 50, t - 15}});
        figure({{50, 15}, {50, t - 15}, {w - 50, t - 15}, {w - 50, 15}});
    } else {
        figure({{25, 15}, {w - 25, 15}});
        figure({{25, t - 33}, {w - 25, t - 33}});
    }
}

} // namespace mirvale
