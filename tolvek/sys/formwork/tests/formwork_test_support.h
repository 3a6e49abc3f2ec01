// Test doubles shared by the formwork tests: a text-recording drawing sink, grip and
// property sinks, record helpers, and a member entity that draws boxes of faces.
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
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/formwork/mold_face.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/stream/file_stream.h"

namespace formworktest {

using sys::Point2d;
using sys::Point3d;

// Encodes one wchar_t at a time, with the borders at 0x80 and 0x800 deciding between one, two and
// three bytes. The 名 of a label, 0x540D, takes the last branch and becomes E5 90 8D.
inline std::string Utf8(const std::wstring& text) {
    std::string out;
    for (wchar_t wc : text) {
        // The unsigned 32-bit copy makes the comparisons and shifts below independent of the width
        // and sign that wchar_t has on the platform.
        const auto c = static_cast<std::uint32_t>(wc);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The calls a plan entity makes, as text ("DrawText 5 10 0 100 0 1 0.7 \"名\""); numbers
// with up to ten significant digits, rounding residues below 1e-9 printed as 0.
class TextDraw : public sys::WorldDraw {
public:
    // One line per logged call, in drawing order. Nothing here empties it, so a second drawing
    // into the same sink appends to the first.
    std::vector<std::string> calls;

    // Differs from the kinds 6 and 8 of sys::MoldWorldDraw3, so an entity that asks for the kind
    // can tell this sink from a formwork pass.
    int Kind() override { return 1; }
    int RenderMode() override { return 0; }
    void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) override {
        Log("SetColor", {double(r), double(g), double(b)});
    }
    // Matrix calls are accepted and dropped, so the logged coordinates are the ones the entity
    // passed, before any transformation. The 1 is a constant, not a stack depth.
    int PushMatrix() override { return 1; }
    void PopMatrix() override {}
    void Translate(double, double, double) override {}
    void TranslateBy(const Point3d&) override {}
    void Rotate(double, const Point3d&) override {}
    void MultMatrix(const sys::Matrix44&) override {}
    void SetEntity(std::uint64_t value) override { Log("SetEntity", {double(value)}); }
    void DrawLine2d(const Point2d& a, const Point2d& b) override { Log("DrawLine2d", {a.x, a.y, b.x, b.y}); }
    void DrawLine2dAlt(const Point2d&, const Point2d&) override {}
    void DrawLine3d(const Point3d&, const Point3d&) override {}
    void DrawLine3dAlt(const Point3d&, const Point3d&) override {}
    void DrawCircle(const Point3d&, double) override {}
    // The height of the centre is left out of the log, so an arc drawn at a wrong z goes unnoticed
    // by a comparison of texts.
    void DrawArc(const Point3d& c, double r, double a0, double a1) override {
        Log("DrawArc", {c.x, c.y, r, a0, a1});
    }
    void DrawPolyline(const Point2d*, int, double, bool) override {}
    // Logs the number of vertices but not the vertices; closed shows as 1 or 0.
    void DrawBulgePolyline(const sys::PolyVertex*, int count, double width, bool closed) override {
        Log("DrawBulgePolyline", {double(count), width, double(closed)});
    }
    void SetFaceFlags(std::uint64_t) override {}
    void SetNormal(const Point3d&) override {}
    void DrawTriangle(const Point3d&, const Point3d&, const Point3d&) override {}
    void DrawPolygonWithHoles(const sys::PlanarFace&) override {}
    void DrawPolygon(const Point3d*, int) override {}
    void DrawArcWall(const sys::Arc2d&, double) override {}
    void DrawArcBand(const sys::Arc2d&, double) override {}
    void DrawCylinder(const Point3d&, double, double) override {}
    void SetTextKey(std::uint64_t key) override { Log("SetTextKey", {double(key)}); }
    // The text is logged last and in quotes, which keeps a null pointer (null) distinct from an
    // empty text ("").
    void DrawText(const Point3d& p, const wchar_t* text, float height, float angle, int alignment,
                  float widthFactor) override {
        Log("DrawText", {p.x, p.y, p.z, height, angle, double(alignment), widthFactor},
            text ? "\"" + Utf8(text) + "\"" : "null");
    }
    void DrawTextScaled(const Point3d&, const wchar_t*, float, float, int, float, float) override {}
    void DrawTube(double, double, const Point3d*, int, int, bool) override {}
    void DrawBulgeTube(const sys::PolyVertex*, int, double, double, int, int, int, bool) override {}
    void DrawStrokedPolyline(const sys::PolyVertex*, int, double, double, int, int, bool) override {}
    void DrawBandOutline(const float*, int, int, int, float, float) override {}
    void DrawDimension(const Point2d&, const Point2d&, const Point2d&, double, double, double, const wchar_t*,
                       double, double, std::int32_t, double) override {}
    void DrawDimensionEx(const Point2d&, const Point2d&, const Point2d&, double, double, double, double,
                         const wchar_t*, double, double, std::int32_t, double) override {}
    void DrawPolyline2d(const sys::PolyVertex*, int count, int fillType, double value) override {
        Log("DrawPolyline2d", {double(count), double(fillType), value});
    }
    void FillPolygon2d(const Point2d*, int, int, double) override {}
    void DrawArcBand2d(const Point2d&, const Point2d&, double, double, float, double) override {}
    void DrawVertexBuffer(const sys::PatternFill&) override {}
    void DrawSphere(const Point3d&, double, int) override {}

    // The calls of one operation.
    std::vector<std::string> Only(const std::string& op) const {
        // The blank after the name is part of the comparison, so "DrawPoly" does not pick up
        // "DrawPolyline2d". It can be relied on because each call logged here carries at least one
        // number.
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.compare(0, op.size() + 1, op + " ") == 0) out.push_back(c);
        return out;
    }

private:
    void Log(const char* op, std::initializer_list<double> args, const std::string& extra = {}) {
        std::string line = op;
        for (double a : args) {
            // Ample for a blank, a sign, ten digits, a point and a three-digit exponent.
            char buffer[40];
            // A cosine of a right angle, about 6e-17, would otherwise make the expected text
            // depend on rounding. The replacement also turns a negative zero into "0" instead of
            // "-0".
            std::snprintf(buffer, sizeof buffer, " %.10g", std::fabs(a) < 1e-9 ? 0.0 : a);
            line += buffer;
        }
        if (!extra.empty()) line += " " + extra;
        calls.push_back(line);
    }
};

// The document's grip list as an entity sees it.
class GripSink : public sys::GripArray {
public:
    std::vector<std::unique_ptr<sys::Grip>> grips;

