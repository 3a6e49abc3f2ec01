// sys::Quick_Pack_Draw: queries, answers, the transform stack and the classification of
// stroke segments and text boxes against the pick rectangle.
#include "tolvek/sys/quick/quick_pack_draw.h"

#include <algorithm>
#include <memory>

#include "tolvek/sys/pick/pick_pixel.h"
#include "tolvek/sys/quick/quick_text_box.h"
#include "tolvek/sys/shx/text_type.h"

namespace sys {

namespace {

using Wide = __int128;

// a * b / c rounded half away from zero, as MulDiv does, on 64-bit pixels (c is not 0).
std::int64_t MulDiv64(std::int64_t a, std::int64_t b, std::int64_t c) {
    const Wide product = static_cast<Wide>(a) * b;
    Wide quotient = product / c;
    const Wide remainder = product % c;
    const Wide twice = remainder < 0 ? -2 * remainder : 2 * remainder;
    const Wide divisor = c < 0 ? -static_cast<Wide>(c) : c;
    if (twice >= divisor) quotient += ((product < 0) != (c < 0)) ? -1 : 1;
    return static_cast<std::int64_t>(quotient);
}

} // namespace

void Quick_Pack_Draw::Reset(const RECT& viewport, const Matrix44& view, const RECT& pick, int mode) {
    extents_.SetEmpty();
    view_ = view;
    pick_ = pick;
    mode_ = mode;
    viewportX_ = viewport.left;
    viewportY_ = viewport.top;
    viewportWidth_ = static_cast<double>(viewport.right) - viewport.left;
    viewportHeight_ = static_cast<double>(viewport.bottom) - viewport.top;
    outside_ = crossing_ = inside_ = 0;
    snapKind_ = 0;
    textTag_ = 0;
    item_ = 0;
    items_ = nullptr;
    baseSet_ = 0;
    seen_.clear();
}

std::intptr_t Quick_Pack_Draw::Command(int code, void* data) {
    switch (code) {
    case 1:
        switch (mode_) {
        case 0:
        case 1: {
            const bool selected =
                mode_ == 0 ? inside_ > 0 && outside_ == 0 && crossing_ == 0 : inside_ > 0 || crossing_ > 0;
            outside_ = crossing_ = inside_ = 0;
            textTag_ = 0;
            return selected ? 1 : 0;
        }
        case -3: {
            auto box =
                std::make_unique<Quick_TextBox>(static_cast<QuickDraw::IShape*>(data), found_, textTag_);
            // The caller owns the box and hands it back through the window renderer's command 9.
            return reinterpret_cast<std::intptr_t>(static_cast<QuickDraw::ITextBox*>(box.release()));
        }
        case 2:
            if (extents_.IsEmpty() || data == nullptr) return 0;
            static_cast<Bound2d*>(data)->Copy(extents_);
            return 1;
        case 5:
            if (snapKind_ != 0 && data != nullptr) *static_cast<Point2d*>(data) = snapPoint_;
            outside_ = crossing_ = inside_ = 0;
            return snapKind_;
        default:
            return 0;
        }
    case 3:
        items_ = static_cast<std::vector<std::intptr_t>*>(data);
        return 0;
    case 4:
        if (data != nullptr) cursor_ = *static_cast<const Point2d*>(data);
        snapKind_ = 0;
        outside_ = crossing_ = inside_ = 0;
        return 0;
    case 5:
        if (data == nullptr) return 0;
        base_ = *static_cast<const Point2d*>(data);
        baseSet_ = 1;
        return 0;
    case 100:
        return 2;
    default:
        return 0;
    }
}

// ---- transforms ----

void Quick_Pack_Draw::PushMatrix() {
    stack_.push_back(transform_);
}

void Quick_Pack_Draw::PopMatrix() {
    // An unbalanced pop has nothing to restore: the transform stays as it is.
    if (stack_.empty()) return;
    transform_ = stack_.back();
    stack_.pop_back();
}

void Quick_Pack_Draw::Translate(double dx, double dy) {
    transform_ = Matrix44::Multiply(Matrix44::Translation(dx, dy, 0.0), transform_);
}

void Quick_Pack_Draw::Rotate(double angle) {
    transform_ = Matrix44::Multiply(Matrix44::Rotation(0.0, 0.0, 1.0, angle), transform_);
}

void Quick_Pack_Draw::Scale(double sx, double sy) {
    transform_ = Matrix44::Multiply(Matrix44::Scaling(sx, sy, 1.0), transform_);
}

void Quick_Pack_Draw::SetColor(int) {}

void Quick_Pack_Draw::SetItem(const void* item) {
    item_ = reinterpret_cast<std::intptr_t>(item);
}

void Quick_Pack_Draw::SetTextKey(std::uint64_t key) {
    if (mode_ == 3) textTag_ = key;
}

double Quick_Pack_Draw::MeasureText(const wchar_t* text, double height, double widthFactor) {
    if (text == nullptr || text[0] == 0) return 0.0;
    return GlobalTextType.MeasureText(text, static_cast<float>(height), static_cast<float>(widthFactor),
                                      true);
}

// ---- pixels ----

Quick_Pack_Draw::Pixel Quick_Pack_Draw::ScreenOfWorld(const Point2d& world) const {
    const Point2d n = view_.TransformPoint2d(world);
    const double x = (n.x * 0.5 + 0.5) * viewportWidth_ + viewportX_;
    const double y = viewportHeight_ - ((n.y * 0.5 + 0.5) * viewportHeight_ + viewportY_);
    return {TruncatePixel(x), TruncatePixel(y)};
}

bool Quick_Pack_Draw::InPick(const Pixel& p) const {
    return pick_.left <= p.x && p.x < pick_.right && pick_.top <= p.y && p.y < pick_.bottom;
}

void Quick_Pack_Draw::SetSnap(int kind, const Point2d& world) {
    snapKind_ = kind;
    snapPoint_ = world;
}

void Quick_Pack_Draw::RecordItem() {
    if (item_ == 0 || items_ == nullptr) return;
    if (std::find(items_->begin(), items_->end(), item_) == items_->end()) items_->push_back(item_);
}

void Quick_Pack_Draw::MoveTo(const Point2d& p) {
    if (!SnapFound()) last_ = Screen(p);
}

bool Quick_Pack_Draw::LineTo(const Point2d& p) {
    if (SnapFound()) return false;
    const Pixel s = Screen(p), q = last_;
    const std::int64_t minX = std::min(s.x, q.x), maxX = std::max(s.x, q.x);
    const std::int64_t minY = std::min(s.y, q.y), maxY = std::max(s.y, q.y);
    const std::int64_t left = pick_.left, top = pick_.top, right = pick_.right, bottom = pick_.bottom;
    int cls;
    if (maxX < left || right < minX || maxY < top || bottom < minY) {
        cls = 0;
    } else if (minX >= left && maxX <= right && minY >= top && maxY <= bottom) {
        cls = 2;
    } else {
        cls = 1;
        // A slanted segment with both ends outside may pass beside the rectangle: it meets
        // it only when the two corners that stand farthest to either side of its line lie on
        // different sides.
        if (s.x != q.x && s.y != q.y && !InPick(s) && !InPick(q)) {
            const Wide dx = s.x - q.x, dy = s.y - q.y;
            auto side = [&](std::int64_t cx, std::int64_t cy) {
                return dx * static_cast<Wide>(cy - q.y) - dy * static_cast<Wide>(cx - q.x) > 0;
            };
            const bool differ = (s.x < q.x) != (s.y < q.y) ? side(left, top) != side(right, bottom)
                                                           : side(right, top) != side(left, bottom);
            cls = differ ? 1 : 0;
        }
    }
    last_ = s;
    (cls == 0 ? outside_ : cls == 1 ? crossing_ : inside_) += 1;
    if (cls != 0 && mode_ == 4) RecordItem();
    return cls != 0;
}

bool Quick_Pack_Draw::TriangleTouches(const Pixel& a, const Pixel& b, const Pixel& c) const {
    const std::int64_t left = pick_.left, top = pick_.top, right = pick_.right, bottom = pick_.bottom;
    const std::int64_t minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    const std::int64_t minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    if (maxX < left || right < minX || maxY < top || bottom < minY) return false;
    for (const Pixel* v : {&a, &b, &c})
        if (left < v->x && v->x < right && top < v->y && v->y < bottom) return true;
    const Pixel* edges[3][2] = {{&c, &a}, {&a, &b}, {&b, &c}};
    for (const std::int64_t y : {top, bottom}) {
        std::int64_t xs[2];
        int n = 0;
        for (const auto& edge : edges) {
            if (n == 2) break;
            const Pixel& p = *edge[0];
            const Pixel& q = *edge[1];
            if ((p.y < y) == (q.y < y)) continue;
            xs[n++] = p.x == q.x ? p.x : p.x + MulDiv64(q.x - p.x, p.y - y, p.y - q.y);
        }
        if (n == 2) {
            const std::int64_t x1 = std::min(xs[0], xs[1]), x2 = std::max(xs[0], xs[1]);
            if (left < x2 && x1 < right) return true;
        }
    }
    return false;
}

} // namespace sys
