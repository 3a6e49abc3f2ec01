// sys::VectorImage: recording items with the current colour, width and layer, the bounds they
// grow, and appending one image into another.
#include <cmath>
#include <numbers>

#include "platform/windows.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/quick/vector_image.h"
#include "tolvek/sys/shx/text_type_interface.h"

namespace sys {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kQuarter = std::numbers::pi / 2;
// Where the first axis angle counts as a full turn, as the single-precision start angle
// leaves it.
constexpr double kFullTurnFrom = 6.283185263468196;

// The host's service message and its request for the text style.
constexpr UINT kHostServiceMessage = 0x414;
constexpr WPARAM kServiceTextStyle = 1;
constexpr LPARAM kTextStyleArgument = 2;

// One pointer shared by all images, filled on the first successful request and dropped by
// ForgetTextStyle. Nothing here deletes the object or locks access to it.
TextTypeInterface* g_textStyle = nullptr;

// Copies the image's current colour, width and layer into the item, so a later SetColor,
// SetLineWidth or SetLayer leaves recorded items as they are.
VectorImage::Item NewItem(const VectorImage& image, int kind) {
    VectorImage::Item item;
    item.kind = kind;
    item.color = image.color;
    item.lineWidth = image.lineWidth;
    item.layer = image.layer;
    return item;
}

} // namespace

void VectorImage::SetColor(int rgb) {
    color = rgb & 0xFFFFFF;
}

void VectorImage::SetLineWidth(float width) {
    // A negative or NaN width fails the test and the previous width stays.
    if (width >= 0) lineWidth = width;
}

void VectorImage::SetLayer(const std::wstring& name) {
    layer = name;
}

void VectorImage::GetOrigin(float* x, float* y) const {
    // Bounds whose minimum lies above their maximum mean that nothing has been recorded yet; the
    // origin is then reported as 0, 0.
    const bool empty = minX > maxX;
    if (x != nullptr) *x = empty ? 0.0f : minX;
    if (y != nullptr) *y = empty ? 0.0f : minY;
}

// The tests are independent because the first point has to set both the minimum and the maximum of
// inverted bounds. A NaN coordinate fails each comparison and changes nothing.
void VectorImage::ExtendBounds(float x, float y) {
    if (x < minX) minX = x;
    if (x > maxX) maxX = x;
    if (y < minY) minY = y;
    if (y > maxY) maxY = y;
}

void VectorImage::AddLine(float x1, float y1, float x2, float y2) {
    Item item = NewItem(*this, kLine);
    item.values[0] = x1;
    item.values[1] = y1;
    // The second point sits in slots 3 and 4 and slot 2 stays unused; ToCadEntities and
    // AppendImage read a line by the same layout.
    item.values[3] = x2;
    item.values[4] = y2;
    items.push_back(std::move(item));
    ExtendBounds(x1, y1);
    ExtendBounds(x2, y2);
}

void VectorImage::AddCircle(float x, float y, float r) {
    Item item = NewItem(*this, kCircle);
    item.values[0] = x;
    item.values[1] = y;
    item.values[2] = r;
    items.push_back(std::move(item));
    ExtendBounds(x - r, y - r);
    ExtendBounds(x + r, y + r);
}

void VectorImage::AddFilledCircle(float x, float y, float r) {
    AddCircle(x, y, r);
    // AddCircle has just pushed the item, so the last one is the circle to relabel; its bounds
    // hold for the disc too.
    items.back().kind = kFilledCircle;
}

void VectorImage::AddArc(float x, float y, float r, float startAngle, float sweep) {
    Item item = NewItem(*this, kArc);
    item.values[0] = x;
    item.values[1] = y;
    item.values[2] = r;
    item.values[3] = startAngle;
    item.values[4] = sweep;
    items.push_back(std::move(item));

    const auto extend = [&](double angle) {
        ExtendBounds(static_cast<float>(x + r * std::cos(angle)),
                     static_cast<float>(y + r * std::sin(angle)));
    };
    extend(startAngle);
    extend(static_cast<double>(startAngle) + sweep);
    // The axis points the arc passes: from the first axis angle after its start, a quarter
    // turn at a time while the sweep lasts. After four they repeat, so a sweep of many turns
    // adds no more.
    double a0 = std::fmod(static_cast<double>(startAngle), kTwoPi);
    // fmod keeps the sign of its argument, so a start of -pi/2 is lifted to 3pi/2 and the rounding
    // up to the next axis begins within one turn.
    if (a0 < 0) a0 += kTwoPi;
    // An infinite or NaN start ends here. The item has already been recorded, but it adds no axis
    // points to the bounds.
    if (!std::isfinite(a0)) return;
    // Gives the axis strictly after the start: 0.5 leads to pi/2, and so does 0. A start that lies
    // on an axis is already covered as an end point.
    double axis = std::floor((a0 + kQuarter) / kQuarter) * kQuarter;
    if (axis >= kFullTurnFrom) axis = kTwoPi;
    // What is left of the sweep once the axis is reached. For a start of 0.5 and a sweep of 3 it
    // is 3 - 1.07 = 1.93, so pi/2 is added; after a quarter turn 0.36 is left and pi is added;
    // then it is negative and the loop ends.
    double rest = sweep - (axis - a0);
    for (int i = 0; i < 4 && rest > 0; ++i) {
        extend(axis);
        axis += kQuarter;
        rest -= kQuarter;
    }
}

