// sys::InPlaceTextEdit: opening, layout, hit and caret positions, keys and characters,
// inserting and deleting, commit.
#include "tolvek/sys/gl/in_place_text_edit.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/entity/keyed_text_fields.h"
#include "tolvek/sys/shx/text_type.h"

namespace sys {

namespace {

// Only the ten ASCII digits count, because the caller takes the value of a digit as c - L'0'.
bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// Every "%%" followed by three decimal digits, all five inside the text, becomes the one
// character of that code.
std::wstring DecodePercentCodes(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        // "%%065" becomes "A". A longer run of percent signs gives up its first ones as plain
        // characters: in "%%%065" the test fails at index 0, where the third character is no
        // digit, and holds at index 1, so the result is "%A".
        if (i + 4 < n && text[i] == L'%' && text[i + 1] == L'%' && IsDigit(text[i + 2]) && IsDigit(text[i + 3]) &&
            IsDigit(text[i + 4])) {
            out.push_back(static_cast<wchar_t>((text[i + 2] - L'0') * 100 + (text[i + 3] - L'0') * 10 +
                                               (text[i + 4] - L'0')));
            // With the loop's own ++i this passes all five characters, so a decoded character is
            // never read again as part of another code.
            i += 4;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

} // namespace

InPlaceTextEdit::InPlaceTextEdit(HWND window, Database* database, Entity* entity, std::int32_t* entry,
                                 const wchar_t* text, std::uint64_t key, bool multiLine, const Matrix44& matrix,
                                 float height, std::uint32_t alignment, float widthFactor, float lineHeight)
    : entity_(entity), entry_(entry), database_(database), window_(window), key_(key), multiLine_(multiLine),
      matrix_(matrix), height_(height), alignment_(alignment), widthFactor_(widthFactor),
      lineHeight_(lineHeight) {
    // The scan stops at kMaxLength even if no zero has come by then, and a null text counts as
    // empty.
    std::size_t n = 0;
    while (text != nullptr && n < static_cast<std::size_t>(kMaxLength) && text[n] != 0)
        ++n;
    if (n > 0) text_ = DecodePercentCodes(std::wstring(text, n));
    // The decoded text is kept, since Commit decodes again before it compares: an opened code
    // alone must not pass for an edit.
    saved_ = text_;
    // Anchor at the start and caret at the end select the whole text, so the first character typed
    // replaces it.
    anchor_ = 0;
    caret_ = Length();
    Layout();
}

// ---- layout -------------------------------------------------------------------------------

double InPlaceTextEdit::Advance(int i) const {
    // HitTest passes over a carriage return as well, so a "\r\n" pair adds no width to its line.
    if (text_[static_cast<std::size_t>(i)] == L'\r') return 0.0; // no advance and no position
    return GlobalTextType.CharAdvance(&text_[static_cast<std::size_t>(i)], height_ * widthFactor_);
}

double InPlaceTextEdit::Advances(int from, int to) const {
    double sum = 0.0;
    for (int i = from; i < to; ++i)
        sum += Advance(i);
    return sum;
}

int InPlaceTextEdit::Layout() {
    lines_.clear();
    double widest = 0.0;
    const int n = Length();
    int start = 0;
    // A line ends at a line feed of a multi-line text and at the end of the text.
    for (int i = 0; i <= n && static_cast<int>(lines_.size()) < kMaxLines; ++i) {
        // The pass with i == n closes the last line, so an empty text still has one empty line and
        // a final line feed opens another. A multi-line "ab\ncd" gives start 0, count 2 and start
        // 3, count 2; index 2, the line feed, belongs to neither.
        if (i < n && !(multiLine_ && text_[static_cast<std::size_t>(i)] == L'\n')) continue;
        Line line;
        line.start = start;
        line.count = i - start;
        const double width = Advances(start, i);
        line.width = static_cast<float>(width);
        widest = std::max(widest, width);
        lines_.push_back(line);
        start = i + 1;
    }

    const double total = static_cast<double>(lineHeight_) * static_cast<double>(lines_.size());
    double top = total; // the last line on the insertion point
    // Bits 2 and 3 of the alignment place the block vertically: 1 centres it on the insertion
    // point, 2 hangs it below, anything else stands it on top. Two lines of height 10 have a total
    // of 20, so their base lines are at 0 and -10, at -10 and -20, or at 10 and 0.
    if (((alignment_ >> 2) & 3) == 1) top = total / 2.0;
    else if (((alignment_ >> 2) & 3) == 2) top = 0.0;
    boxTop_ = top;
    boxBottom_ = top - total;
    const unsigned horizontal = alignment_ & 3;
    // Bits 0 and 1 place the box horizontally by the widest line: at a width of 30 the left side
    // is -15 when centred, -30 when right-aligned, else 0.
    boxLeft_ = horizontal == 1 ? -widest / 2.0 : horizontal == 2 ? -widest : 0.0;
    boxRight_ = boxLeft_ + widest;
    // The frame stands a tenth of the text height outside the box, which leaves an empty text a
    // frame that can still be hit.
    const double margin = 0.1 * height_;
    frameLeft_ = boxLeft_ - margin;
    frameBottom_ = boxBottom_ - margin;
    frameRight_ = boxRight_ + margin;
    frameTop_ = boxTop_ + margin;

    // The places at which the text style strokes the lines.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        line.baseline = static_cast<float>(top - lineHeight_ * static_cast<double>(i + 1));
        // Each line is aligned by its own width, not by the widest one, so short lines of a
        // centred text stand in the middle of the box.
        line.x = horizontal == 1 ? -line.width / 2.0f : horizontal == 2 ? -line.width : 0.0f;
    }
    return static_cast<int>(lines_.size());
}

// ---- positions ------------------------------------------------------------------------------

int InPlaceTextEdit::HitTest(const Point2d& local) const {
    if (lines_.empty()) return 0;
    const Line* line = &lines_.back();
    for (const Line& l : lines_) {
        // Lines run from top to bottom, so the first base line under the point is the one wanted.
        // With base lines at 10 and 0, y = 12 takes the first line and y = 4 the second; a point
        // below them all keeps the last line set above.
        if (l.baseline < local.y) {
            line = &l;
            break;
        }
    }
    double x = line->x;
    const int end = line->start + line->count;
    for (int i = line->start; i < end; ++i) {
        if (text_[static_cast<std::size_t>(i)] == L'\r') continue;
        const double a = Advance(i);
        // The middle of a character decides: with x at 0 and an advance of 8, a point up to 4
        // gives the place before the character, and one at 5 moves on to the next.
        if (x + a / 2.0 >= local.x) return i;
        x += a;
    }
    return lines_.size() == 1 ? Length() : end;
}

Point2d InPlaceTextEdit::CaretPoint(int index) const {
    if (lines_.empty()) return Point2d(0.0, 0.0);
    const Line* line = &lines_.back();
    for (const Line& l : lines_) {
        // The end of a line counts as part of it: in a multi-line "ab\ncd" index 2 stands behind
        // "b" on the first line and index 3 before "c" on the second.
        if (l.start + l.count >= index) {
            line = &l;
            break;
        }
    }
    double x = line->x;
    for (int i = line->start; i < line->start + line->count; ++i) {
        if (i == index) return Point2d(x, line->baseline);
        x += Advance(i);
    }
    // Reached when the index is at the line's end, or past the last line laid out; the caret then
    // stands behind the line's last character.
    return Point2d(static_cast<double>(line->x) + line->width, line->baseline);
}

bool InPlaceTextEdit::ToLocal(const Line3d& ray, Point2d* local) const {
    const auto& m = matrix_.m;
    // The matrix holds its axes in rows: the third serves as the plane's normal and the fourth as
    // a point on it. The normal need not have length 1, as its length cancels out in t.
    const Point3d normal(m[2][0], m[2][1], m[2][2]);
    const Point3d origin(m[3][0], m[3][1], m[3][2]);
    const double along = normal.Dot(ray.direction);
    if (along == 0.0) return false;
    // t may be negative, so a plane behind the ray's origin is hit too. A nearly parallel ray can
    // make the division overflow, which the next test turns away.
    const double t = normal.Dot(origin.Subtract(ray.origin)) / along;
    if (!std::isfinite(t)) return false;
    // Inverted on a copy, because matrix_ itself is still needed for FrameCorners and later hits.
    Matrix44 inverse = matrix_;
    if (!inverse.Invert()) return false;
    const Point3d p = inverse.TransformPoint3d(ray.origin.Add(ray.direction.Multiply(t)));
    if (local != nullptr) *local = Point2d(p.x, p.y);
    return true;
}

bool InPlaceTextEdit::InFrame(const Point2d& p) const {
    return p.x >= frameLeft_ && p.x <= frameRight_ && p.y >= frameBottom_ && p.y <= frameTop_;
}

void InPlaceTextEdit::FrameCorners(Point3d corners[4]) const {
    corners[0] = matrix_.TransformPoint3d(Point3d(frameLeft_, frameBottom_, 0.0));
    corners[1] = matrix_.TransformPoint3d(Point3d(frameRight_, frameBottom_, 0.0));
    corners[2] = matrix_.TransformPoint3d(Point3d(frameRight_, frameTop_, 0.0));
    corners[3] = matrix_.TransformPoint3d(Point3d(frameLeft_, frameTop_, 0.0));
}

// ---- input ------------------------------------------------------------------------------------

bool InPlaceTextEdit::MouseDown(const Line3d& ray) {
    Point2d p;
    if (!ToLocal(ray, &p) || !InFrame(p)) return false;
    // Both ends go to the same place, which drops the old selection; a drag then moves the caret
    // alone and the anchor holds the other end.
    anchor_ = caret_ = HitTest(p);
    selecting_ = true;
    return true;
}

bool InPlaceTextEdit::MouseDrag(const Line3d& ray) {
    Point2d p;
    if (!selecting_ || !ToLocal(ray, &p) || !InFrame(p)) return false;
    const int index = HitTest(p);
    // Movement within the same character changes nothing, so the view is not asked to redraw.
    if (index == caret_) return false;
    caret_ = index;
    return true;
}

void InPlaceTextEdit::OnChar(int code) {
    // Only these three may go on to OnCommand. The characters 37, 39 and 46 ("%", the apostrophe
    // and the full stop) have the same numbers as kLeft, kRight and kDelete, and would move the
    // caret or delete instead of being typed.
    if (code == 8 || code == 13 || code == 27) {
        OnCommand(code);
        return;
    }
    if (code == 10 || code >= 32) {
        const wchar_t c = static_cast<wchar_t>(code);
        Insert(&c, 1);
    }
}

bool InPlaceTextEdit::OnCommand(int code) {
    // GetKeyState sets the high bit while the key is down, which makes its signed result negative.
    return OnCommand(code, GetKeyState(VK_SHIFT) < 0);
}

bool InPlaceTextEdit::OnCommand(int code, bool shift) {
    switch (code) {
    case kCopy:
        Copy();
        return false;
    case kCut:
        // The text goes only once the clipboard holds it, so that nothing is lost.
        return HasSelection() && Copy() && Delete(false, true);
    case kPaste:
        return Paste();
    case 8:
        return Delete(false, true);
    case 13:
        if (!multiLine_) return false;
        {
            const wchar_t lineFeed = L'\n';
            Insert(&lineFeed, 1);
        }
        return true;
    case 27:
        text_ = saved_;
        // The restored text may be shorter than the edited one, so both indices are brought inside
        // it before anything uses them: a caret at 9 goes to 5 in a text of five characters.
        anchor_ = std::min(anchor_, Length());
        caret_ = std::min(caret_, Length());
        Layout();
        return false;
    case kLeft:
        return MoveCaret(-1, shift);
    case kRight:
        return MoveCaret(1, shift);
    case kDelete:
        return Delete(true, true);
    case kSelectAll:
        anchor_ = 0;
        caret_ = Length();
        return true;
    default:
        return false;
    }
}

bool InPlaceTextEdit::MoveCaret(int step, bool shift) {
    if (!shift && HasSelection()) {
        // Without Shift an arrow key first closes the selection at the side it points to and takes
        // no step: from anchor 2 and caret 5, Left goes to 2 and Right to 5.
        anchor_ = caret_ = step < 0 ? std::min(anchor_, caret_) : std::max(anchor_, caret_);
        return true;
    }
    const int to = caret_ + step;
    if (to < 0 || to > Length()) return false;
    caret_ = to;
    // With Shift the anchor stays behind, so the selection grows or shrinks with the caret.
    if (!shift) anchor_ = to;
    return true;
}

// ---- editing ------------------------------------------------------------------------------------

void InPlaceTextEdit::Insert(const wchar_t* chars, int count) {
    if (chars == nullptr || count < 0) return;
    // The selection goes before the length is tested, so its room counts as free. The layout is
    // put off, since both ways on from here lay out once. A count of zero is allowed and just
    // deletes the selection.
    if (HasSelection()) Delete(false, false);
    if (Length() + count > kMaxLength) {
        // The selection may be gone: the lines must follow the text all the same.
        Layout();
        return;
    }
    text_.insert(static_cast<std::size_t>(caret_), chars, static_cast<std::size_t>(count));
    caret_ += count;
    anchor_ = caret_;
    Layout();
}

bool InPlaceTextEdit::Delete(bool forward, bool layout) {
    // A selection is deleted whichever direction was asked for, and both indices must end at its
    // start, where Insert then puts the new characters.
    if (HasSelection()) {
        const int lo = std::min(anchor_, caret_), hi = std::max(anchor_, caret_);
        text_.erase(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo));
        anchor_ = caret_ = lo;
    } else if (forward) {
        if (caret_ >= Length()) return false;
        // The caret stays where it is, since the characters behind it move up to it.
        text_.erase(static_cast<std::size_t>(caret_), 1);
    } else {
        if (caret_ <= 0 || text_.empty()) return false;
        text_.erase(static_cast<std::size_t>(caret_ - 1), 1);
        anchor_ = caret_ = caret_ - 1;
    }
    if (layout) Layout();
    return true;
}

// ---- closing ------------------------------------------------------------------------------------

void InPlaceTextEdit::Commit() {
    if (entry_ != nullptr) *entry_ = 0; // the view draws the entity itself again
    // Codes the user typed; the editor is empty afterwards, so a second commit writes nothing.
    const std::wstring text = DecodePercentCodes(text_);
    // Both sides are decoded text, so typing a code for a character that was already there is no
    // change.
    const bool changed = text != saved_;
    // Emptied before the transaction starts: if that throws, a further call finds nothing changed
    // and writes nothing.
    text_.clear();
    saved_.clear();
    anchor_ = caret_ = 0;
    selecting_ = false;
    Layout();
    if (!changed || database_ == nullptr || entity_ == nullptr) return;

    TransactionScope scope(*database_);
    if (scope.Get() == nullptr) return;
    // The object is fetched by handle and opened for writing within the transaction; the borrowed
    // entity_ only supplies the handle.
    HandledObject* object = scope->GetObject(entity_->Handle(), true);
    // This test must come first, because the static_cast to Entity below checks nothing itself.
    if (object != nullptr && object->IsKindOf(&Entity::ClassDesc)) {
        const int length = static_cast<int>(text.size());
        if (auto* keyed = dynamic_cast<KeyedTextFields*>(object))
            keyed->SetTextFieldByKey(key_, text.c_str(), length);
        else
            static_cast<Entity*>(object)->SetTextField(static_cast<int>(static_cast<std::uint32_t>(key_)), text.c_str(),
                                                       length);
    }
    scope.Commit();
}

} // namespace sys
