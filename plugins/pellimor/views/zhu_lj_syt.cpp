/*
 * Draws a column's connection schematic as two bars running up through the canvas's floors, and
 * turns texts typed at that picture back into joint heights, lengths and the bar label. DrawInto
 * makes the whole picture through a sink, so canvas and export image share one geometry. It also
 * adds items for floors the schematic lacks, so drawing can change a shape. The tags it gives to
 * texts are decoded by SetText and EditFloorText, and the numbering must be changed on both sides
 * together. SetText works out a floor's edit on a copy and takes it over only when accepted,
 * inside an undo record.
 */
#include "plugins/pellimor/views/zhu_lj_syt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "plugins/pellimor/common/typed_refusal.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "plugins/pellimor/views/applicable_bar_text.h"
#include "plugins/pellimor/views/cshi_yi_tu.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/vector_image.h"

namespace pellimor {

namespace {

// Colours are 0xRRGGBB with red in the high byte, the reverse of a Win32 COLORREF.
constexpr int kBarGreen = 0x008000;
constexpr int kJointRed = 0xff0000;
constexpr int kLengthBlue = 0x1e90ff;
constexpr int kHeightMagenta = 0xff00ff;
constexpr int kWhite = 0xffffff;
constexpr int kMarkOrange = 0xffa500;
constexpr double kTextHeight = 160;
constexpr double kJointTextHeight = 96; // 160 x 0.6
constexpr double kLabelHeight = 240;    // 160 x 1.5
constexpr double kPi = std::numbers::pi;

void Stroke(sys::QuickDraw::IRender* r, double x1, double y1, double x2, double y2, double width) {
    const sys::Point2d points[2] = {{x1, y1}, {x2, y2}};
    r->DrawPolyline(points, 2, width, false);
}

void Text(sys::QuickDraw::IRender* r, const std::wstring& text, double x, double y, double height, double angle,
          int alignment) {
    const sys::Point2d at(x, y);
    r->DrawText(text.c_str(), static_cast<int>(text.size()), at, height, angle, alignment, 1.0);
}

// The longest 64-bit number takes 20 characters with its sign, so 32 are enough.
std::wstring Number(std::int64_t value) {
    wchar_t text[32] = {};
    std::swprintf(text, 32, L"%lld", static_cast<long long>(value));
    return text;
}

// Where the picture goes: the renderer of the canvas (with tags and pick reports) or the
// export image (without).
class SchematicSink {
public:
    virtual ~SchematicSink() = default;
    virtual void Color(int rgb) = 0;
    virtual void Stroke(double x1, double y1, double x2, double y2, double width) = 0;
    virtual void Dot(double x, double y, double r) = 0;
    virtual void Tag(std::intptr_t tag) = 0;
    virtual void Text(const std::wstring& text, double x, double y, double height, double angle,
                      int alignment) = 0;
    // Report names the item that the strokes after it belong to, and EndReport ends that. The two
    // must enclose a joint's drawing, or a pick would hit the wrong floor or none.
    virtual void Report(const void* item) = 0;
    virtual void EndReport() = 0;
    virtual void Mark(const sys::Point2d& p, double size) = 0;
};

class RenderSink final : public SchematicSink {
public:
    // `report` is null for ordinary drawing, and both report calls then do nothing.
    RenderSink(sys::QuickDraw::IRender* r, const QuickPick* report) : r_(r), report_(report) {}
    void Color(int rgb) override { r_->SetColor(rgb); }
    void Stroke(double x1, double y1, double x2, double y2, double width) override {
        pellimor::Stroke(r_, x1, y1, x2, y2, width);
    }
    void Dot(double x, double y, double r) override {
        const sys::Point2d c(x, y);
        r_->FillCircle(c, r);
    }
    void Tag(std::intptr_t tag) override { r_->SetTextKey(tag); }
    void Text(const std::wstring& text, double x, double y, double height, double angle, int alignment) override {
        pellimor::Text(r_, text, x, y, height, angle, alignment);
    }
    void Report(const void* item) override {
        if (report_ != nullptr) QuickPick::Report(report_, 1, item);
    }
    void EndReport() override {
        if (report_ != nullptr) QuickPick::Report(report_);
    }
    void Mark(const sys::Point2d& p, double size) override { DrawElevationMark(p, size, r_); }

private:
    sys::QuickDraw::IRender* r_;
    const QuickPick* report_;
};

// Coordinates are narrowed to float, which holds whole millimetres exactly up to 16,777,216.
class ImageSink final : public SchematicSink {
public:
    explicit ImageSink(sys::VectorImage& image) : image_(image) {}
    void Color(int rgb) override { image_.SetColor(rgb); }
    void Stroke(double x1, double y1, double x2, double y2, double width) override {
        image_.SetLineWidth(static_cast<float>(width));
        image_.AddLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                       static_cast<float>(y2));
    }
    void Dot(double x, double y, double r) override {
        image_.AddFilledCircle(static_cast<float>(x), static_cast<float>(y), static_cast<float>(r));
    }
    void Tag(std::intptr_t) override {}
    void Text(const std::wstring& text, double x, double y, double height, double angle, int alignment) override {
        image_.AddText(static_cast<float>(x), static_cast<float>(y), text.c_str(), static_cast<float>(height),
                       static_cast<float>(angle), alignment, 1.0f);
    }
    void Report(const void*) override {}
    void EndReport() override {}
    void Mark(const sys::Point2d& p, double size) override { DrawElevationMarkToImage(p, size, image_); }

private:
    sys::VectorImage& image_;
};

std::int32_t StubHeight(const ConnectionFloorItem& item, int bar) {
    return bar == 0 ? item.lowHeight : item.highHeight;
}

// Draws from the lowest floor up, bar 0 (low joints) at the shape's position and bar 1 (high
// joints) 400 to its right. A shape without a canvas has no floors to draw on and is skipped.
void DrawInto(Zhu_LjSyt& shape, SchematicSink& sink) {
    if (shape.canvas == nullptr) return;
    const std::vector<SchematicFloor>& floors = shape.canvas->floors;
    const std::int32_t depth = shape.canvas->depth;
    const std::size_t n = floors.size();
    ConnectionSchematic& schematic = shape.schematic;
    for (std::size_t i = 0; i < n; ++i) {
        const SchematicFloor& floor = floors[i];
        const bool first = i == 0;
        const bool last = i + 1 == n;
        // Both items are copies, because adding the next floor's item may move the ones already in
        // the list. For the same reason the address to report is looked up only after both calls.
        const ConnectionFloorItem item = GetOrAddFloorItem(schematic, floor.floorId);
        ConnectionFloorItem next;
        if (!last) next = GetOrAddFloorItem(schematic, floors[i + 1].floorId);
        // Its address in the shape, for the picks of the joint command.
        const ConnectionFloorItem* reported = schematic.ItemOf(floor.floorId);
        for (int j = 0; j < 2; ++j) {
            const double x = shape.position + 400.0 * j;
            const std::int32_t jh = StubHeight(item, j);
            // Mirrors the bar ends: the low bar's turn to the left, the high bar's to the right.
            const double s = j == 0 ? -1 : 1;
            const double base = floor.elevation;
            const double top = base + floor.height;
            sink.Color(kBarGreen);
            if (first) {
                sink.Stroke(x, base - depth, x, base, 30);
                // Starting 15 beyond the bar's axis, half the stroke width of 30, fills the outer
                // corner.
                sink.Stroke(x - 15 * s, base - depth, x + 200 * s, base - depth, 30);
            }
            if (last) sink.Stroke(x + 200 * s, top - 50, x - 15 * s, top - 50, 30);
            const double barEnd = last ? top - 50 : top;
            sink.Color(kBarGreen);
            sink.Stroke(x, base, x, barEnd, 30);
            // A piece ends at the next floor's joint, not at the floor line: with base 0, height
            // 3000 and a next stub of 750 it ends at 3750. On the last floor it ends 50 below the
            // top.
            const double upperEnd = last ? barEnd : barEnd + StubHeight(next, j);
            sink.Report(reported);
            std::int32_t L = 0;
            // A lap hangs down from the joint and is cut to the joint's height, so it cannot reach
            // below the floor's base: 900 on a stub of 750 counts as 750.
            if (item.jointType >= 2) L = std::min(SchematicJointLength(schematic, item), jh);
            const double py = base + jh;
            switch (item.jointType) {
            case 0:
                sink.Color(kJointRed);
                sink.Dot(x, py, kTextHeight * 0.25);
                break;
            case 1:
            case 5:
                sink.Color(kJointRed);
                sink.Stroke(x, py + 60, x, py - 60, 50);
                break;
            case 2:
            case 3:
            case 4:
                // Tags are 10 for each floor plus 5 for each bar plus a kind: 1 joint height, 2
                // piece length, 3 lap text, 4 the length down to the foot. The high bar of floor
                // index 1 thus has 18 for its lap text.
                sink.Tag(static_cast<std::intptr_t>(10 * i + 5 * j + 3));
                sink.Color(kLengthBlue);
                sink.Text(item.lengthText, x - 30, py - L / 2.0, kJointTextHeight, kPi / 2, 1);
                sink.Color(kJointRed);
                sink.Stroke(x, py, x, py - L, 50);
                break;
            default:
                break;
            }
            sink.EndReport();
            sink.Color(kHeightMagenta);
            sink.Tag(static_cast<std::intptr_t>(10 * i + 5 * j + 1));
            sink.Text(Number(jh), x + 100, py, kJointTextHeight, kPi / 4, 4);
            sink.Color(kWhite);
            if (!last) sink.Tag(static_cast<std::intptr_t>(10 * i + 5 * j + 2));
            const double pieceStart = py - L;
            // The piece includes its lap below the joint: from a joint at 750 to 3750 it is 3000
            // long, and 3600 with a lap of 600. EditFloorText solves this same sum for the next
            // floor's height, so both must agree.
            sink.Text(Number(static_cast<std::int64_t>(std::llround(upperEnd - pieceStart))), x - 35,
                      (py + upperEnd) / 2, kTextHeight, kPi / 2, 1);
            if (first) {
                sink.Tag(static_cast<std::intptr_t>(4 + 5 * j));
                sink.Color(kWhite);
                // The lowest piece runs from the foot to the first joint: stub 750 and depth 500
                // read 1250.
                sink.Text(Number(static_cast<std::int64_t>(jh) + depth), x - 35, (py + base - depth) / 2 - 100,
                          kTextHeight, kPi / 2, 1);
            }
        }
    }
    // Without floors there is no first floor for the label and the mark to stand on.
    if (n == 0) return;
    const SchematicFloor& first = floors.front();
    sink.Color(kJointRed);
    const double labelX = shape.position + 200.0;
    const double labelY = static_cast<double>(first.elevation) - depth - 200;
    if (schematic.minDiameter == 0) {
        sink.Text(L"默认", labelX, labelY, kLabelHeight, 0, 9);
    } else {
        wchar_t label[16] = {};
        std::swprintf(label, 16, L"%c%d", static_cast<wchar_t>(schematic.gradeLetter),
                      static_cast<int>(schematic.minDiameter));
        // Lies past the floors' tags: with three floors this is 41 and the foundation top below
        // 42, which SetText expects as 10 x n + 11 and 10 x n + 12.
        sink.Tag(static_cast<std::intptr_t>(10 * (n + 1) + 1));
        sink.Text(label, labelX, labelY, kLabelHeight, 0, 9);
    }
    if (shape.IsDefault() == 1) {
        // With size 100 the mark's tip reaches 100 below this point, exactly the first floor's
        // elevation.
        const sys::Point2d at(shape.position - 1000.0, first.elevation + 100.0);
        sink.Mark(at, 100);
        sink.Tag(static_cast<std::intptr_t>(10 * (n + 1) + 2));
        sink.Color(kMarkOrange);
        sink.Text(FoundationTopText(GetCurrentBuildingSchematics()), shape.position - 1000.0,
                  first.elevation + 120.0, kLabelHeight, 0, 2);
    }
}

// Whether a joint at `value` plus `offset` millimetres is one the record's int32 holds; else the
// typed number is refused on the prompt line with the numbers that field can take, where it would
// wrap round to a joint at the far end of the range.
bool JointFits(const wchar_t* field, std::int32_t value, std::int64_t offset) {
    constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
    // Added in 64 bits, so the sum itself cannot wrap before it is compared.
    const std::int64_t at = value + offset;
    if (at >= kLow && at <= kHigh) return true;
    // The bounds are shifted back by the offset and cut to int32, as the typed number is one too.
    // With an offset of -500 the lowest number accepted is the int32 minimum plus 500, while the
    // highest stays the int32 maximum.
    const std::wstring range = std::to_wstring(std::max(kLow, kLow - offset)) + L"～" +
                               std::to_wstring(std::min(kHigh, kHigh - offset));
    SayTypedOutOfRange(field, std::to_wstring(value).c_str(), range.c_str());
    return false;
}

// A text typed at a floor's tag into the schematic; false when it would put a joint past what the
// record holds (said on the prompt line), the schematic then partly changed.
bool EditFloorText(ConnectionSchematic& schematic, const std::vector<SchematicFloor>& floors,
                   std::int32_t depth, std::uint64_t tag, const std::wstring& typed) {
    const std::size_t n = floors.size();
    // Gives a reference into the item, adding the item when missing. It is read or assigned at
    // once and not kept, since a later addition may move the items.
    auto jh = [&](std::size_t i, int j) -> std::int32_t& {
        ConnectionFloorItem& item = GetOrAddFloorItem(schematic, floors[i].floorId);
        return j == 0 ? item.lowHeight : item.highHeight;
    };
    auto jointLength = [&](std::size_t i) {
        return SchematicJointLength(schematic, GetOrAddFloorItem(schematic, floors[i].floorId));
    };
    // The whole number at the start of the text, or after its "=", 0 when there is none.
    const bool equals = !typed.empty() && typed[0] == L'=';
    const std::int32_t value = sys::ReadTypedLeadingInt32(typed.c_str() + (equals ? 1 : 0));
    for (std::size_t i = 0; i < n; ++i) {
        for (int j = 0; j < 2; ++j) {
            // Undoes DrawInto's numbering: tag 16 is floor index 1, high bar, kind 1, as 10 + 5 +
            // 1. A tag that matches nothing leaves the schematic unchanged and still gives true.
            const std::uint64_t t = 10 * i + 5 * static_cast<std::uint64_t>(j);
            if (tag == t + 1) {
                // With "=" the value goes to this floor and all above it, without it to this floor
                // alone.
                for (std::size_t k = i; k < (equals ? n : i + 1); ++k)
                    jh(k, j) = value;
            } else if (tag == t + 2 && i + 1 < n) {
                // A typed piece length moves the joint at its upper end, which belongs to the next
                // floor. With "=" the floors must be taken from the bottom up, as each step starts
                // from the height just written: stub 600, floors of 3000 and "=3100" give 700,
                // then 800.
                for (std::size_t k = i; k + 1 < n && k < (equals ? n : i + 1); ++k) {
                    const std::int64_t own = jh(k, j);
                    // The piece length is floor height + next stub - own stub + lap, with the lap
                    // cut to the own stub as in the drawing. For 750, no lap and 3000 the rest is
                    // -2250, so typing 3000 puts the next joint at 750.
                    const std::int64_t rest =
                        own - std::min<std::int64_t>(own, jointLength(k)) - floors[k].height;
                    if (!JointFits(L"长度", value, rest)) return false;
                    jh(k + 1, j) = static_cast<std::int32_t>(value + rest);
                }
            } else if (tag == t + 3) {
                // Kept as typed, not read as a number, so an expression such as 1.4*Lae stays. The
                // floor's one item serves both bars, so the text changes for both.
                GetOrAddFloorItem(schematic, floors[i].floorId).lengthText = typed;
            } else if (tag == t + 4) {
                // The shown number includes the depth, which is taken off again: 1250 typed with
                // depth 500 gives a stub of 750.
                if (!JointFits(L"长度", value, -static_cast<std::int64_t>(depth))) return false;
                jh(i, j) = static_cast<std::int32_t>(value - static_cast<std::int64_t>(depth));
            }
        }
    }
    return true;
}

} // namespace

