// The drawing record written by DaYang::Write (little-endian):
//
//   field          bytes
//   version        1     4
//   stirrupSpec    6     first diameter, second diameter, grade and densified spacing
//                        (u16), normal spacing (u16)
//   name           var   counted UTF-8 (an empty name is the single byte 0)
//   outlines       2 + . u16 count, then one framed item record each
//   stirrups       2 + . the same
//   bar dots       2 + . the same
//   annotations    2 + . the same
//   other items    2 + . the same
//
// Version 2 has four floats (16 bytes, unused) after the version; versions up to 3 keep the
// notation in the older 5-byte form (diameter, u16 word, u16 normal spacing). A framed item
// record is a u16 length and that many bytes: the u16 type code and the item's record.
// The reader files every item by its type code, whichever group it came in.
#include "plugins/pellimor/detail/da_yang.h"

#include <algorithm>
#include <cmath>

#include "plugins/pellimor/detail/can_zhao_line_base.h"
#include "plugins/pellimor/detail/ddx_base.h"
#include "plugins/pellimor/detail/item_records.h"
#include "plugins/pellimor/detail/jv_xing_base.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {

namespace {

constexpr std::uint32_t kItemRecordCapacity = 1024;
constexpr std::uint32_t kMaxItemRecord = 0xFFFF;

// The static_cast relies on Clone returning the kind the list holds. The two lists must be
// different ones, since push_back may reallocate the list being walked.
template <typename T>
void AppendClones(const std::vector<std::unique_ptr<T>>& from, std::vector<std::unique_ptr<T>>& to) {
    for (const auto& item : from) {
        std::unique_ptr<DY_Base> copy = item->Clone();
        to.push_back(std::unique_ptr<T>(static_cast<T*>(copy.release())));
    }
}

template <typename T>
void WriteGroup(sys::MemoryStream& stream, const std::vector<std::unique_ptr<T>>& items) {
    // The reader takes the count as a u16, so 65535 items are the most a group can hold.
    if (items.size() > 0xFFFF) throw "err";
    stream.WriteInt16(static_cast<int>(items.size()));
    for (const auto& item : items)
        WriteDetailItem(stream, *item);
}

// The pointers are borrowed: the drawing keeps ownership, and they dangle once its items are
// deleted.
template <typename T> void Pointers(const std::vector<std::unique_ptr<T>>& items, std::vector<T*>& out) {
    out.clear();
    for (const auto& item : items)
        out.push_back(item.get());
}

} // namespace

// The class made for a code must be the one AddItem casts to for that code, or the item would be
// used as the wrong type.
std::unique_ptr<DY_Base> NewDetailItem(int typeCode) {
    switch (typeCode) {
    case kOutlineItem:
        return std::make_unique<BianKuang_Base>();
    case kStirrupItem:
        return std::make_unique<GuJin_Base>();
    case kBarDotItem:
        return std::make_unique<DianJin_Base>();
    case kPolylineItem:
        return std::make_unique<DDX_Base>();
    case kReferenceLineItem:
        return std::make_unique<CanZhaoLine_Base>();
    case kRectangleItem:
        return std::make_unique<JvXing_Base>();
    case kAnnotationItem:
        return std::make_unique<BiaoZhu_Base>();
    default:
        return nullptr;
    }
}

DaYang& DaYang::CopyItemsTo(DaYang& target) const {
    AppendClones(outlines, target.outlines);
    AppendClones(stirrups, target.stirrups);
    AppendClones(barDots, target.barDots);
    AppendClones(annotations, target.annotations);
    AppendClones(otherItems, target.otherItems);
    return target;
}

// The target must be another drawing: its items are deleted first, so cloning a drawing into
// itself would lose them.
void DaYang::CloneDrawingInto(DaYang& target) const {
    target.DeleteItems();
    target.stirrupSpec = stirrupSpec;
    target.name = name;
    CopyItemsTo(target);
}

void DaYang::DeleteItems() {
    outlines.clear();
    stirrups.clear();
    barDots.clear();
    annotations.clear();
    otherItems.clear();
}

