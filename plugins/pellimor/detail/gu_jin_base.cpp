/*
 * Copies, compares, stores and reshapes a stirrup's path along with its hooks, notation, wrapped
 * bars and kind. There are two record layouts: Read and Write put the hooks after the notation,
 * SaveToStream and LoadFromStream put them before the path, so a record goes back only through its
 * own pair. Both pairs share the version number and the notation helpers. No flag says that a path
 * is closed: IsHoop and ArcThroughVertex work it out from the distance between the first and last
 * vertex.
 */
#include "plugins/pellimor/detail/gu_jin_base.h"

#include <cmath>

#include "plugins/pellimor/detail/item_records.h"
#include "plugins/pellimor/geometry/arc_measures.h"

namespace pellimor {

namespace {

// The tolerance holds per axis, not as a distance: 0.0009 off in both x and y still passes, though
// the points lie about 0.0013 apart.
bool SameVertex(const sys::PolyVertex& a, const sys::PolyVertex& b) {
    return std::fabs(a.point.x - b.point.x) <= 0.001 && std::fabs(a.point.y - b.point.y) <= 0.001 &&
           std::fabs(a.bulge - b.bulge) <= 0.001;
}

} // namespace

// The path and the bar list are copied, so the caller keeps its own. A null path or a count of
// zero or less leaves the path empty.
GuJin_Base::GuJin_Base(const sys::PolyVertex* path, int count, const sys::RebarAltDenseSpacingSpec& spec,
                       int startHook, int endHook, const std::vector<std::int32_t>* wrappedBars)
    : startHook_(static_cast<std::int8_t>(startHook)), endHook_(static_cast<std::int8_t>(endHook)),
      spec_(spec) {
    if (path != nullptr && count > 0) path_.assign(path, path + count);
    if (wrappedBars != nullptr) wrappedBars_ = *wrappedBars;
}

void GuJin_Base::Assign(const GuJin_Base& other) {
    if (this != &other) *this = other;
}

void GuJin_Base::CloneInto(DY_Base& target) const {
    SameKind<GuJin_Base>(target).Assign(*this);
}

std::unique_ptr<DY_Base> GuJin_Base::Clone() const {
    return std::make_unique<GuJin_Base>(*this);
}

void GuJin_Base::Read(sys::MemoryStream& stream) {
    const int version = ReadVersion(stream, kRecordVersion);
    const int count = stream.ReadUInt16();
    std::vector<sys::PolyVertex> path;
    for (int i = 0; i < count; ++i)
        path.push_back(ReadVertex(stream));
    // Replaced only once all vertices are in, so a throw among them leaves the old path.
    path_ = std::move(path);
    // Versions 0 and 1 hold no notation, so the former one is dropped before the version test.
    spec_.Clear();
    if (version >= 2) spec_ = ReadStirrupNotation(stream, version == 2);
    // The cast restores the sign: a hook of -3 is stored as byte 253.
    startHook_ = static_cast<std::int8_t>(stream.ReadByte());
    endHook_ = static_cast<std::int8_t>(stream.ReadByte());
    const int wrapped = stream.ReadInt16();
    for (int i = 0; i < wrapped; ++i)
        wrappedBars_.push_back(static_cast<std::int32_t>(stream.ReadVarUInt()));
    if (version >= 4) kind_ = stream.ReadByte();
}

void GuJin_Base::Write(sys::MemoryStream& stream) const {
    stream.WriteByte(kRecordVersion);
    stream.WriteInt16(static_cast<int>(path_.size()));
    for (const sys::PolyVertex& v : path_)
        WriteVertex(stream, v);
    WriteStirrupNotation(stream, spec_);
    stream.WriteByte(startHook_);
    stream.WriteByte(endHook_);
    stream.WriteInt16(static_cast<int>(wrappedBars_.size()));
    for (const std::int32_t bar : wrappedBars_)
        stream.WriteVarUInt(static_cast<std::uint32_t>(bar));
    stream.WriteByte(kind_);
}

void GuJin_Base::ShiftOrigin(float dx, float dy) {
    const sys::Point2d shift(dx, dy);
    // A vertex at (dx, dy) lands on (0, 0); bulges stay, as moving a path does not bend it.
    for (sys::PolyVertex& v : path_)
        v.point = v.point.Subtract(shift);
}

void GuJin_Base::SaveToStream(sys::WriteStream& stream) const {
    stream.WriteByte(kRecordVersion);
    stream.WriteByte(startHook_);
    stream.WriteByte(endHook_);
    stream.WriteUInt16(RecordCount16(path_.size()));
    for (const sys::PolyVertex& v : path_) {
        // Three 4-byte floats make the 12 bytes that LoadFromStream takes per vertex; coordinates
        // are rounded to float here.
        const float values[3] = {static_cast<float>(v.point.x), static_cast<float>(v.point.y), v.bulge};
        stream.Write(values, sizeof values);
    }
    WriteStirrupNotation(stream, spec_);
    stream.WriteUInt16(RecordCount16(wrappedBars_.size()));
    for (const std::int32_t bar : wrappedBars_)
        stream.WriteVarUInt(static_cast<std::uint32_t>(bar));
    stream.WriteByte(kind_);
}

void GuJin_Base::LoadFromStream(sys::ReadStream& stream) {
    const int version = ReadVersion(stream, kRecordVersion);
    startHook_ = static_cast<std::int8_t>(stream.ReadByte());
    endHook_ = static_cast<std::int8_t>(stream.ReadByte());
    path_.assign(stream.ReadUInt16(), sys::PolyVertex());
    for (sys::PolyVertex& v : path_) {
        float values[3] = {0, 0, 0};
        ReadRaw(stream, values, sizeof values);
        v = sys::PolyVertex(sys::Point2d(values[0], values[1]), values[2]);
    }
    spec_.Clear();
    if (version >= 2) spec_ = ReadStirrupNotation(stream, version == 2);
    wrappedBars_.assign(stream.ReadUInt16(), 0);
    for (std::int32_t& bar : wrappedBars_)
        bar = static_cast<std::int32_t>(stream.ReadVarUInt());
    kind_ = version >= 4 ? stream.ReadByte() : 0;
}

// Order counts: the same hoop started at another corner, or the same bars listed in another order,
// compares as different.
bool GuJin_Base::IsSame(const GuJin_Base& other) const {
    if (path_.size() != other.path_.size()) return false;
    for (std::size_t i = 0; i < path_.size(); ++i) {
        if (!SameVertex(path_[i], other.path_[i])) return false;
    }
    return startHook_ == other.startHook_ && endHook_ == other.endHook_ &&
           spec_.diameterByte == other.spec_.diameterByte &&
           spec_.secondDiameterByte == other.spec_.secondDiameterByte && spec_.word == other.spec_.word &&
           spec_.normalSpacing == other.spec_.normalSpacing && wrappedBars_ == other.wrappedBars_ &&
           kind_ == other.kind_;
}

bool GuJin_Base::IsHoop() const {
    // The limit is on the squared distance: ends 0.3 apart give 0.09 and count as closed, even
    // with two vertices.
    if (path_.size() >= 2 && path_.front().point.Subtract(path_.back().point).LengthSquared() < 0.1)
        return true;
    if (IsCircle()) return true;
    return path_.size() != 2;
}

bool GuJin_Base::IsCircle() const {
    // A bulge of 1 is a counterclockwise half circle, so two of them make the full turn; clockwise
    // halves, with -1, do not match.
    return path_.size() == 3 && std::fabs(path_[0].bulge - 1) < 0.01 && std::fabs(path_[1].bulge - 1) < 0.01;
}

void GuJin_Base::ArcThroughVertex(int i) {
    const int full = static_cast<int>(path_.size());
    if (full < 3) return;
    const bool closed = path_.back().point.Subtract(path_.front().point).LengthSquared() <= 0.001;
    // The repeated end is left out of the count so that neighbours wrap correctly: with five
    // vertices closing a square, n is 4 and i = 0 gets prev 3 and next 1.
    const int n = closed ? full - 1 : full;
    if (i < 0 || i >= n) return;
    if (!closed && (i < 1 || i + 1 >= n)) return;
    const int prev = (i + n - 1) % n;
    const int next = (i + 1) % n;
    const sys::Point2d& p = path_[static_cast<std::size_t>(prev)].point;
    const sys::Point2d& q = path_[static_cast<std::size_t>(i)].point;
    const sys::Point2d& r = path_[static_cast<std::size_t>(next)].point;
    sys::Point2d centre;
    double radius = 0;
    // Three points in a line carry no arc.
    if (!CircleThrough3Points(p, q, r, centre, radius)) return;
    // A bulge belongs to the segment that starts at its vertex, so the predecessor carries the
    // arc. It is computed before the erase because p, q and r refer into path_.
    path_[static_cast<std::size_t>(prev)].bulge = static_cast<float>(ArcBulge(p, q, r, centre));
    path_.erase(path_.begin() + i);
    // The repeated end stood for the removed first vertex; it now repeats the new first.
    if (closed && i == 0) path_.back() = sys::PolyVertex(path_.front().point, path_.back().bulge);
}

} // namespace pellimor
