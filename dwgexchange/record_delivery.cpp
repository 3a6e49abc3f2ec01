/*
 * Flattens a drawing into records for a sink: inserts are expanded into the shapes of their
 * blocks, and each shape is sent with its final position, colour and layer. The model is walked
 * twice, first only to test the limits and then to send, so a drawing that exceeds them fails
 * before the sink has received anything. Walk and Insert call each other to go down through nested
 * blocks, passing a Context with the transform, layer and colour that the inner shapes inherit.
 * Emit builds the bytes of one record and Send either delivers them or counts the shape as
 * skipped.
 */
#include "dwgexchange/record_delivery.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dwgexchange/byte_writer.h"
#include "dwgexchange/colour_number.h"
#include "dwgexchange/unicode_escapes.h"

namespace exchange {
namespace {

// The host's import record kinds.
constexpr std::int32_t kRecordLine = 1;
// Also carries a circle or arc that an unequal scale has made elliptical.
constexpr std::int32_t kRecordPolyline = 2;
constexpr std::int32_t kRecordText = 3;
constexpr std::int32_t kRecordMText = 4;
constexpr std::int32_t kRecordCircle = 5;
constexpr std::int32_t kRecordArc = 6;

// Segments of a full circle drawn as a polyline (a circle or arc under unequal scales).
constexpr int kCircleSegments = 72;

// x' = a x + b y + c, y' = d x + e y + f.
struct Affine {
    double a = 1.0, b = 0.0, c = 0.0, d = 0.0, e = 1.0, f = 0.0;

    Point Apply(Point p) const { return {a * p.x + b * p.y + c, d * p.x + e * p.y + f}; }
    // For directions and lengths: the translation is left out.
    Point Direction(Point v) const { return {a * v.x + b * v.y, d * v.x + e * v.y}; }
    // Negative when the transform mirrors, which reverses the turning sense of arcs and bulges.
    double Det() const { return a * e - b * d; }
    // The order matters: Translation(1, 0).Then(Scaling(2, 2)) takes the origin to (2, 0), while
    // the reverse order takes it to (1, 0).
    Affine Then(const Affine& outer) const {
        // outer after this
        return {outer.a * a + outer.b * d, outer.a * b + outer.b * e, outer.a * c + outer.b * f + outer.c,
                outer.d * a + outer.e * d, outer.d * b + outer.e * e, outer.d * c + outer.e * f + outer.f};
    }
    // Scales the same in every direction and keeps right angles.
    bool Similar() const {
        // The lengths of the transformed unit vectors. The tolerances are relative to them, so
        // that very small and very large scales are judged alike. A mirror image passes too, so
        // callers look at Det() for that.
        const double sx = std::hypot(a, d);
        const double sy = std::hypot(b, e);
        const double dot = a * b + d * e;
        return std::fabs(sx - sy) <= 1e-9 * std::max(sx, sy) && std::fabs(dot) <= 1e-9 * sx * sy;
    }
    // The root of the area factor: the common scale when both are equal, and a mean otherwise,
    // such as 4 for scales 2 and 8.
    double Scale() const { return std::sqrt(std::fabs(Det())); }

