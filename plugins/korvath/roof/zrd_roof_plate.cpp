/*
 * Holds the top bars of a roof slab as two bands, one for each bar direction, whose zones carry a
 * spacing and the bar lines laid for it. The faces and the bar angle are the source: RebuildBands
 * measures the faces along that angle, places the bands and has their lines laid. Edits change the
 * settings and then call RebuildBands for the bands concerned. Reading a record restores the zones
 * without their lines, so code that needs lines calls EnsureBandLines first. ComputeRebar does so
 * before it turns the bands into rebar.
 */
#include "plugins/korvath/roof/zrd_roof_plate.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <new>
#include <string>

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/roof/face_elevations.h"
#include "plugins/korvath/roof/lay_roof_plate_bars.h"
#include "plugins/korvath/roof/roof_lock_row.h"
#include "plugins/korvath/roof/roof_member_cache.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/readable_direction.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// Write cuts its lists at these limits and Read refuses counts above them, so a record that Write
// produced stays within what Read accepts.
constexpr std::uint32_t kZrdRoofPlateMaxFaces = 1u << 16;
constexpr std::uint32_t kZrdRoofPlateMaxCorners = 1u << 16;
constexpr double kZrdRoofPlateDegrees = 57.29578;

// Compares exactly and in order, with no tolerance: the same outline started from another corner
// counts as different.
bool SameFaces(const std::vector<SlopedFace>& a, const std::vector<SlopedFace>& b) {
    if (a.size() != b.size()) return false;
    const auto same = [](const sys::Point3d& p, const sys::Point3d& q) {
        return p.x == q.x && p.y == q.y && p.z == q.z;
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!same(a[i].normal, b[i].normal) || a[i].polygon.size() != b[i].polygon.size()) return false;
        for (std::size_t k = 0; k < a[i].polygon.size(); ++k)
            if (!same(a[i].polygon[k], b[i].polygon[k])) return false;
    }
    return true;
}

} // namespace

const sys::ClassDescriptor ZrdRoofPlate::ClassDesc{"ZrdRoofPlate", &sys::ZrRebarOwner::ClassDesc,
                                                   &ZrdRoofPlate::Create};

ZrdRoofPlate::ZrdRoofPlate(const RoofSlabBarSet& settings, const std::vector<std::vector<sys::Point3d>>& roofs,
                           const sys::Point2d& xDirection)
    : RoofSlabMember(settings) {
    for (const std::vector<sys::Point3d>& corners : roofs) {
        SlopedFace face;
        // A roof with fewer than three corners still gets a face, but its normal stays at the
        // default, as there is no plane to take it from.
        if (corners.size() >= 3) {
            sys::Point3d n = corners[0]
                                 .Subtract(corners[1])
                                 .Normalized()
                                 .Cross(corners[2].Subtract(corners[1]).Normalized())
                                 .Normalized();
            // The order of the corners decides which way the cross product points, so it is turned
            // up here whatever the order.
            if (n.z < 0) n = n.Multiply(-1.0);
            face.normal = n;
        }
        face.polygon = corners;
        faces.push_back(std::move(face));
    }
    // Read from the left, as texts are: a direction almost straight up is kept, one almost
    // straight down is turned up, so a new plate's angle lies between -87 and 92.
    sys::Point2d d = xDirection;
    sys::FlipToReadable(d);
    // The cast drops the fraction towards zero: 29.9 becomes 29 and -29.9 becomes -29.
    barAngle = static_cast<std::int16_t>(kZrdRoofPlateDegrees * std::atan2(d.y, d.x));
    // Must come last, since it reads the faces and the angle set above. In the flags, 1 stands for
    // the X band and 2 for the Y band, so 3 places both.
    RebuildBands(3, kPlaceBands);
}

ZrdRoofPlate::~ZrdRoofPlate() = default;

sys::HandledObject* ZrdRoofPlate::Create() {
    // Gives null instead of throwing when there is no memory for the member.
    return new (std::nothrow) ZrdRoofPlate;
}

const sys::ClassDescriptor* ZrdRoofPlate::GetClassDesc() const {
    return &ClassDesc;
}

// A field added to the class has to be added here, in IsEqual, and in Write and Read with a new
// version, or it gets lost on a copy or a save.
sys::HandledObject* ZrdRoofPlate::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdRoofPlate err !", [this](ZrdRoofPlate& t) {
        CopySlabPart(t);
        t.faces = faces;
        t.xBand.Assign(xBand);
        t.yBand.Assign(yBand);
        t.locked = locked;
        // The qualified call goes past this class's own Layer(), which answers through LayerOr(2),
        // so that fallback is not stored in the copy as if it had been set.
        t.SetLayer(sys::ZrRebarOwner::Layer());
        t.barAngle = barAngle;
    });
}

