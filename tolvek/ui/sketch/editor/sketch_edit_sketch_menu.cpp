// ui::SketchEditControl::Sketch (sketch_edit_sketch.h): the context menus of what lies under
// the cursor, their commands, and the value texts opened for editing and written back.
#include <cstring>
#include <cwchar>

#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/ui/sketch/draw_rebar_sketch.h"
#include "tolvek/ui/sketch/editor/sketch_edit_sketch.h"
#include "tolvek/ui/sketch/pick_text_composite.h"
#include "tolvek/ui/widgets/popup_menu.h"

namespace ui {

namespace {

// The flag word of a vertex, as the code below reads and writes it: bit 0 marks a joint, bits 1-2
// the kind of value, bits 3-6 the end type, bit 7 a side, bit 8 the text side, bit 9 the text
// direction, bits 10-11 the angle place and bits 12-15 the joint type. Bit 7 has two meanings: on
// the first and last vertex it is the side of the hook, on a real vertex between them it says that
// the angle is shown.
constexpr std::uint16_t kSideBit = 0x80;
constexpr std::uint16_t kTextSideBit = 0x100;
constexpr std::uint16_t kUprightBit = 0x200;
constexpr std::uint16_t kAngleRefBits = 0xC00;
constexpr std::uint16_t kJointTypeBits = 0xF000;

// Clears the four end type bits before setting them, so the joint, value and side bits survive.
// Type 10 on flags 0x0081 gives 0x0081 | 10 << 3 = 0x00D1.
void SetEndType(SketchVertex* v, int type) {
    v->flags = static_cast<std::uint16_t>((v->flags & ~0x78u) | (static_cast<unsigned>(type) & 15u) << 3);
}

bool IsHook(int endType) {
    return endType >= kEndHook90 && endType <= kEndHook180;
}

int AngleRef(const SketchVertex& v) {
    return (v.flags & kAngleRefBits) >> 10;
}

// Keeps the low two bits of ref, so the place stays in 0 ... 3 and cannot spill into the joint
// type above it.
void SetAngleRef(SketchVertex* v, int ref) {
    v->flags = static_cast<std::uint16_t>((v->flags & ~kAngleRefBits) | (ref & 3) << 10);
}

} // namespace

// ---- menus ----

bool SketchEditControl::Sketch::HoverIsOwnGrip() const {
    const Hit& hover = control_->Hover();
    return hover.kind == Hit::kGrip && hover.element == this;
}

// Builds the list from the hover alone and changes nothing. The ids offered must be ones OnCommand
// handles for the same kind of hover, since that method dispatches on the hover again.
std::vector<SketchEditControl::Sketch::MenuItem> SketchEditControl::Sketch::MenuItems() const {
    std::vector<MenuItem> items;
    const Hit& hover = control_->Hover();
    if (hover.element != this) return items;
    auto add = [&items](const wchar_t* text, unsigned id) { items.push_back({text, id}); };
    auto separator = [&items] { items.push_back({L"", 0}); };
    const int count = Count();
    if (hover.kind == Hit::kGrip) {
        const int code = hover.code;
        // Arc grips are tested first because their codes lie above any vertex index: 0x103 is the
        // middle of the arc starting at vertex 3. The extension grips 0x200 and 0x201 do not have
        // this bit and fall to the next test, which gives them no menu.
        if ((code & kArcGrip) != 0) {
            add(L"设为直段", kMakeStraight);
            add(L"镜像弧", kMirrorArc);
            return items;
        }
        if ((code & 0x200) != 0 || code < 0 || code >= count) return items;
        const SketchVertex& v = vertices[code];
        // The ends of the bar come before the joint test, so end types are offered for the first
        // and last vertex and nowhere else. The type already set is left out of the list.
        if (code == 0 || code == count - 1) {
            const int e = v.EndType();
            if (e != kCoupler) add(L"套筒", kCoupler);
            if (e != kStraightThread) add(L"正丝", kStraightThread);
            if (e != kReverseCoupler) add(L"反丝套筒", kReverseCoupler);
            if (e != kReverseThread) add(L"反丝", kReverseThread);
            if (e != kLongThread) add(L"长丝", kLongThread);
            if (e != kMechanical) add(L"机械", kMechanical);
            if (e != kButtWeld) add(L"对焊", kButtWeld);
            separator();
            if (e != kHook180) add(L"弯钩180", kHook180);
            if (e != kHook135) add(L"弯钩135", kHook135);
            if (e != kHook90) add(L"弯钩90", kHook90);
            if (IsHook(e)) add(L"弯钩反向", kTurnHook);
            if (e != 0) {
                separator();
                add(L"取消端部", kRemoveEnd);
            }
        } else if (v.IsJoint()) {
            static const wchar_t* const kJoints[] = {L"搭接",   L"套筒",   L"反丝套筒", L"对焊",
                                                     L"单面焊", L"双面焊", L"冷挤压"};
            // The position in kJoints is the joint type itself, and kJointFirst + j is its
            // command. Reordering the names would make the menu set other types than it shows.
            const int k = v.JointType();
            for (int j = 0; j < 7; ++j)
                if (k != j) add(kJoints[j], kJointFirst + static_cast<unsigned>(j));
            separator();
            add(L"删除接头", kDeleteJoint);
        } else if ((v.flags & kSideBit) != 0) {
            add(L"隐藏角度标注", kHideAngle);
            add(L"角度标注位置", kAnglePlace);
        } else {
            add(L"显示角度标注", kShowAngle);
        }
        return items;
    }
    if (hover.kind == Hit::kText) {
        // A text code packs the vertex index into the low byte and the kind of text into bits
        // 8-10.
        const int v = hover.code & 0xFF;
        const int kind = hover.code & 0x700;
        if (kind == kTagValue && v < count) {
            add((vertices[v].flags & kUprightBit) != 0 ? L"对齐显示" : L"水平显示", kTextAlong);
            add(L"位置切换", kTextSide);
            if (vertices[v].labelPos != 0) add(L"居中", kTextCentre);
        } else if (kind == kTagAngle) {
            add(L"隐藏角度标注", kHideAngle);
            add(L"角度标注位置", kAnglePlace);
        }
        return items;
    }
    // For a line or arc the code is the index of the vertex that ends the piece, so OnCommand
    // accepts it from 1 up.
    if (hover.kind == Hit::kLine || hover.kind == Hit::kArc) {
        if (hover.kind == Hit::kLine) {
            add(L"设为弧段", kMakeArc);
        } else {
            add(L"设为直段", kMakeStraight);
            add(L"镜像弧", kMirrorArc);
        }
        separator();
        add(L"添加接头", kAddJoint);
    }
    return items;
}

void SketchEditControl::Sketch::ShowMenu() {
    if (control_->Hover().element == nullptr) return;
    const std::vector<MenuItem> items = MenuItems();
    if (items.empty()) return;
    PopupMenu menu;
    for (const MenuItem& item : items) {
        if (item.id == 0)
            menu.AddSeparator();
        else
            menu.AddItem(item.text.c_str(), static_cast<int>(item.id));
    }
    menu.ShowAtCursor(control_->Hwnd());
}

// ---- commands ----

void SketchEditControl::Sketch::ResetHookSide(int v) {
    const int count = Count();
    if (v < 0 || v >= count) return;
    SketchVertex& V = vertices[v];
    // Cleared before the checks below, so a bar of two vertices, which has no turn to follow, ends
    // with the bit off. For a vertex between the ends this also hides its angle.
    V.flags &= static_cast<std::uint16_t>(~kSideBit);
    if (count < 3 || (v != 0 && v != count - 1)) return;
    // Both ends are looked at from the outside in: V is the end, n its neighbour and n2 the one
    // after. With V (0,0), n (10,0), n2 (10,10) the cross product is -10 * 10 - 0 = -100, so the
    // bit is set; with n2 (10,-10) it is 100 and the bit stays clear. Segments in one line give 0
    // and leave it clear too.
    const SketchVertex& n = vertices[v == 0 ? 1 : count - 2];
    const SketchVertex& n2 = vertices[v == 0 ? 2 : count - 3];
    // The default side follows the turn of the bar's first (last) two segments.
    if ((V.x - n.x) * (n2.y - n.y) - (V.y - n.y) * (n2.x - n.x) < 0) V.flags |= kSideBit;
}

void SketchEditControl::Sketch::ShowAngle(int v, bool on) {
    if (v < 0 || v >= Count()) return;
    SketchVertex& V = vertices[v];
    if (on) {
        V.flags |= kSideBit;
        // An angle of 0 means none was entered, as SetValue takes 1 ... 179. Hiding leaves the
        // number in place, so showing it again brings the old one back.
        if (V.angle == 0) V.angle = 45;
    } else {
        V.flags &= static_cast<std::uint16_t>(~kSideBit);
    }
}

// Returns true when the grips have to be collected again, because a vertex went or an arc changed
// shape. The caller must have checked v against the vertex count.
bool SketchEditControl::Sketch::GripCommand(unsigned id, int v) {
    SketchVertex& V = vertices[v];
    // Commands up to kButtWeld are the end type codes themselves and are stored unchanged. The old
    // type has to be read before SetEndType overwrites it: 90 to 135 keeps the side, while coupler
    // to hook or hook to coupler resets it.
    if (id <= kButtWeld) {
        const bool wasHook = IsHook(V.EndType());
        SetEndType(&V, static_cast<int>(id));
        // From one hook to another the side the user chose stays; any other change puts it
        // back to its default.
        if (!(wasHook && id <= kHook180)) ResetHookSide(v);
        return false;
    }
    switch (id) {
    case kTurnHook:
        V.flags ^= kSideBit;
        return false;
    case kRemoveEnd:
        // The side bit may stay behind, as the next hook chosen here starts from a type that is no
        // hook and so resets it.
        SetEndType(&V, 0);
        return false;
    case kDeleteJoint:
        // Only a joint goes: a real vertex erased here could leave the bar without its ends.
        if (!V.IsJoint()) return false;
        // V refers into the vector and is invalid from here on. The vertices after v move down by
        // one, so grip codes collected earlier no longer match.
        vertices.erase(vertices.begin() + v);
        return true;
    case kShowAngle:
        ShowAngle(v, true);
        return false;
    case kHideAngle:
        ShowAngle(v, false);
        return false;
    case kAnglePlace:
        // From the grip the place switches between 0 and 1, and 2 or 3 goes back to 0. The text
        // menu steps through all four instead.
        SetAngleRef(&V, AngleRef(V) == 0 ? 1 : 0);
        return false;
    case kMakeStraight:
        // For the arc commands v is the vertex where the arc starts, as OnCommand strips 0x100
        // from the grip code. A bulge of 0 is a straight segment, and its sign chooses the side
        // the arc lies on.
        V.bulge = 0;
        return true;
    case kMirrorArc:
        V.bulge = -V.bulge;
        return true;
    default:
        // Command 23 stores type 3, that is 0x3000, in the top four bits. Ids outside the range
        // change nothing.
        if (id >= kJointFirst && id <= kJointLast)
            V.flags = static_cast<std::uint16_t>((V.flags & ~kJointTypeBits) | (id - kJointFirst) << 12);
        return false;
    }
}

void SketchEditControl::Sketch::TextCommand(unsigned id, int v) {
    SketchVertex& V = vertices[v];
    switch (id) {
    case kHideAngle:
        ShowAngle(v, false);
        break;
    case kAnglePlace:
        // The mask makes the step wrap: 0, 1, 2, 3 and back to 0.
        SetAngleRef(&V, (AngleRef(V) + 1) & 3);
        break;
    case kTextAlong:
        V.flags ^= kUprightBit;
        break;
    case kTextSide:
        V.flags ^= kTextSideBit;
        break;
    case kTextCentre:
        V.labelPos = 0;
        break;
    default:
        break;
    }
}

void SketchEditControl::Sketch::PieceCommand(unsigned id, int t) {
    // Piece t runs from vertex t - 1 to vertex t, and t - 1 may be a joint. The bulge belongs to
    // the real vertex where the whole segment starts, so the search goes back to it and the
    // command acts on the full arc, not on one piece between joints.
    const int r = PrevRealVertex(vertices.data(), t - 1, 0);
    switch (id) {
    case kMakeArc:
        vertices[r].bulge = 1.0f; // a half circle
        break;
    case kMakeStraight:
        vertices[r].bulge = 0;
        break;
    case kMirrorArc:
        vertices[r].bulge = -vertices[r].bulge;
        break;
    case kAddJoint: {
        // At the vertex limit the command is dropped without a message.
        if (Count() >= kMaxSketchVertices) break;
        // before refers into the vector, so everything taken from it must be read before the
        // insert below, which may move the storage.
        const SketchVertex& before = vertices[t - 1];
        SketchVertex joint;
        std::memset(&joint, 0, sizeof joint);
        // Bit 0 makes the new vertex a joint. It takes over the joint type and text side of the
        // vertex before it, so a joint added behind another has the same type.
        joint.flags = static_cast<std::uint16_t>(1u | (before.flags & (kJointTypeBits | kTextSideBit)));
        joint.SetValue64(before.Value64());
        // A text position chosen for the undivided piece does not fit the shorter ones. The
        // joint's own position is already 0 from the memset.
        vertices[t - 1].labelPos = 0;
        // The drawer spreads the joints of a run evenly, so both pieces show the same value.
        vertices.insert(vertices.begin() + t, joint);
        break;
    }
    default:
        break;
    }
}

void SketchEditControl::Sketch::OnCommand(unsigned id) {
    // A reference to the control's own hover, so Clear below resets the control's state and not a
    // copy. The hover must go after a change, as its code is an index that may now name another
    // vertex.
    Hit& hover = control_->Hover();
    if (hover.element != this) return;
    const int count = Count();
    if (hover.kind == Hit::kGrip) {
        // The low byte gives the vertex for plain grips and arc grips alike: both 3 and 0x103 give
        // 3.
        const int v = hover.code & 0xFF;
        if (v >= count) return;
        if (GripCommand(id, v)) control_->RefreshGrips(this);
        hover.Clear();
        control_->Invalidate();
        return;
    }
    if (hover.kind == Hit::kText) {
        const int v = hover.code & 0xFF;
        if (v < count) TextCommand(id, v);
        return;
    }
    if (hover.kind == Hit::kLine || hover.kind == Hit::kArc) {
        const int t = hover.code;
        if (t < 1 || t >= count) return;
        PieceCommand(id, t);
        control_->RefreshGrips(this);
        hover.Clear();
        control_->Invalidate();
    }
}

// ---- values ----

bool SketchEditControl::Sketch::GetValue(int tag, ValueEdit* out) {
    // Runs the ordinary drawing with a context that looks for the text carrying this tag. Place,
    // angle and alignment therefore come from the same layout as on the screen. If no such text
    // turns up, out is left untouched.
    SketchContext::PickText_Composite pick(nullptr, nullptr, nullptr, tag,
                                           SketchContext::PickText_Composite::kFindTag);
    sys::DrawRebarSketch(&pick, colour, width, font, vertices.data(), Count(), decimals, 0);
    if (pick.State() != SketchContext::PickText_Composite::kText) return false;
    out->element = this;
    out->text = pick.text;
    out->anchorX = pick.x;
    out->anchorY = pick.y;
    out->angle = pick.angle;
    out->align = pick.align;
    out->tag = pick.tag;
    out->font = font;
    // An anchor of -1 with the caret at the end selects the whole text, because GetSelection
    // raises the anchor to 0. The first character typed then replaces the old value.
    out->selectionAnchor = -1;
    out->caret = static_cast<int>(pick.text.size());
    return true;
}

bool SketchEditControl::Sketch::SetValue(const ValueEdit* edit) {
    if (edit == nullptr) return false;
    const int count = Count();
    // The tag holds the vertex in its low byte and the kind of text in the next: 0x102 is kind 1
    // of vertex 2.
    const int v = edit->tag & 0xFF;
    if (v >= count) return false;
    SketchVertex& V = vertices[v];
    switch ((edit->tag >> 8) & 0xFF) {
    case 1: {
        std::uint64_t word = 0;
        const int r = sys::ParseProductOrRange(edit->text.c_str(), word);
        // True for a piece with a joint at both its ends. The bound count - 2 keeps v + 1 before
        // the last vertex, so the read stays inside the array.
        const bool betweenJoints =
            v > 0 && v < count - 2 && vertices[v].IsJoint() && vertices[v + 1].IsJoint();
        // The kind depends on the parse result and on where the piece lies. A result of 1 gives
        // kind 1 on a bar of two vertices or between joints, otherwise 2; a result of 2 gives kind
        // 1 between joints, otherwise 2; -1 gives 3. Other results leave 0.
        int kind = 0;
        if (r == -1)
            kind = 3;
        else if (r == 1)
            kind = count <= 2 || betweenJoints ? 1 : 2;
        else if (r == 2)
            kind = count > 2 && betweenJoints ? 1 : 2;
        V.SetValue64(word);
        V.flags = static_cast<std::uint16_t>((V.flags & ~6u) | static_cast<unsigned>(kind) << 1);
        return true;
    }
    case 3: {
        // Text without a leading number parses as 0 and is refused, which leaves the old angle in
        // place. Trailing characters are ignored, so "45x" gives 45. The upper limit of 179 also
        // fits the 8-bit field.
        const unsigned long n = std::wcstoul(edit->text.c_str(), nullptr, 10);
        if (n < 1 || n > 179) return false;
        V.angle = static_cast<std::uint8_t>(n);
        return true;
    }
    case 2: {
        // Cleared first so that a shorter label leaves no tail of the old one. At most five
        // characters are taken, up to the first space: "AB 12" stores "AB", and an empty text
        // removes the label.
        std::memset(V.label, 0, sizeof V.label);
        for (std::size_t i = 0; i < edit->text.size() && i < 5; ++i) {
            const wchar_t c = edit->text[i];
            // A unit of the 16-bit label cannot hold a character beyond the basic plane.
            if (c == L' ' || static_cast<std::uint32_t>(c) > 0xFFFF) break;
            V.label[i] = static_cast<std::uint16_t>(c);
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace ui
