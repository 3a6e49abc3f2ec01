// ui::ShapeValueEditor (value_editor.h).
#include "tolvek/ui/shape/value_editor.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/shx/text_type_interface.h"
#include "tolvek/ui/shape/gdi_monitor.h"
#include "tolvek/ui/shape/shape.h"
#include "tolvek/ui/shape/shape_fonts.h"

namespace ui {

namespace {

// GDI+ measures at most this many character ranges in one call.
constexpr int kRangesPerCall = 32;

PointF Rotated(PointF p, float angle) {
    if (angle == 0) return p;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return PointF(p.X * c - p.Y * s, p.X * s + p.Y * c);
}

} // namespace

// Copies the text and its drawing attributes from the record but keeps the owner as a plain
// pointer, so the shape has to outlive the edit. Layout comes last because it reads the font,
// height, width factor and alignment set before it.
void ShapeValueEditor::Begin(ShapeControl::Shape* owner, const PackMonitor::PickRecord& record, const wchar_t* text,
                             bool yUp, GdiMonitor* sink) {
    owner_ = owner;
    valueId_ = record.valueId;
    textNumber_ = record.textNumber;
    text_ = text != nullptr ? text : record.text.c_str();
    startText_ = text_;
    position_ = record.anchor;
    font_ = record.font;
    angle_ = record.angle;
    align_ = record.align;
    colour_ = record.colour;
    shxHeight_ = record.shxHeight;
    widthFactor_ = record.widthFactor;
    yUp_ = yUp;
    // Anchor at 0 and caret at the end select the whole text, so the first typed character
    // replaces it.
    anchor_ = 0;
    caret_ = static_cast<int>(text_.size());
    mouseSelecting_ = false;
    Layout(sink);
}

// ---- layout ----

void ShapeValueEditor::Layout(GdiMonitor* sink) {
    // Cleared first because both measuring methods can return early; with boxes_ empty, Draw
    // leaves out caret and selection.
    boxes_.clear();
    whole_ = Gdiplus::RectF();
    box_ = Gdiplus::RectF();
    if (font_ != 0)
        LayoutGdiPlus(sink);
    else
        LayoutShx();
    // Only box_ carries the width factor. boxes_ stays unscaled, so HitIndex and Draw multiply its
    // x values by widthFactor_ themselves.
    const float w = whole_.Width * widthFactor_;
    const float h = whole_.Height;
    box_ = Gdiplus::RectF(0, 0, w, h);
    // The sign is dropped, and INT32_MIN becomes 0 because its negation does not fit an int. Bits
    // 1 and 2 shift by half or all of the width, 4 and 8 by half or all of the height: align 5
    // with a 40 by 10 text puts the box at (-20, -5).
    const int align = align_ < 0 ? (align_ == INT32_MIN ? 0 : -align_) : align_;
    if ((align & 1) != 0) box_.X -= w / 2;
    else if ((align & 2) != 0) box_.X -= w;
    if ((align & 4) != 0) box_.Y -= h / 2;
    else if ((align & 8) != 0) box_.Y -= h;
}

void ShapeValueEditor::LayoutGdiPlus(GdiMonitor* sink) {
    const Gdiplus::Font* font = ShapeFontAt(font_);
    if (font == nullptr || sink == nullptr || sink->WindowDc() == nullptr) return;
    const Gdiplus::Graphics graphics(sink->WindowDc());
    const std::wstring measured = text_.empty() ? std::wstring(L"A") : text_;
    const int n = static_cast<int>(measured.size());
    Gdiplus::StringFormat format(ShapeTextFormat());
    std::vector<Gdiplus::CharacterRange> ranges;
    std::vector<Gdiplus::Region> regions(kRangesPerCall);
    const Gdiplus::RectF zero(0, 0, 0, 0);
    auto measure = [&]() -> bool {
        format.SetMeasurableCharacterRanges(static_cast<INT>(ranges.size()), ranges.data());
        return graphics.MeasureCharacterRanges(measured.c_str(), n, font, zero, &format,
                                               static_cast<INT>(ranges.size()), regions.data()) == Gdiplus::Ok;
    };
    std::vector<Gdiplus::RectF> boxes;
    // A text of 70 characters takes three calls, with 32, 32 and 6 ranges. The boxes gather in a
    // local vector, so a failing call leaves boxes_ empty instead of partly filled.
    for (int first = 0; first < n; first += kRangesPerCall) {
        ranges.clear();
        for (int i = first; i < std::min(n, first + kRangesPerCall); ++i)
            ranges.emplace_back(i, 1);
        if (!measure()) return;
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            Gdiplus::RectF bounds;
            regions[i].GetBounds(&bounds, &graphics);
            boxes.push_back(bounds);
        }
    }
    ranges.assign(1, Gdiplus::CharacterRange(0, n));
    if (!measure()) return;
    regions[0].GetBounds(&whole_, &graphics);
    if (text_.empty()) {
        // An empty text shows its caret in a box the size of "A".
        boxes_.push_back(Gdiplus::RectF(boxes[0].X, boxes[0].Y, 0, boxes[0].Height));
        return;
    }
    boxes_ = std::move(boxes);
    // The end box is the last box moved right by its width. It makes boxes_ one longer than the
    // text, so a caret behind the last character has a box too.
    Gdiplus::RectF end = boxes_.back();
    end.X += end.Width;
    boxes_.push_back(end);
}

