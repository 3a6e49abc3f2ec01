/*
 * Implements the plate as a drawing entity: creation, numbered keys, copying, comparing, its
 * record, its plan drawing and its property rows. A plate's own state is its name, centre height,
 * width and plan points; Clone, IsEqual, Write and Read each handle all of it, so a new field has
 * to be added to each. New plates take their heights from one module-wide defaults object, which
 * SetProperty updates when the width or the centre height is edited.
 */
#include "plugins/durvane/waterstop/cwastop_gou_jian.h"

#include <new>
#include <string>
#include <utility>

#include "plugins/durvane/common/record_reads.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

namespace {

constexpr const wchar_t* kCategory = L"止水钢板";
constexpr const wchar_t* kName = L"构件名";
constexpr const wchar_t* kWidth = L"钢板宽(mm)";
constexpr const wchar_t* kCentre = L"钢板中心高度(mm)";
// The placement command has its own constant of the same value for the preview line, so a change
// here alone makes the two differ.
constexpr double kLineWidth = 20;

} // namespace

// One object for the whole module, made on the first call and handed out by reference, so callers
// change it in place.
WaterStopDefaults& ModuleWaterStopDefaults() {
    static WaterStopDefaults defaults;
    return defaults;
}

const sys::ClassDescriptor CWaStop_GouJian::ClassDesc{"CWaStop_GouJian", &sys::Entity::ClassDesc,
                                                      &CWaStop_GouJian::Create};

// Gives null instead of throwing when there is no memory for the object.
sys::HandledObject* CWaStop_GouJian::Create() {
    return new (std::nothrow) CWaStop_GouJian();
}

// These initialisers replace the 500 and 400 of the field declarations, so a plate starts with the
// values edited last.
CWaStop_GouJian::CWaStop_GouJian()
    : centreHeight(ModuleWaterStopDefaults().centreHeight), width(ModuleWaterStopDefaults().width) {}

// out is untyped, so the caller has to pass what the key expects: an int32 for 1 and 5, a Bound2d
// for 2, a Bound3d for 3, a vector of outlines for 4.
bool CWaStop_GouJian::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    switch (key) {
    case 1: *static_cast<std::int32_t*>(out) = centreHeight; return true;
    case 2: {
        sys::Bound2d box;
        for (const sys::Point2d& p : points) box.Extend(p);
        *static_cast<sys::Bound2d*>(out) = box;
        return true;
    }
    case 3: {
        // Centre 500 and width 400 give heights 300 to 700. The halves stay doubles here, so width
        // 401 gives 299.5 to 700.5, while key 5 cuts to a whole number.
        const double low = centreHeight - width * 0.5, high = centreHeight + width * 0.5;
        sys::Bound3d box;
        for (const sys::Point2d& p : points) {
            box.Extend(sys::Point3d(p.x, p.y, low));
            box.Extend(sys::Point3d(p.x, p.y, high));
        }
        *static_cast<sys::Bound3d*>(out) = box;
        return true;
    }
    case 4: {
        // Tested before the caller's list is cleared, so a false result leaves that list
        // untouched.
        if (points.empty()) return false;
        auto& outlines = *static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out);
        outlines.clear();
        std::vector<sys::PolyVertex> line;
        line.reserve(points.size());
        for (const sys::Point2d& p : points) line.emplace_back(p);
        outlines.push_back(std::move(line));
        return true;
    }
    // The cast cuts toward zero: width 401 gives 200.
    case 5: *static_cast<std::int32_t*>(out) = static_cast<std::int32_t>(width * 0.5); return true;
    default: return false;
    }
}

sys::HandledObject* CWaStop_GouJian::Clone(sys::HandledObject* target) const {
    // A field left out of this lambda would be missing from copies.
    return sys::CloneWith(*this, target, [this](CWaStop_GouJian& plate) {
        plate.name = name;
        plate.centreHeight = centreHeight;
        plate.width = width;
        plate.points = points;
    });
}

bool CWaStop_GouJian::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CWaStop_GouJian& o) -> bool {
        return name == o.name && centreHeight == o.centreHeight && width == o.width && points == o.points;
    });
}

void CWaStop_GouJian::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    // The order of the writes from here on is the record's layout, which Read follows step by
    // step.
    s.WriteByte(kVersion);
    s.WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    s.WriteVarInt(centreHeight);
    s.WriteVarInt(width);
    s.WriteVarInt(static_cast<std::int32_t>(points.size()));
    for (const sys::Point2d& p : points) s.WritePoint2d(p);
}

void CWaStop_GouJian::Read(sys::ReadStream* stream) {
    sys::ReadStream& s = *stream;
    if (s.ReadByte() > kVersion) throw "err";
    std::wstring readName = ReadText(s);
    const std::int32_t readCentre = s.ReadVarInt();
    const std::int32_t readWidth = s.ReadVarInt();
    // Grown point by point as the data comes: a forged count sizes nothing.
    const std::int32_t n = ReadVarCount(s);
    std::vector<sys::Point2d> readPoints;
    for (std::int32_t i = 0; i < n; ++i) readPoints.push_back(s.ReadPoint2d());
    // The stream is finished with at this point, so an error while reading has already thrown with
    // the plate unchanged.
    name = std::move(readName);
    centreHeight = readCentre;
    width = readWidth;
    points = std::move(readPoints);
}

void CWaStop_GouJian::WorldDraw(sys::WorldDraw* draw, int /*colorMode*/) {
    if (draw == nullptr) return;
    // Pushed and popped outside the mode test, so the matrix stack is balanced in every render
    // mode.
    draw->PushMatrix();
    if (draw->RenderMode() == 0) {
        draw->SetColor(255, 255, 255);
        draw->DrawPolyline(points.data(), static_cast<int>(points.size()), kLineWidth, false);
    }
    draw->PopMatrix();
}

void CWaStop_GouJian::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    const sys::Variant text = sys::Variant::FromString(name.c_str());
    list->Add(kCategory, kName, &text, nullptr, nullptr);
    const sys::Variant w = sys::Variant::FromInt(width);
    list->Add(kCategory, kWidth, &w, L"", nullptr);
    const sys::Variant c = sys::Variant::FromInt(centreHeight);
    list->Add(kCategory, kCentre, &c, L"钢板中心点 距 层底", nullptr);
}

bool CWaStop_GouJian::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (name == nullptr || value == nullptr) return false;
    if (sys::RowIs(name, kName)) {
        const wchar_t* text = value->GetString();
        if (text == nullptr) return false;
        // The parameter hides the member of the same name, hence this->.
        this->name = text;
        return true;
    }
    if (sys::RowIs(name, kWidth)) {
        width = value->ToInt();
        // The number taken is written back as text, so the caller's value shows what was kept:
        // "300mm" becomes "300".
        value->AssignString(std::to_wstring(width).c_str());
        // Only plates made later start with this width; existing ones keep theirs.
        ModuleWaterStopDefaults().width = width;
        return true;
    }
    if (sys::RowIs(name, kCentre)) {
        centreHeight = value->ToInt();
        value->AssignString(std::to_wstring(centreHeight).c_str());
        ModuleWaterStopDefaults().centreHeight = centreHeight;
        return true;
    }
    return false;
}

} // namespace durvane
