/*
 * Adds up bar lengths and counts end and joint marks from the shapes passed to Draw, without
 * painting anything. The caller sets the diameter and multiplier first, since Draw reads both for
 * the shape at hand, and collects the length with TakeTotal. Marks go straight into the caller's
 * list, which must outlive this object's use of it. The multiplier scales the marks but not the
 * length total.
 */
#include "host/quantity/shape_weight_draw.h"

#include <cmath>

#include "tolvek/ui/sketch/sketch_length.h"
#include "tolvek/ui/sketch/sketch_vertex.h"

namespace {

// A sane mark number even for a hostile diameter; marks carry whole millimetres.
int WholeMillimetres(float diameter) {
    // Converting a NaN or an out-of-range float to int is undefined, so these are caught before
    // the cast; 12.7 becomes 12 and a NaN becomes 0.
    if (!std::isfinite(diameter) || diameter <= 0.0f)
        return 0;
    if (diameter >= 100000.0f)
        return 100000;
    return static_cast<int>(diameter);
}

} // namespace

ShapeWeightDraw::ShapeWeightDraw(std::vector<JointMark>* marks, SketchLengthRulesSource rules)
    : marks_(marks), rules_(rules) {}

void ShapeWeightDraw::SetDiameterAndCount(float diameter, int multiplier) {
    diameter_ = diameter;
    multiplier_ = multiplier;
}

// Reading also resets the total, so a second call without a Draw between returns 0; the marks are
// not touched.
std::uint32_t ShapeWeightDraw::TakeTotal() {
    const std::uint32_t total = total_;
    total_ = 0;
    return total;
}

void ShapeWeightDraw::AddMark(const wchar_t* format, int number) {
    if (!marks_ || !format)
        return;
    // Only "%d" is expanded: the formats are fixed texts, never a printf format.
    std::wstring text;
    for (const wchar_t* p = format; *p; ++p) {
        // Looking at p[1] stays within the string, as after a final % it is the terminator.
        if (p[0] == L'%' && p[1] == L'd') {
            text += std::to_wstring(number);
            ++p;
        } else {
            text += *p;
        }
    }
    // Shortened before the search, so an overlong mark still finds its stored entry instead of
    // being added again.
    if (text.size() > static_cast<std::size_t>(kMaxMarkText))
        text.resize(kMaxMarkText);
    // The text is the key: a repeated mark raises the count of its entry, and a new one goes to
    // the end, which keeps the order of first appearance.
    for (JointMark& mark : *marks_) {
        if (mark.text == text) {
            mark.count += static_cast<std::uint32_t>(multiplier_);
            return;
        }
    }
    marks_->push_back(JointMark{std::move(text), static_cast<std::uint32_t>(multiplier_)});
}

// End kinds without a case add no mark. The texts are also the keys in AddMark, so changing one
// here but not in AddJointMarks splits a shared count.
void ShapeWeightDraw::AddEndMarks(int endKind, int number) {
    switch (endKind) {
    case ui::kEndCoupler:
        AddMark(L"套筒%d", number);
        AddMark(L"丝头%d", number);
        break;
    case ui::kEndReverseCoupler:
        AddMark(L"反套%d", number);
        AddMark(L"反丝头%d", number);
        break;
    case ui::kEndStraightThread:
        AddMark(L"丝头%d", number);
        break;
    case ui::kEndReverseThread:
        AddMark(L"反丝头%d", number);
        break;
    case ui::kEndLongThread:
        AddMark(L"长丝头%d", number);
        break;
    case ui::kEndMechanical:
        AddMark(L"机械锚固%d", number);
        break;
    case ui::kEndButtWeld:
        AddMark(L"对焊%d", number);
        break;
    default:
        break;
    }
}

void ShapeWeightDraw::AddJointMarks(int jointType, int number) {
    switch (jointType) {
    case ui::kJointCoupler:
        // One sleeve joins two threaded bar ends, hence the thread mark is added twice: with a
        // multiplier of 3 the sleeve gains 3 and the thread 6.
        AddMark(L"套筒%d", number);
        AddMark(L"丝头%d", number);
        AddMark(L"丝头%d", number);
        break;
    case ui::kJointReverseCoupler:
        AddMark(L"反丝套筒%d", number);
        AddMark(L"丝头%d", number);
        AddMark(L"反丝头%d", number);
        break;
    case ui::kJointButtWeld:
        AddMark(L"对焊%d", number);
        break;
    case ui::kJointSingleWeld:
        AddMark(L"单面焊%d", number);
        break;
    case ui::kJointDoubleWeld:
        AddMark(L"双面焊%d", number);
        break;
    case ui::kJointColdSleeve:
        AddMark(L"冷挤压%d", number);
        break;
    default:
        break;
    }
}

void ShapeWeightDraw::Draw(const ui::SketchVertex* vertices, int count, std::uint32_t, float, int, int,
                           std::uint8_t) {
    if (!vertices || count <= 0)
        return;
    // The rules are fetched anew for each shape, so a change in the source takes effect at the
    // next Draw.
    const SketchLengthRules rules = rules_ ? rules_() : SketchLengthRules{};
    if (rules.documentOpen) {
        const int length = ui::SketchLength(vertices, count, diameter_, rules.bendTable.data(), nullptr);
        // A negative length would wrap to a huge unsigned number if added.
        if (length > 0)
            total_ += static_cast<std::uint32_t>(length);
    }
    if (!marks_)
        return;
    const int number = WholeMillimetres(diameter_);
    AddEndMarks(vertices[0].EndType(), number);
    AddEndMarks(vertices[count - 1].EndType(), number);
    // The first and last vertices were handled as ends, so only those between count as joints.
    for (int i = 1; i < count - 1; ++i) {
        const ui::SketchVertex& v = vertices[i];
        if (!v.IsJoint())
            continue;
        // A product value counts its joint B times (the low byte of B).
        const int times =
            v.ValueKind() == 1 ? static_cast<int>(static_cast<std::uint32_t>(v.value2) % 256u) : 1;
        for (int k = 0; k < times; ++k)
            AddJointMarks(v.JointType(), number);
    }
}
