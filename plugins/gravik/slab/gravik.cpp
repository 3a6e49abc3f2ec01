/*
 * Keeps a slab's data and answers the host about it: queries by key, copying, comparing, the
 * stored record, grips and property rows. Most of it turns on the outline, from which the label
 * point and the cached hatch in fill_ are derived. Code that changes the outline therefore has to
 * think of both: the label point is recomputed or moved along, and DropFill empties the hatch,
 * because the plan drawing builds a new one only when it finds none. Write and Read have to agree
 * field by field, and GetGrips and MoveGrip share one numbering of grips.
 */
#include "plugins/gravik/slab/gravik.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "plugins/gravik/common/display_switches.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/slab/slab_elevation_text.h"
#include "plugins/gravik/slab/slab_geometry.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace gravik {

namespace {

// The row names serve as keys too: GetProperties adds the rows under them and SetProperty finds
// the row by comparing the text.
constexpr const wchar_t* kElevationRow = L"顶标高(m)";
constexpr const wchar_t* kNumberRow = L"编号";
constexpr const wchar_t* kThicknessRow = L"板厚";
// A thickness the slab takes, in whole mm.
constexpr std::int32_t kThinnestSlab = 50, kThickestSlab = 2000;
// The slab's place among the floor's seven concrete grades, and the index handed to the document
// for the same query.
constexpr int kSlabFamily = 5;
constexpr int kQuerySeismicGrade = 7;
constexpr int kQueryConcreteGrade = 8;

// A count from a record; refused beyond what a record can carry, so that a forged count
// never sizes memory the data does not back.
std::uint32_t ReadCount(sys::ReadStream& s) {
    const std::uint32_t n = s.ReadVarUInt();
    // The thrown value is a string literal, so a handler for std::exception does not catch it.
    if (n > 0x7FFFFFFFu) throw "err";
    return n;
}

// Only the positions are taken; the bulges are left behind.
std::vector<sys::Point2d> Points(const std::vector<sys::PolyVertex>& outline) {
    std::vector<sys::Point2d> points;
    points.reserve(outline.size());
    for (const sys::PolyVertex& v : outline) points.push_back(v.point);
    return points;
}

std::vector<sys::PolyVertex> DefaultOutline() {
    return {sys::PolyVertex(0, 0), sys::PolyVertex(3000, 0), sys::PolyVertex(3000, 4000), sys::PolyVertex(0, 4000)};
}

// Compares vertex by vertex in order, so the same ring started at another vertex counts as
// different.
bool SameVertices(const std::vector<sys::PolyVertex>& a, const std::vector<sys::PolyVertex>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i].point == b[i].point) || a[i].bulge != b[i].bulge) return false;
    return true;
}

} // namespace

const sys::ClassDescriptor Gravik::ClassDesc{"Gravik", &sys::ZrRebarOwner::ClassDesc, &Gravik::Create};

sys::HandledObject* Gravik::Create() {
    // A failed allocation of the slab itself gives null; an exception from the constructor, which
    // allocates the outline, still gets out.
    return new (std::nothrow) Gravik();
}

Gravik::Gravik() : outline_(DefaultOutline()) {
    labelPoint_ = SlabCentroid(outline_);
}

// The thickness stays 0 until it is set separately, for instance through SetSlabAttributes.
Gravik::Gravik(const sys::Point2d* points, int count, bool lowered) : lowered_(lowered) {
    for (int i = 0; i < count; ++i) outline_.emplace_back(points[i]);
    labelPoint_ = SlabCentroid(points, count);
}

void Gravik::SetOutline(std::vector<sys::PolyVertex> outline) {
    outline_ = std::move(outline);
    // Computed after the move because it reads the new outline. labelOffset_ is kept, so a label
    // that was dragged away keeps its shift from the new centroid.
    labelPoint_ = SlabCentroid(outline_);
    DropFill();
}

