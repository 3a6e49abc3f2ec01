// The section item's editing: its copy, the two grips that move the section's top, the sideways
// drag, the in-place text edits by text id, and the enumerators that tag one kind of part.
#include <cfloat>
#include <cmath>
#include <string>

#include "plugins/durvane/sections/q_tu_yuan.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/plugin/rebar_tie_spec.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace durvane {

namespace {

constexpr int kQTuYuanEditingIdStride = 100;
constexpr int kTopGripStretch = 2; // stretches or shortens the highest level
constexpr int kTopGripLevels = 1;  // adds or removes levels at the top

// Truncates toward zero, so 2999.7 gives 2999. A NaN fails both comparisons, so it returns 0 like
// a value outside the open range, and never reaches a cast whose result would be undefined.
std::int32_t Held(double v) {
    if (!(v > -2147483648.0 && v < 2147483648.0)) return 0;
    return static_cast<std::int32_t>(v);
}

// The static empty list lives as long as the program, so the reference returned for a null canvas
// stays valid.
const std::vector<SectionFloor>& FloorsOf(const PouMianTu_List* canvas) {
    static const std::vector<SectionFloor> kNone;
    return canvas != nullptr ? canvas->floors : kNone;
}

// Stored as typed, except that a minus typed on a text that already begins with one takes it
// off (an inward hook turned outward).
void StoreEndText(std::wstring& stored, const std::wstring& typed) {
    // Typing the same text again toggles the sign: "-A" typed over "-A" stores "A", and typed once
    // more it stores "-A".
    if (!stored.empty() && stored[0] == L'-' && !typed.empty() && typed[0] == L'-')
        stored = typed.substr(1);
    else
        stored = typed;
}

// Parses into a local first, so text that Parse rejects with null leaves the level's layer as it
// was.
void StoreLayer(sys::RebarAltSpacingSpec& target, const std::wstring& text) {
    sys::RebarAltSpacingSpec parsed;
    if (parsed.Parse(text.c_str()) != nullptr) target = parsed;
}

void StorePart(SectionStrengtheningBar& part, int code, const std::wstring& text) {
    // The last digit picks the field, in two runs of four: codes 61 and 65 both give 0, the spec,
    // while 64 and 68 both give 3, the lower text. Which bar is meant has already been decided by
    // the caller.
    switch (((code % 10) - 1) % 4) {
    case 0: {
        const sys::RebarSpacingSpec spec = sys::RebarSpacingSpec::FromText(text.c_str());
        // An invalid spec or one without a positive spacing keeps the old one. The three texts
        // below are stored without a check.
        if (spec.IsValid() && spec.Spacing() > 0) part.spec = spec;
        break;
    }
    case 1:
        part.bendText = text;
        break;
    case 2:
        part.upperText = text;
        break;
    case 3:
        part.lowerText = text;
        break;
    default:
        break;
    }
}

} // namespace

bool IsValidSectionFormula(const wchar_t* text) {
    if (text == nullptr) return false;
    sys::ExpressionVariables variables;
    for (const char* name : {"d", "H", "Lae", "Laf", "A"})
        sys::SetExpressionVariable(variables, name, 1.0);
    // DBL_MAX is the one result treated as failure, so the value itself does not matter: with the
    // variables at 1, "Lae-A" comes to 0 and is still accepted.
    return sys::EvaluateExpression(variables, text, &sys::ExpressionBuiltinFunction) != DBL_MAX;
}

sys::QuickDraw::IShape* Q_TuYuan::Clone(sys::QuickDraw::IShape* target) {
    // A target of another type fails the cast and is handed back unchanged. A null target gets a
    // new item, which passes to the caller as a raw pointer.
    Q_TuYuan* copy = target != nullptr ? dynamic_cast<Q_TuYuan*>(target) : new Q_TuYuan();
    if (copy == nullptr) return target;
    copy->canvas = canvas;
    copy->record.Assign(record);
    copy->x = x;
    return copy;
}

void Q_TuYuan::GetGrips(sys::QuickDraw::IGripList* grips) {
    if (grips == nullptr) return;
    const double top = record.top;
    // The grip id travels in the pointer value itself, so there is no memory behind it to free and
    // it must not be dereferenced. MoveGrip casts it back.
    grips->Add(sys::Point2d(x + 200.0, top), reinterpret_cast<void*>(std::intptr_t{kTopGripStretch}), true);
    grips->Add(sys::Point2d(x + 200.0, top + 400.0), reinterpret_cast<void*>(std::intptr_t{kTopGripLevels}),
               true);
}

