// Test helpers for the CAD entities: a byte builder for import and export records, a
// reader of export records, the import dispatch by type code, and a drawing sink that
// records the calls it receives.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/cad/cad_arc.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_import.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_line_dim.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_records.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace cadtest {

using Bytes = std::vector<std::uint8_t>;

// Little-endian record bytes, built field by field.
class RecordBuilder {
public:
    // The field methods return the builder itself, so a record can be written as one chain in
    // field order.
    RecordBuilder& U8(std::uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    RecordBuilder& I16(std::int16_t v) { return Le(static_cast<std::uint16_t>(v), 2); }
    // Negative values are written in two's complement: -1 becomes FF FF FF FF.
    RecordBuilder& I32(std::int32_t v) { return Le(static_cast<std::uint32_t>(v), 4); }
    // Copies the bit pattern instead of converting the number, so the value is kept exactly: 1.0
    // becomes six zero bytes, then F0 3F.
    RecordBuilder& F64(double v) {
        std::uint64_t u;
        std::memcpy(&u, &v, sizeof u);
        return Le(u, 8);
    }
    // Integer constants may stand in the braces, but an int variable needs a cast to double, since
    // that conversion is a narrowing one.
    RecordBuilder& F64s(std::initializer_list<double> values) {
        for (double v : values)
            F64(v);
        return *this;
    }
    // Writes no length, so the caller puts one in front in whatever form the record needs. The
    // count comes from the string's size, and a zero byte inside it is copied too.
    RecordBuilder& Raw(const std::string& s) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // Import text with a one-byte length.
    RecordBuilder& Short(const std::string& s) { return U8(static_cast<std::uint8_t>(s.size())).Raw(s); }
    // Export text: var-uint byte count, then the bytes.
    RecordBuilder& Counted(const std::string& s) {
        // The count goes out seven bits at a time, lowest first, with the top bit set on each byte
        // that has another after it. A size of 300 gives AC 02: 300 & 0x7F is 2C, plus the flag
        // AC, and 300 >> 7 is 2.
        std::uint32_t n = static_cast<std::uint32_t>(s.size());
        while (n >= 0x80) {
            U8(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        // The last byte has its top bit clear, which is how a reader knows to stop. An empty
        // string skips the loop and writes a single 00.
        U8(static_cast<std::uint8_t>(n));
        return Raw(s);
    }
    // The import head: colour, one-byte layer length, layer.
    RecordBuilder& ImportHead(std::int32_t color, const std::string& layer) {
        // The layer may be at most 255 bytes long, since Short has one byte for its length.
        return I32(color).Short(layer);
    }
    // The export head: version, colour, counted layer.
    RecordBuilder& ExportHead(std::uint8_t version, std::int32_t color, const std::string& layer) {
        // The version is the caller's to choose: the record tests expect 2 for a rotated dimension
        // and 1 for the other kinds.
        return U8(version).I32(color).Counted(layer);
    }

    // Public so that a chain can end in it. The chain yields a reference into a temporary builder,
    // so the bytes must be copied out within the same statement, as the tests do.
    Bytes bytes;

private:
    // Writes the low n bytes of v, lowest first: 0x00FF00 with n = 4 gives 00 FF 00 00. The 64-bit
    // parameter keeps the shift by up to 56 bits defined for doubles.
    RecordBuilder& Le(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i)
            bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
};

// The reader the host's import callback runs by type code; null for other codes.
inline std::unique_ptr<sys::CadEntity> Import(int code, const Bytes& record) {
    return sys::ImportCadEntity(code, record.data(), static_cast<std::int32_t>(record.size()));
}

// The export record of an entity.
inline Bytes ExportOf(const sys::CadEntity& entity) {
    // The stream is local, so its contents are copied into the result before it goes away.
    sys::MemoryStream stream;
    entity.Write(&stream);
    return Bytes(stream.Data(), stream.Data() + stream.Size());
}

// Reads back an export record's fields, for checking what Explode sent.
class ExportReader {
public:
    explicit ExportReader(const Bytes& b) : bytes(b) {}
    // at() throws std::out_of_range past the end, so a record that is too short fails the test
    // instead of reading stray memory.
    std::uint8_t U8() { return bytes.at(pos++); }
    // Takes the bytes from the highest down to undo RecordBuilder's order: 2C 01 gives 0x01, then
    // 0x012C = 300. The position moves on after the whole number has been read.
    std::int64_t Le(int n) {
        std::uint64_t v = 0;
        for (int i = n - 1; i >= 0; --i)
            v = (v << 8) | bytes.at(pos + static_cast<std::size_t>(i));
        pos += static_cast<std::size_t>(n);
        // For fewer than 8 bytes the result is not sign-extended. I16 and I32 restore the sign by
        // narrowing: FF FF is 65535 here and -1 as an int16.
        return static_cast<std::int64_t>(v);
    }
    std::int16_t I16() { return static_cast<std::int16_t>(Le(2)); }
    std::int32_t I32() { return static_cast<std::int32_t>(Le(4)); }
    double F64() {
        const auto u = static_cast<std::uint64_t>(Le(8));
        double d;
        std::memcpy(&d, &u, sizeof d);
        return d;
    }
    sys::Point2d Point() {
        // Held in a variable first because x comes before y in the record and each read moves the
        // position.
        const double x = F64();
        return {x, F64()};
    }
    std::string Counted() {
        std::uint32_t n = 0;
        int shift = 0;
        std::uint8_t b;
        // The inverse of RecordBuilder's Counted: AC 02 gives 0x2C, then adds 2 << 7, which makes
        // 44 + 256 = 300. The loop tests after reading because even an empty text has one length
        // byte.
        do {
            b = U8();
            n |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            shift += 7;
        } while (b & 0x80);
        std::string s(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                      bytes.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
        return s;
    }
    // True once the reads have used up the record exactly, which shows that no field was left
    // over.
    bool AtEnd() const { return pos == bytes.size(); }

    // A reference and not a copy, so the record must outlive the reader: keep the result of
    // ExportOf in a variable and pass that.
    const Bytes& bytes;
    std::size_t pos = 0;
};

// One drawing call: its name, its numbers in order and its text.
struct DrawCall {
    std::string op;
    // Numbers are widened to double and a closed flag is stored as 1 or 0, so one vector can be
    // compared for any kind of call.
    std::vector<double> args;
    std::wstring text;
    // Tells a null or absent text from an empty one, since text is L"" in both cases.
    bool nullText = false;
};

// Records the calls of a drawing sink; frames are recorded, not applied.
class RecordingDraw : public sys::WorldDraw {
public:
    // In the order received, so a test can check nesting and sequence as well as single calls.
    std::vector<DrawCall> calls;

    int Kind() override { return 1; }
    int RenderMode() override { return 0; }
    void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) override {
        // The casts are required: an integer variable in a braced list of doubles is a narrowing
        // conversion and does not compile.
        Add("SetColor", {double(r), double(g), double(b)});
    }
    // The returned 1 is a constant, not a depth. Whether pushes and pops pair up has to be read
    // from the order of the calls.
    int PushMatrix() override {
        Add("PushMatrix", {});
        return 1;
    }
    void PopMatrix() override { Add("PopMatrix", {}); }
    void Translate(double dx, double dy, double dz) override { Add("Translate", {dx, dy, dz}); }
    void TranslateBy(const sys::Point3d& p) override { Add("TranslateBy", {p.x, p.y, p.z}); }
    void Rotate(double angle, const sys::Point3d& axis) override {
        Add("Rotate", {angle, axis.x, axis.y, axis.z});
    }
    void MultMatrix(const sys::Matrix44&) override { Add("MultMatrix", {}); }
    void SetEntity(std::uint64_t value) override { Add("SetEntity", {double(value)}); }
    void DrawLine2d(const sys::Point2d& a, const sys::Point2d& b) override {
        Add("DrawLine2d", {a.x, a.y, b.x, b.y});
    }
    void DrawLine2dAlt(const sys::Point2d& a, const sys::Point2d& b) override {
        Add("DrawLine2dAlt", {a.x, a.y, b.x, b.y});
    }
    // Calls recorded with an empty argument list show that they happened and when, but not with
    // which values.
    void DrawLine3d(const sys::Point3d&, const sys::Point3d&) override { Add("DrawLine3d", {}); }
    void DrawLine3dAlt(const sys::Point3d&, const sys::Point3d&) override { Add("DrawLine3dAlt", {}); }
    void DrawCircle(const sys::Point3d& c, double r) override { Add("DrawCircle", {c.x, c.y, c.z, r}); }
    void DrawArc(const sys::Point3d& c, double r, double a0, double a1) override {
        Add("DrawArc", {c.x, c.y, c.z, r, a0, a1});
    }
    // The points are left out: args holds the count, the width and the closed flag.
    void DrawPolyline(const sys::Point2d*, int count, double width, bool closed) override {
        Add("DrawPolyline", {double(count), width, closed ? 1.0 : 0.0});
    }
    // Copies the vertices during the call, so the caller's array may go away afterwards. After the
    // three leading numbers, vertex i has its x, y and bulge at args[3 + 3 * i] and the two places
    // after it.
    void DrawBulgePolyline(const sys::PolyVertex* v, int count, double width, bool closed) override {
        std::vector<double> args{double(count), width, closed ? 1.0 : 0.0};
        for (int i = 0; i < count; ++i) {
            args.push_back(v[i].point.x);
            args.push_back(v[i].point.y);
            args.push_back(v[i].bulge);
        }
        Add("DrawBulgePolyline", args);
    }
    void SetFaceFlags(std::uint64_t) override { Add("SetFaceFlags", {}); }
    void SetNormal(const sys::Point3d&) override { Add("SetNormal", {}); }
    void DrawTriangle(const sys::Point3d&, const sys::Point3d&, const sys::Point3d&) override {
        Add("DrawTriangle", {});
    }
    void DrawPolygonWithHoles(const sys::PlanarFace&) override { Add("DrawPolygonWithHoles", {}); }
    void DrawPolygon(const sys::Point3d*, int) override { Add("DrawPolygon", {}); }
    void DrawArcWall(const sys::Arc2d&, double) override { Add("DrawArcWall", {}); }
    void DrawArcBand(const sys::Arc2d&, double) override { Add("DrawArcBand", {}); }
    void DrawCylinder(const sys::Point3d&, double, double) override { Add("DrawCylinder", {}); }
    void SetTextKey(std::uint64_t key) override { Add("SetTextKey", {double(key)}); }
    // The float parameters are widened as they are: a height of 0.1f is recorded as
    // static_cast<double>(0.1f), not as 0.1, and expected values must be written to match.
    void DrawText(const sys::Point3d& p, const wchar_t* text, float height, float angle, int alignment,
                  float widthFactor) override {
        Add("DrawText", {p.x, p.y, p.z, height, angle, double(alignment), widthFactor}, text);
    }
    void DrawTextScaled(const sys::Point3d&, const wchar_t*, float, float, int, float, float) override {
        Add("DrawTextScaled", {});
    }
    void DrawTube(double, double, const sys::Point3d*, int, int, bool) override { Add("DrawTube", {}); }
    void DrawBulgeTube(const sys::PolyVertex*, int, double, double, int, int, int, bool) override {
        Add("DrawBulgeTube", {});
    }
    void DrawStrokedPolyline(const sys::PolyVertex*, int, double, double, int, int, bool) override {
        Add("DrawStrokedPolyline", {});
    }
    void DrawBandOutline(const float*, int, int, int, float, float) override { Add("DrawBandOutline", {}); }
    // The three points fill args 0 to 5, then come gap, overshoot, tick, text height, text offset,
    // colour and, at 12, the scale.
    void DrawDimension(const sys::Point2d& p1, const sys::Point2d& p2, const sys::Point2d& p3, double gap,
                       double overshoot, double tick, const wchar_t* textTemplate, double textHeight,
                       double textOffset, std::int32_t color, double scale) override {
        Add("DrawDimension",
            {p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, gap, overshoot, tick, textHeight, textOffset, double(color),
             scale},
            textTemplate);
    }
    // The angle sits at args[6], right after the points, so the later numbers are one place
    // further on than in DrawDimension and the scale is at 13.
    void DrawDimensionEx(const sys::Point2d& p1, const sys::Point2d& p2, const sys::Point2d& p3, double angle,
                         double gap, double overshoot, double tick, const wchar_t* textTemplate,
                         double textHeight, double textOffset, std::int32_t color, double scale) override {
        Add("DrawDimensionEx",
            {p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, angle, gap, overshoot, tick, textHeight, textOffset,
             double(color), scale},
            textTemplate);
    }
    void DrawPolyline2d(const sys::PolyVertex*, int, int, double) override { Add("DrawPolyline2d", {}); }
    void FillPolygon2d(const sys::Point2d*, int, int, double) override { Add("FillPolygon2d", {}); }
    void DrawArcBand2d(const sys::Point2d&, const sys::Point2d&, double, double, float, double) override {
        Add("DrawArcBand2d", {});
    }
    void DrawVertexBuffer(const sys::PatternFill&) override { Add("DrawVertexBuffer", {}); }
    void DrawSphere(const sys::Point3d&, double, int) override { Add("DrawSphere", {}); }

private:
    // A wstring must not be built from a null pointer, so null is stored as L"" and marked in
    // nullText. The text is copied, so the caller's buffer need not last.
    void Add(const char* op, std::vector<double> args, const wchar_t* text = nullptr) {
        calls.push_back({op, std::move(args), text ? text : L"", text == nullptr});
    }
};

} // namespace cadtest