// The key decides what out must point to, and nothing checks it: two int32 for 1, a Bound2d for 2,
// a Bound3d for 3, a vector of outlines for 4 and one int32 for 5. Only an unknown key returns
// false.
bool Gravik::GetProperty(int key, void* out) const {
    switch (key) {
    case 1: {
        std::int32_t height = 0, base = 0;
        FloorHeightAndBase(blockId_, &height, &base);
        // Includes the base of the floor. With height 3000, base 6000, offset -50 and thickness
        // 120 the pair is 8950 and 8830.
        const std::int32_t top = topOffset_ + height + base;
        const std::int32_t pair[2] = {top, top - thickness_};
        std::memcpy(out, pair, sizeof pair);
        return true;
    }
    case 2: {
        auto& box = *static_cast<sys::Bound2d*>(out);
        for (const sys::PolyVertex& v : outline_) box.Extend(v.point);
        return true;
    }
    case 3: {
        std::int32_t height = 0;
        FloorHeightAndBase(blockId_, &height, nullptr);
        // Leaves the base out, unlike key 1, and so matches the heights WorldDraw uses: the same
        // slab spans 2950 down to 2830.
        const double z = height + topOffset_;
        auto& box = *static_cast<sys::Bound3d*>(out);
        for (const sys::PolyVertex& v : outline_) {
            box.Extend(sys::Point3d(v.point.x, v.point.y, z));
            box.Extend(sys::Point3d(v.point.x, v.point.y, z - thickness_));
        }
        return true;
    }
    case 4:
        // Appends, so the caller's earlier outlines stay in place.
        static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(outline_);
        return true;
    case 5:
        std::memcpy(out, &thickness_, sizeof thickness_);
        return true;
    case 1001: {
        sys::BlockTable* floor = FloorObject(0);
        // The floor's own value goes first and the document is asked only when the floor is absent
        // or has no answer. With neither, out stays as it was although true is returned.
        if (floor == nullptr || !floor->GetProperty(kQuerySeismicGrade, out)) {
            if (sys::Document* document = OpenDocument()) document->Query(kQuerySeismicGrade, out);
        }
        return true;
    }
    case 1002: {
        sys::BlockTable* floor = FloorObject(0);
        std::uint8_t grades[7] = {};
        if (floor != nullptr && floor->GetProperty(kQueryConcreteGrade, grades)) {
            // One byte is written to out. The floor fills all seven grades, hence the local array,
            // while the document is asked for the slab's grade directly.
            std::memcpy(out, &grades[kSlabFamily], 1);
        } else if (sys::Document* document = OpenDocument()) {
            document->Query(kQueryConcreteGrade, out, kSlabFamily);
        }
        return true;
    }
    default:
        return false;
    }
}

// The lock is not among the fields copied here, nor does IsEqual compare it.
sys::HandledObject* Gravik::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](Gravik& slab) {
        slab.outline_ = outline_;
        slab.number_ = number_;
        slab.thickness_ = thickness_;
        slab.topOffset_ = topOffset_;
        slab.labelPoint_ = labelPoint_;
        slab.labelOffset_ = labelOffset_;
        slab.lowered_ = lowered_;
        slab.openings_ = openings_;
        // The target may hold a hatch built for its earlier outline; dropping it makes the next
        // plan drawing build one from the copied outline.
        slab.DropFill();
    });
}

bool Gravik::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const Gravik& o) {
        if (number_ != o.number_ || thickness_ != o.thickness_ || topOffset_ != o.topOffset_ ||
            !(labelPoint_ == o.labelPoint_) || !(labelOffset_ == o.labelOffset_) || lowered_ != o.lowered_)
            return false;
        // Equal counts are checked first, so the loop below can index both lists with the same i.
        if (openings_.size() != o.openings_.size() || !SameVertices(outline_, o.outline_)) return false;
        for (std::size_t i = 0; i < openings_.size(); ++i)
            if (!SameVertices(openings_[i], o.openings_[i])) return false;
        return true;
    });
}