void Q_TuYuan::MoveGrip(void* gripData, const sys::Point2d& offset, const wchar_t* text, int,
                        sys::QuickDraw* quick) {
    const int id = static_cast<int>(reinterpret_cast<std::intptr_t>(gripData));
    // A typed length applies to the stretch grip only. Leaving here, before BeginRecord, keeps an
    // empty undo record from being made.
    if (text != nullptr && id == kTopGripLevels) return;
    if (quick != nullptr) {
        quick->BeginRecord();
        quick->RecordModify(this);
    }
    if (id == kTopGripLevels || id == kTopGripStretch) {
        if (text != nullptr) {
            const std::int32_t v = Held(sys::ParseDouble(text));
            // The typed number gives only the length, and the drag gives the direction: with the
            // top at 9000, typing 300 while dragging down leads to 8700. Zero and negative numbers
            // change nothing.
            if (v > 0) record.top = offset.y > 0 ? record.top + v : record.top - v;
        } else {
            // The grip id doubles as SetTop's mode, so the values of the two grip constants must
            // stay in step with what SetTop expects.
            record.SetTop(id, Held(record.top + offset.y), FloorsOf(canvas));
        }
    }
    if (quick != nullptr) quick->EndRecord();
}

void Q_TuYuan::TransformBy(const sys::Matrix44& m, sys::QuickDraw* quick) {
    if (quick != nullptr) quick->RecordModify(this);
    const sys::Point2d moved = m.TransformPoint2d(sys::Point2d(x, 0));
    // Only x is taken from the moved point, so a vertical move has no effect. Adding 0.5 before
    // the truncation rounds positive positions to the nearest unit: 1000.6 becomes 1001.
    x = Held(moved.x + 0.5);
}

void Q_TuYuan::ConstrainDrag(sys::Point2d& offset, const sys::Point2d&) {
    offset.y = 0;
}

void Q_TuYuan::SetText(std::uint64_t textId, const wchar_t* chars, unsigned length, sys::QuickDraw* quick) {
    if (quick != nullptr) {
        quick->BeginRecord();
        // One step of the counter goes with the one undo record opened here. UndoSectionEdit
        // relies on this pairing when it takes one off for each undone record.
        if (auto* list = dynamic_cast<PouMianTu_List*>(quick)) ++list->changeCount;
        quick->RecordModify(this);
    }
    const std::wstring text = chars != nullptr ? std::wstring(chars, length) : std::wstring();
    EditText(static_cast<int>(textId), text);
    if (quick != nullptr) quick->EndRecord();
}