// Passes an item on only when its index is the one the pick asked for.
void QuickPick::Report(const QuickPick* report, int index, const void* item) {
    if (report == nullptr || report->receiver == nullptr || report->index != index) return;
    report->receiver->SetItem(item);
}

// Closes a report by setting no item, so that strokes drawn afterwards are not credited to the
// last joint.
void QuickPick::Report(const QuickPick* report) {
    if (report == nullptr || report->receiver == nullptr) return;
    report->receiver->SetItem(nullptr);
}

// Types 0 and 1 have no lap, so their length is 0. Otherwise the letter becomes a number by its
// place in the alphabet ('A' 1, 'C' 3), and a schematic without a letter or diameter is reckoned
// as C16.
std::int32_t SchematicJointLength(const ConnectionSchematic& schematic, const ConnectionFloorItem& item) {
    if (item.jointType < 2) return 0;
    const int grade = schematic.gradeLetter == 0 ? 3 : schematic.gradeLetter - 64;
    const int d = schematic.minDiameter == 0 ? 16 : schematic.minDiameter;
    return GetJointLength(CurrentColumnSettings(), grade, d, item.jointType + 1, item.floorId,
                          item.lengthText.c_str(), 0, 0);
}

// The canvas pointer is copied as it is: both shapes refer to one canvas and neither owns it.
void Zhu_LjSyt::CopyInto(Zhu_LjSyt& target) const {
    target.position = position;
    target.schematic = schematic;
    target.canvas = canvas;
}