// Writes the version 10 layout. Read takes the fields in exactly this order, so a new field needs
// a higher kVersion and a matching version test there. The label point is not stored, as Read
// derives it from the outline.
void Gravik::Write(sys::WriteStream* s) const {
    s->WriteByte(kVersion);
    s->WriteWString(number_.c_str());
    s->WriteInt32(topOffset_);
    s->WriteVarUInt(static_cast<std::uint32_t>(thickness_));
    s->WriteVarUInt(static_cast<std::uint32_t>(outline_.size()));
    // One flag covers the whole outline: a single arc makes every vertex carry its bulge, and a
    // purely straight outline saves four bytes per vertex.
    bool bulged = false;
    for (const sys::PolyVertex& v : outline_) bulged = bulged || v.bulge != 0.0f;
    s->WriteByte(bulged ? 1 : 0);
    for (const sys::PolyVertex& v : outline_) {
        s->WriteDouble(v.point.x);
        s->WriteDouble(v.point.y);
        if (bulged) s->WriteFloat(v.bulge);
    }
    s->WriteByte(lowered_ ? 1 : 0);
    s->WriteFloat(static_cast<float>(labelOffset_.x));
    s->WriteFloat(static_cast<float>(labelOffset_.y));
    // Two zero bytes that Read takes and discards.
    s->WriteByte(0);
    s->WriteByte(0);
    // The switches belong to the module, not to this slab, yet they travel in each slab's record.
    const DisplaySwitches& switches = ModuleDisplaySwitches();
    s->WriteByte(switches.ShowBarLayoutLines ? 1 : 0);
    s->WriteByte(switches.ShowSlabGrid ? 1 : 0);
    s->WriteVarUInt(static_cast<std::uint32_t>(openings_.size()));
    for (const std::vector<sys::PolyVertex>& opening : openings_) {
        s->WriteVarUInt(static_cast<std::uint32_t>(opening.size()));
        for (const sys::PolyVertex& v : opening) {
            s->WriteDouble(v.point.x);
            s->WriteDouble(v.point.y);
            // Written without a flag, because a one-vertex opening is a circle and keeps its
            // radius in the bulge.
            s->WriteFloat(v.bulge);
        }
    }
    // Only the low byte of the layer is kept, so the record can hold layers 0 to 255.
    s->WriteByte(Layer() & 0xFF);
    s->WriteByte(locked_ ? 1 : 0);
}

void Gravik::Read(sys::ReadStream* s) {
    const std::uint8_t version = s->ReadByte();
    if (version > kVersion) throw "err";
    // Read into a fresh slab first: a record that breaks off leaves this one as it was.
    Gravik read;
    // The fresh slab takes over these values from this one, since the record does not carry them
    // as such.
    read.SetColorLayerWord(ColorLayerWord());
    read.blockId_ = blockId_;
    s->ReadWString(read.number_);
    read.topOffset_ = s->ReadInt32();
    read.thickness_ = static_cast<std::int32_t>(s->ReadVarUInt());
    const std::uint32_t n = ReadCount(*s);
    const bool bulged = s->ReadByte() == 1;
    // A new Gravik starts with the default rectangle, whose four corners would otherwise stand
    // before the stored points.
    read.outline_.clear();
    for (std::uint32_t i = 0; i < n; ++i) {
        sys::PolyVertex v;
        v.point.x = s->ReadDouble();
        v.point.y = s->ReadDouble();
        // Without the flag no bulge is in the stream, and reading one would shift every later
        // field.
        if (bulged) v.bulge = s->ReadFloat();
        read.outline_.push_back(v);
    }
    read.labelPoint_ = SlabCentroid(read.outline_);
    // Changed as a local copy and stored at the very end, so a record that breaks off leaves the
    // module's switches alone. Records below version 5 keep the current ones.
    DisplaySwitches switches = ModuleDisplaySwitches();
    if (version >= 3) read.lowered_ = s->ReadByte() != 0;
    if (version >= 4) {
        read.labelOffset_.x = s->ReadFloat();
        read.labelOffset_.y = s->ReadFloat();
    }
    if (version >= 5) {
        s->ReadByte();
        s->ReadByte();
        switches.ShowBarLayoutLines = s->ReadByte() != 0;
        switches.ShowSlabGrid = s->ReadByte() != 0;
    }
    // The texts are not used, but they must be read to bring the stream to the openings, which
    // version 7 has as well.
    if (version == 6 || version == 7) {
        std::wstring dropped;
        s->ReadWString(dropped);
        s->ReadWString(dropped);
    }
    if (version >= 7) {
        const std::uint32_t m = ReadCount(*s);
        for (std::uint32_t i = 0; i < m; ++i) {
            const std::uint32_t k = ReadCount(*s);
            std::vector<sys::PolyVertex> opening;
            for (std::uint32_t j = 0; j < k; ++j) {
                sys::PolyVertex v;
                v.point.x = s->ReadDouble();
                v.point.y = s->ReadDouble();
                v.bulge = s->ReadFloat();
                opening.push_back(v);
            }
            read.openings_.push_back(std::move(opening));
        }
    }
    // Versions 7 and 8 store no layer and are put on layer 1.
    if (version == 7 || version == 8) read.SetLayer(1);
    if (version >= 9) read.SetLayer(s->ReadByte());
    if (version >= 10) read.locked_ = s->ReadByte() == 1;

    // From here on nothing more is read from the stream, and the finished values are handed over
    // to this slab. The layer is copied for every version: 1 for 7 and 8, the stored byte from 9
    // on, and below that what the fresh slab started with.
    const int layer = read.Layer();
    outline_ = std::move(read.outline_);
    labelPoint_ = read.labelPoint_;
    number_ = std::move(read.number_);
    topOffset_ = read.topOffset_;
    thickness_ = read.thickness_;
    lowered_ = read.lowered_;
    labelOffset_ = read.labelOffset_;
    openings_ = std::move(read.openings_);
    locked_ = read.locked_;
    SetLayer(layer);
    // Module-wide, so after several slabs are read the last record of version 5 or later decides.
    ModuleDisplaySwitches() = switches;
    DropFill();
}

