// sys::ZrMoldPolyline: descriptor, record, setters, measures, grips, properties and
// transformation.
//
// Record (Write output; Read takes the same fields back and does not test the version):
//
// | offset | width  | field                                                   |
// |--------|--------|---------------------------------------------------------|
// | 0      | 1      | version, 0                                              |
// | 1      | 4      | colour word, uint32, raw (tag byte included)            |
// | 5      | 4      | layer, uint32                                           |
// | 9      | 2      | height, uint16, mm                                      |
// | 11     | 2      | width, uint16, mm (0 for an area)                       |
// | 13     | var    | name: counted UTF-8 (var-uint byte count, then bytes)   |
// | ...    | var    | spare text: counted UTF-8                               |
// | ...    | var    | area formula: counted UTF-8                             |
// | ...    | var    | material: counted UTF-8                                 |
// | ...    | 2      | vertex count n, uint16                                  |
// | ...    | 20 n   | each vertex: x double, y double, bulge float            |
// | ...    | 1      | closed, 1 or 0                                          |
// | ...    | 16     | label point: x, y doubles                               |
//
// The floor the entity belongs to is not in the record.
#include "tolvek/sys/formwork/zr_mold_polyline.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <memory>
#include <new>
#include <utility>

#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/formwork/mold_numbers.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/record_block.h"
#include "tolvek/sys/stream/record_block_writer.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/ui/text/text_string.h"

