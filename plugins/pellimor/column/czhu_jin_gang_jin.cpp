/*
 * Keeps one group of alike column bars and carries it through building, copying, comparison and a
 * versioned record. What the bars share sits in one bar set and what differs sits in a list of
 * runs, one per bar. InitFromPlan sets the shared part and adds a run, AppendRuns joins groups,
 * and CloneRun takes a single bar out again. Clone, IsEqual, Write and ReadRecord go over the same
 * data, so a new stored field has to be added to all four, and to the record version. CloneRun and
 * HasBottomLap also look up the owning column in the open database and have a fallback for when it
 * isn't found.
 */
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"

#include <cmath>
#include <new>

#include "plugins/pellimor/column/column_bar_plan.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/stored_angle.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/detail/item_records.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/sys/plugin/staged_read.h"

namespace pellimor {

namespace {

// Squared distance, without the root; limits compared with it are squares as well, so 5.0 stands
// for about 2.24 units.
double Squared(const sys::Point2d& a, const sys::Point2d& b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

// The order and widths here are the stored layout, and Read has to take the fields in the same
// sequence. Grade and diameter go out as one raw byte each.
void S_X_ZhuJin::Write(sys::WriteStream& s) const {
    s.WriteByte(jointType);
    s.WriteUInt16(jointLength);
    s.Write(&gradeDiameter.grade, 1);
    s.Write(&gradeDiameter.diameter, 1);
    s.WriteInt32(topHook);
    s.WriteByte(isDowel ? 1 : 0);
    s.WriteInt32(dowelBend);
    s.WriteInt32(jointHeight);
    s.WriteInt32(dowelDepth);
}

void S_X_ZhuJin::Read(sys::ReadStream& s, int version) {
    jointType = s.ReadByte();
    jointLength = s.ReadUInt16();
    ReadRaw(s, &gradeDiameter.grade, 1);
    ReadRaw(s, &gradeDiameter.diameter, 1);
    topHook = s.ReadInt32();
    isDowel = s.ReadByte() != 0;
    dowelBend = s.ReadInt32();
    jointHeight = s.ReadInt32();
    dowelDepth = s.ReadInt32();
    if (version < 4) {
        s.ReadByte();
        s.ReadByte();
    }
}

bool S_X_ZhuJin::Equals(const S_X_ZhuJin& o) const {
    return jointLength == o.jointLength && jointHeight == o.jointHeight && isDowel == o.isDowel &&
           dowelDepth == o.dowelDepth && dowelBend == o.dowelBend && gradeDiameter.grade == o.gradeDiameter.grade &&
           gradeDiameter.diameter == o.gradeDiameter.diameter && topHook == o.topHook && jointType == o.jointType;
}

bool ZhuJinRun::Equals(const ZhuJinRun& o) const {
    // The limits for points are squares: 2.0 allows about 1.41 units between positions, 0.001
    // about 0.03 for crank and bend direction. Those two pass through 32-bit floats in the record,
    // so an exact comparison could fail after saving and reading. Near equality doesn't chain:
    // runs at x 0, 1 and 2 match their neighbours (1 < 2.0), but the first and last don't (4).
    return Squared(position, o.position) < 2.0 && std::fabs(bottom - o.bottom) < 0.1 && std::fabs(top - o.top) < 0.1 &&
           Squared(crankOffset, o.crankOffset) < 0.001 && Squared(bendDirection, o.bendDirection) < 0.001 &&
           upperBarId == o.upperBarId && lowerBarId == o.lowerBarId && bottomBendPositive == o.bottomBendPositive &&
           topBendPositive == o.topBendPositive;
}

const sys::ClassDescriptor CZhuJin_GangJin::ClassDesc{"CZhuJin_GangJin", &sys::ZrRebar::ClassDesc,
                                                      &CZhuJin_GangJin::Create};

CZhuJin_GangJin::CZhuJin_GangJin(const CZhuGouJian& column) : sys::ZrRebar(column.Handle()) {}

CZhuJin_GangJin::~CZhuJin_GangJin() = default;

// Gives null when memory runs out, instead of throwing.
sys::HandledObject* CZhuJin_GangJin::Create() {
    return new (std::nothrow) CZhuJin_GangJin();
}

const sys::ClassDescriptor* CZhuJin_GangJin::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* CZhuJin_GangJin::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CZhuJin_GangJin& b) {
        b.ownerId_ = ownerId_;
        b.barSet = barSet;
        b.runs = runs;
        b.description = description;
    });
}

bool CZhuJin_GangJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CZhuJin_GangJin& o) {
        if (!barSet.Equals(o.barSet) || ownerId_ != o.ownerId_ || description != o.description) return false;
        // The sizes are compared first because the loop indexes both lists with one counter. Runs
        // are matched by place, so the same bars in another order count as different.
        if (runs.size() != o.runs.size()) return false;
        for (std::size_t i = 0; i < runs.size(); ++i)
            if (!runs[i].Equals(o.runs[i])) return false;
        return true;
    });
}