    static Affine Translation(double x, double y) { return {1, 0, x, 0, 1, y}; }
    static Affine Rotation(double angle) {
        const double cs = std::cos(angle), sn = std::sin(angle);
        return {cs, -sn, 0, sn, cs, 0};
    }
    static Affine Scaling(double x, double y) { return {x, 0, 0, 0, y, 0}; }
    static Affine MirrorX() { return {-1, 0, 0, 0, 1, 0}; }
};

// The key for looking up blocks and layers without regard to case. It works byte by byte, and the
// cast keeps bytes above 127 from reaching tolower as negative numbers.
std::string Folded(const std::string& name) {
    std::string out = name;
    for (char& ch : out)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

// At most 255 bytes, cut where a UTF-8 character begins.
std::string LayerField(const std::string& name) {
    if (name.size() <= 255) return name;
    std::size_t n = 255;
    // The length is sent in one byte, hence 255. If a three-byte character starts at 254,
    // name[255] is its second byte, so n goes back to 254 and the character is left out whole.
    while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xc0) == 0x80)
        --n;
    return name.substr(0, n);
}

// Swaps red and blue, putting red in the lowest byte: 0xFF8000 becomes 0x0080FF.
std::int32_t ColourWord(std::uint32_t rgb) {
    return static_cast<std::int32_t>((rgb >> 16 & 0xff) | (rgb & 0xff00) | (rgb & 0xff) << 16);
}

// A multi-line text's paragraph breaks become line feeds; the host strips the other codes.
std::string MTextBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            if (text[i + 1] == 'P') {
                out += '\n';
                ++i;
                continue;
            }
            // Any other code is copied as a pair, so the second character cannot start a code of
            // its own: in two backslashes followed by P, the P is plain text and makes no break.
            out += text[i];
            out += text[++i];
            continue;
        }
        out += text[i];
    }
    return out;
}

// The host's alignment: bits 0-1 horizontal (0 left, 1 centre, 2 right), bits 2-3 vertical
// (0 base line, 1 middle, 2 top).
std::uint8_t TextAlignment(const Shape& s, bool& atAlignmentPoint) {
    atAlignmentPoint = false;
    if (s.kind == Shape::kMText) {
        // Attachment 1-9 runs by rows from the top left. For 5, n is 4, column 1 and row 1, giving
        // 1 | 1 << 2 = 5; for 1 the row is the top one, giving 8.
        const int n = s.horizontal - 1;
        const int row = n / 3;
        return static_cast<std::uint8_t>(n % 3 | (row == 0 ? 2 : row == 1 ? 1 : 0) << 2);
    }
    int h = 0;
    // Vertical 0 and 1 both become the base line; 2 is the middle and 3 the top.
    int v = s.vertical == 2 ? 1 : s.vertical == 3 ? 2 : 0;
    switch (s.horizontal) {
    case 1:
        h = 1;
        break;
    case 2:
        h = 2;
        break;
    // Centred both ways, whatever the vertical value says.
    case 4:
        h = 1;
        v = 1;
        break;
    default:
        break; // left, and the two that span between the points: from the first
    }
    atAlignmentPoint =
        (s.horizontal == 1 || s.horizontal == 2 || s.horizontal == 4) || (s.horizontal == 0 && v != 0);
    return static_cast<std::uint8_t>(h | v << 2);
}

double Angle(Point v) {
    return std::atan2(v.y, v.x);
}

// A record's bytes, and whether every number in it is finite: a shape drawn out with numbers
// that overflow (a hostile scale) is left out rather than sent.
struct RecordBytes {
    ByteWriter bytes;
    bool finite = true;

    void U8(std::uint8_t v) { bytes.U8(v); }
    void I32(std::int32_t v) { bytes.I32(v); }
    void Bytes(std::string_view v) { bytes.Bytes(v); }
    // The bytes are written even when the number is not finite; the flag stays false and Send
    // drops the whole record.
    void F64(double v) {
        finite = finite && std::isfinite(v);
        bytes.F64(v);
    }
};

struct Context {
    Affine transform;
    // What a shape on layer "0" and a shape coloured by block take from the insert.
    const std::string* layer = nullptr;
    // White, for a shape coloured by block that is in no block.
    std::uint32_t blockRgb = 0xffffff;
    int depth = 0;
};

class Deliverer {
public:
    Deliverer(const Drawing& drawing, const RecordSink& sink, const DeliveryLimits& limits)
        : drawing_(drawing), sink_(sink), limits_(limits) {
        // emplace keeps the first entry, so of several blocks or layers whose names differ only in
        // case, the first one counts. The map holds pointers into the drawing, which must outlive
        // this object.
        for (const Block& block : drawing.blocks)
            blocks_.emplace(Folded(block.name), &block);
        for (const Layer& layer : drawing.layers)
            layers_.emplace(Folded(layer.name), layer.colour);
    }

