// The shapes of schematic documents (shape_list_a.h): reading them from their elements and
// drawing them.
#include <algorithm>
#include <climits>

#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/control/attribute_readers.h"
#include "tolvek/ui/shape/schematic_attributes.h"
#include "tolvek/ui/shape/shape_list_a.h"
#include "tolvek/ui/shape/shape_monitor.h"

namespace ui {

namespace {

// Builds each shape from its XML element once, with a default for every absent attribute, and
// draws it by passing the stored fields to whatever monitor is given, so one Draw serves both
// painting and picking. Live texts and check boxes keep only an id and ask the list for the value
// at each Draw. Edits go back through the list as well. A check box's click test depends on the
// label size its last Draw measured.
constexpr std::uint32_t kWhite = 0xFFFFFF;
// The buffer a live value is written into.
constexpr int kValueCharacters = 256;

std::uint16_t IdOf(const sys::XmlNode* element) {
    // Only the low 16 bits are kept: 65537 becomes 1, and 65536 becomes 0, which a text takes to
    // mean that it has no live value.
    return static_cast<std::uint16_t>(GetIntAttribute(element, L"ID", 0));
}

const wchar_t* FamilyOf(int fontStyle) {
    switch (fontStyle) {
    case 1: return L"$宋体";
    case 2: return L"#宋体";
    case 3: return L"%宋体";
    default: return L"宋体";
    }
}

} // namespace

// ---- LINE ----

ShapeListA::Line::Line(const sys::XmlNode* element) : MyShape(IdOf(element)) {
    start.X = GetFloatAttribute(element, L"SPx", 0);
    start.Y = GetFloatAttribute(element, L"SPy", 0);
    // A missing end coordinate falls back to the start, so the line shrinks to a point on that
    // axis instead of running to 0.
    end.X = GetFloatAttribute(element, L"EPx", start.X);
    end.Y = GetFloatAttribute(element, L"EPy", start.Y);
    colour = ParseColorAttribute(element, L"Color", kWhite);
}

void ShapeListA::Line::Draw(ShapeControl::Monitor* monitor) {
    monitor->DrawLine(&start, &end, colour, -1);
}

// ---- LWPOLYLINE ----

ShapeListA::PolyLine::PolyLine(const sys::XmlNode* element) : MyShape(IdOf(element)) {
    closed = GetBoolAttribute(element, L"Closed", false);
    width = GetFloatAttribute(element, L"Width", 0);
    colour = ParseColorAttribute(element, L"Color", kWhite);
    // Every child counts as a vertex whatever its element name, and one without coordinates lands
    // at (0, 0). The element must not be null here.
    for (int i = 0; i < element->ChildCount(); ++i) {
        const sys::XmlNode* point = element->Child(i);
        vertices.push_back({GetFloatAttribute(point, L"X", 0), GetFloatAttribute(point, L"Y", 0),
                            GetFloatAttribute(point, L"Bulge", 0)});
    }
}

void ShapeListA::PolyLine::Draw(ShapeControl::Monitor* monitor) {
    monitor->DrawBulgePolyline(vertices.data(), static_cast<std::uint32_t>(vertices.size()), colour, width, closed);
}

// ---- CIRCLE and ARC ----

ShapeListA::Circle::Circle(const sys::XmlNode* element) : MyShape(IdOf(element)) {
    centre.X = GetFloatAttribute(element, L"X", 0);
    centre.Y = GetFloatAttribute(element, L"Y", 0);
    radius = GetFloatAttribute(element, L"R", 0);
    colour = ParseColorAttribute(element, L"Color", kWhite);
}

void ShapeListA::Circle::Draw(ShapeControl::Monitor* monitor) {
    monitor->DrawCircle(&centre, radius, colour, -1);
}

ShapeListA::Arc::Arc(const sys::XmlNode* element) : Circle(element) {
    startAngle = GetFloatAttribute(element, L"SA", 0);
    // EA is stored as the sweep and handed to DrawArc in that place, not as an end angle.
    sweep = GetFloatAttribute(element, L"EA", 0);
}

void ShapeListA::Arc::Draw(ShapeControl::Monitor* monitor) {
    monitor->DrawArc(&centre, radius, startAngle, sweep, colour, -1);
}

// ---- TEXT ----

ShapeListA::Text::Text(const sys::XmlNode* element, ShapeListA* list) : MyShape(IdOf(element)), list_(list) {
    anchor.X = GetFloatAttribute(element, L"X", 0);
    anchor.Y = GetFloatAttribute(element, L"Y", 0);
    height = GetFloatAttribute(element, L"Height", 100);
    angle = GetFloatAttribute(element, L"Angle", 0);
    align = GetIntAttribute(element, L"Align", 0);
    colour = ParseColorAttribute(element, L"Color", kWhite);
    text = element->GetAttribute(L"Text", L"");
    fontStyle = GetIntAttribute(element, L"FontStyle", 0);
}

void ShapeListA::Text::Draw(ShapeControl::Monitor* monitor) {
    const int font = monitor->GetFont(FamilyOf(fontStyle), height);
    if (id != 0) {
        // The length is clamped to 0 to 255: an answer of 300 draws 255 characters, and -1 is
        // treated as an empty value.
        wchar_t buffer[kValueCharacters] = {};
        // A form that answers a length beyond its buffer is held to the buffer.
        const int n = std::clamp(list_->GetValue(id, buffer), 0, kValueCharacters - 1);
        // The id has to reach the monitor before the text does, since a value pick accepts only
        // text drawn under a nonzero id.
        monitor->SetTextId(id);
        // An empty value is drawn as a placeholder, so there is still something on the canvas to
        // see and pick for editing.
        if (n != 0)
            monitor->DrawText(buffer, n, &anchor, font, angle, align, colour, 1);
        else
            monitor->DrawText(L"??", 2, &anchor, font, angle, align, colour, 1);
        return;
    }
    // The size is capped before the cast so that a huge text cannot turn into a negative length.
    monitor->DrawText(text.c_str(), static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX)), &anchor, font,
                      angle, align, colour, 1);
}