// Fills the given target or makes a new shape. A target of another kind gives null, with nothing
// copied.
sys::QuickDraw::IShape* Zhu_LjSyt::Clone(IShape* target) {
    Zhu_LjSyt* out = target != nullptr ? dynamic_cast<Zhu_LjSyt*>(target) : new Zhu_LjSyt;
    if (out != nullptr) CopyInto(*out);
    return out;
}

sys::QuickDraw::IShape* Zhu_LjSyt_MoRen::Clone(IShape* target) {
    // Only a newly made shape is of the default kind; a given target keeps its own.
    Zhu_LjSyt* out = target != nullptr ? dynamic_cast<Zhu_LjSyt*>(target) : new Zhu_LjSyt_MoRen;
    if (out != nullptr) CopyInto(*out);
    return out;
}

void Zhu_LjSyt::Draw(sys::QuickDraw::IRender* renderer, bool selected) {
    DrawSchematic(renderer, selected, nullptr);
}

void Zhu_LjSyt::DrawSchematic(sys::QuickDraw::IRender* renderer, bool, const QuickPick* report) {
    if (renderer == nullptr) return;
    RenderSink sink(renderer, report);
    DrawInto(*this, sink);
}

// Draws as usual, with the pick renderer also receiving the reports. The index 1 must be the one
// RenderSink::Report passes, or no joint would ever be reported.
void Zhu_LjSyt::PickFloorItems(sys::QuickDraw::IRender* pick) {
    const QuickPick report{pick, 1};
    DrawSchematic(pick, false, &report);
}

