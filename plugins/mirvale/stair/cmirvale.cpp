/*
 * Holds the state and behaviour common to the stairs: placement, elevations, name, lock and the
 * ids of generated bars. Placement is a base point, an angle and a mirror flag, which
 * SetFromCorners derives from a rectangle and TransformBy carries through a matrix. Sizes belong
 * to the stair kinds, reached through the virtual SetSize, DistributeHeight and FlightWidth, whose
 * bodies here do nothing or answer 0. Bars are known by id only, so moving the stair erases them
 * through a database transaction and empties the groups. WriteBase and ReadBase must keep the same
 * field order.
 */
#include "plugins/mirvale/stair/cmirvale.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "plugins/mirvale/common/beam_search.h"
#include "plugins/mirvale/common/host_access.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/color.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace mirvale {

namespace {

constexpr std::uint8_t kBaseVersion = 4;
// The first version that carries each later field. These stay fixed when kBaseVersion is raised,
// so that older records are still read in their own layout.
constexpr std::uint8_t kFirstWithLock = 3;
constexpr std::uint8_t kFirstWithColour = 4;

} // namespace

CMirvale::CMirvale() {
    color_ = sys::Color::FromRgb(255, 255, 255);
}

CMirvale::~CMirvale() = default;

void CMirvale::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = name;
}

// Answers whether the lock changed, not whether it is now on.
bool CMirvale::SetLocked(bool lock) {
    const bool changed = lock != locked;
    locked = lock;
    return changed;
}

// A copy of the stair hands its bars out and forgets them; erasing them is ClearRebarThrough.
void CMirvale::ClearRebar(std::vector<std::uint64_t>* handles) {
    // The ids are appended after whatever the caller's list already holds. With a null list they
    // are dropped, since the groups are cleared either way.
    if (handles != nullptr)
        for (const auto& group : rebarIds) handles->insert(handles->end(), group.begin(), group.end());
    rebarIds.clear();
}

// A null partition means no filter, so all ids are listed.
int CMirvale::CollectRebar(sys::HandledTableOnlyAdd* list, int, const sys::PartitionObj* partition) {
    if (list == nullptr) return 0;
    // A stair belongs to one partition, the one its base point lies in: a partition's list
    // holds all of its bars or none.
    if (partition != nullptr && partition->Selected() != partition->IndexOfPoint(&basePoint)) return 0;
    int n = 0;
    for (const auto& group : rebarIds)
        for (std::uint64_t id : group) {
            list->AddRebarId(id);
            ++n;
        }
    return n;
}

// With a null transaction no bar is erased, yet the ids are forgotten all the same.
void CMirvale::ClearRebarThrough(sys::Transaction* transaction) {
    if (transaction != nullptr)
        for (const auto& group : rebarIds)
            for (std::uint64_t id : group)
                if (sys::HandledObject* bar = transaction->GetObject(id, true)) bar->SetErased();
    rebarIds.clear();
}

void CMirvale::TransformBy(const sys::Matrix44& matrix) {
    // The stair's two unit axes, v a quarter turn to the left of u. Mapping the base point and the
    // tip of each axis shows how the matrix turns and mirrors them, and the differences drop its
    // translation.
    const sys::Point2d u{std::cos(angle), std::sin(angle)};
    const sys::Point2d v{-u.y, u.x};
    const sys::Point2d b = matrix.TransformPoint2d(basePoint);
    const sys::Point2d c = matrix.TransformPoint2d({basePoint.x + u.x, basePoint.y + u.y});
    const sys::Point2d d = matrix.TransformPoint2d({basePoint.x + v.x, basePoint.y + v.y});
    sys::Point2d u2{c.x - b.x, c.y - b.y};
    const sys::Point2d v2{d.x - b.x, d.y - b.y};
    // A negative cross product means the matrix mirrors. Turning u2 round and flipping the flag
    // expresses that without a mirrored frame: at angle 0, a mirror in x gives u2 = (-1, 0) and v2
    // = (0, 1), product -1, so the angle stays 0 and only the flag flips.
    if (u2.x * v2.y - u2.y * v2.x < 0.0) {
        u2 = {-u2.x, -u2.y};
        directionFlag = !directionFlag;
    }
    // Just the direction of u2 counts; a scale in the matrix does not reach the stair's sizes.
    angle = std::atan2(u2.y, u2.x);
    basePoint = b;
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    sys::Transaction* transaction = database != nullptr ? database->BeginTransaction() : nullptr;
    // Runs without an open project as well; the transaction is then null and only the ids go.
    ClearRebarThrough(transaction);
    if (transaction != nullptr) transaction->Commit();
}

namespace {

// The current floor's bottom elevation and storey height; 0 and 0 without an open project.
void CurrentFloor(int* bottom, int* storey) {
    *bottom = 0;
    *storey = 0;
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    // GetFloorInfo takes the storey height before the bottom, the reverse of this function's
    // parameters.
    if (database != nullptr) GetFloorInfo(database->CurrentFloorId(), nullptr, storey, bottom);
}

} // namespace

int CMirvale::AbsoluteBottom() const {
    int bottom = 0, storey = 0;
    CurrentFloor(&bottom, &storey);
    return bottomOffset + bottom;
}

// On a floor with its bottom at 3000 and a storey of 3300, an offset of -50 gives 6250.
int CMirvale::AbsoluteTop() const {
    int bottom = 0, storey = 0;
    CurrentFloor(&bottom, &storey);
    return topOffset + bottom + storey;
}