    Delivery Run() {
        Delivery result;
        // First only counted, then sent: the same walk both times.
        emit_ = false;
        // Skipped shapes are not counted in this pass, and the result is started afresh below, so
        // nothing is counted twice.
        if (!Walk(drawing_.model, Context{}, result)) return result;
        result = Delivery{};
        emit_ = true;
        work_ = 0;
        Walk(drawing_.model, Context{}, result);
        for (const auto& [kind, count] : drawing_.skipped)
            result.skipped[kind] += count;
        result.ok = true;
        return result;
    }

private:
    bool Walk(const std::vector<Shape>& shapes, const Context& context, Delivery& result) {
        for (const Shape& shape : shapes) {
            // Counts visits, not records sent. An insert of 3 columns by 2 rows over a block of
            // four lines costs 1 + 6 + 24 = 31.
            if (++work_ > limits_.maxRecords) {
                result.error = "图元过多（块展开后超过 " + std::to_string(limits_.maxRecords) + " 个）";
                return false;
            }
            // Both choices are strings held by the drawing, so the reference, and the pointer
            // Insert makes of it, stay valid for the whole walk.
            const std::string& layer = context.layer && shape.layer == "0" ? *context.layer : shape.layer;
            const std::uint32_t rgb = Rgb(shape.colour, layer, context);
            Affine transform = context.transform;
            // The mirror applies in the shape's own coordinates, so it comes before the outer
            // transform. For an insert it carries over to everything inside.
            if (shape.mirrored) transform = Affine::MirrorX().Then(transform);
            if (shape.kind == Shape::kInsert) {
                if (!Insert(shape, transform, layer, rgb, context, result)) return false;
                continue;
            }
            if (emit_) Emit(shape, transform, layer, rgb, result);
        }
        return true;
    }

    bool Insert(const Shape& insert, const Affine& transform, const std::string& layer, std::uint32_t rgb,
                const Context& context, Delivery& result) {
        const auto found = blocks_.find(Folded(insert.text));
        if (found == blocks_.end()) {
            if (emit_) ++result.skipped[kSkippedMissingBlock];
            return true;
        }
        const Block* block = found->second;
        // Only the blocks now being expanded are searched: a block that contains itself, directly
        // or through others, is skipped, while the same block may be inserted many times side by
        // side.
        if (std::find(open_.begin(), open_.end(), block) != open_.end()) {
            if (emit_) ++result.skipped[kSkippedRecursiveBlock];
            return true;
        }
        if (context.depth >= limits_.maxDepth) {
            result.error = "图块嵌套过深（超过 " + std::to_string(limits_.maxDepth) + " 层）";
            return false;
        }
        open_.push_back(block);
        // Base point to the origin, then scale. The array offset follows unscaled, then rotation
        // and the insertion point. With base (10, 0), scale 2, column offset 20, a quarter turn
        // and insertion at (100, 50), the point (13, 0) goes to (6, 0), (26, 0), (0, 26) and ends
        // at (100, 76).
        const Affine place = Affine::Translation(-block->base.x, -block->base.y)
                                 .Then(Affine::Scaling(insert.scaleX, insert.scaleY));
        const Affine turn =
            Affine::Rotation(insert.rotation).Then(Affine::Translation(insert.a.x, insert.a.y));
        bool ok = true;
        for (std::uint32_t row = 0; row < insert.rows && ok; ++row) {
            for (std::uint32_t column = 0; column < insert.columns && ok; ++column) {
                // Each place of the array is work of its own: an array of an empty block would
                // otherwise run its billions of places without a record to count.
                if (++work_ > limits_.maxRecords) {
                    result.error = "图元过多（块展开后超过 " + std::to_string(limits_.maxRecords) + " 个）";
                    ok = false;
                    break;
                }
                Context inner;
                inner.transform =
                    place.Then(Affine::Translation(column * insert.columnSpacing, row * insert.rowSpacing))
                        .Then(turn)
                        .Then(transform);
                inner.layer = &layer;
                // Already resolved to RGB, so a colour by block inside nested blocks comes from
                // the nearest insert without searching upwards.
                inner.blockRgb = rgb;
                inner.depth = context.depth + 1;
                ok = Walk(block->shapes, inner, result);
            }
        }
        // Reached on failure too, so the stack is balanced whatever the walk returned.
        open_.pop_back();
        return ok;
    }

