/*
 * Turns a stream of tagged items into a Drawing, and writes the same layout the other way. Parsing
 * is one loop that reads a tag, decodes its fields and stores the result, with shapes going to the
 * open block or, when none is open, to the model. Each refusal drops what was gathered, so the
 * caller gets either a whole drawing or an empty one with a reason. The writer appends items in
 * the order of its calls and checks no order itself: blocks must be ended before the next begins,
 * and the end item comes last. ReadShape and ReaderStreamWriter::Shape must keep their fields in
 * the same order.
 */
#include "dwgexchange/reader_stream.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "dwgexchange/byte_reader.h"

namespace exchange {
namespace {

// Three f64 for each vertex: x, y and bulge.
constexpr std::size_t kVertexBytes = 24;

class StreamParser {
public:
    StreamParser(const void* data, std::size_t size) : in_(data, size) {}

    StreamResult Run() {
        StreamResult result;
        if (in_.Bytes(kStreamMagic.size()) != kStreamMagic) return Refused(result, "读取程序的输出有误");
        // Null while shapes belong to the model; from 'B' to 'b' it points at the open block.
        Block* block = nullptr;
        while (true) {
            const std::uint8_t tag = in_.U8();
            if (!in_.Ok()) return Refused(result, "读取程序的输出不完整");
            switch (tag) {
            case 'Y': {
                Layer layer;
                layer.name = Text();
                layer.colour = ReadColour();
                if (!in_.Ok()) return Refused(result, "读取程序的输出不完整");
                result.drawing.layers.push_back(std::move(layer));
                break;
            }
            case 'B': {
                // Refusing a block inside a block also keeps the pointer valid: the vector cannot
                // grow, and so move its elements, while one is open.
                if (block) return Refused(result, "读取程序的输出有误");
                Block made;
                made.name = Text();
                made.base.x = in_.F64();
                made.base.y = in_.F64();
                if (!in_.Ok()) return Refused(result, "读取程序的输出不完整");
                if (!std::isfinite(made.base.x) || !std::isfinite(made.base.y)) made.base = Point{};
                result.drawing.blocks.push_back(std::move(made));
                block = &result.drawing.blocks.back();
                break;
            }
            case 'b':
                if (!block) return Refused(result, "读取程序的输出有误");
                block = nullptr;
                break;
            case 'E': {
                Shape shape;
                const int read = ReadShape(shape);
                // If the reader is still good here, a field held a value that is not allowed, such
                // as an unknown kind.
                if (read < 0)
                    return Refused(result, in_.Ok() ? "读取程序的输出有误" : "读取程序的输出不完整");
                if (read == 0)
                    ++result.drawing.skipped[std::string(kSkippedInvalid)];
                else
                    (block ? block->shapes : result.drawing.model).push_back(std::move(shape));
                break;
            }
            case 'S': {
                std::string type = Text();
                const std::uint32_t count = in_.U32();
                if (!in_.Ok()) return Refused(result, "读取程序的输出不完整");
                std::uint32_t& total = result.drawing.skipped[type];
                // The same type may come in several items, so counts add up and stop at the
                // maximum instead of wrapping: with 4294967290 counted, 10 more exceed the 5 still
                // free and give 4294967295.
                total = count > UINT32_MAX - total ? UINT32_MAX : total + count;
                break;
            }
            case 'N':
                result.drawing.seen = in_.U32();
                if (!in_.Ok()) return Refused(result, "读取程序的输出不完整");
                break;
            case 'X': {
                std::string reason = Text();
                if (!in_.Ok()) return Refused(result, "读取程序的输出不完整");
                return Refused(result, reason.empty() ? "文件不能读取" : reason);
            }
            case 'Z':
                // Without this item the loop runs into the end of the data and refuses the stream,
                // so a reader that stopped halfway does not pass for a small drawing.
                if (block || !in_.AtEnd()) return Refused(result, "读取程序的输出有误");
                result.ok = true;
                return result;
            default:
                return Refused(result, "读取程序的输出有误");
            }
        }
    }

private:
    // Returns the caller's own object, which Run then copies out as its value. The drawing is
    // emptied, so the block pointer must not be used after this.
    static StreamResult& Refused(StreamResult& result, std::string reason) {
        result.ok = false;
        result.error = std::move(reason);
        result.drawing = Drawing{};
        return result;
    }