void CZhuJin_GangJin::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    // The run count is stored in 16 bits, so a longer list would wrap and the reader would lose
    // its place. Testing before the first write leaves the stream untouched on failure.
    if (runs.size() > 0xFFFF) throw "err";
    s.WriteByte(kRecordVersion);
    s.WriteUInt64(ownerId_);
    barSet.Write(s);
    s.WriteUInt16(static_cast<std::uint16_t>(runs.size()));
    for (const ZhuJinRun& r : runs) {
        s.WriteDouble(r.position.x);
        s.WriteDouble(r.position.y);
        s.WriteDouble(r.bottom);
        s.WriteDouble(r.top);
        s.WriteFloat(static_cast<float>(r.crankOffset.x));
        s.WriteFloat(static_cast<float>(r.crankOffset.y));
        // The direction is reduced to one angle, so its length isn't kept; ReadRecord rebuilds the
        // vector from the angle.
        s.WriteFloat(StoredAngleOf(r.bendDirection));
        s.WriteByte(r.bottomBendPositive ? 1 : 0);
        s.WriteByte(r.topBendPositive ? 1 : 0);
        s.WriteUInt64(r.upperBarId);
        s.WriteUInt64(r.lowerBarId);
    }
    WriteText(s, description);
}

void CZhuJin_GangJin::Read(sys::ReadStream* stream) {
    sys::ReadStaged(*this, *stream, &CZhuJin_GangJin::ReadRecord);
}

void CZhuJin_GangJin::ReadRecord(sys::ReadStream& s) {
    const int version = ReadVersion(s, kRecordVersion);
    // Nothing follows the version here, so the members stay as they were.
    if (version <= 1) return;
    ownerId_ = s.ReadUInt64();
    barSet.Read(s, version);
    if (version == 2) {
        // The older layout: point lists, two points a bar, then the bends, cranks and senses;
        // entries beyond the bars are read and dropped.
        const int points = s.ReadUInt16();
        runs.assign(static_cast<std::size_t>(points / 2), ZhuJinRun());
        // Null for an index past the last bar. With 5 points there are 2 bars: points 0 and 1 give
        // run 0 its bottom and top, 2 and 3 do so for run 1, and point 4 asks for run 2, which is
        // null. Its values are still consumed, or the lists after it would be read from the wrong
        // place.
        const auto run = [this](int i) { return static_cast<std::size_t>(i) < runs.size() ? &runs[static_cast<std::size_t>(i)] : nullptr; };
        for (int i = 0; i < points; ++i) {
            if (i % 2 == 0) {
                const double x = s.ReadDouble(), y = s.ReadDouble(), bottom = s.ReadDouble();
                if (ZhuJinRun* r = run(i / 2)) {
                    r->position = {x, y};
                    r->bottom = bottom;
                }
            } else {
                const double top = s.ReadDouble();
                if (ZhuJinRun* r = run(i / 2)) r->top = top;
            }
        }
        const int bends = s.ReadUInt16();
        for (int i = 0; i < bends; ++i) {
            const double x = s.ReadDouble(), y = s.ReadDouble();
            if (ZhuJinRun* r = run(i)) r->bendDirection = {x, y};
        }
        const int cranks = s.ReadUInt16();
        for (int i = 0; i < cranks; ++i) {
            const double x = s.ReadDouble(), y = s.ReadDouble();
            if (ZhuJinRun* r = run(i)) r->crankOffset = {x, y};
        }
        const int senses = s.ReadUInt16();
        for (int i = 0; i < senses; i += 2) {
            const bool bottom = s.ReadByte() != 0;
            const bool top = s.ReadByte() != 0;
            if (i >= points) continue;
            if (ZhuJinRun* r = run(i / 2)) {
                r->bottomBendPositive = bottom;
                r->topBendPositive = top;
            }
        }
        description = ReadText(s);
        return;
    }
    const int n = s.ReadUInt16();
    std::vector<ZhuJinRun> read;
    for (int i = 0; i < n; ++i) {
        ZhuJinRun r;
        r.position.x = s.ReadDouble();
        r.position.y = s.ReadDouble();
        r.bottom = s.ReadDouble();
        r.top = s.ReadDouble();
        r.crankOffset.x = s.ReadFloat();
        r.crankOffset.y = s.ReadFloat();
        r.bendDirection = DirectionFromStoredAngle(s.ReadFloat());
        r.bottomBendPositive = s.ReadByte() != 0;
        r.topBendPositive = s.ReadByte() != 0;
        r.upperBarId = s.ReadUInt64();
        // Versions 3 and 4 have no such field; the id then stays 0, the default of a new run.
        if (version == 5) r.lowerBarId = s.ReadUInt64();
        read.push_back(r);
    }
    // The runs were gathered in a local list, so this replaces whatever the group held before
    // instead of adding to it.
    runs = std::move(read);
    description = ReadText(s);
}