namespace sys {

namespace {

const wchar_t kCategory[] = L"构件";
const wchar_t kNameRow[] = L"名称";
const wchar_t kWidthRow[] = L"宽度";
const wchar_t kHeightRow[] = L"高度";
const wchar_t kMaterialRow[] = L"材质";
const wchar_t kFormulaRow[] = L"表面积";
const wchar_t kClosedRow[] = L"闭合";

std::wstring Trimmed(const wchar_t* text) {
    return ui::String(text ? text : L"").Trim();
}

int ClampSize(int mm) {
    if (mm < 0) return 0;
    return mm > ZrMoldPolyline::kMaxSize ? ZrMoldPolyline::kMaxSize : mm;
}

// A size typed in the property pane: the value as a number, a negative one refused; from 100
// on it is millimetres, else metres. The record keeps a size in 16 bits, so one beyond that is
// refused as well rather than saved as another size.
bool PaneSizeToMetres(const Variant& value, double& metres) {
    double v = value.ToDouble();
    if (!(v >= 0.0)) return false;
    if (v >= 100.0) v /= 1000.0;
    if (!(v * 1000.0 + 0.5 < ZrMoldPolyline::kMaxSize + 1.0)) return false;
    metres = v;
    return true;
}

void AddTextRow(EntityPropertyList* list, const wchar_t* name, const wchar_t* text) {
    const Variant value = Variant::FromString(text);
    list->Add(kCategory, name, &value, nullptr, nullptr);
}

// A vertex in the record: x and y doubles, the bulge a float; after the last, the closed
// byte and the label point's two doubles.
constexpr std::size_t kMoldVertexBytes = 20;
constexpr std::size_t kMoldTailBytes = 17;
// Vertices read or written in one block; more than an outline usually has.
constexpr std::size_t kMoldVertexBlock = 64;
// Version, colour word, layer, height and width; the vertex count.
constexpr std::size_t kMoldHeadBytes = 13;
constexpr std::size_t kMoldCountBytes = 2;

void AddMetresRow(EntityPropertyList* list, const wchar_t* name, int mm) {
    wchar_t text[kFormatThousandthsBufferSize];
    FormatThousandths(text, mm);
    AddTextRow(list, name, text);
}

} // namespace

const ClassDescriptor ZrMoldPolyline::ClassDesc = {"ZrMoldPolyline", &Entity::ClassDesc,
                                                   &ZrMoldPolyline::Create};

ZrMoldPolyline::ZrMoldPolyline(const Point2d* points, int count, int width, bool closed)
    : width_(ClampSize(width)), closed_(closed) {
    SetVertices(points, count);
}

ZrMoldPolyline::~ZrMoldPolyline() = default;

HandledObject* ZrMoldPolyline::Create() {
    // Without "()": every field has its initializer, and a value-initialisation would first
    // zero the whole object, which was most of the time a model read spent here.
    return new (std::nothrow) ZrMoldPolyline;
}

const ClassDescriptor* ZrMoldPolyline::GetClassDesc() const {
    return &ClassDesc;
}

// ---- Record -------------------------------------------------------------------------------

void ZrMoldPolyline::Write(WriteStream* stream) const {
    // The fixed head, and the vertex count, the vertices and after the last of them the tail,
    // go through the raw writer a block at a time, as Read takes them: one call for the usual
    // outline, where a call for every value was most of this record's write.
    RecordBlockWriter<kMoldHeadBytes> head;
    head.Put(std::uint8_t{0});
    head.Put(color_.Value());
    head.Put(static_cast<std::uint32_t>(Layer()));
    head.Put(static_cast<std::uint16_t>(ClampSize(height_)));
    head.Put(static_cast<std::uint16_t>(ClampSize(width_)));
    head.WriteTo(stream);
    for (const std::wstring* text : {&name_, &spare_, &formula_, &material_})
        stream->WriteWStringN(text->data(), static_cast<int>(text->size()));
    const std::size_t count = vertices_.size() < kMaxVertices ? vertices_.size() : kMaxVertices;
    RecordBlockWriter<kMoldCountBytes + kMoldVertexBlock * kMoldVertexBytes + kMoldTailBytes> block;
    block.Put(static_cast<std::uint16_t>(count));
    for (std::size_t done = 0;;) {
        const std::size_t inBlock = std::min(count - done, kMoldVertexBlock);
        for (std::size_t i = done; i < done + inBlock; ++i) {
            block.PutPoint2d(vertices_[i].point);
            block.Put(vertices_[i].bulge);
        }
        done += inBlock;
        if (done == count) {
            block.Put(static_cast<std::uint8_t>(closed_ ? 1 : 0));
            block.PutPoint2d(labelPoint_);
        }
        block.WriteTo(stream);
        if (done == count) break;
    }
}

void ZrMoldPolyline::Read(ReadStream* stream) {
    // Everything is read before anything is kept, so a record that ends early leaves the
    // entity as it was.
    const RecordBlock<kMoldHeadBytes> head(stream); // version, colour word, layer, height, width
    const auto color = head.At<std::uint32_t, 1>();
    const auto layer = head.At<std::uint32_t, 5>();
    const auto height = head.At<std::uint16_t, 9>();
    const auto width = head.At<std::uint16_t, 11>();
    std::wstring texts[4];
    for (std::wstring& text : texts)
        stream->ReadWString(text);
    const std::uint16_t count = stream->ReadUInt16();
    std::vector<PolyVertex> vertices;
    // Room for the usual outline at once; a count that the record cannot hold still ends
    // at the stream's end, not in a large block.
    vertices.reserve(std::min<std::size_t>(count, kMoldVertexBlock));
    // The vertices, and after the last of them the closed flag and the label point, come
    // through the raw reader a block at a time: one call and one bounds check for the whole
    // usual outline, where three calls a vertex were the most of this record's read.
    std::uint8_t block[kMoldVertexBlock * kMoldVertexBytes + kMoldTailBytes];
    std::size_t left = count;
    std::size_t inBlock = 0;
    for (;;) {
        inBlock = std::min(left, kMoldVertexBlock);
        const std::size_t bytes = inBlock * kMoldVertexBytes + (inBlock == left ? kMoldTailBytes : 0);
        if (stream->Read(block, static_cast<int>(bytes)) != static_cast<int>(bytes)) throw "err";
        for (std::size_t i = 0; i < inBlock; ++i) {
            const std::uint8_t* at = block + i * kMoldVertexBytes;
            double x, y;
            float bulge;
            std::memcpy(&x, at, 8);
            std::memcpy(&y, at + 8, 8);
            std::memcpy(&bulge, at + 16, 4);
            vertices.emplace_back(Point2d(x, y), bulge);
        }
        left -= inBlock;
        if (left == 0) break;
    }
    const std::uint8_t* tail = block + inBlock * kMoldVertexBytes;
    const bool closed = tail[0] != 0;
    Point2d label;
    std::memcpy(&label.x, tail + 1, 8);
    std::memcpy(&label.y, tail + 9, 8);

    color_.Set(color);
    SetLayer(static_cast<int>(layer));
    height_ = height;
    width_ = width;
    name_ = std::move(texts[0]);
    spare_ = std::move(texts[1]);
    formula_ = std::move(texts[2]);
    material_ = std::move(texts[3]);
    vertices_ = std::move(vertices);
    closed_ = closed;
    labelPoint_ = label;
}

// ---- Setters ------------------------------------------------------------------------------

void ZrMoldPolyline::SetVertices(const Point2d* points, int count) {
    vertices_.clear();
    if (points && count > 0) {
        vertices_.emplace_back(points[0]);
        for (int i = 1; i < count && vertices_.size() < kMaxVertices; ++i) {
            // Taken when the distance plus 0.5, cut to a whole number, is above 9.
            if (points[i].Subtract(vertices_.back().point).Length() + 0.5 >= 10.0)
                vertices_.emplace_back(points[i]);
        }
    }
    labelPoint_ = Centroid();
}

void ZrMoldPolyline::SetName(const wchar_t* text) {
    name_ = Trimmed(text);
}

void ZrMoldPolyline::SetMaterial(const wchar_t* text) {
    material_ = Trimmed(text);
}

void ZrMoldPolyline::SetWidth(double metres) {
    width_ = ClampSize(TruncToInt(metres * 1000.0 + 0.5));
}

void ZrMoldPolyline::SetHeight(double metres) {
    const int mm = TruncToInt(metres * 1000.0 + 0.5);
    height_ = ClampSize(mm < 0 ? (mm == INT_MIN ? INT_MAX : -mm) : mm);
}

// ---- Measures -----------------------------------------------------------------------------

int ZrMoldPolyline::SegmentCount() const {
    const int n = static_cast<int>(vertices_.size());
    if (n < 2) return 0;
    return closed_ ? n : n - 1;
}

bool ZrMoldPolyline::SegmentEnds(int k, PolyVertex& start, PolyVertex& end) const {
    if (k < 1 || k > SegmentCount()) return false;
    start = vertices_[static_cast<std::size_t>(k - 1)];
    end = vertices_[static_cast<std::size_t>(k) % vertices_.size()];
    return true;
}

int ZrMoldPolyline::SegmentLength(int k) const {
    const int count = SegmentCount();
    if (k < 0 || k > count) return 0;
    if (k == 0) {
        std::int64_t sum = 0;
        for (int i = 1; i <= count; ++i)
            sum += SegmentLength(i);
        return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
    }
    PolyVertex a, b;
    SegmentEnds(k, a, b);
    double length = b.point.Subtract(a.point).Length();
    Arc2d arc;
    if (a.bulge != 0.0f && Arc2d::FromBulge(a.point, b.point, a.bulge, arc))
        length = arc.radius * arc.Sweep();
    return TruncToInt(length + 0.5);
}

double ZrMoldPolyline::Area() const {
    const std::size_t n = vertices_.size();
    if (n < 2) return 0.0;
    double area = 0.0;
    const Point2d* prev = &vertices_.back().point;
    for (const PolyVertex& v : vertices_) {
        area += (prev->x * v.point.y - prev->y * v.point.x) * 5e-7;
        prev = &v.point;
    }
    // The circular segment between each arc and its chord, added where the arc bulges
    // away from the side the outline's area lies on and taken off where it bulges into it.
    const int count = SegmentCount();
    for (int k = 1; k <= count; ++k) {
        PolyVertex a, b;
        SegmentEnds(k, a, b);
        Arc2d arc;
        if (a.bulge == 0.0f || !Arc2d::FromBulge(a.point, b.point, a.bulge, arc)) continue;
        const double sweep = arc.Sweep();
        const double segment = arc.radius * arc.radius / 2.0 * (sweep - std::sin(sweep)) * 1e-6;
        const Point2d mid = arc.PointAt(arc.startAngle + sweep / 2.0);
        const double side = a.point.Subtract(b.point).Cross(mid.Subtract(b.point));
        area += side < 0.0 ? -segment : segment;
    }
    return area;
}

bool ZrMoldPolyline::IsRectangle() const {
    if (!closed_ || vertices_.size() != 4) return false;
    for (const PolyVertex& v : vertices_)
        if (v.bulge != 0.0f) return false;
    const Point2d& p0 = vertices_[0].point;
    const Point2d& p1 = vertices_[1].point;
    const Point2d& p2 = vertices_[2].point;
    const Point2d& p3 = vertices_[3].point;
    const double diagonals = p0.Subtract(p2).LengthSquared() - p1.Subtract(p3).LengthSquared();
    // Equal diagonals alone also pass an isosceles trapezoid; a rectangle is a
    // parallelogram as well.
    const double skew = p0.Add(p2).Subtract(p1.Add(p3)).LengthSquared();
    return std::fabs(diagonals) <= 0.0001 && skew <= 0.0001;
}

Point2d ZrMoldPolyline::Centroid() const {
    const std::size_t n = vertices_.size();
    if (n == 0) return {};
    const Point2d& f = vertices_[0].point;
    Point2d sum;
    double weights = 0.0;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const Point2d& p = vertices_[i].point;
        const Point2d& q = vertices_[i + 1].point;
        const double a = p.Subtract(f).Cross(q.Subtract(f));
        sum = sum.Add(f.Add(p).Add(q).Multiply(a / 3.0));
        weights += a;
    }
    if (weights != 0.0) {
        const Point2d c = sum.Divide(weights);
        if (std::isfinite(c.x) && std::isfinite(c.y)) return c;
    }
    // Collinear vertices enclose nothing: their average still lies on the strip.
    Point2d average;
    for (const PolyVertex& v : vertices_)
        average = average.Add(v.point);
    return average.Divide(static_cast<double>(n));
}