    std::string Text() {
        const std::uint32_t n = in_.U32();
        // Too long a text fails the reader itself, so callers need only test Ok() after a group of
        // reads.
        if (!in_.Ok() || n > kMaxStreamText) {
            in_.Fail();
            return {};
        }
        return in_.Bytes(n);
    }

    Colour ReadColour() {
        Colour c;
        const std::uint8_t method = in_.U8();
        c.value = in_.U32();
        if (method > Colour::kRgb) {
            in_.Fail();
            return c;
        }
        c.method = static_cast<Colour::Method>(method);
        // A number outside 1-255 falls back to the layer's colour instead of failing the stream;
        // only an unknown method fails it.
        if (c.method == Colour::kIndex && (c.value < 1 || c.value > 255)) c.method = Colour::kByLayer;
        if (c.method == Colour::kRgb) c.value &= 0xffffff;
        return c;
    }

    // 1 read, 0 read but not usable (a number that is not finite), -1 the stream is wrong.
    int ReadShape(Shape& s) {
        const std::uint8_t kind = in_.U8();
        s.layer = Text();
        s.colour = ReadColour();
        s.mirrored = (in_.U8() & 1) != 0;
        if (!in_.Ok()) return -1;
        bool finite = true;
        // A number that is not finite is only noted and reading goes on, so that the next tag is
        // still found where this shape ends.
        const auto number = [&](double& target) {
            target = in_.F64();
            if (!std::isfinite(target)) finite = false;
        };
        const auto point = [&](Point& p) {
            number(p.x);
            number(p.y);
        };
        switch (kind) {
        case Shape::kLine:
            point(s.a);
            point(s.b);
            break;
        case Shape::kPolyline: {
            s.closed = in_.U8() != 0;
            number(s.width);
            const std::uint32_t count = in_.U32();
            // Dividing what is left avoids an overflow in count * 24, and the test comes before
            // the resize: with 100 bytes left, at most 4 vertices are accepted.
            if (!in_.Ok() || count > in_.Remaining() / kVertexBytes) return -1;
            s.vertices.resize(count);
            for (Vertex& v : s.vertices) {
                for (double* d : {&v.x, &v.y, &v.bulge})
                    number(*d);
            }
            break;
        }
        case Shape::kText:
            s.text = Text();
            s.horizontal = in_.U8();
            s.vertical = in_.U8();
            point(s.a);
            point(s.b);
            number(s.height);
            number(s.rotation);
            number(s.widthFactor);
            // A wrong alignment here refuses the whole stream, whereas a wrong attachment of a
            // multi-line text becomes 1.
            if (s.horizontal > 5 || s.vertical > 3) return -1;
            break;
        case Shape::kMText:
            s.text = Text();
            s.horizontal = in_.U8();
            point(s.a);
            number(s.height);
            number(s.rotation);
            if (s.horizontal < 1 || s.horizontal > 9) s.horizontal = 1;
            break;
        case Shape::kCircle:
            point(s.a);
            number(s.radius);
            break;
        case Shape::kArc:
            point(s.a);
            number(s.radius);
            number(s.startAngle);
            number(s.endAngle);
            break;
        case Shape::kInsert:
            s.text = Text();
            point(s.a);
            number(s.scaleX);
            number(s.scaleY);
            number(s.rotation);
            s.columns = in_.U16();
            s.rows = in_.U16();
            number(s.columnSpacing);
            number(s.rowSpacing);
            // An insert without an array may carry 0; as a count of places that would draw
            // nothing, so it becomes 1.
            if (s.columns == 0) s.columns = 1;
            if (s.rows == 0) s.rows = 1;
            break;
        default:
            return -1;
        }
        if (!in_.Ok()) return -1;
        // The cast comes after the switch, which has turned away any kind that is not in the enum.
        s.kind = static_cast<Shape::Kind>(kind);
        return finite ? 1 : 0;
    }