    // Builds the grip from position and index and keeps it. The caller gets null in place of a
    // record, so an entity tested with this sink must not use the result.
    sys::GripRecord* AddGrip(const Point3d& position, int index) override {
        grips.push_back(std::make_unique<sys::Grip>(position, index));
        return nullptr;
    }
    // Takes ownership of the grip: it is deleted with the sink, so the caller must neither delete
    // it nor hand it in twice. The two numbers are dropped.
    sys::GripRecord* AddReadyGrip(sys::Grip* grip, int, int) override {
        grips.emplace_back(grip);
        return nullptr;
    }
};

// The property pane's sink.
class PropertyRows : public sys::EntityPropertyList {
public:
    // Holds its own strings and value, so a row stays valid after the entity's buffers are gone.
    // Of description and choices it keeps just whether they were given.
    struct Row {
        std::wstring category;
        std::wstring name;
        sys::Variant value;
        bool hasDescription;
        bool hasChoices;
    };
    std::vector<Row> rows;

    // Null category and name become empty texts and a null value a default Variant, so a test can
    // compare rows without checking pointers.
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value,
             const wchar_t* description, const wchar_t* choices) override {
        rows.push_back({category ? category : L"", name ? name : L"", value ? *value : sys::Variant(),
                        description != nullptr, choices != nullptr});
    }
};

// Returns a copy of the written bytes, since the stream that holds them ends with this function.
// Together with ReadRecord it gives a round trip through Write and Read.
inline std::vector<std::uint8_t> RecordOf(const sys::HandledObject& object) {
    sys::FileStream stream;
    object.Write(&stream);
    return {stream.Data(), stream.Data() + stream.Size()};
}