// ---- Editing ------------------------------------------------------------------------------

void ZrMoldPolyline::SetTextField(int field, const wchar_t* text, int length) {
    if (field == 1)
        SetName(text);
    else if (field == 2)
        SetAreaFormula(text, length);
}

void ZrMoldPolyline::GetGrips(GripArray* grips) {
    if (!grips) return;
    for (std::size_t i = 0; i < vertices_.size(); ++i)
        grips->Add(vertices_[i].point.ToPoint3d(), static_cast<int>(i) + 1);
}

void ZrMoldPolyline::MoveGrip(Grip* grip, const GripDragData& drag, bool, bool commit) {
    if (!grip) return;
    const int n = static_cast<int>(vertices_.size());
    const int k = grip->Index() - 1;
    if (k < 0 || k >= n) return;
    Point2d q = vertices_[k].point.Add(Point2d(drag.offset.x, drag.offset.y));
    const Point2d prev = vertices_[k == 0 ? n - 1 : k - 1].point;
    const Point2d next = vertices_[k == n - 1 ? 0 : k + 1].point;

    if (q.Subtract(prev).LengthSquared() < 100.0 || q.Subtract(next).LengthSquared() < 100.0) {
        if (n <= 2) return;
        vertices_.erase(vertices_.begin() + k);
    } else {
        // Within 20 pixels of a neighbour's x (else its y) the vertex lines up with it.
        const double reach = 20.0 * drag.pixelSize;
        for (const Point2d& neighbour : {prev, next}) {
            if (std::fabs(q.x - neighbour.x) <= reach)
                q.x = neighbour.x;
            else if (std::fabs(q.y - neighbour.y) <= reach)
                q.y = neighbour.y;
        }
        vertices_[k].point = q;
    }
    if (commit) labelPoint_ = Centroid();
}

