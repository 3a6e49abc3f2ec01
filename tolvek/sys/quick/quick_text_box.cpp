// sys::Quick_TextBox: layout, caret and selection, mouse, typing and keys.
#include "tolvek/sys/quick/quick_text_box.h"

#include <algorithm>

#include "platform/windows.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/shx/text_type.h"

namespace sys {

// Edits a text in place, in the text's own coordinate frame. Command receives painting, mouse and
// keyboard requests; the edits change text_ together with the indices anchor_ and caret_, between
// which the selection lies. Layout then rebuilds the lines and the frame, and must follow every
// change of text_, because hit tests, caret and overlay all read its results. The owner sees the
// new text only when code 3 hands it over.
Quick_TextBox::Quick_TextBox(QuickDraw::IShape* owner, const quick::FoundText& found, std::intptr_t tag)
    : owner_(owner), text_(found.text), initial_(found.text), tag_(tag), multiLine_(found.multiLine),
      transform_(found.transform), height_(found.height), alignment_(found.alignment),
      widthFactor_(found.widthFactor), linePitch_(found.linePitch) {
    caret_ = Length();
    Layout();
}

std::intptr_t Quick_TextBox::Command(int code, int count, std::intptr_t argument) {
    switch (code) {
    case 1: {
        auto* renderer = reinterpret_cast<QuickDraw::IRender*>(argument);
        if (renderer == nullptr) return 0;
        // The window renderer draws the text carrying our tag from this box, then the overlay.
        renderer->Command(8, static_cast<QuickDraw::ITextBox*>(this));
        renderer->SetColor(0xFFFFFF);
        if (owner_ != nullptr) owner_->Draw(renderer, true);
        renderer->Command(8, nullptr);
        return 0;
    }
    case 2:
        return reinterpret_cast<std::intptr_t>(owner_);
    case 3:
        // The comparison is with the text the box was opened with, so an edit that was undone by
        // hand stores nothing.
        if (text_ == initial_ || owner_ == nullptr) return 0;
        owner_->SetText(static_cast<std::uint64_t>(tag_), text_.c_str(), static_cast<unsigned>(text_.size()),
                        reinterpret_cast<QuickDraw*>(argument));
        return 1;
    case 4: {
        Point2d p;
        if (!ToText(reinterpret_cast<const Point2d*>(argument), p) || !InFrame(p)) return 0;
        // A press puts both ends of the selection at the pointer; dragging (code 5) then moves
        // only the caret, and the anchor stays behind.
        anchor_ = caret_ = IndexAt(p);
        dragging_ = true;
        return 1;
    }
    case 5: {
        Point2d p;
        if (!dragging_ || !ToText(reinterpret_cast<const Point2d*>(argument), p) || !InFrame(p)) return 0;
        const int before = caret_;
        caret_ = IndexAt(p);
        return caret_ != before ? 1 : 0;
    }
    case 6:
        // A whole selection made backwards, with the caret at 0, does not pass this test: it is
        // turned round and answers 1.
        if (anchor_ == 0 && caret_ == Length()) return 0;
        anchor_ = 0;
        caret_ = Length();
        return 1;
    case 7: {
        const auto c = static_cast<wchar_t>(argument);
        // Returning before Insert matters: Insert would drop the character but still erase the
        // selection that was to be copied.
        if (c == 3) return 0; // Ctrl+C as a character; the key itself copies
        Insert(&c, 1);
        return 0;
    }
    case 8:
        Insert(reinterpret_cast<const wchar_t*>(argument), count);
        return 0;
    case 9:
        return Key(static_cast<int>(argument));
    case 10:
        return multiLine_ ? 1 : 0;
    default:
        return 0;
    }
}

// ---- layout ----

double Quick_TextBox::Advance(int index) const {
    // A carriage return takes no width but keeps its index, so texts with CR LF line ends lay out
    // as if they had LF alone.
    if (text_[index] == L'\r') return 0.0;
    return GlobalTextType.CharAdvance(text_.c_str() + index, static_cast<float>(height_ * widthFactor_));
}

void Quick_TextBox::Layout() {
    lines_.clear();
    const int n = Length();
    int start = 0;
    double width = 0.0;
    // The loop runs one step past the end, so that the last line is closed too and an empty text
    // still yields one empty line for CaretPoint and IndexAt. The line feed belongs to no line:
    // "ab\ncd" gives first 0, count 2 and first 3, count 2.
    for (int i = 0; i <= n && static_cast<int>(lines_.size()) < kMaxLines; ++i) {
        const wchar_t c = i < n ? text_[i] : 0;
        if (c == 0 || (c == L'\n' && multiLine_)) {
            lines_.push_back({0.0f, 0.0f, static_cast<float>(width), start, i - start});
            if (c == 0) break;
            start = i + 1;
            width = 0.0;
        } else {
            width += Advance(i);
        }
    }

    double widest = 0.0;
    for (const Line& line : lines_)
        widest = std::max(widest, static_cast<double>(line.width));
    const double g = linePitch_ * static_cast<double>(lines_.size());
    const int vertical = alignment_ & 12, horizontal = alignment_ & 3;
    // y grows upward and line.y is a base line. Two lines with pitch 3 and middle alignment give g
    // = 6, a top of 3, a bottom of -3 and base lines at 0 and -3.
    const double top = vertical == 4 ? g / 2.0 : vertical == 8 ? 0.0 : g;
    box_.top = top;
    box_.bottom = top - g;
    box_.left = horizontal == 1 ? -widest / 2.0 : horizontal == 2 ? -widest : 0.0;
    box_.right = box_.left + widest;
    // The margin also leaves an empty text a frame that can be clicked.
    const double grow = static_cast<double>(0.1f) * height_;
    frame_ = {box_.left - grow, box_.bottom - grow, box_.right + grow, box_.top + grow};

    for (std::size_t j = 0; j < lines_.size(); ++j) {
        Line& line = lines_[j];
        line.y = static_cast<float>(top - static_cast<double>(j + 1) * linePitch_);
        line.x = horizontal == 1 ? -line.width / 2.0f : horizontal == 2 ? -line.width : 0.0f;
    }
}

Point2d Quick_TextBox::CaretPoint(int index) const {
    std::size_t j = 0;
    // The index just behind a line's last character still belongs to that line. In "ab\ncd" index
    // 2 is the end of the first line and index 3 the start of the second.
    while (j + 1 < lines_.size() && lines_[j].first + lines_[j].count < index)
        ++j;
    const Line& line = lines_[j];
    double x = line.x;
    for (int k = line.first; k < line.first + line.count; ++k) {
        if (k == index) return {x, line.y};
        x += Advance(k);
    }
    return {static_cast<double>(line.x) + line.width, line.y};
}

int Quick_TextBox::IndexAt(const Point2d& p) const {
    std::size_t j = 0;
    // Takes the first line whose base line lies below the point; a point below them all falls to
    // the last line.
    while (j + 1 < lines_.size() && !(p.y > lines_[j].y))
        ++j;
    const Line& line = lines_[j];
    double x = line.x;
    for (int k = line.first; k < line.first + line.count; ++k) {
        const double advance = Advance(k);
        // The caret goes before a character when the point is left of its middle, else the search
        // moves on. With an advance of 2 starting at x = 0, 0.9 gives this index and 1.1 the next.
        if (x + advance / 2.0 >= p.x) return k;
        x += advance;
    }
    return lines_.size() == 1 ? Length() : line.first + line.count;
}

Quick_TextBox::Overlay Quick_TextBox::GetOverlay() const {
    Overlay o;
    o.frame = frame_;
    int lo, hi;
    Range(lo, hi);
    if (anchor_ != caret_) {
        for (const Line& line : lines_) {
            const int end = line.first + line.count;
            if (line.first < hi && lo < end) {
                double left = line.x, right = static_cast<double>(line.x) + line.width;
                // The line's rectangle is cut from both sides. With advances of 1 and left
                // alignment, selecting 1 to 4 in "ab\ncd" gives x from 1 to 2 on the first line
                // and 0 to 1 on the second.
                for (int k = line.first; k < std::min(lo, end); ++k)
                    left += Advance(k);
                for (int k = std::max(hi, line.first); k < end; ++k)
                    right -= Advance(k);
                // Empty lines inside the selection have equal sides and get no rectangle.
                if (left < right) o.selection.push_back({left, line.y, right, line.y + linePitch_});
            }
            if (line.first > hi) break;
        }
    }
    o.caretFrom = CaretPoint(caret_);
    o.caretTo = o.caretFrom.Add(Point2d(0.0, linePitch_));
    return o;
}

// ---- editing ----

void Quick_TextBox::Range(int& lo, int& hi) const {
    // Clamping both ends to the text length keeps the erasures within the text.
    lo = std::min(std::min(anchor_, caret_), Length());
    hi = std::min(std::max(anchor_, caret_), Length());
}

void Quick_TextBox::Erase(int from, int to) {
    text_.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

void Quick_TextBox::Insert(const wchar_t* text, int count) {
    // A null text counts as empty input, which still deletes the selection.
    if (text == nullptr || count < 0) count = 0;
    int lo, hi;
    Range(lo, hi);
    const bool backspace = count > 0 && text[0] == 8;
    if (lo < hi) {
        Erase(lo, hi);
        anchor_ = caret_ = lo;
        // With a selection, backspace removes just that and not the character before it as well.
        if (backspace) {
            Layout();
            return;
        }
    }
    std::wstring kept;
    for (int i = 0; i < count; ++i) {
        const wchar_t c = text[i];
        // Line feeds survive only in a multi-line box and other control characters are dropped:
        // "a\r\nb" becomes "a\nb" there and "ab" in a single-line box.
        if (c == L'\n' ? multiLine_ : (c >= 32 && c != 127)) kept.push_back(c);
    }
    text_.insert(static_cast<std::size_t>(lo), kept);
    anchor_ = caret_ = lo + static_cast<int>(kept.size());
    // The backspace itself was filtered out above, so it acts here; at the start of the text it
    // does nothing.
    if (backspace && lo > 0) {
        Erase(lo - 1, lo);
        anchor_ = caret_ = lo - 1;
    }
    Layout();
}

bool Quick_TextBox::ToText(const Point2d* world, Point2d& out) const {
    if (world == nullptr) return false;
    // The transform maps text to world, so a world point needs its inverse; a copy is inverted and
    // transform_ stays as it is.
    Matrix44 inverse = transform_;
    if (!inverse.Invert()) return false; // a text that cannot be drawn cannot be hit
    const Point3d p = inverse.TransformPoint3d(Point3d(world->x, world->y, 0.0));
    out = Point2d(p.x, p.y);
    return true;
}

bool Quick_TextBox::InFrame(const Point2d& p) const {
    return frame_.left <= p.x && p.x <= frame_.right && frame_.bottom <= p.y && p.y <= frame_.top;
}

std::intptr_t Quick_TextBox::Key(int vk) {
    int lo, hi;
    Range(lo, hi);
    const bool selection = lo < hi;
    switch (vk) {
    case 'C':
    case 'X':
    case 'V':
        if (GetAsyncKeyState(VK_CONTROL) == 0) return 0;
        if (vk == 'V') return Paste() ? 1 : 0;
        Copy(vk == 'X');
        return 0;
    case VK_LEFT:
        // With a selection the arrow keys only collapse it to the edge on their side; without one
        // the caret moves by one character, and 0 is answered at the ends of the text.
        if (selection) {
            anchor_ = caret_ = lo;
        } else if (lo >= 1) {
            anchor_ = caret_ = lo - 1;
        } else {
            return 0;
        }
        return 1;
    case VK_RIGHT:
        if (selection) {
            anchor_ = caret_ = hi;
        } else if (hi < Length()) {
            anchor_ = caret_ = hi + 1;
        } else {
            return 0;
        }
        return 1;
    case VK_DELETE:
        if (selection) {
            Erase(lo, hi);
            anchor_ = caret_ = lo;
        } else if (lo < Length()) {
            // The caret keeps its index, since the following text closes up: deleting at 1 in
            // "abc" leaves "ac" with the caret still at 1.
            Erase(lo, lo + 1);
        } else {
            return 0;
        }
        Layout();
        return 1;
    default:
        return 0;
    }
}

} // namespace sys