// Called once for each planned bar: every call adds a run but overwrites the shared bar set, so
// the plans put into one group have to agree in size, joint and hook.
void CZhuJin_GangJin::InitFromPlan(const ColumnBarPlan& e, const CZhuGouJian& column, int kind) {
    ZhuJinRun run;
    run.position = e.sectionPos;
    run.crankOffset = e.crankOffset;
    run.bendDirection = e.bendDirection;
    barSet.gradeDiameter = e.spec;
    switch (kind) {
    case kDowelPiece:
        run.bottom = e.bottomOffset - column.TiltedVertical(e.dowelDepth);
        run.top = e.bottomOffset + column.TiltedVertical(e.lowerJointHeight);
        barSet.jointType = static_cast<std::uint8_t>(e.connectionKind + 100);
        // With a body above, the word is left alone. On a new set that is kTopContinues, the only
        // word for which UpperBar follows the link.
        if (e.hasBody == 0) barSet.topHook = e.topHook;
        barSet.isDowel = true;
        barSet.dowelBend = e.dowelBend;
        barSet.jointHeight = e.lowerJointHeight;
        barSet.dowelDepth = e.dowelDepth;
        run.bottomBendPositive = e.dowelBendFits != 0;
        break;
    case kBodyPiece:
        // The same expression as the dowel's top, so the body starts exactly where the dowel ends.
        // The run's top below is measured from the storey top instead, which RunTopLevel allows
        // for through isDowel.
        run.bottom = e.bottomOffset + column.TiltedVertical(e.lowerJointHeight);
        run.top = column.section.TopOffset(false) + e.topExtension * e.slopeSine;
        barSet.jointType = static_cast<std::uint8_t>(e.connectionKind + 100);
        barSet.jointLength = static_cast<std::uint16_t>(e.jointLength & 0xFFFF);
        barSet.topHook = e.topHook;
        barSet.isDowel = false;
        barSet.dowelBend = e.dowelBend;
        barSet.jointHeight = e.lowerJointHeight;
        run.topBendPositive = e.upperFlag != 0;
        break;
    case kTopPiece: {
        // Measured from the floor bottom, like a dowel. With a height of 3000, a bottom offset of
        // -50 and an extension of 500 the base is 3450; a piece of 600 then runs from 3450 to
        // 4050.
        const double base = static_cast<double>(column.section.Height(column.BlockId())) +
                            column.section.bottomOffset + e.topExtension;
        run.bottom = base;
        run.top = base + e.topPieceLength;
        // No 100 is added here, unlike the other two kinds, so JointType does not look the joint
        // up by bar size.
        barSet.jointType = e.connectionKind;
        barSet.jointLength = static_cast<std::uint16_t>(e.topPieceLap & 0xFFFF);
        barSet.topHook = e.topPieceHook;
        barSet.isDowel = true;
        run.topBendPositive = e.upperFlag != 0;
        break;
    }
    default:
        break;
    }
    runs.push_back(run);
}

sys::HandledObject* CZhuJin_GangJin::CloneRun(sys::HandledObject* target, int n) const {
    // Cloning onto itself changes nothing: all runs stay, not just run n.
    if (target == this) return target;
    if (n < 0 || static_cast<std::size_t>(n) >= runs.size()) throw "err";
    target = CloneTarget(ClassDesc, target);
    sys::Entity::Clone(target);
    auto& b = *static_cast<CZhuJin_GangJin*>(target);
    b.barSet = barSet;
    b.ownerId_ = ownerId_;
    b.description = description;
    const ZhuJinRun& run = runs[static_cast<std::size_t>(n)];
    b.runs.push_back(run);
    sys::Database* database = OpenDatabase();
    const sys::HandledObject* owner = database != nullptr ? database->GetObject(ownerId_) : nullptr;
    if (owner == nullptr || !owner->IsKindOf(&CZhuGouJian::ClassDesc)) return target;
    // The first dot within about 2.24 units of the run gives the copy its own size in place of the
    // group's. Both points are in column coordinates, so no transform is needed.
    for (const DianJin_Base& dot : static_cast<const CZhuGouJian*>(owner)->sectionBarDots) {
        if (Squared(dot.Position(), run.position) < 5.0) {
            b.barSet.gradeDiameter = dot.Spec();
            break;
        }
    }
    return target;
}

bool CZhuJin_GangJin::HasBottomLap() const {
    if (!barSet.isDowel || runs.empty()) return false;
    sys::Database* database = OpenDatabase();
    const sys::HandledObject* owner = database != nullptr ? database->GetObject(ownerId_) : nullptr;
    if (owner == nullptr || !owner->IsKindOf(&CZhuGouJian::ClassDesc)) return false;
    const auto& column = *static_cast<const CZhuGouJian*>(owner);
    // Dowels and top pieces both have isDowel set; the start level tells them apart. With a bottom
    // offset of -50, a piece starting at 3450 passes and a dowel starting at -850 does not.
    return column.ColumnType() == 1 && runs.front().bottom > column.section.bottomOffset;
}

void CZhuJin_GangJin::AppendRuns(const CZhuJin_GangJin& other) {
    // The copy makes it possible to append a group to itself, since a vector can't insert a range
    // of its own elements. Only runs are taken over; the bar set and description of the other
    // group are ignored.
    const std::vector<ZhuJinRun> copies = other.runs;
    runs.insert(runs.end(), copies.begin(), copies.end());
}

} // namespace pellimor