// The type code alone decides the cast. Ownership leaves the caller's pointer just in the branches
// that answer true.
bool DaYang::AddItem(std::unique_ptr<DY_Base>&& item) {
    if (item == nullptr) return false;
    switch (item->TypeCode()) {
    case kOutlineItem:
        outlines.emplace_back(static_cast<BianKuang_Base*>(item.release()));
        return true;
    case kStirrupItem:
        stirrups.emplace_back(static_cast<GuJin_Base*>(item.release()));
        return true;
    case kBarDotItem:
        barDots.emplace_back(static_cast<DianJin_Base*>(item.release()));
        return true;
    case kPolylineItem:
    case kReferenceLineItem:
    case kRectangleItem:
        otherItems.push_back(std::move(item));
        return true;
    case kAnnotationItem:
        annotations.emplace_back(static_cast<BiaoZhu_Base*>(item.release()));
        return true;
    default:
        return false;
    }
}

std::uint32_t DaYang::ItemCount() const {
    return static_cast<std::uint32_t>(outlines.size() + stirrups.size() + barDots.size() +
                                      annotations.size() + otherItems.size());
}

// Each list's size is taken off once the index is known to lie beyond it, so the subtraction
// cannot wrap. With 2 outlines and 3 stirrups, index 4 becomes 2 and gives the last stirrup. Other
// items come before annotations here, the reverse of the order in Write.
DY_Base* DaYang::ItemAt(std::uint32_t index) const {
    std::size_t i = index;
    if (i < outlines.size()) return outlines[i].get();
    i -= outlines.size();
    if (i < stirrups.size()) return stirrups[i].get();
    i -= stirrups.size();
    if (i < barDots.size()) return barDots[i].get();
    i -= barDots.size();
    if (i < otherItems.size()) return otherItems[i].get();
    i -= otherItems.size();
    if (i < annotations.size()) return annotations[i].get();
    return nullptr;
}

// Items are added to those already held, while the name and the notation are replaced.
void DaYang::Read(sys::MemoryStream& stream) {
    const int version = ReadVersion(stream, kRecordVersion);
    if (version == 2) {
        // The values are dropped, but they must be read to bring the stream to the notation.
        for (int i = 0; i < 4; ++i)
            stream.ReadFloat();
    }
    stirrupSpec = ReadStirrupNotation(stream, version <= 3);
    name = ReadText(stream);
    // The groups serve only as counts here, because ReadDetailItem files each item by its own
    // code.
    for (int group = 0; group < 5; ++group) {
        const int count = stream.ReadUInt16();
        for (int i = 0; i < count; ++i)
            ReadDetailItem(stream, *this);
    }
}

void DaYang::Write(sys::MemoryStream& stream) const {
    stream.WriteByte(kRecordVersion);
    WriteStirrupNotation(stream, stirrupSpec);
    WriteText(stream, name);
    WriteGroup(stream, outlines);
    WriteGroup(stream, stirrups);
    WriteGroup(stream, barDots);
    WriteGroup(stream, annotations);
    WriteGroup(stream, otherItems);
}

// Needs at least one outline, as front() on an empty list is undefined; both placements return
// early without one. The vertex list is re-started for the first outline only.
void DaYang::MoveToOrigin(float dx, float dy) {
    for (auto& outline : outlines)
        outline->ShiftOrigin(dx, dy);
    for (auto& stirrup : stirrups)
        stirrup->ShiftOrigin(dx, dy);
    for (auto& dot : barDots)
        dot->ShiftOrigin(dx, dy);
    outlines.front()->StartAtLowestLeft();
}