// The grip indices tell MoveGrip what is dragged: -1 is the label, 0 to n-1 are the vertices, and
// n+i is the middle of the arc that runs from vertex i to the next. With four vertices, an arc on
// edge 2 gets grip 6.
void Gravik::GetGrips(sys::GripArray* grips) {
    const sys::Point2d label = labelPoint_.Add(labelOffset_);
    grips->Add(sys::Point3d(label.x, label.y, 0.0), -1);
    const int n = static_cast<int>(outline_.size());
    for (int i = 0; i < n; ++i) grips->Add(sys::Point3d(outline_[i].point.x, outline_[i].point.y, 0.0), i);
    for (int i = 0; i < n; ++i) {
        if (outline_[i].bulge == 0.0f) continue;
        const sys::Point2d mid =
            ArcMidPointFromBulge(outline_[i].point, outline_[(i + 1) % n].point, outline_[i].bulge);
        grips->Add(sys::Point3d(mid.x, mid.y, 0.0), n + i);
    }
}

// Decodes the index given out by GetGrips and applies the offset to the values the slab has now.
// An index outside the three ranges changes nothing.
void Gravik::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool commit) {
    if (grip == nullptr) return;
    // An uncommitted move leaves the cached hatch in place.
    if (commit) DropFill();
    const int index = grip->Index();
    const int n = static_cast<int>(outline_.size());
    const sys::Point2d by(drag.offset.x, drag.offset.y);
    if (index == -1) {
        labelOffset_ = labelOffset_.Add(by);
        return;
    }
    if (index >= 0 && index < n) {
        outline_[static_cast<std::size_t>(index)].point = outline_[static_cast<std::size_t>(index)].point.Add(by);
        std::vector<sys::Point2d> ring = Points(outline_);
        std::vector<sys::Point2d> simplified;
        SimplifyPolygon(ring, simplified);
        // When simplifying has removed a vertex, the outline is rebuilt from bare points and has
        // straight edges from then on; otherwise it stays, bulges included. A rebuild also
        // renumbers the vertices, so grips fetched earlier no longer fit.
        if (simplified.size() < outline_.size()) {
            outline_.clear();
            for (const sys::Point2d& p : simplified) outline_.emplace_back(p);
        }
        labelPoint_ = SlabCentroid(outline_);
        return;
    }
    if (index >= n && index < 2 * n) {
        // With four vertices, grip 7 is edge 3, from vertex 3 back to vertex 0. The bulge is
        // derived anew from the two ends and the dragged midpoint.
        const int e = index - n;
        sys::Point3d position;
        grip->Position(position);
        const sys::Point2d mid(position.x + by.x, position.y + by.y);
        outline_[static_cast<std::size_t>(e)].bulge = BulgeFromArcMidPoint(
            outline_[static_cast<std::size_t>(e)].point, outline_[static_cast<std::size_t>((e + 1) % n)].point, mid);
    }
}

void Gravik::GetProperties(sys::EntityPropertyList* list) {
    // Shown as text made from the offset and the floor's top, so the row follows the current
    // floor.
    const sys::Variant elevation =
        sys::Variant::FromString(FormatSlabElevation(topOffset_, CurrentFloorTopElevation()).c_str());
    list->Add(sys::kMemberCategory, kElevationRow, &elevation,
              L"支持格式:3米(3000或3.0)\n距本层顶标高(实际顶标高)", nullptr);
    const sys::Variant number = sys::Variant::FromString(number_.c_str());
    list->Add(L"板", kNumberRow, &number, nullptr, nullptr);
    // A text row: what is typed reaches SetProperty as typed, to be read by the one rule.
    const sys::Variant thickness = sys::Variant::FromString(std::to_wstring(thickness_).c_str());
    list->Add(L"板", kThicknessRow, &thickness, nullptr, nullptr);
}