    std::uint32_t Rgb(const Colour& colour, const std::string& layer, const Context& context) const {
        switch (colour.method) {
        case Colour::kByBlock:
            return context.blockRgb;
        case Colour::kIndex:
            return ColourNumberRgb(colour.value);
        case Colour::kRgb:
            return colour.value;
        case Colour::kByLayer:
            break;
        }
        // The layer passed in is the one already taken from the insert for layer "0", so such a
        // shape gets that layer's colour. An unknown layer gives white.
        const auto found = layers_.find(Folded(layer));
        if (found == layers_.end()) return 0xffffff;
        return found->second.method == Colour::kRgb ? found->second.value
                                                    : ColourNumberRgb(found->second.value);
    }

    void Head(RecordBytes& out, std::uint32_t rgb, const std::string& layer) {
        out.I32(ColourWord(rgb));
        // Decoded before it is cut, because decoding changes the length that must fit in one byte.
        const std::string field = LayerField(DecodeUnicodeEscapes(layer));
        out.U8(static_cast<std::uint8_t>(field.size()));
        out.Bytes(field);
    }

    void Send(std::int32_t kind, RecordBytes& out, Delivery& result) {
        if (!out.finite) {
            ++result.skipped[std::string(kSkippedOverflow)];
            return;
        }
        sink_(kind, out.bytes.Data());
        ++result.records;
    }

    void Emit(const Shape& s, const Affine& t, const std::string& layer, std::uint32_t rgb,
              Delivery& result) {
        RecordBytes out;
        Head(out, rgb, layer);
        switch (s.kind) {
        case Shape::kLine: {
            const Point p = t.Apply(s.a), q = t.Apply(s.b);
            for (double v : {p.x, p.y, q.x, q.y})
                out.F64(v);
            Send(kRecordLine, out, result);
            break;
        }
        case Shape::kPolyline: {
            const double sign = t.Det() < 0 ? -1.0 : 1.0;
            out.U8(s.closed ? 1 : 0);
            out.F64(s.width * t.Scale());
            // The cap of 89478485 keeps the vertex bytes, 24 each, within a signed 32-bit size.
            // The loop stops at the same number, so the count and the data agree.
            out.I32(static_cast<std::int32_t>(std::min<std::size_t>(s.vertices.size(), INT32_MAX / 24)));
            std::size_t n = 0;
            for (const Vertex& v : s.vertices) {
                if (n++ >= INT32_MAX / 24) break;
                const Point p = t.Apply({v.x, v.y});
                out.F64(p.x);
                out.F64(p.y);
                out.F64(v.bulge * sign);
            }
            Send(kRecordPolyline, out, result);
            break;
        }
        case Shape::kText:
        case Shape::kMText: {
            bool atAlignmentPoint = false;
            const std::uint8_t alignment = TextAlignment(s, atAlignmentPoint);
            const std::string decoded = DecodeUnicodeEscapes(s.text);
            const std::string text = s.kind == Shape::kMText ? MTextBreaks(decoded) : decoded;
            out.I32(static_cast<std::int32_t>(text.size()));
            out.Bytes(text);
            out.U8(alignment);
            const Point p = t.Apply(atAlignmentPoint ? s.b : s.a);
            // The text's unit vectors along and across its line are transformed to find its new
            // angle, height and width. With scales 2 and 1 and no rotation, the height stays,
            // stretch is 2, and a width factor of 0.8 becomes 1.6. The test for zero avoids a
            // division by zero when the height collapses.
            const Point along = t.Direction({std::cos(s.rotation), std::sin(s.rotation)});
            const Point up = t.Direction({-std::sin(s.rotation), std::cos(s.rotation)});
            out.F64(p.x);
            out.F64(p.y);
            out.F64(s.height * std::hypot(up.x, up.y));
            out.F64(Angle(along));
            const double stretch =
                std::hypot(up.x, up.y) > 0 ? std::hypot(along.x, along.y) / std::hypot(up.x, up.y) : 1.0;
            out.F64(s.kind == Shape::kMText ? 1.0 : s.widthFactor * stretch);
            Send(s.kind == Shape::kMText ? kRecordMText : kRecordText, out, result);
            break;
        }
        case Shape::kCircle:
        case Shape::kArc: {
            const bool full = s.kind == Shape::kCircle;
            if (!t.Similar()) {
                // The head already in out is abandoned; the other method builds a record of its
                // own.
                EmitArcAsPolyline(s, t, layer, rgb, result);
                break;
            }
            const Point c = t.Apply(s.a);
            out.F64(c.x);
            out.F64(c.y);
            out.F64(s.radius * t.Scale());
            if (full) {
                Send(kRecordCircle, out, result);
                break;
            }
            double start = Angle(t.Direction({std::cos(s.startAngle), std::sin(s.startAngle)}));
            double end = Angle(t.Direction({std::cos(s.endAngle), std::sin(s.endAngle)}));
            // Arcs run counter-clockwise and a mirror reverses that. Mirrored in x, an arc from 0
            // to 90 degrees has its ends at 180 and 90; swapped, it runs from 90 to 180 and is
            // still a quarter.
            if (t.Det() < 0) std::swap(start, end);
            out.F64(start);
            out.F64(end);
            Send(kRecordArc, out, result);
            break;
        }
        // Walk hands inserts to Insert, so none arrives here.
        case Shape::kInsert:
            break;
        }
    }