bool ZrdRoofPlate::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdRoofPlate& o) {
        return SameSlabPart(o) && SameFaces(faces, o.faces) && xBand.Equals(o.xBand) && yBand.Equals(o.yBand) &&
               locked == o.locked && barAngle == o.barAngle && Layer() == o.Layer();
    });
}

// The order of the fields is the format: Read takes them back in exactly this order, with the
// version first to tell it which fields follow.
void ZrdRoofPlate::Write(sys::WriteStream* stream) const {
    stream->WriteByte(kVersion);
    stream->WriteByte(static_cast<int>(layer_ & 0xFF));
    stream->WriteByte(locked != 0 ? 1 : 0);
    // The angle may be negative. -45 is written as 65491, and the cast back to 16 signed bits in
    // Read makes it -45 again.
    stream->WriteUInt16(static_cast<std::uint16_t>(barAngle));
    WriteIdsAndBars(*stream);
    // Bit 0 announces the X band and bit 1 the Y band; a band without zones takes no space in the
    // record.
    const int flags = (xBand.zones.empty() ? 0 : 1) | (yBand.zones.empty() ? 0 : 2);
    stream->WriteByte(flags);
    if ((flags & 1) != 0) xBand.Write(*stream);
    if ((flags & 2) != 0) yBand.Write(*stream);
    const std::size_t count = std::min<std::size_t>(faces.size(), kZrdRoofPlateMaxFaces);
    stream->WriteVarUInt(static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        stream->WriteVector3d(faces[i].normal);
        const std::size_t corners = std::min<std::size_t>(faces[i].polygon.size(), kZrdRoofPlateMaxCorners);
        stream->WriteVarUInt(static_cast<std::uint32_t>(corners));
        for (std::size_t k = 0; k < corners; ++k)
            stream->WritePoint3d(faces[i].polygon[k]);
    }
}

// Everything is read into locals first, so an exception on the way leaves the member as it was.
// The lock is present from version 1, the angle from 4 and the layer from 5; for an older record
// the member keeps its present value.
void ZrdRoofPlate::Read(sys::ReadStream* stream) {
    const std::uint8_t v = stream->ReadByte();
    const int layer = v > 4 ? stream->ReadByte() : -1;
    const std::uint8_t lock = v > 0 ? (stream->ReadByte() != 0 ? 1 : 0) : locked;
    const std::int16_t angle = v > 3 ? static_cast<std::int16_t>(stream->ReadUInt16()) : barAngle;
    if (v < 3) stream->ReadUInt32(); // a colour value the older records carried
    std::vector<std::uint64_t> ids;
    RoofSlabBarSet settings;
    ReadIdsAndBars(*stream, v > 5 ? 4 : 3, &ids, &settings);
    const int flags = stream->ReadByte();
    // Starting from the present bands means that one whose bit is clear keeps its place and zones.
    PlateBarBand x = xBand;
    PlateBarBand y = yBand;
    if ((flags & 1) != 0) x.Read(*stream);
    if ((flags & 2) != 0) y.Read(*stream);
    const std::uint32_t count = stream->ReadVarUInt();
    // Checked before the vector is sized, so that a damaged count cannot ask for a huge
    // allocation.
    if (count > kZrdRoofPlateMaxFaces) throw "err";
    std::vector<SlopedFace> read(count);
    for (SlopedFace& face : read) {
        face.normal = stream->ReadVector3d();
        const std::uint32_t corners = stream->ReadVarUInt();
        if (corners > kZrdRoofPlateMaxCorners) throw "err";
        for (std::uint32_t k = 0; k < corners; ++k)
            face.polygon.push_back(stream->ReadPoint3d());
    }
    // The whole record has been read by now, and the member changes only from here on.
    if (layer >= 0) SetLayer(layer);
    locked = lock;
    barAngle = angle;
    rebarIds = std::move(ids);
    barSettings = std::move(settings);
    // The zones come back without bar lines; they are laid again when needed.
    for (PlateBarZone& zone : x.zones)
        zone.barLines.clear();
    for (PlateBarZone& zone : y.zones)
        zone.barLines.clear();
    xBand = std::move(x);
    yBand = std::move(y);
    faces = std::move(read);
}

const wchar_t* ZrdRoofPlate::DisplayName() const {
    return L"屋面板面筋";
}

int ZrdRoofPlate::Layer() const {
    return LayerOr(2);
}