// A value that is accepted is written back into the variant, so the caller holds what the slab
// really stored. False is returned only for a refused thickness; null arguments and unknown names
// return true and change nothing.
bool Gravik::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (name == nullptr || value == nullptr) return true;
    if (std::wcscmp(name, kNumberRow) == 0) {
        const wchar_t* text = value->GetString();
        // A variant without text clears the number.
        number_ = text != nullptr ? text : L"";
        value->AssignString(number_.c_str());
        return true;
    }
    if (std::wcscmp(name, kThicknessRow) == 0) {
        // The value's whole number; one outside 50..2000 is refused without a word.
        const std::int32_t thickness = value->ToInt();
        if (thickness < kThinnestSlab || thickness > kThickestSlab) return false;
        thickness_ = thickness;
        value->AssignString(std::to_wstring(thickness_).c_str());
        return true;
    }
    if (std::wcscmp(name, kElevationRow) == 0) {
        // Any text: its numbers as ParseElevation reads them, nothing said.
        const std::int32_t top = CurrentFloorTopElevation();
        ApplySlabElevationText(value->GetString(), topOffset_, top);
        // Formatted from the offset the slab now has, so the row shows the result and not the
        // typed text.
        value->AssignString(FormatSlabElevation(topOffset_, top).c_str());
        return true;
    }
    return true;
}

void Gravik::TransformBy(const sys::Matrix44& matrix) {
    DropFill();
    // Transformed rather than recomputed, which keeps a label that is not at the centroid, as
    // after CutOutline, in its place relative to the slab.
    labelPoint_ = matrix.TransformPoint2d(labelPoint_);
    for (sys::PolyVertex& v : outline_) {
        v.point = matrix.TransformPoint2d(v.point);
        v.bulge = 0.0f;
    }
}

void Gravik::GetLabel(std::wstring* out) const {
    // Appends to the caller's text and does not replace it.
    if (out != nullptr) *out += number_;
}

bool Gravik::SetLocked(bool locked) {
    // The result tells whether the state changed, not whether the slab is locked.
    if (locked == locked_) return false;
    locked_ = locked;
    return true;
}

// Splits the nearest edge at the point and returns a grip for the new vertex. The grip is made
// with new and no pointer to it is kept here.
sys::Grip* Gravik::AddGrip(const sys::Point3d& point) {
    const sys::Point2d p(point.x, point.y);
    const std::size_t n = outline_.size();
    double best = 100000.0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Edge i runs from the previous vertex to vertex i, so inserting before i puts the point
        // between its ends. Nearest to the edge from vertex 1 to 2, it becomes vertex 2; on the
        // closing edge it becomes vertex 0.
        const std::size_t previous = i == 0 ? n - 1 : i - 1;
        const double d = DistanceToSegmentLine(p, outline_[previous].point, outline_[i].point, 1);
        // The strict comparison gives a tie to the earlier edge. If no edge is nearer than 100000,
        // at stays 0.
        if (d < best) {
            best = d;
            at = i;
        }
    }
    outline_.insert(outline_.begin() + static_cast<std::ptrdiff_t>(at), sys::PolyVertex(p));
    // A new outline: its number goes to the new centroid, and the fill of the old one would
    // be drawn on.
    labelPoint_ = SlabCentroid(outline_);
    DropFill();
    // Carries the vertex index as in GetGrips, so MoveGrip can take it. Vertices behind it have
    // moved up by one.
    return new sys::Grip(sys::Point3d(p.x, p.y, 0.0), static_cast<int>(at));
}

void SetSlabAttributes(Gravik& slab, const std::wstring& number, std::int32_t thickness, std::int32_t topOffset) {
    std::wstring text = number;
    const std::size_t plus = text.find(L'+');
    // Only the first plus goes: "A+1+" becomes "A1+".
    if (plus != std::wstring::npos) text.erase(plus, 1);
    slab.SetNumber(std::move(text));
    slab.SetThickness(thickness);
    slab.SetTopOffset(topOffset);
}

} // namespace gravik