void Zhu_LjSyt::TransformBy(const sys::Matrix44& m, sys::QuickDraw* on) {
    // Recorded before the position changes, so that undo finds the old one.
    if (on != nullptr) on->RecordModify(this);
    const sys::Point2d moved = m.TransformPoint2d(sys::Point2d(position, 0));
    position = static_cast<std::int32_t>(moved.x + 0.5);
}

void Zhu_LjSyt::ConstrainDrag(sys::Point2d& delta, const sys::Point2d&) {
    // Schematics stand side by side on common floor levels, so a drag may only move them sideways.
    delta.y = 0;
}

void Zhu_LjSyt::SetText(std::uint64_t tag, const wchar_t* text, unsigned length, sys::QuickDraw* on) {
    const std::wstring typed(text != nullptr ? std::wstring(text, length) : std::wstring());
    auto* owner = dynamic_cast<CShiYiTu*>(on);
    // A named empty list, so that the reference below has something to bind to without copying the
    // canvas's floors.
    const std::vector<SchematicFloor> noFloors;
    const std::vector<SchematicFloor>& floors = canvas != nullptr ? canvas->floors : noFloors;
    const std::uint64_t n = floors.size();
    // A floor's text is taken into a copy first: a refused one leaves the schematic as it was
    // and is no change of the window's. The foundation top goes straight into the building's
    // entry, outside the undo record, so a refused one is no change either.
    ConnectionSchematic edited = schematic;
    // Tags up to 10 x n + 10 belong to the floors; the next two are the bar label and the
    // foundation top. A shape without a canvas has no floors, so no floor text can match.
    if (tag <= 10 * n + 10 &&
        !EditFloorText(edited, floors, canvas != nullptr ? canvas->depth : 500, tag, typed))
        return;
    if (tag == 10 * n + 12 && !SetFoundationTopFromText(GetCurrentBuildingSchematics(), typed.c_str()))
        return;
    // The label is read before the record opens, so that a bar refused is no change either.
    std::uint8_t letter = schematic.gradeLetter;
    std::uint8_t diameter = schematic.minDiameter;
    if (tag == 10 * n + 11 && !ReadApplicableBar(typed, &letter, &diameter)) return;
    // The record opens only once nothing can be refused any more, and takes the old state before
    // the fields below are written.
    if (on != nullptr) {
        on->BeginRecord();
        on->RecordModify(this);
    }
    // One for each accepted text, however many floors an "=" has changed.
    if (owner != nullptr) ++owner->changeCount;
    // For the foundation top, letter and diameter still hold the schematic's own values, so
    // writing them back changes nothing.
    if (tag > 10 * n + 10) {
        schematic.gradeLetter = letter;
        schematic.minDiameter = diameter;
    } else {
        schematic = std::move(edited);
    }
    if (on != nullptr) on->EndRecord();
}

