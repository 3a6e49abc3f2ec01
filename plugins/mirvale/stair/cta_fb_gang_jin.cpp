/*
 * Adds a leg length and a count of lower bars to the CATLT_FB_GangJin bars, and draws each one as
 * a tube across the flight's width with a leg at both ends. The inherited list of positions gives
 * one bar per entry, and the lower count splits that list into two groups whose legs turn opposite
 * ways. Its stored record follows the base class's record and carries a version byte of its own.
 */
#include "plugins/mirvale/stair/cta_fb_gang_jin.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace mirvale {

const sys::ClassDescriptor CTa_FB_GangJin::ClassDesc{"CTa_FB_GangJin", &sys::ZrRebar::ClassDesc,
                                                     &CTa_FB_GangJin::Create};

sys::HandledObject* CTa_FB_GangJin::Create() {
    return new (std::nothrow) CTa_FB_GangJin();
}

sys::HandledObject* CTa_FB_GangJin::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CTa_FB_GangJin& bar) {
        CopyBaseTo(bar);
        bar.legLength = legLength;
        bar.lowerCount = lowerCount;
    });
}

bool CTa_FB_GangJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CTa_FB_GangJin& o) {
        return SameFirstGap(o) && BaseEquals(o) && legLength == o.legLength && lowerCount == o.lowerCount;
    });
}

void CTa_FB_GangJin::Write(sys::WriteStream* stream) const {
    // The base record goes first and ReadRecord takes it first, so the own version byte is found
    // right behind it.
    CATLT_FB_GangJin::Write(stream);
    stream->WriteByte(kOwnVersion);
    stream->WriteInt32(legLength);
    stream->WriteInt32(lowerCount);
}

void CTa_FB_GangJin::ReadRecord(sys::ReadStream& s) {
    CATLT_FB_GangJin::ReadRecord(s);
    if (s.ReadByte() > kOwnVersion) throw "err";
    legLength = s.ReadInt32();
    lowerCount = s.ReadInt32();
}

void CTa_FB_GangJin::DrawBars(sys::WorldDraw* draw) const {
    sys::Matrix44 m;
    int w = 0;
    if (!FlightFrame(m, w)) return;
    draw->PushMatrix();
    draw->MultMatrix(m);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const sys::Point2d u = DirectionAt(i);
        // The bottom layer's legs turn to the left of the run, the others to its right.
        sys::Point2d n{-u.y, u.x};
        // The index is made signed so that a negative count compares as less than every index.
        // With a count of 4, bars 0 to 3 keep the left turn and bars from 4 on are reversed; with
        // 0 all are.
        if (static_cast<long long>(i) >= lowerCount) n = {-n.x, -n.y};
        const sys::Point2d& p = positions[i];
        // Positions are pairs of y and z in the flight's frame, while x runs across the width. A
        // negative leg length turns the leg the other way.
        const sys::Point3d leg{0, legLength * n.x, legLength * n.y};
        // Each end stays 25 inside the flight's side: a width of 1200 gives a bar from 25 to 1175.
        const sys::Point3d a{25, p.x, p.y}, b{w - 25.0, p.x, p.y};
        const sys::Point3d bar[4] = {a + leg, a, b, b + leg};
        draw->DrawTube(4.0, 15.0, bar, 4, 10, false);
    }
    draw->PopMatrix();
}

void CTa_FB_GangJin::DescribeShape(Perform* visitor, int, int) const {
    sys::Matrix44 m;
    int w = 0;
    if (visitor == nullptr || !FlightFrame(m, w)) return;
    sys::RebarShapeVertex v[4];
    // The sign only steers the drawing, so the shape reports the magnitude. Four vertices bound
    // three segments, which is why the last one gets no length: a width of 1200 and legs of 80
    // give 80, 1100 and 80.
    v[0].length = std::llabs(static_cast<long long>(legLength));
    v[1].length = w - 100;
    v[2].length = std::llabs(static_cast<long long>(legLength));
    visitor->Polyline(v, 4, 1, 1);
}

} // namespace mirvale