std::unique_ptr<Grip> ZrMoldPolyline::InsertVertexAt(int t, const Point3d& point) {
    if (vertices_.size() < 2 || vertices_.size() >= kMaxVertices || t < 1 || t > SegmentCount())
        return nullptr;
    vertices_.insert(vertices_.begin() + t, PolyVertex(point.x, point.y));
    return std::make_unique<Grip>(point, t + 1);
}

void ZrMoldPolyline::GetProperties(EntityPropertyList* list) {
    if (!list) return;
    Entity::GetProperties(list);
    AddTextRow(list, kNameRow, name_.c_str());
    AddMetresRow(list, kWidthRow, width_);
    AddMetresRow(list, kHeightRow, height_);
    AddTextRow(list, kMaterialRow, material_.c_str());
    AddTextRow(list, kFormulaRow, formula_.c_str());
    const Variant closed = Variant::FromBool(closed_);
    list->Add(kCategory, kClosedRow, &closed, nullptr, nullptr);
}

bool ZrMoldPolyline::SetProperty(const wchar_t* name, Variant* value) {
    if (Entity::SetProperty(name, value)) return true;
    if (!name || !value) return false;
    const wchar_t* text = value->GetString();
    if (std::wcscmp(name, kNameRow) == 0) {
        SetName(text);
        return true;
    }
    if (std::wcscmp(name, kWidthRow) == 0 || std::wcscmp(name, kHeightRow) == 0) {
        double metres = 0.0;
        if (!PaneSizeToMetres(*value, metres)) return false;
        if (name[0] == kWidthRow[0])
            SetWidth(metres);
        else
            SetHeight(metres);
        return true;
    }
    if (std::wcscmp(name, kMaterialRow) == 0) {
        SetMaterial(text);
        return true;
    }
    if (std::wcscmp(name, kFormulaRow) == 0) return SetAreaFormula(text ? text : L"", -1);
    if (std::wcscmp(name, kClosedRow) == 0) {
        closed_ = value->ToBool();
        return true;
    }
    return false;
}

void ZrMoldPolyline::TransformBy(const Matrix44& matrix) {
    // A mirror turns counter-clockwise arcs clockwise: the bulges change sign with it, or a
    // mirrored outline would bulge to the wrong side.
    const double det = matrix.m[0][0] * matrix.m[1][1] - matrix.m[0][1] * matrix.m[1][0];
    for (PolyVertex& v : vertices_) {
        v.point = matrix.TransformPoint2d(v.point);
        if (det < 0.0) v.bulge = -v.bulge;
    }
    labelPoint_ = Centroid();
}

} // namespace sys