// Builds one item for each canvas floor, or none without a canvas. A given shape is refilled and
// its old items dropped; else a new one is made. The shape only remembers the canvas: adding it
// there is left to the caller.
Zhu_LjSyt* CreateUserSchematicShape(CShiYiTu* canvas, std::int32_t position, std::uint8_t gradeLetter,
                                    std::uint8_t minDiameter, std::uint8_t jointType, const wchar_t* lengthText,
                                    Zhu_LjSyt* shape) {
    Zhu_LjSyt* out = shape != nullptr ? shape : new Zhu_LjSyt;
    out->position = position;
    out->schematic.reserved = ConnectionSchematic::kReserved;
    out->schematic.gradeLetter = gradeLetter;
    out->schematic.minDiameter = minDiameter;
    out->schematic.items.clear();
    if (canvas != nullptr) {
        for (const SchematicFloor& floor : canvas->floors) {
            ConnectionFloorItem item;
            const std::int32_t h = floor.height;
            // On a floor lower than 1500 both joints go to mid-height, 1400 giving 700 and 700,
            // where the usual 1500 would lie above the floor. A floor of 3000 gets 750 and 1500.
            item.lowHeight = h < 1500 ? h / 2 : 750;
            item.highHeight = h < 1500 ? h / 2 : 1500;
            if (lengthText != nullptr) item.lengthText = lengthText;
            item.jointType = jointType;
            item.floorId = floor.floorId;
            out->schematic.items.push_back(std::move(item));
        }
    }
    out->canvas = canvas;
    return out;
}