// Takes the lowest y first, then the smallest x among vertices within 0.1 of it or with a bulge
// above 0.1 in size. For straight sides through (100,0), (500,0), (500,300), (50,300) the origin
// is (100, 0): the vertex at x = 50 is too high to count.
bool DaYang::OutlineOrigin(double& minX, double& minY) const {
    const BianKuang_Base* main = FirstOutline();
    if (main == nullptr || main->VertexCount() == 0) return false;
    const std::vector<sys::PolyVertex> v = main->GetPolyVertices();
    minY = v.front().point.y;
    for (const sys::PolyVertex& p : v)
        minY = std::min(minY, p.point.y);
    minX = 0;
    bool found = false;
    for (const sys::PolyVertex& p : v) {
        if (std::fabs(p.point.y - minY) < 0.1 || std::fabs(p.bulge) > 0.1) {
            // The first vertex that counts sets minX outright; compared with the starting 0, an
            // outline lying wholly at positive x would give 0.
            minX = found ? std::min(minX, p.point.x) : p.point.x;
            found = true;
        }
    }
    return true;
}

void DaYang::PlaceByOutline() {
    double minX = 0, minY = 0;
    if (!OutlineOrigin(minX, minY)) return;
    const float dx = static_cast<float>(minX);
    const float dy = static_cast<float>(minY);
    MoveToOrigin(dx, dy);
}

// Unlike OutlineOrigin this counts every vertex, so the example there gives (50, 0) instead of
// (100, 0).
void DaYang::PlaceByOutlineBox() {
    const BianKuang_Base* main = FirstOutline();
    if (main == nullptr || main->VertexCount() == 0) return;
    const std::vector<sys::PolyVertex> v = main->GetPolyVertices();
    double minX = v.front().point.x, minY = v.front().point.y;
    for (const sys::PolyVertex& p : v) {
        minX = std::min(minX, p.point.x);
        minY = std::min(minY, p.point.y);
    }
    const auto dx = static_cast<float>(minX), dy = static_cast<float>(minY);
    MoveToOrigin(dx, dy);
}

void DaYang::GetOutlines(std::vector<BianKuang_Base*>& out) const {
    Pointers(outlines, out);
}
void DaYang::GetStirrups(std::vector<GuJin_Base*>& out) const {
    Pointers(stirrups, out);
}
void DaYang::GetBarDots(std::vector<DianJin_Base*>& out) const {
    Pointers(barDots, out);
}
void DaYang::GetAnnotations(std::vector<BiaoZhu_Base*>& out) const {
    Pointers(annotations, out);
}
void DaYang::GetOtherItems(std::vector<DY_Base*>& out) const {
    Pointers(otherItems, out);
}

void DaYang::OutlineBounds(sys::Bound2d& out) const {
    // Starts from a fresh box, so nothing the caller's box held before is merged in.
    out = sys::Bound2d();
    if (const BianKuang_Base* main = FirstOutline()) {
        for (const OutlineVertex& v : main->Vertices())
            out.Extend(v.vertex.point);
    }
}

// Builds the record in a stream of its own, because the length stands before the data and is known
// only once the item is written. The length includes the type code: a reference line takes 2 + 25
// = 27 bytes, and 29 with the length itself. A record that is too long throws before anything of
// it reaches the output.
void WriteDetailItem(sys::MemoryStream& out, const DY_Base& item) {
    sys::MemoryStream record(kItemRecordCapacity);
    record.WriteInt16(item.TypeCode());
    item.Write(record);
    // The frame counts 16 bits: a longer record would be cut and break the whole file.
    if (record.Size() > kMaxItemRecord) throw "err";
    out.WriteInt16(static_cast<int>(record.Size()));
    out.Write(record.Data(), record.Size());
}

// The item reads from a view of its own record, and an unknown type code ends the call without
// adding anything, so the caller's loop goes on with the next record.
void ReadDetailItem(sys::MemoryStream& in, DaYang& drawing) {
    const std::uint32_t length = in.ReadUInt16();
    sys::MemoryStream view;
    // Fewer bytes than the length promises means the data was cut short.
    if (in.ReadSubStream(view, length) != length) throw "err";
    const int typeCode = view.ReadUInt16();
    std::unique_ptr<DY_Base> item = NewDetailItem(typeCode);
    if (item == nullptr) return;
    item->Read(view);
    // This must come before AddItem, which takes the item and leaves the pointer here null.
    if (item->TypeCode() == kOutlineItem) static_cast<BianKuang_Base&>(*item).OffsetEdges(kDetailCover);
    drawing.AddItem(std::move(item));
}

} // namespace pellimor