// Passes the edit on only when it is meant for this shape's id. The new value is not stored here;
// the next Draw reads it back from the list.
void ShapeListA::Text::SetText(int valueIndex, const wchar_t* value, int) {
    // The form's answer may replace the whole document, this shape included: nothing of this
    // shape is touched after the call.
    if (valueIndex == id) list_->SetValue(id, value);
}

// ---- CHECK ----

ShapeListA::Check::Check(const sys::XmlNode* element, ShapeListA* list) : MyShape(IdOf(element)), list_(list) {
    corner.X = GetFloatAttribute(element, L"X", 0);
    corner.Y = GetFloatAttribute(element, L"Y", 0);
    height = GetFloatAttribute(element, L"Height", 100);
    colour = ParseColorAttribute(element, L"Color", kWhite);
    text = element->GetAttribute(L"Text", L"");
}

bool ShapeListA::Check::Single() const {
    // True for "A", false for "", "?" and "OK". A single character is not drawn, and its box moves
    // to the left of the corner.
    return text.size() == 1 && text[0] != L'?';
}

void ShapeListA::Check::Draw(ShapeControl::Monitor* monitor) {
    const int font = monitor->GetFont(L"宋体", height);
    // No buffer is passed because only the answer counts: any nonzero result means checked,
    // whatever the value says.
    const bool checked = list_->GetValue(id, nullptr) != 0;
    std::wstring label = checked ? L"\u2611" : L"\u2610";
    if (!Single()) label += text;
    float size[2] = {};
    monitor->MeasureText(label.c_str(), static_cast<int>(label.size()), font, size);
    // Kept for HitToggle, which has no monitor to measure with.
    labelWidth_ = size[0];
    labelHeight_ = size[1];
    PointF at = corner;
    // With corner.X 100 and a label 20 wide, the box spans 78 to 98, leaving a gap of a tenth of
    // its width before the corner.
    if (Single()) at.X -= 1.1f * labelWidth_;
    monitor->DrawText(label.c_str(), static_cast<int>(label.size()), &at, font, 0, 0, colour, 1);
}

bool ShapeListA::Check::HitToggle(PointF point) {
    // This must stay the same shift as in Draw, or clicks would miss the visible box. The borders
    // are excluded, so a label of zero size is never hit.
    const float left = Single() ? corner.X - 1.1f * labelWidth_ : corner.X;
    if (!(point.X > left && point.X < left + labelWidth_ && point.Y > corner.Y &&
          point.Y < corner.Y + labelHeight_))
        return false;
    const bool checked = list_->GetValue(id, nullptr) != 0;
    // Null unchecks the box. The call comes last because the form may replace the document, and
    // this shape with it, while answering.
    list_->SetValue(id, checked ? nullptr : L"true");
    return true;
}

} // namespace ui