void Q_TuYuan::EditText(int id, const std::wstring& text) {
    const int count = static_cast<int>(record.levels.size());
    // Id 342 splits into index 3, the fourth level, and code 42, its thickness.
    const int index = id / kQTuYuanEditingIdStride, code = id % kQTuYuanEditingIdStride;
    if (id < 0) return;
    // An index past the last level addresses the section as a whole: with three levels, 301 is the
    // top elevation and 302 the bottom one.
    if (index >= count) {
        const double v = sys::ParseDouble(text.c_str());
        const std::vector<SectionFloor>& floors = FloorsOf(canvas);
        switch (code) {
        case 1:
            // The text is an elevation in metres, and the top moves by its difference from the
            // present one. With bottom elevation 0, bottom 0 and top 9000, typing 9.5 gives 9500 -
            // 9000 = 500, so the top becomes 9500. Mode 2 is the stretch grip's.
            record.SetTop(
                2,
                Held(record.top + (v * 1000.0 - (static_cast<double>(record.BottomElevation(floors)) +
                                                 record.top - record.bottom))),
                floors);
            break;
        case 2:
            record.SetBottom(Held(record.bottom + (v * 1000.0 - record.BottomElevation(floors))), floors);
            break;
        case 3:
        case 4:
            record.name = text;
            break;
        default:
            break;
        }
        return;
    }
    WallSectionLevel& L = record.levels[static_cast<std::size_t>(index)];
    WallSectionLevel* P = index > 0 ? &record.levels[static_cast<std::size_t>(index) - 1] : nullptr;
    WallSectionLevel* N = index + 1 < count ? &record.levels[static_cast<std::size_t>(index) + 1] : nullptr;
    const std::int32_t number = Held(sys::ParseDouble(text.c_str()));
    switch (code) {
    case 1:
        // The typed number is one part of the thickness difference to the previous level, and the
        // offset takes the rest: 300 below 250 with 20 typed stores 30. The first level has no
        // previous one, so its edit is ignored.
        if (P != nullptr) L.offset = P->thickness - L.thickness - number;
        break;
    case 11:
        StoreLayer(L.right.vertical, text);
        break;
    case 12:
        StoreLayer(L.left.vertical, text);
        break;
    case 13:
        StoreLayer(L.middle.vertical, text);
        break;
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26: {
        if (!IsValidSectionFormula(text.c_str())) break;
        // The order must follow codes 21 to 26, since code - 21 is the index: 24 reaches
        // leftTopText.
        std::wstring* const targets[6] = {&record.rightBottomText,  &record.leftBottomText,
                                          &record.rightTopText,     &record.leftTopText,
                                          &record.middleBottomText, &record.middleTopText};
        StoreEndText(*targets[code - 21], text);
        break;
    }
    case 31:
        StoreLayer(L.right.horizontal, text);
        break;
    case 32:
        StoreLayer(L.left.horizontal, text);
        break;
    case 33:
        StoreLayer(L.middle.horizontal, text);
        break;
    case 41: {
        sys::RebarTieSpec tie;
        sys::RebarTieSpec::Parse(text.c_str(), tie);
        if (tie.IsValid()) L.ties = tie;
        break;
    }
    case 42:
        if (number < 100) break;
        L.thickness = number;
        // Levels of equal thickness have no step between them, so the offset is cleared, both this
        // level's against the previous one and the next level's against this one.
        if (P != nullptr && P->thickness == L.thickness) L.offset = 0;
        if (N != nullptr && N->thickness == L.thickness) N->offset = 0;
        break;
    case 43:
        L.joints.rightText = text;
        break;
    case 44:
        L.joints.leftText = text;
        break;
    case 45:
        L.joints.middleText = text;
        break;
    case 46:
        L.joints.leftHeight = number;
        break;
    case 47:
        L.joints.rightHeight = number;
        break;
    case 51:
        QiangCopingSpec::Parse(L.coping, text.c_str());
        break;
    case 52:
        QiangCopingSpec::Parse(record.bottomCoping, text.c_str());
        break;
    case 91:
        if (number >= 2 && number <= 9) L.layers = number;
        break;
    default:
        // The sixties and eighties reach the same two top bars of the level. The seventies reach
        // the bottom bars, which belong to the record, so any valid level index leads to the same
        // pair.
        if ((code >= 61 && code <= 64) || (code >= 81 && code <= 84))
            StorePart(L.topParts[0], code, text);
        else if ((code >= 65 && code <= 68) || (code >= 85 && code <= 88))
            StorePart(L.topParts[1], code, text);
        else if (code >= 71 && code <= 74)
            StorePart(record.bottomParts[0], code, text);
        else if (code >= 75 && code <= 78)
            StorePart(record.bottomParts[1], code, text);
        break;
    }
}

void Q_TuYuan::EnumRightJoints(Q_TuYuan& item, IRender* r) {
    item.EnumKind(r, 1);
}
void Q_TuYuan::EnumLeftJoints(Q_TuYuan& item, IRender* r) {
    item.EnumKind(r, 11);
}
void Q_TuYuan::EnumMiddleJoints(Q_TuYuan& item, IRender* r) {
    item.EnumKind(r, 12);
}
void Q_TuYuan::EnumCopings(Q_TuYuan& item, IRender* r) {
    item.EnumKind(r, 2);
}
void Q_TuYuan::EnumParts(Q_TuYuan& item, IRender* r) {
    item.EnumKind(r, 3);
}

void Q_TuYuan::EnumKind(IRender* r, int kind) {
    // The filter lives on the stack for this one drawing, so nothing drawn may keep a pointer to
    // it.
    const SectionPartFilter filter{r, kind};
    DrawSection(r, &filter);
}

} // namespace durvane