void ShapeValueEditor::LayoutShx() {
    TextTypeInterface* style = GetHostTextStyle();
    if (style == nullptr) return;
    const std::wstring measured = text_.empty() ? std::wstring(L"A") : text_;
    float x = 0;
    std::vector<Gdiplus::RectF> boxes;
    // Each box starts where the advances so far end: advances 6 and 4 give boxes at 0 and 6 and an
    // end box at 10.
    for (wchar_t c : measured) {
        const wchar_t code[2] = {c, L'\0'};
        const float advance = static_cast<float>(style->CharAdvance(code, shxHeight_));
        boxes.emplace_back(x, 0.0f, advance, shxHeight_);
        x += advance;
    }
    whole_ = Gdiplus::RectF(0, 0, x, shxHeight_);
    if (text_.empty()) {
        boxes_.push_back(Gdiplus::RectF(0, 0, 0, shxHeight_));
        return;
    }
    boxes_ = std::move(boxes);
    boxes_.push_back(Gdiplus::RectF(x, 0, 0, shxHeight_));
}

// ---- the pointer ----

int ShapeValueEditor::HitIndex(PointF sinkPoint, bool mustBeInside) const {
    // Undoes Place after flipping y for a y-up document: the position is subtracted before
    // rotating back, because the text is rotated about its position.
    PointF p = sinkPoint;
    if (yUp_) p.Y = -p.Y;
    p = PointF(p.X - position_.X, p.Y - position_.Y);
    p = Rotated(p, -angle_);
    // The same margin as the frame in Draw, so a press on the frame still counts as inside.
    const float m = box_.Height * 0.03f;
    if (mustBeInside && !(box_.X - m <= p.X && p.X <= box_.X + box_.Width + 2 * m && box_.Y - m <= p.Y &&
                          p.Y <= box_.Y + box_.Height + 2 * m))
        return -1;
    const float x = p.X - box_.X;
    const int length = static_cast<int>(text_.size());
    for (int i = 0; i < length && i < static_cast<int>(boxes_.size()); ++i) {
        const Gdiplus::RectF& b = boxes_[static_cast<std::size_t>(i)];
        // At width factor 1, with characters at 0 to 10 and 10 to 20, x = 12 gives 1 and x = 16
        // gives 2, the position behind the text.
        if (b.X * widthFactor_ + b.Width * widthFactor_ / 2 > x) return i;
    }
    return length;
}

bool ShapeValueEditor::Press(PointF sinkPoint) {
    const int index = HitIndex(sinkPoint, true);
    if (index < 0) return false;
    anchor_ = caret_ = index;
    mouseSelecting_ = true;
    return true;
}

bool ShapeValueEditor::Drag(PointF sinkPoint) {
    if (!mouseSelecting_) return false;
    // Points outside the box are accepted here, so dragging past either end reaches index 0 or the
    // text's length. The anchor stays where Press put it.
    const int index = HitIndex(sinkPoint, false);
    if (index == caret_) return false;
    caret_ = index;
    return true;
}

void ShapeValueEditor::SelectAll() {
    anchor_ = 0;
    caret_ = static_cast<int>(text_.size());
}

// ---- typing ----

void ShapeValueEditor::DeleteSelection() {
    // A selection made leftwards has its caret before the anchor, hence the ordering. The boxes
    // are stale afterwards until the caller runs Layout.
    const int from = std::min(anchor_, caret_);
    const int to = std::max(anchor_, caret_);
    text_.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    anchor_ = caret_ = from;
}