// Appends to `out` without emptying it. Removed shapes stay in the canvas's list with a flag, so
// they must be passed over here. The pointers remain the canvas's.
void CollectUserSchematics(sys::QuickDraw* canvas, std::vector<Zhu_LjSyt*>& out) {
    if (canvas == nullptr) return;
    for (const auto& entry : canvas->shapes) {
        if ((entry->flags & sys::QuickDraw::kRemoved) != 0) continue;
        auto* shape = dynamic_cast<Zhu_LjSyt*>(entry->shape);
        if (shape != nullptr && shape->IsDefault() == 0) out.push_back(shape);
    }
}

// Sets the user schematics at 1500, 3000 and so on, the one with the largest old position nearest.
// For positions 3000, 0, 0 in list order the first gets 1500, the third 3000 and the second 4500.
// Nothing is recorded for undo.
void ArrangeUserSchematics(sys::QuickDraw* canvas) {
    std::vector<Zhu_LjSyt*> users;
    CollectUserSchematics(canvas, users);
    // Reversed first, so that a stable sort puts the later of equal positions first.
    std::reverse(users.begin(), users.end());
    std::stable_sort(users.begin(), users.end(),
                     [](const Zhu_LjSyt* a, const Zhu_LjSyt* b) { return a->position > b->position; });
    // Counting from 1 keeps the users off position 0.
    for (std::size_t k = 0; k < users.size(); ++k) users[k]->position = static_cast<std::int32_t>(1500 * (k + 1));
}

