// Test doubles and helpers shared by the built-in entity tests: a recording drawing sink,
// a grip list, a property list, record building and exact-size record reading.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/stream/file_stream.h"

namespace builtintest {

using sys::Point2d;
using sys::Point3d;

// Turns what an entity emits into plain values that a test can compare with ==. An entity is
// handed one of the sinks in place of the real one, and the sink appends what it gets to a public
// vector in call order. Records go both ways: an object is written through a stream into a byte
// vector, the expected bytes are built by hand, and bytes are loaded back into an object. No sink
// clears itself, so each run to be compared needs a fresh one. The UTF-8 conversion serves both
// the drawing log and the record text, so the two agree on encoding.
inline std::string Utf8(const std::wstring& text) {
    std::string out;
    for (wchar_t wc : text) {
        const auto c = static_cast<std::uint32_t>(wc);
        // The ranges are tested in ascending order, so each branch needs only its upper bound and
        // yields the shortest encoding.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: U+8F74 gives 0xE0|0x8, 0x80|0x3D and 0x80|0x34,
            // that is E8 BD B4.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// One drawing call as text: the operation and its arguments, numbers with up to ten
// significant digits ("DrawLine2d 0 0 1000 0"), texts quoted in UTF-8.
class RecordingDraw : public sys::WorldDraw {
public:
    std::vector<std::string> calls;

    // Both queries give fixed answers and leave no entry in calls, so an entity may ask as often
    // as it likes without changing the compared log.
    int Kind() override { return 1; }
    int RenderMode() override { return 0; }
    void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) override {
        Log("SetColor", {double(r), double(g), double(b)});
    }
    int PushMatrix() override {
        Log("PushMatrix", {});
        // Returns the depth after the push, so the first push gives 1.
        return ++depth;
    }
    void PopMatrix() override {
        Log("PopMatrix", {});
        --depth;
    }
    void Translate(double dx, double dy, double dz) override { Log("Translate", {dx, dy, dz}); }
    void TranslateBy(const Point3d& p) override { Log("TranslateBy", {p.x, p.y, p.z}); }
    void Rotate(double angle, const Point3d& axis) override {
        Log("Rotate", {angle, axis.x, axis.y, axis.z});
    }
    // Only the fact of the call is kept here. As with the other entries logged with an empty list
    // and no text, two calls with different arguments compare equal.
    void MultMatrix(const sys::Matrix44&) override { Log("MultMatrix", {}); }
    // Keys are logged in hex rather than as numbers, because ten significant digits cannot hold
    // every 64-bit value.
    void SetEntity(std::uint64_t value) override { Log("SetEntity", {}, Hex(value)); }
    void DrawLine2d(const Point2d& a, const Point2d& b) override { Log("DrawLine2d", {a.x, a.y, b.x, b.y}); }
    void DrawLine2dAlt(const Point2d& a, const Point2d& b) override {
        Log("DrawLine2dAlt", {a.x, a.y, b.x, b.y});
    }
    void DrawLine3d(const Point3d& a, const Point3d& b) override {
        Log("DrawLine3d", {a.x, a.y, a.z, b.x, b.y, b.z});
    }
    void DrawLine3dAlt(const Point3d& a, const Point3d& b) override {
        Log("DrawLine3dAlt", {a.x, a.y, a.z, b.x, b.y, b.z});
    }
    void DrawCircle(const Point3d& c, double r) override { Log("DrawCircle", {c.x, c.y, c.z, r}); }
    void DrawArc(const Point3d& c, double r, double a0, double a1) override {
        Log("DrawArc", {c.x, c.y, c.z, r, a0, a1});
    }
    void DrawPolyline(const Point2d*, int count, double, bool) override {
        // The vertices are left out; only their count can be checked from the log.
        Log("DrawPolyline", {double(count)});
    }
    void DrawBulgePolyline(const sys::PolyVertex*, int count, double, bool) override {
        Log("DrawBulgePolyline", {double(count)});
    }
    void SetFaceFlags(std::uint64_t) override { Log("SetFaceFlags", {}); }
    void SetNormal(const Point3d&) override { Log("SetNormal", {}); }
    void DrawTriangle(const Point3d&, const Point3d&, const Point3d&) override { Log("DrawTriangle", {}); }
    void DrawPolygonWithHoles(const sys::PlanarFace&) override { Log("DrawPolygonWithHoles", {}); }
    void DrawPolygon(const Point3d*, int) override { Log("DrawPolygon", {}); }
    void DrawArcWall(const sys::Arc2d&, double) override { Log("DrawArcWall", {}); }
    void DrawArcBand(const sys::Arc2d&, double) override { Log("DrawArcBand", {}); }
    void DrawCylinder(const Point3d&, double, double) override { Log("DrawCylinder", {}); }
    void SetTextKey(std::uint64_t key) override { Log("SetTextKey", {}, Hex(key)); }
    void DrawText(const Point3d& p, const wchar_t* text, float height, float angle, int alignment,
                  float widthFactor) override {
        // The text goes last, after all the numbers, whatever its place in the parameter list. The
        // float arguments are widened to double, so a width factor of 0.7f is logged as
        // 0.6999999881.
        Log("DrawText", {p.x, p.y, p.z, height, angle, double(alignment), widthFactor}, Quote(text));
    }
    void DrawTextScaled(const Point3d& p, const wchar_t* text, float height, float angle, int alignment,
                        float widthFactor, float pitch) override {
        Log("DrawTextScaled", {p.x, p.y, p.z, height, angle, double(alignment), widthFactor, pitch},
            Quote(text));
    }
    void DrawTube(double, double, const Point3d*, int, int, bool) override { Log("DrawTube", {}); }
    void DrawBulgeTube(const sys::PolyVertex*, int, double, double, int, int, int, bool) override {
        Log("DrawBulgeTube", {});
    }
    void DrawStrokedPolyline(const sys::PolyVertex*, int, double, double, int, int, bool) override {
        Log("DrawStrokedPolyline", {});
    }
    void DrawBandOutline(const float*, int, int, int, float, float) override { Log("DrawBandOutline", {}); }
    void DrawDimension(const Point2d& p1, const Point2d& p2, const Point2d& p3, double gap, double overshoot,
                       double tick, const wchar_t* textTemplate, double textHeight, double textOffset,
                       std::int32_t color, double scale) override {
        // The log order differs from the parameter order: the template moves behind the scale.
        // Without a template the line ends in a bare null, as in "... 16777215 1 null".
        Log("DrawDimension",
            {p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, gap, overshoot, tick, textHeight, textOffset, double(color),
             scale},
            textTemplate ? Quote(textTemplate) : "null");
    }
    void DrawDimensionEx(const Point2d&, const Point2d&, const Point2d&, double, double, double, double,
                         const wchar_t*, double, double, std::int32_t, double) override {
        Log("DrawDimensionEx", {});
    }
    void DrawPolyline2d(const sys::PolyVertex*, int, int, double) override { Log("DrawPolyline2d", {}); }
    void FillPolygon2d(const Point2d*, int, int, double) override { Log("FillPolygon2d", {}); }
    void DrawArcBand2d(const Point2d&, const Point2d&, double, double, float, double) override {
        Log("DrawArcBand2d", {});
    }
    void DrawVertexBuffer(const sys::PatternFill&) override { Log("DrawVertexBuffer", {}); }
    void DrawSphere(const Point3d&, double, int) override { Log("DrawSphere", {}); }

    // The calls whose operation is op.
    std::vector<std::string> Only(const std::string& op) const {
        std::vector<std::string> out;
        // The space after op keeps "DrawLine2d" from also matching "DrawLine2dAlt". The equality
        // test catches calls without arguments, and lets op be a whole line such as "SetColor 255
        // 0 0".
        for (const auto& c : calls)
            if (c.compare(0, op.size() + 1, op + " ") == 0 || c == op) out.push_back(c);
        return out;
    }

    // Pushes minus pops so far; it is back at 0 once every push has been popped.
    int depth = 0;

private:
    static std::string Hex(std::uint64_t v) {
        char buffer[32];
        // Upper-case digits without padding, so 0x20000000 prints as "0x20000000" and zero as
        // "0x0". The cast matches %llX, since std::uint64_t may be a different type of the same
        // width.
        std::snprintf(buffer, sizeof buffer, "0x%llX", static_cast<unsigned long long>(v));
        return buffer;
    }
    // A null pointer gives null without quotes, which keeps it distinct from the text "null" and
    // from an empty text, logged as "".
    static std::string Quote(const wchar_t* text) { return text ? "\"" + Utf8(text) + "\"" : "null"; }
    void Log(const char* op, std::initializer_list<double> args, const std::string& extra = {}) {
        std::string line = op;
        for (double a : args) {
            char buffer[40];
            // -0 and tiny rounding residues of sin/cos print as 0.
            std::snprintf(buffer, sizeof buffer, " %.10g", std::fabs(a) < 1e-9 ? 0.0 : a);
            line += buffer;
        }
        // An empty extra adds nothing, not even a trailing space, so calls without arguments stay
        // equal to the bare operation name.
        if (!extra.empty()) line += " " + extra;
        calls.push_back(line);
    }
};

// The document's grip list as far as an entity sees it: it keeps every grip it receives.
class GripList : public sys::GripArray {
public:
    struct Entry {
        std::unique_ptr<sys::Grip> grip;
        bool ready; // handed over as an object by the entity
    };
    std::vector<Entry> entries;

    sys::GripRecord* AddGrip(const Point3d& position, int index) override {
        entries.push_back({std::make_unique<sys::Grip>(position, index), false});
        // No record is handed back, so code under test that uses this sink must cope with a null
        // result.
        return nullptr;
    }
    sys::GripRecord* AddReadyGrip(sys::Grip* grip, int, int) override {
        // Takes ownership: the grip must come from new and the caller must not delete it. The two
        // int arguments are dropped.
        entries.push_back({std::unique_ptr<sys::Grip>(grip), true});
        return nullptr;
    }
};

// The property pane's sink: every row as it was added.
class PropertyRows : public sys::EntityPropertyList {
public:
    struct Row {
        std::wstring category;
        std::wstring name;
        sys::Variant value;
        // Only the presence of a description is kept, not its text.
        bool hasDescription;
        std::wstring choices;
        // Tells a null choices argument from an empty one, as both leave choices empty.
        bool hasChoices;
    };
    std::vector<Row> rows;

    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value,
             const wchar_t* description, const wchar_t* choices) override {
        // Null strings become empty ones and a null value a default Variant, because std::wstring
        // cannot be built from a null pointer.
        rows.push_back({category ? category : L"", name ? name : L"", value ? *value : sys::Variant(),
                        description != nullptr, choices ? choices : L"", choices != nullptr});
    }
    const Row* Find(const std::wstring& name) const {
        // The first row with this name wins, whatever its category. The pointer leads into rows,
        // so a later Add may invalidate it.
        for (const auto& r : rows)
            if (r.name == name) return &r;
        return nullptr;
    }
};

// Little-endian record bytes, built field by field for comparison with what is written.
class Bytes {
public:
    std::vector<std::uint8_t> data;