sys::Point2d ZrdRoofPlate::BarDirection() const {
    // The factor is rounded, so 90 degrees gives an x part of about 0.00003 and not zero. Don't
    // test the result for an exact axis.
    const double radians = barAngle * 0.017453;
    return sys::Point2d(std::cos(radians), std::sin(radians));
}

// The key decides what out must point to: 32-bit integers for 1, a Bound2d for 2. The bound is
// extended and not reset, so the caller can gather several members in one.
bool ZrdRoofPlate::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    switch (key) {
    case 1:
        return AbsoluteFaceElevations(faces, BlockId(), static_cast<std::int32_t*>(out));
    case 2:
        for (const SlopedFace& face : faces)
            for (const sys::Point3d& c : face.polygon)
                static_cast<sys::Bound2d*>(out)->Extend(sys::Point2d(c.x, c.y));
        return true;
    default:
        return GetFloorProperty(key, out);
    }
}

void ZrdRoofPlate::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    AddNameRows(list, L"屋面板面筋");
    AddRoofLockRow(list, locked != 0);
    AddThicknessRow(list);
    sys::AddTextRow(list, sys::kBarsCategory, L"布筋角度", std::to_wstring(barAngle),
                    L"支持格式：数字\n范围：[0,180]", L"");
    AddBarsRow(list, L"X向面筋", barSettings.xBars);
    AddBarsRow(list, L"Y向面筋", barSettings.yBars);
}

bool ZrdRoofPlate::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (name == nullptr || value == nullptr) return false;
    const std::wstring typed = sys::TypedText(*value);
    // The lock row comes before the lock test; otherwise a locked plate could never be unlocked
    // from the list.
    if (TakeRoofLockRow(name, typed, &locked)) return true;
    if (locked != 0) return false;
    if (sys::RowIs(name, L"编号")) {
        EditNumber(typed, value);
        return true;
    }
    if (sys::RowIs(name, L"布筋角度")) {
        barAngle = static_cast<std::int16_t>(TakeAngle(value));
        // Turning the bars moves both bands, so both are started anew and spacings set on single
        // zones are not carried over.
        RebuildBands(3, kPlaceBands);
        return true;
    }
    if (sys::RowIs(name, L"X向面筋") || sys::RowIs(name, L"Y向面筋")) {
        const bool x = sys::RowIs(name, L"X向面筋");
        // When EditBars returns false, only the band of that direction loses its zones; the other
        // stays as it is.
        if (EditBars(typed, x ? &barSettings.xBars : &barSettings.yBars, value))
            RebuildBands(x ? 1 : 2, kPlaceBands);
        else
            (x ? xBand : yBand).zones.clear();
        return true;
    }
    if (sys::RowIs(name, L"板厚")) {
        EditThickness(value);
        return true;
    }
    return false;
}

// Even fields belong to the X band and odd ones to the Y band, counted from 2: field 2 is X zone
// 0, 3 is Y zone 0, 4 is X zone 1. The spacing is the first run of digits, so "@200" gives 200.
// Text without digits, or a value outside 50 to 1000, changes nothing.
void ZrdRoofPlate::SetTextField(int field, const wchar_t* text, int option) {
    if (text == nullptr || field < 2) return;
    // The option is the text's length.
    const int length = option > 0 ? option : static_cast<int>(std::wcslen(text));
    int at = 0;
    while (at < length && text[at] != L'\0' && (text[at] < L'0' || text[at] > L'9'))
        ++at;
    if (at >= length || text[at] == L'\0') return;
    long spacing = 0;
    // Stopping above 100000 keeps a long run of digits from overflowing; the value can reach
    // 1000009 at most.
    while (at < length && text[at] >= L'0' && text[at] <= L'9' && spacing <= 100000)
        spacing = spacing * 10 + (text[at++] - L'0');
    if (spacing < 50 || spacing > 1000) return;
    // Needed before a single zone is laid: EnsureBandLines looks at a band's first zone alone, so
    // a band with just that zone laid could later pass for complete.
    EnsureBandLines();
    const bool y = (field & 1) != 0;
    PlateBarBand& band = y ? yBand : xBand;
    const int zone = field / 2 - 1;
    if (zone < 0 || static_cast<std::size_t>(zone) >= band.zones.size()) return;
    band.zones[static_cast<std::size_t>(zone)].spacing = static_cast<std::uint16_t>(spacing);
    // The zone's index is passed as the mode, the same parameter that takes kPlaceBands and
    // kRelayAll.
    RebuildBands(y ? 2 : 1, zone);
}

void ZrdRoofPlate::TransformBy(const sys::Matrix44&) {
    // The faces are dropped, not moved. Until there are faces again, RebuildBands returns at once
    // and the bands stay as they are.
    faces.clear();
}