// Draws a small open triangle with its tip `a` below and right of `p`, then a line back to the
// left. For a = 100 the line runs from 200 right of `p` to 800 left of it, giving the text above
// it room.
void DrawElevationMark(const sys::Point2d& p, double a, sys::QuickDraw::IRender* r) {
    r->SetColor(kMarkOrange);
    const sys::Point2d q1(p.x + a, p.y - a);
    const sys::Point2d q2(p.x + 2 * a, p.y);
    const sys::Point2d q3(p.x - 8 * a, p.y);
    r->DrawLine(p, q1);
    r->DrawLine(q1, q2);
    r->DrawLine(q2, q3);
}

// The same three lines as DrawElevationMark, so a change to one shape must be made in both.
void DrawElevationMarkToImage(const sys::Point2d& p, double a, sys::VectorImage& image) {
    image.SetColor(kMarkOrange);
    // The image keeps the last width set, and the bars and joints drawn before leave it at 30 or
    // 50.
    image.SetLineWidth(1);
    const float x = static_cast<float>(p.x);
    const float y = static_cast<float>(p.y);
    const float s = static_cast<float>(a);
    image.AddLine(x, y, x + s, y - s);
    image.AddLine(x + s, y - s, x + 2 * s, y);
    image.AddLine(x + 2 * s, y, x - 8 * s, y);
}

// Takes the shape as changeable because DrawInto may add missing floor items to it, even for an
// export.
void DrawSchematicToImage(Zhu_LjSyt& shape, sys::VectorImage& image) {
    ImageSink sink(image);
    DrawInto(shape, sink);
}

} // namespace pellimor