void ShapeValueEditor::Character(wchar_t character, GdiMonitor* sink) {
    if (character == 13 || character == 27) return;
    if (character == 8) {
        if (anchor_ != caret_) {
            DeleteSelection();
        } else if (caret_ > 0 && !text_.empty()) {
            // Without a selection the character before the caret goes: "abc" with the caret at 2
            // becomes "ac" with the caret at 1.
            text_.erase(static_cast<std::size_t>(caret_) - 1, 1);
            anchor_ = caret_ = caret_ - 1;
        }
        Layout(sink);
        return;
    }
    if (anchor_ != caret_) DeleteSelection();
    // Checked after the selection is gone, so typing over a selection works in a text of full
    // length. Layout still runs because the deletion may have changed the text.
    if (static_cast<int>(text_.size()) >= kMaxCharacters) {
        Layout(sink);
        return;
    }
    text_.insert(static_cast<std::size_t>(caret_), 1, character);
    anchor_ = caret_ = caret_ + 1;
    Layout(sink);
}

void ShapeValueEditor::Commit() {
    // A text typed back to what it was at Begin is not handed over.
    if (owner_ != nullptr && text_ != startText_)
        owner_->SetText(valueId_, text_.c_str(), static_cast<int>(text_.size()));
}

// ---- drawing ----

PointF ShapeValueEditor::Place(PointF local) const {
    const PointF r = Rotated(local, angle_);
    return PointF(r.X + position_.X, r.Y + position_.Y);
}

void ShapeValueEditor::Draw(GdiMonitor* sink) const {
    if (sink == nullptr || owner_ == nullptr) return;
    // The owner would otherwise show the old text under the edited one. The -1 afterwards ends the
    // skipping for later draws.
    sink->SetSkipText(textNumber_);
    owner_->Draw(sink);
    sink->SetSkipText(-1);
    if (font_ != 0)
        sink->DrawText(text_.c_str(), static_cast<int>(text_.size()), &position_, font_, angle_, align_, colour_,
                       widthFactor_);
    else
        sink->DrawShxText(text_.c_str(), shxHeight_, &position_, angle_, align_ == INT32_MIN ? 0 : -align_,
                          colour_, widthFactor_);

    const std::uint32_t back = sink->Background();
    // Inverts the three colour bytes and keeps the top one: 0xFFFFFFFF becomes 0xFF000000.
    const std::uint32_t ink = (back & 0xFF000000u) | (~back & 0x00FFFFFFu);
    const float m = box_.Height * 0.03f;
    const PointF frame[4] = {Place(PointF(box_.X - m, box_.Y - m)),
                             Place(PointF(box_.X + box_.Width + 2 * m, box_.Y - m)),
                             Place(PointF(box_.X + box_.Width + 2 * m, box_.Y + box_.Height + 2 * m)),
                             Place(PointF(box_.X - m, box_.Y + box_.Height + 2 * m))};
    sink->DrawPolyline(frame, 4, ink, -1, true);

    if (boxes_.empty()) return;
    const std::size_t caretIndex = std::min<std::size_t>(static_cast<std::size_t>(caret_), boxes_.size() - 1);
    const Gdiplus::RectF& caretBox = boxes_[caretIndex];
    PointF top, bottom;
    if (text_.empty()) {
        const float x = box_.X + box_.Width / 2;
        top = Place(PointF(x, box_.Y));
        bottom = Place(PointF(x, box_.Y + box_.Height));
    } else {
        const float x = box_.X + caretBox.X * widthFactor_;
        top = Place(PointF(x, box_.Y));
        bottom = Place(PointF(x, box_.Y + caretBox.Height));
    }
    sink->DrawLine(&top, &bottom, ink, -2);

    if (anchor_ != caret_) {
        // The fill runs from the left edge of box lo to the left edge of box hi: anchor 3 and
        // caret 1 cover characters 1 and 2. A selection up to the text's end takes its right edge
        // from the end box.
        const std::size_t lo = std::min<std::size_t>(static_cast<std::size_t>(std::min(anchor_, caret_)),
                                                     boxes_.size() - 1);
        const std::size_t hi = std::min<std::size_t>(static_cast<std::size_t>(std::max(anchor_, caret_)),
                                                     boxes_.size() - 1);
        const float x0 = box_.X + boxes_[lo].X * widthFactor_;
        const float x1 = box_.X + boxes_[hi].X * widthFactor_;
        const PointF quad[4] = {Place(PointF(x0, box_.Y)), Place(PointF(x1, box_.Y)),
                                Place(PointF(x1, box_.Y + box_.Height)), Place(PointF(x0, box_.Y + box_.Height))};
        sink->FillPolygon(quad, 4, 0x640000FFu);
    }
}

PointF ShapeValueEditor::CaretBase() const {
    // The lower left corner of the text, so that the composition window opens below it: with
    // y growing upwards that corner is the text box's own y, not y + height.
    if (yUp_) return PointF(position_.X + whole_.X, position_.Y + whole_.Y);
    return PointF(position_.X + whole_.X, position_.Y + whole_.Y + whole_.Height);
}

} // namespace ui