void CMirvale::SetFromCorners(const sys::Point2d& p0In, const sys::Point2d& p1In, bool runAlongX, bool swapEnds) {
    sys::Point2d p0 = p0In;
    sys::Point2d p1 = p1In;
    const double pi = std::numbers::pi;
    if (runAlongX) {
        // Swaps the coordinate along the run only, so the stair starts from the opposite end but
        // keeps its side.
        if (swapEnds) std::swap(p0.x, p1.x);
        basePoint = p0;
        // The angle is chosen so that the axis a quarter turn to its left points along the run
        // from p0 to p1: -pi/2 for a run towards +x, and below, 0 for one towards +y.
        angle = p1.x > p0.x ? -pi / 2.0 : pi / 2.0;
        // True when the rectangle lies on the side the angle points to. From (0, 0) to (4000,
        // 2000) the angle points to -y but the rectangle lies at +y, so the flag is false; with p1
        // at (4000, -2000) it is true.
        directionFlag = !((p1.y - p0.y) * (p1.x - p0.x) > 0.0);
    } else {
        if (swapEnds) std::swap(p0.y, p1.y);
        basePoint = p0;
        angle = p1.y > p0.y ? 0.0 : pi;
        directionFlag = !((p1.y - p0.y) * (p1.x - p0.x) < 0.0);
    }
    const double dx = std::fabs(p0.x - p1.x);
    const double dy = std::fabs(p0.y - p1.y);
    // The size across the run goes first, then the length along it: 4000 by 2000 running along x
    // calls SetSize(2000, 4000).
    if (runAlongX)
        SetSize(static_cast<float>(dy), static_cast<float>(dx));
    else
        SetSize(static_cast<float>(dx), static_cast<float>(dy));
}

void CMirvale::SetSize(float, float) {}

int CMirvale::DistributeHeight(int) {
    return 0;
}

int CMirvale::FlightWidth(int) const {
    return 0;
}

// The position of a group in rebarIds is the flight's index, so groups must keep their order, and
// an empty one its place.
int CMirvale::FlightOfRebar(std::uint64_t id) const {
    for (std::size_t i = 0; i < rebarIds.size(); ++i)
        for (std::uint64_t member : rebarIds[i])
            if (member == id) return static_cast<int>(i);
    return -1;
}

void CMirvale::SetName(const std::wstring& text) {
    // A name of 20 characters loses its last one; a shorter name is kept whole.
    name = text.substr(0, kNameCapacity);
}

void CMirvale::WriteBase(sys::WriteStream& s) const {
    s.WriteByte(kBaseVersion);
    s.WritePoint2d(basePoint);
    s.WriteDouble(angle);
    s.WriteByte(directionFlag ? 1 : 0);
    s.WriteByte(locked ? 1 : 0);
    s.WriteInt32(bottomOffset);
    s.WriteInt32(topOffset);
    s.WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    s.WriteUInt16(static_cast<std::uint16_t>(rebarIds.size()));
    for (const auto& group : rebarIds) {
        s.WriteUInt16(static_cast<std::uint16_t>(group.size()));
        for (std::uint64_t id : group) s.WriteUInt64(id);
    }
    // The colour stands last because the reader looks for it after the groups, and only from
    // version 4 on.
    s.WriteUInt32(color_.Value());
}

void CMirvale::ReadBase(sys::ReadStream& s) {
    const std::uint8_t version = s.ReadByte();
    if (version > kBaseVersion) throw "err";
    basePoint = s.ReadPoint2d();
    angle = s.ReadDouble();
    directionFlag = s.ReadByte() != 0;
    // Records before version 3 have no lock byte; reading it anyway would shift all that follows.
    // The lock then keeps the value it had.
    if (version >= kFirstWithLock) locked = s.ReadByte() != 0;
    bottomOffset = s.ReadInt32();
    topOffset = s.ReadInt32();
    std::wstring text;
    s.ReadWString(text);
    // Goes through SetName so that a longer stored name is cut to the same limit as a typed one.
    SetName(text);
    // Grown id by id: a forged count never sizes memory the data does not back.
    std::vector<std::vector<std::uint64_t>> groups;
    const std::uint16_t groupCount = s.ReadUInt16();
    for (std::uint16_t g = 0; g < groupCount; ++g) {
        std::vector<std::uint64_t> group;
        const std::uint16_t n = s.ReadUInt16();
        for (std::uint16_t i = 0; i < n; ++i) group.push_back(s.ReadUInt64());
        groups.push_back(std::move(group));
    }
    // Replaces the ids only once all groups have been read.
    rebarIds = std::move(groups);
    if (version >= kFirstWithColour) color_.Set(s.ReadUInt32());
}

void CMirvale::CopyBaseTo(CMirvale& target) const {
    target.basePoint = basePoint;
    target.angle = angle;
    target.directionFlag = directionFlag;
    target.bottomOffset = bottomOffset;
    target.topOffset = topOffset;
    target.name = name;
    // The copy now lists the same bars as its source, so erasing through either one hits the same
    // objects until ClearRebar makes the copy forget them.
    target.rebarIds = rebarIds;
    target.locked = locked;
}

bool CMirvale::BaseEquals(const CMirvale& other) const {
    // Coordinates and angle are compared exactly, without the tolerance the bars use, and the ids
    // must match in order and grouping too.
    return basePoint.x == other.basePoint.x && basePoint.y == other.basePoint.y && angle == other.angle &&
           directionFlag == other.directionFlag && bottomOffset == other.bottomOffset &&
           topOffset == other.topOffset && name == other.name && rebarIds == other.rebarIds &&
           locked == other.locked;
}

void CMirvale::OpenEditor() {
    sys::OpenThroughHook(*this);
}

} // namespace mirvale