    Bytes& U8(std::uint8_t v) {
        data.push_back(v);
        return *this;
    }
    // Copies the value as it lies in memory, so the bytes are little-endian only on a
    // little-endian host; the same goes for the float and double fields.
    Bytes& U32(std::uint32_t v) { return Raw(&v, 4); }
    Bytes& F32(float v) { return Raw(&v, 4); }
    Bytes& F64(double v) { return Raw(&v, 8); }
    Bytes& VarUInt(std::uint32_t v) {
        // Seven bits go out per byte, lowest first, with the top bit set while more follow: 300
        // becomes AC 02. Zero still writes one byte, and 0xFFFFFFFF takes five.
        while (v >= 0x80) {
            data.push_back(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        data.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    // A counted UTF-8 block.
    Bytes& Text(const std::wstring& text) {
        const std::string utf8 = Utf8(text);
        // The count is in bytes, not characters: "轴A" is written as 4, then E8 BD B4 41.
        VarUInt(static_cast<std::uint32_t>(utf8.size()));
        return Raw(utf8.data(), utf8.size());
    }

private:
    Bytes& Raw(const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        data.insert(data.end(), b, b + n);
        return *this;
    }
};

inline std::vector<std::uint8_t> RecordOf(const sys::HandledObject& object) {
    sys::FileStream stream;
    object.Write(&stream);
    // The bytes are copied into the result because the stream ends with this function.
    return {stream.Data(), stream.Data() + stream.Size()};
}

// Reads the first n bytes of a record from a heap buffer of exactly n bytes, so that a read
// past the end is caught by the address sanitizer. Returns the position after the read.
inline std::uint32_t ReadRecord(sys::HandledObject& object, const std::vector<std::uint8_t>& bytes,
                                std::size_t n) {
    // n must not exceed bytes.size(), as the write below takes n bytes from its start. A smaller n
    // gives a record cut short.
    sys::FileStream stream(static_cast<std::uint32_t>(n));
    // Skipped for n = 0, where data() of an empty vector may be null.
    if (n != 0) stream.Write(bytes.data(), static_cast<int>(n));
    // Back to the start, so that Read begins at the record's first byte and not behind what was
    // just written.
    stream.Seek(0);
    object.Read(&stream);
    // Equal to n when the object consumed the whole record. If Read throws, the exception passes
    // through and no position is returned.
    return stream.Tell();
}

inline std::uint32_t ReadRecord(sys::HandledObject& object, const std::vector<std::uint8_t>& bytes) {
    // Reads the full record, so the result can be compared directly with bytes.size().
    return ReadRecord(object, bytes, bytes.size());
}

// The text thrown by f, or "" when it throws nothing.
inline std::string ThrownText(const std::function<void()>& f) {
    // Only a thrown C string is caught, such as throw "err"; an exception of another type passes
    // on to the caller.
    try {
        f();
    } catch (const char* text) {
        return text;
    }
    return "";
}

} // namespace builtintest