// Reads the first n bytes of a record from a stream of exactly n bytes, so that a read
// past the end is caught by the address sanitizer. Returns the position after the read.
inline std::uint32_t ReadRecord(sys::HandledObject& object, const std::vector<std::uint8_t>& bytes,
                                std::size_t n) {
    sys::FileStream stream(static_cast<std::uint32_t>(n));
    // n must not exceed the size of bytes. With n = 0 the stream stays empty, which tests a record
    // cut off before its first byte.
    if (n != 0) stream.Write(bytes.data(), static_cast<int>(n));
    // Writing has moved the position to the end; without the rewind the object would start reading
    // behind its own record.
    stream.Seek(0);
    object.Read(&stream);
    return stream.Tell();
}

// Reads the whole record; the returned position then equals bytes.size() when the object consumes
// all that was written.
inline std::uint32_t ReadRecord(sys::HandledObject& object, const std::vector<std::uint8_t>& bytes) {
    return ReadRecord(object, bytes, bytes.size());
}

// The text thrown by f, or "" when it throws nothing.
inline std::string ThrownText(const std::function<void()>& f) {
    // Catches thrown string literals such as the "err" of the formwork code. An exception of
    // another type passes through and fails the test that called this.
    try {
        f();
    } catch (const char* text) {
        return text;
    }
    return "";
}

// Face flags of a box, per side.
struct BoxFlags {
    // By default the underside and the four sides need formwork and the top does not, as for a
    // slab or beam cast from above.
    int bottom = sys::kMoldFaceFormwork;
    int sides = sys::kMoldFaceFormwork;
    int top = 0;
};

// Draws the closed box [lo, hi] as six outward faces, each loop counter-clockwise seen
// from outside, the last one ending the body (0x80).
inline void DrawBox(sys::WorldDraw* draw, const Point3d& lo, const Point3d& hi, const BoxFlags& flags) {
    // lo must lie below hi in x, y and z. A swapped pair would turn loops against their normals.
    const double x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
    struct Face {
        Point3d normal;
        int flags;
        Point3d p[4];
    };
    // The top has to stay last because it carries the body end: a face drawn after it would start
    // a new piece, and the box would no longer be closed. Neighbouring faces share identical
    // corner values, so the edges meet without rounding gaps.
    const Face faces[] = {
        {{0, 0, -1}, flags.bottom, {{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}}},
        {{0, -1, 0}, flags.sides, {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}},
        {{0, 1, 0}, flags.sides, {{x1, y1, z0}, {x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}}},
        {{-1, 0, 0}, flags.sides, {{x0, y1, z0}, {x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}}},
        {{1, 0, 0}, flags.sides, {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}},
        {{0, 0, 1},
         flags.top | sys::kMoldFaceBodyEnd,
         {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}},
    };
    for (const Face& f : faces) {
        // Normal and flags must be set before the polygon, which is filed with whatever is current
        // at that moment. The flags hold for one face-drawing call, hence the setting inside the
        // loop.
        draw->SetNormal(f.normal);
        draw->SetFaceFlags(static_cast<std::uint64_t>(f.flags));
        draw->DrawPolygon(f.p, 4);
    }
}

// A member whose drawing is a script, with a label and a display name.
class FakeMember : public sys::ZrRebarOwner {
public:
    // The script is stored, not run; it draws each time WorldDraw is called, so it must give the
    // same faces on repeated calls and whatever it refers to must still exist then.
    FakeMember(std::uint64_t handle, std::wstring label, std::function<void(sys::WorldDraw*)> script)
        : label_(std::move(label)), script_(std::move(script)) {
        SetHandle(handle);
    }
    const wchar_t* DisplayName() const override { return L"测试构件"; }
    // Appends to the caller's text instead of replacing it.
    void GetLabel(std::wstring* out) const override { *out += label_; }
    void WorldDraw(sys::WorldDraw* draw, int) override {
        if (script_) script_(draw);
    }

private:
    std::wstring label_;
    std::function<void(sys::WorldDraw*)> script_;
};

// A member that is one box.
inline std::unique_ptr<FakeMember> BoxMember(std::uint64_t handle, const wchar_t* label, const Point3d& lo,
                                             const Point3d& hi, const BoxFlags& flags = {}) {
    // The corners and flags are captured by value because the script runs after this function has
    // returned, when its reference parameters may be gone.
    return std::make_unique<FakeMember>(handle, label,
                                        [lo, hi, flags](sys::WorldDraw* d) { DrawBox(d, lo, hi, flags); });
}

} // namespace formworktest