    void EmitArcAsPolyline(const Shape& s, const Affine& t, const std::string& layer, std::uint32_t rgb,
                           Delivery& result) {
        const bool full = s.kind == Shape::kCircle;
        // The sweep counter-clockwise from start to end, within one turn whatever the angles.
        constexpr double kTurn = 2.0 * std::numbers::pi;
        double sweep = full ? kTurn : std::fmod(s.endAngle - s.startAngle, kTurn);
        if (!std::isfinite(sweep)) sweep = kTurn;
        // fmod keeps the sign of the difference: from 270 to 90 degrees gives -180, which becomes
        // 180. Equal angles give a full turn.
        if (sweep <= 0.0) sweep += kTurn;
        const int segments =
            std::max(2, static_cast<int>(std::ceil(kCircleSegments * sweep / (2.0 * std::numbers::pi))));
        RecordBytes out;
        Head(out, rgb, layer);
        out.U8(full ? 1 : 0);
        out.F64(0.0);
        // A closed polyline joins its last point to the first, so a circle needs 72 points; an
        // open arc needs one more than its segments, such as 19 for the 18 of a quarter.
        const int count = full ? segments : segments + 1;
        out.I32(count);
        for (int i = 0; i < count; ++i) {
            const double angle = (full ? 0.0 : s.startAngle) + sweep * i / segments;
            // The point is found on the true circle and then transformed, which yields the
            // ellipse.
            const Point p = t.Apply({s.a.x + s.radius * std::cos(angle), s.a.y + s.radius * std::sin(angle)});
            out.F64(p.x);
            out.F64(p.y);
            out.F64(0.0);
        }
        Send(kRecordPolyline, out, result);
    }

    const Drawing& drawing_;
    const RecordSink& sink_;
    const DeliveryLimits& limits_;
    std::unordered_map<std::string, const Block*> blocks_;
    std::unordered_map<std::string, Colour> layers_;
    // The blocks being expanded, outermost first.
    std::vector<const Block*> open_;
    std::size_t work_ = 0;
    bool emit_ = false;
};

} // namespace

Delivery DeliverRecords(const Drawing& drawing, const RecordSink& sink, const DeliveryLimits& limits) {
    return Deliverer(drawing, sink, limits).Run();
}

} // namespace exchange