void ZrdRoofPlate::RebuildBands(int flags, int mode) {
    // Without faces there is nothing to place the bands on.
    if (faces.empty() || faces.front().polygon.empty()) return;
    const sys::Point2d r = BarDirection();
    const sys::Point2d s(-r.y, r.x);
    const sys::Point2d p0(faces.front().polygon.front().x, faces.front().polygon.front().y);
    // Starting at zero is right because distances are measured from p0, itself a corner.
    double minR = 0, maxR = 0, minS = 0, maxS = 0;
    for (const SlopedFace& face : faces) {
        for (const sys::Point3d& c : face.polygon) {
            const sys::Point2d d = sys::Point2d(c.x, c.y).Subtract(p0);
            minR = std::min(minR, d.Dot(r));
            maxR = std::max(maxR, d.Dot(r));
            minS = std::min(minS, d.Dot(s));
            maxS = std::max(maxS, d.Dot(s));
        }
    }
    const sys::Point2d low = p0.Add(r.Multiply(minR)).Add(s.Multiply(minS));
    const double lenR = std::abs(maxR - minR);
    const double lenS = std::abs(maxS - minS);
    // X bars run along r and are spread along s, so the X band starts at the middle of the low
    // edge and is as long as the extent in s. For a rectangle from (1000, 500) to (7000, 4500) at
    // angle 0, the X band gets origin (4000, 500) and length 4000, the Y band origin (1000, 2500)
    // and length 6000. Other modes keep the bands and their zones.
    if (mode == kPlaceBands && (flags & 1) != 0) {
        xBand = PlateBarBand{};
        xBand.origin = low.Add(r.Multiply(lenR / 2));
        xBand.length = static_cast<int>(lenS);
    }
    if (mode == kPlaceBands && (flags & 2) != 0) {
        yBand = PlateBarBand{};
        yBand.origin = low.Add(s.Multiply(lenS / 2));
        yBand.length = static_cast<int>(lenR);
    }
    LayRoofPlateBands(*this, RoofSlabCover(), flags, mode, r, ModuleRoofSlabSettings().project);
}

void ZrdRoofPlate::EnsureBandLines() {
    const auto missing = [](const PlateBarBand& band) {
        // A band without zones has nothing to lay and does not count as missing.
        return !band.zones.empty() && band.zones.front().barLines.empty();
    };
    if (missing(xBand) || missing(yBand)) RebuildBands(3, kRelayAll);
}

// Appends to the lists without clearing them; either may be null.
void ZrdRoofPlate::OffsetFaces(std::vector<SlopedFace>* upper, std::vector<SlopedFace>* lower, int depth) const {
    const double thickness = barSettings.thickness;
    for (const SlopedFace& face : faces) {
        const sys::Point3d u = face.normal.z < 0 ? face.normal.Multiply(-1.0) : face.normal;
        SlopedFace top{u, {}};
        SlopedFace bottom{u.Multiply(-1.0), {}};
        for (const sys::Point3d& c : face.polygon) {
            // The depth is measured at right angles to the face, but each corner moves straight
            // down so that its plan position holds. With an upward normal part of 0.8, depth 30
            // lowers a corner by 30 / 0.8 = 37.5. On a vertical face the line misses the plane and
            // the corner stays put.
            const sys::Plane3d upperPlane(u, c.Subtract(u.Multiply(depth)));
            const sys::Plane3d lowerPlane(u.Multiply(-1.0), c.Subtract(u.Multiply(thickness - depth)));
            sys::Point3d hit;
            top.polygon.push_back(upperPlane.IntersectLine(c, sys::Point3d(0, 0, 1), &hit) ? hit : c);
            bottom.polygon.push_back(lowerPlane.IntersectLine(c, sys::Point3d(0, 0, 1), &hit) ? hit : c);
        }
        if (upper != nullptr) upper->push_back(std::move(top));
        if (lower != nullptr) lower->push_back(std::move(bottom));
    }
}

void ZrdRoofPlate::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>*,
                                sys::PartitionObj*, int startTick) {
    // A locked plate keeps the bars it has, so this test must stay ahead of the erasing.
    if (locked != 0) return;
    EraseComputedRebar(transaction);
    BuildRoofMemberCache(transaction, startTick);
    EnsureBandLines();
    LayRoofPlateBars(*this, transaction, &rebarIds);
}

void ZrdRoofPlate::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = L"面筋" + barSettings.number;
}

bool ZrdRoofPlate::SetLocked(bool value) {
    locked = value ? 1 : 0;
    return true;
}

} // namespace korvath