    ByteReader in_;
};

} // namespace

StreamResult ParseReaderStream(const void* data, std::size_t size) {
    return StreamParser(data, size).Run();
}

void ReaderStreamWriter::Text(const std::string& text) {
    // Cut to what the parser takes, where a UTF-8 character begins.
    std::size_t n = std::min<std::size_t>(text.size(), kMaxStreamText);
    // text[n] is the first byte left out. If a three-byte character starts at 1048575, the limit
    // of 1048576 falls on its second byte, and one step back drops the character whole. A text
    // within the limit skips the loop, because n equals its size.
    while (n < text.size() && n > 0 && (static_cast<unsigned char>(text[n]) & 0xc0) == 0x80)
        --n;
    out_.U32(static_cast<std::uint32_t>(n));
    out_.Bytes(std::string_view(text).substr(0, n));
}

void ReaderStreamWriter::Colour(const exchange::Colour& colour) {
    out_.U8(colour.method);
    out_.U32(colour.value);
}

// Parameter types are written with exchange:: because the methods of the same names hide them
// inside the class.
void ReaderStreamWriter::Layer(const exchange::Layer& layer) {
    out_.U8('Y');
    Text(layer.name);
    Colour(layer.colour);
}

void ReaderStreamWriter::BeginBlock(const std::string& name, Point base) {
    out_.U8('B');
    Text(name);
    out_.F64(base.x);
    out_.F64(base.y);
}

void ReaderStreamWriter::EndBlock() {
    out_.U8('b');
}

// The kind goes out before the common fields, since the parser chooses the remaining fields by it.
// A field added here needs its counterpart in ReadShape at the same place.
void ReaderStreamWriter::Shape(const exchange::Shape& s) {
    out_.U8('E');
    out_.U8(s.kind);
    Text(s.layer);
    Colour(s.colour);
    out_.U8(s.mirrored ? 1 : 0);
    switch (s.kind) {
    case Shape::kLine:
        for (double v : {s.a.x, s.a.y, s.b.x, s.b.y})
            out_.F64(v);
        break;
    case Shape::kPolyline:
        out_.U8(s.closed ? 1 : 0);
        out_.F64(s.width);
        out_.U32(static_cast<std::uint32_t>(s.vertices.size()));
        for (const Vertex& v : s.vertices) {
            out_.F64(v.x);
            out_.F64(v.y);
            out_.F64(v.bulge);
        }
        break;
    case Shape::kText:
        Text(s.text);
        out_.U8(s.horizontal);
        out_.U8(s.vertical);
        for (double v : {s.a.x, s.a.y, s.b.x, s.b.y, s.height, s.rotation, s.widthFactor})
            out_.F64(v);
        break;
    case Shape::kMText:
        Text(s.text);
        out_.U8(s.horizontal);
        for (double v : {s.a.x, s.a.y, s.height, s.rotation})
            out_.F64(v);
        break;
    case Shape::kCircle:
        for (double v : {s.a.x, s.a.y, s.radius})
            out_.F64(v);
        break;
    case Shape::kArc:
        for (double v : {s.a.x, s.a.y, s.radius, s.startAngle, s.endAngle})
            out_.F64(v);
        break;
    case Shape::kInsert:
        Text(s.text);
        for (double v : {s.a.x, s.a.y, s.scaleX, s.scaleY, s.rotation})
            out_.F64(v);
        out_.U16(s.columns);
        out_.U16(s.rows);
        out_.F64(s.columnSpacing);
        out_.F64(s.rowSpacing);
        break;
    }
}

// May be called more than once for a type; the parser adds the counts.
void ReaderStreamWriter::Skipped(const std::string& type, std::uint32_t count) {
    out_.U8('S');
    Text(type);
    out_.U32(count);
}

// A later call replaces an earlier one when parsed; these counts are not added.
void ReaderStreamWriter::Seen(std::uint32_t count) {
    out_.U8('N');
    out_.U32(count);
}

// The parser stops at this item, so no End() is needed after it, and it may come while a block is
// open.
void ReaderStreamWriter::Failure(const std::string& reason) {
    out_.U8('X');
    Text(reason);
}

// An open block must be ended first, and nothing may be written afterwards, or the parser refuses
// the stream.
void ReaderStreamWriter::End() {
    out_.U8('Z');
}

} // namespace exchange