void VectorImage::AddPolyline(const float* xy, int n, bool closed) {
    if (xy == nullptr || n < 2) return;
    Item item = NewItem(*this, kPolyline);
    item.closed = closed ? 1 : 0;
    // The item keeps its own copy, so the caller may reuse or free its array afterwards.
    item.points.assign(xy, xy + 2 * static_cast<std::size_t>(n));
    items.push_back(std::move(item));
    for (int i = 0; i < n; ++i)
        ExtendBounds(xy[2 * i], xy[2 * i + 1]);
}

// Records the text and returns its measured width. Without a text style or with a null text the
// width is 0, yet the item is still recorded.
float VectorImage::AddText(float x, float y, const wchar_t* text, float height, float angle, int alignment,
                           float widthFactor) {
    float width = 0.0f;
    if (TextTypeInterface* style = GetTextStyle(); style != nullptr && text != nullptr) {
        double advance = 0;
        for (const wchar_t* c = text; *c != L'\0'; ++c)
            advance += style->CharAdvance(c, widthFactor);
        // The advances are summed for a height of 1 and scaled once: advances adding up to 4 at
        // height 2.5 give a width of 10.
        width = static_cast<float>(advance * height);
    }
    Item item = NewItem(*this, kText);
    // Text ignores the image's current line width.
    item.lineWidth = 1.0f;
    item.values[0] = x;
    item.values[1] = y;
    item.values[2] = width;
    item.values[4] = angle;
    item.textHeight = height;
    item.widthFactor = widthFactor;
    item.alignment = alignment;
    if (text != nullptr) item.text = text;
    items.push_back(std::move(item));

    // The text's box, placed by the alignment and turned about the anchor.
    float dx = 0, dy = 0;
    if ((alignment & 3) == 1)
        dx = -width / 2;
    else if ((alignment & 3) == 2)
        dx = -width;
    if ((alignment & 12) == 4)
        dy = -height / 2;
    else if ((alignment & 12) == 8)
        dy = -height;
    const double c = std::cos(angle), s = std::sin(angle);
    // With alignment 5, width 10 and height 2 the box runs from (-5, -1) to (5, 1) before turning.
    // Once turned, each of the four corners may be the outermost, so all are tested.
    const float corners[4][2] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    for (const auto& corner : corners) {
        const double px = corner[0] + dx, py = corner[1] + dy;
        ExtendBounds(static_cast<float>(x + px * c - py * s), static_cast<float>(y + px * s + py * c));
    }
    return width;
}

// Replays the other image's items through the Add methods, so the bounds grow as for direct
// recording. Afterwards the current colour, width and layer are those left by the last item, not
// the ones set before the call.
void VectorImage::AppendImage(const VectorImage& other, float x, float y, float scale) {
    if (other.Width() == 0 || other.Height() == 0) return;
    // Appending an image to itself reads a copy of what it held.
    const std::vector<Item> source = other.items;
    // Copied before the loop, since appending an image to itself moves its own minimum while items
    // are added. The other image's lower corner lands on (x, y): with ox = 100, x = 10 and scale
    // 2, 105 maps to 20.
    const float ox = other.minX, oy = other.minY;
    const auto mx = [&](float v) { return x + (v - ox) * scale; };
    const auto my = [&](float v) { return y + (v - oy) * scale; };
    std::vector<float> points;
    for (const Item& item : source) {
        SetColor(item.color);
        SetLineWidth(item.lineWidth * scale);
        layer = item.layer;
        const float* v = item.values;
        switch (item.kind) {
        case kLine:
            AddLine(mx(v[0]), my(v[1]), mx(v[3]), my(v[4]));
            break;
        case kCircle:
            AddCircle(mx(v[0]), my(v[1]), v[2] * scale);
            break;
        case kFilledCircle:
            AddFilledCircle(mx(v[0]), my(v[1]), v[2] * scale);
            break;
        case kArc:
            // The scale is the same in both directions, so the angles carry over unchanged.
            AddArc(mx(v[0]), my(v[1]), v[2] * scale, v[3], v[4]);
            break;
        case kPolyline:
            // Clearing the lowest bit drops an unpaired last coordinate, 7 becoming 6, in step
            // with the loop below. The buffer is reused from one polyline to the next.
            points.resize(item.points.size() & ~std::size_t{1});
            for (std::size_t i = 0; i + 1 < item.points.size(); i += 2) {
                points[i] = mx(item.points[i]);
                points[i + 1] = my(item.points[i + 1]);
            }
            AddPolyline(points.data(), static_cast<int>(points.size() / 2), item.closed != 0);
            break;
        case kText:
            // The recorded width is not scaled; AddText measures the string again with the text
            // style available now.
            AddText(mx(v[0]), my(v[1]), item.text.c_str(), item.textHeight * scale, v[4], item.alignment,
                    item.widthFactor);
            break;
        default:
            break;
        }
    }
}

TextTypeInterface* VectorImage::GetTextStyle() {
    if (g_textStyle != nullptr) return g_textStyle;
    Application* app = AppInstance();
    HWND main = app != nullptr ? app->GetMainWindow() : nullptr;
    if (main == nullptr) return nullptr;
    // A null answer is not remembered as a result: the next call finds the pointer still null and
    // asks the host again.
    g_textStyle = reinterpret_cast<TextTypeInterface*>(
        SendMessageW(main, kHostServiceMessage, kServiceTextStyle, kTextStyleArgument));
    return g_textStyle;
}

void VectorImage::ForgetTextStyle() {
    // Without this the cached pointer would be handed out for good; the next GetTextStyle asks the
    // host anew.
    g_textStyle = nullptr;
}

} // namespace sys
