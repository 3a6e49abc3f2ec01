/*
 * Copies the values held by settings rows into a settings object: the row's id picks the field,
 * and the row's class decides how its value is read. The four public overloads skip a null
 * settings object; three of them then hand a group row to a group function, which picks the field
 * by group id and child position, and look up the remaining rows by their own id. Small helpers do
 * the cast and the conversion and leave the field alone when the class does not fit. The binding
 * rests on numbers alone, so reordering a group's children on a page means changing the positions
 * here too.
 */
#include "plugins/korvath/settings/settings_row_store.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"
#include "plugins/korvath/specs/rebar_spec_n.h"
#include "plugins/korvath/settings/common_text_node.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "plugins/korvath/settings/common_uint16_node.h"
#include "plugins/korvath/settings/common_uint32_node.h"
#include "plugins/korvath/settings/common_uint8_node.h"
#include "plugins/korvath/settings/node_array.h"
#include "plugins/korvath/settings/roof_slab_settings.h"

namespace korvath {

namespace {

// The rows' stored values, read through their classes; a row of another class (a fault of
// the page that built it) leaves the field as it was.
bool ByteOf(CommonNode* row, std::uint8_t* out)
{
    // dynamic_cast of a null pointer gives null, so a null row is treated like a row of the wrong
    // class: *out is not touched and the result is false.
    const auto* r = dynamic_cast<CommonUINT8Node*>(row);
    if (r)
        *out = r->value();
    // Callers that turn the byte into a flag or a bit need this result. Without the check they
    // would take their own initial 0 for the row's value and switch the setting off.
    return r != nullptr;
}

void StoreByte(CommonNode* row, std::uint8_t* field)
{
    // The result can be dropped because the field itself is the output: on a mismatch ByteOf
    // writes nothing into it.
    ByteOf(row, field);
}

void StoreWord(CommonNode* row, std::uint16_t* field)
{
    if (const auto* r = dynamic_cast<CommonUINT16Node*>(row))
        *field = r->value();
}

// T is the field's own integer type, deduced at the call, so fields of different colour types
// share one helper; the cast makes the conversion from the row's colour explicit.
template <typename T>
void StoreColor(CommonNode* row, T* field)
{
    if (const auto* r = dynamic_cast<CommonUINT32Node*>(row))
        *field = static_cast<T>(r->color());
}

// A text into a field of `capacity` characters: cut, never written past.
void StoreText(CommonNode* row, std::wstring* field, std::size_t capacity)
{
    if (const auto* r = dynamic_cast<CommonTextNode*>(row)) {
        // The cut is made on a local copy, so the row keeps its full text. With a capacity of 19,
        // a text of 25 characters is stored as its first 19, without a message.
        std::wstring text = r->text();
        if (text.size() > capacity)
            text.resize(capacity);
        *field = std::move(text);
    }
}

void StoreTextWhole(CommonNode* row, std::wstring* field)
{
    // The limit here comes from the text row's own constant, one character below kCapacity,
    // instead of from a capacity of the settings field.
    StoreText(row, field, static_cast<std::size_t>(CommonTextNode::kCapacity - 1));
}

// Replaces only the bits under the mask and keeps the others. With a field of 0x35, mask 0xF0 and
// bits 0x20, the result is (0x35 & 0x0F) | 0x20 = 0x25. Bits passed outside the mask are dropped,
// so a caller cannot disturb its neighbours.
void SetBits(std::uint8_t* field, std::uint8_t mask, std::uint8_t bits)
{
    *field = static_cast<std::uint8_t>((*field & ~mask) | (bits & mask));
}

void StoreByteVariant(CommonNode* row, sys::Variant* field)
{
    // The byte goes through a local because a variant has to be assigned with its type.
    // AssignUInt8 runs only after a successful read, so a mismatched row keeps both the old value
    // and the old type.
    std::uint8_t byte = 0;
    if (ByteOf(row, &byte))
        field->AssignUInt8(byte);
}

void StoreWordVariant(CommonNode* row, sys::Variant* field)
{
    // The variant helpers assign with the width of the row's value: 8 bits for bytes, 16 for words
    // and the unsigned form for colours. Code that reads the variant back may depend on that type.
    if (const auto* r = dynamic_cast<CommonUINT16Node*>(row))
        field->AssignUInt16(r->value());
}

void StoreColorVariant(CommonNode* row, sys::Variant* field)
{
    if (const auto* r = dynamic_cast<CommonUINT32Node*>(row))
        field->AssignUInt(r->color());
}

void StoreTextVariant(CommonNode* row, sys::Variant* field)
{
    // Unlike StoreText, this puts no limit on the length; the variant receives the row's text
    // whole.
    if (const auto* r = dynamic_cast<CommonTextNode*>(row))
        field->AssignString(r->text());
}

void StoreFoundationGroup(NodeArray& group, FoundationOptions* s)
{
    // The order of this table is the order of the children of group 62. Child 0 goes to
    // meshColorTopX, child 8 to pitBarColor and child 9 to pierBarColor, so a new colour must be
    // inserted at the same position here and on the page.
    sys::Variant* const mesh[] = {&s->meshColorTopX,    &s->meshColorTopY,      &s->meshColorTopExtra,
                                  &s->meshColorBottomX, &s->meshColorBottomY,   &s->meshColorBottomExtra,
                                  &s->meshColorMiddleX, &s->meshColorMiddleY,   &s->pitBarColor,
                                  &s->pierBarColor};
    sys::Variant* const fonts[] = {&s->fontSizeNumber, &s->fontSizeLength, &s->fontSizeJoint, &s->fontSizeEnd};
    const int count = group.GetChildCount();
    // The group id stays the same throughout the loop and only i changes. Children beyond the
    // positions a case knows are passed over, so a longer group does no harm to the fields.
    for (int i = 0; i < count; ++i) {
        CommonNode* child = group.child(i);
        switch (group.id()) {
        case 5:
            if (i < 2)
                StoreWordVariant(child, i == 0 ? &s->protrudeLength1 : &s->protrudeLength2);
            break;
        case 85:
            if (i < 2)
                StoreTextVariant(child, i == 0 ? &s->anchorHookLength : &s->verticalFaceHookLength);
            break;
        // The bound equals the ten entries of the mesh table, just as 4 equals the entries of
        // fonts in group 73. It must change together with the table, or an extra child would index
        // past its end.
        case 62:
            if (i < 10)
                StoreColorVariant(child, mesh[i]);
            break;
        case 73:
            if (i < 4)
                StoreWordVariant(child, fonts[i]);
            break;
        case 67:
            if (i == 0)
                StoreColorVariant(child, &s->modelColor);
            else if (i == 1)
                StoreByteVariant(child, &s->modelFillType);
            else if (i == 2)
                StoreByteVariant(child, &s->modelTransparency);
            break;
        case 88:
            if (i == 0)
                StoreColorVariant(child, &s->pierColor);
            else if (i == 1)
                StoreByteVariant(child, &s->pierFillType);
            else if (i == 2)
                StoreByteVariant(child, &s->pierTransparency);
            else if (i == 3)
                StoreByteVariant(child, &s->pierBarMode);
            break;
        // The footing fields are plain integers, so this group uses StoreColor and StoreByte,
        // while the similar groups 67, 88 and 69 fill variants.
        case 68:
            if (i == 0)
                StoreColor(child, &s->footingColor);
            else if (i == 1)
                StoreByte(child, &s->footingFillType);
            else if (i == 2)
                StoreByte(child, &s->footingTransparency);
            break;
        case 69:
            if (i == 0)
                StoreColorVariant(child, &s->pileCapColor);
            else if (i == 1)
                StoreByteVariant(child, &s->pileCapFillType);
            else if (i == 2)
                StoreByteVariant(child, &s->pileCapTransparency);
            else if (i == 3) {
                // The row's byte is reduced to 0 or 1 before it is stored, so a row value of 2 is
                // kept as 1. A row of another class leaves the former setting in place.
                std::uint8_t byte = 0;
                if (ByteOf(child, &byte))
                    s->pileCapStirrup5d = byte != 0 ? 1 : 0;
            }
            break;
        case 84:
            if (i == 0)
                StoreByte(child, &s->stripEndCover);
            else if (i == 1)
                StoreTextWhole(child, &s->stripStartDistance);
            break;
        default:
            break;
        }
    }
}

void StoreBeamGroup(NodeArray& group, BeamSettings* s)
{
    const int count = group.GetChildCount();
    for (int i = 0; i < count; ++i) {
        CommonNode* child = group.child(i);
        // Declared inside the loop so that a byte read from one child cannot carry over to the
        // next; it is used only after ByteOf has returned true.
        std::uint8_t byte = 0;
        switch (group.id()) {
        case 3:
            if (i == 0)
                StoreText(child, &s->lapLength, 19);
            else if (i == 1)
                StoreText(child, &s->throughBarLap, 19);
            else if (i == 2)
                StoreText(child, &s->erectionBarLap, 19);
            break;
        case 7:
            if (i == 0)
                StoreWord(child, &s->projectingLength1);
            else if (i == 1)
                StoreWord(child, &s->projectingLength2);
            break;
        case 59:
            if (i == 0)
                StoreColor(child, &s->colorDefault);
            else if (i == 1)
                StoreColor(child, &s->colorComputed);
            else if (i == 2)
                StoreColor(child, &s->colorReferenced);
            else if (i == 3)
                StoreColor(child, &s->colorError);
            else if (i == 4)
                StoreColor(child, &s->colorExported);
            else if (i == 5)
                StoreByte(child, &s->transparency);
            break;
        case 66: {
            // Translates the child's position into the group constant SetContinuity expects: 0 is
            // the side bars, 1 the non-L bottom bars and 2 the L bottom bars.
            static constexpr int kGroups[] = {BeamSettings::kContinuitySide, BeamSettings::kContinuityNonLBottom,
                                              BeamSettings::kContinuityLBottom};
            if (i < 3 && ByteOf(child, &byte))
                s->SetContinuity(kGroups[i], std::min<int>(byte, 2));
            break;
        }
        case 70:
            // Both positions hold a yes or no: a byte above 0 means zoned. Child 0 sets the top
            // bars and child 1 the bottom bars, through setters that take a bool.
            if (i < 2 && ByteOf(child, &byte)) {
                if (i == 0)
                    s->SetTopBarJointZoned(byte > 0);
                else
                    s->SetBottomBarJointZoned(byte > 0);
            }
            break;
        case 74:
            if (i == 0)
                StoreByte(child, &s->foldedBreakAngle);
            else if (i == 1)
                StoreByte(child, &s->breakToFarSide);
            else if (i == 2)
                StoreText(child, &s->foldedAnchorage, 19);
            else if (i == 3)
                StoreText(child, &s->foldedMinimumHook, 19);
            break;
        // Positions 0 and 1 are plain bytes, while position 2 is a text that ParseByteList turns
        // into a list. The position is tested before the cast, so a text row at a later position
        // gives null and is ignored.
        case 11:
            if (i == 0)
                StoreByte(child, &s->innerStirrupMode);
            else if (i == 1)
                StoreByte(child, &s->innerStirrupWidening);
            else if (const auto* r = i == 2 ? dynamic_cast<CommonTextNode*>(child) : nullptr)
                ParseByteList(&s->innerStirrupRounding, r->text());
            break;
        case 16:
            // Position 0 is the group's switch row, which has no field of its own.
            if (i == 1)
                StoreByte(child, &s->hangerBars.attr);
            else if (i == 2)
                StoreText(child, &s->hangerBars.bars, JunctionHangerSettings::kBarsCapacity);
            else if (const auto* r = i == 3 ? dynamic_cast<CommonTextNode*>(child) : nullptr) {
                // Starts from a fresh spec. When the text has no readable count prefix the spec is
                // cleared and still stored, so a bad entry replaces the former spec with an empty
                // one and does not leave the old bars in force.
                RebarSpecN spec;
                if (!RebarSpecN::ParseCountPrefix(r->text(), &spec))
                    spec.Clear();
                s->hangerBars.spec = spec;
            }
            break;
        // The pad spec is cut to 9 characters, and the second child becomes a flag for which a
        // nonzero byte means calculate.
        case 20:
            if (i == 0)
                StoreText(child, &s->padSpec, 9);
            else if (i == 1 && ByteOf(child, &byte))
                s->SetPadCalculate(byte != 0);
            break;
        // Only 1 and 2 are passed on as they are. Another byte, such as 3, is stored as 0, so the
        // setter never receives a value outside 0 to 2 from here.
        case 82:
            if (i == 0 && ByteOf(child, &byte))
                s->SetReverseThreadEnds(byte == 1 || byte == 2 ? byte : 0);
            break;
        default:
            break;
        }
    }
}

// The three groups mix texts, words and colours, so the position also decides the helper. A helper
// that does not match the row's class would quietly store nothing, which is why a change of row
// type on the page needs a change here.
void StoreRoofGroup(NodeArray& group, RoofSlabProjectSettings* s)
{
    const int count = group.GetChildCount();
    for (int i = 0; i < count; ++i) {
        CommonNode* child = group.child(i);
        switch (group.id()) {
        case 49:
            if (i == 0)
                StoreTextWhole(child, &s->topStartDistance);
            else if (i == 1)
                StoreWord(child, &s->topEndIndent);
            else if (i == 2)
                StoreTextWhole(child, &s->topInnerCornerHook);
            else if (i == 3)
                StoreTextWhole(child, &s->topEndHook);
            else if (i == 4)
                StoreColor(child, &s->topColor);
            break;
        case 53:
            if (i == 0)
                StoreTextWhole(child, &s->bottomStartDistance);
            else if (i == 1)
                StoreTextWhole(child, &s->bottomAnchorage);
            else if (i == 2)
                StoreTextWhole(child, &s->bottomInnerCornerHook);
            else if (i == 3)
                StoreColor(child, &s->bottomColor);
            break;
        case 48:
            if (i == 0)
                StoreTextWhole(child, &s->coverStartDistance);
            else if (i == 1)
                StoreTextWhole(child, &s->coverMidSlabHook);
            else if (i == 2)
                StoreTextWhole(child, &s->coverSupportHook);
            else if (i == 3 || i == 4) {
                // Children 3 and 4 share one setter. The flag tells them apart, false for 3 and
                // true for 4, and the text is handed over uncut for SetLabelMode to interpret.
                if (const auto* r = dynamic_cast<CommonTextNode*>(child))
                    s->SetLabelMode(r->text(), i == 4);
            } else if (i == 5)
                StoreWord(child, &s->coverSupportDeduction);
            else if (i == 6)
                StoreColor(child, &s->coverColor);
            break;
        default:
            break;
        }
    }
}

} // namespace

void StoreRowToSettings(CommonNode& row, FoundationOptions* s)
{
    if (!s)
        return;
    // Groups are recognised by class before ids are looked at. A group with an id the group
    // function does not know ends here without a write and never reaches the single-row ids below.
    if (auto* group = dynamic_cast<NodeArray*>(&row)) {
        StoreFoundationGroup(*group, s);
        return;
    }
    if (row.id() == 43)
        StoreTextVariant(&row, &s->lapLength);
    else if (row.id() == 83)
        StoreByteVariant(&row, &s->endJointThread);
}

void StoreRowToSettings(CommonNode& row, BeamSettings* s)
{
    if (!s)
        return;
    // The return keeps group ids and single-row ids apart: the switch below sees only rows that
    // are not groups.
    if (auto* group = dynamic_cast<NodeArray*>(&row)) {
        StoreBeamGroup(*group, s);
        return;
    }
    std::uint8_t byte = 0;
    switch (row.id()) {
    case 81:
        StoreByte(&row, &s->straightAnchorageExtra);
        break;
    case 90:
        StoreByte(&row, &s->barAngle);
        break;
    case 10:
        StoreText(&row, &s->tieBar, BeamSettings::kTieBarCapacity);
        break;
    case 12:
        StoreByte(&row, &s->topFloorLLStirrupSpacing);
        break;
    case 61:
        StoreByte(&row, &s->beamSupportNoDense);
        break;
    case 24:
        // Row 24 owns bit 0 of label and row 30 its high four bits. The same byte holds further
        // marks between them, so both rows go through SetBits; a plain assignment would wipe the
        // others.
        if (ByteOf(&row, &byte))
            SetBits(&s->label, 0x01, byte != 0 ? 0x01 : 0);
        break;
    case 30:
        // The row's value moves into the high four bits: label 0x11 with a row byte of 2 becomes
        // 0x21. Only the low four bits of the row's byte survive the shift and the cast, so 0x12
        // is also stored as 2.
        if (ByteOf(&row, &byte))
            SetBits(&s->label, 0xF0, static_cast<std::uint8_t>(byte << 4));
        break;
    case 25:
        if (ByteOf(&row, &byte))
            s->SetFoundationBeamHook5D(byte != 0 ? 1 : 0);
        break;
    case 87:
        // The settings field holds the whole anchorage words (three words of up to 19).
        StoreText(&row, &s->variableSectionAnchorage, BeamSettings::kVariableSectionCapacity);
        break;
    case 91:
        // Only bit 0 of autoReference belongs to this row; the other seven bits keep their values.
        if (ByteOf(&row, &byte))
            SetBits(&s->autoReference, 0x01, byte != 0 ? 0x01 : 0);
        break;
    default:
        // Row 41 (the raw-material table) is written by the beam tables work.
        break;
    }
}

// There is no group step here: the rows of a floor are matched directly by their own ids, and a
// group row with another id falls to the default and writes nothing.
void StoreRowToSettings(CommonNode& row, FloorBeamSettings* s)
{
    if (!s)
        return;
    switch (row.id()) {
    case 29:
        StoreText(&row, &s->denseZone, FloorBeamSettings::kDenseZoneCapacity);
        break;
    case 17000:
        StoreByte(&row, &s->hangerBars.attr);
        break;
    case 19000:
        StoreText(&row, &s->hangerBars.bars, JunctionHangerSettings::kBarsCapacity);
        break;
    default:
        break;
    }
}

void StoreRowToSettings(CommonNode& row, RoofSlabProjectSettings* s)
{
    if (!s)
        return;
    if (auto* group = dynamic_cast<NodeArray*>(&row)) {
        StoreRoofGroup(*group, s);
        return;
    }
    // Both single rows hold 16-bit lengths, so they must be CommonUINT16Node rows; a byte or text
    // row with the same id would leave the length unchanged.
    switch (row.id()) {
    case 45:
        StoreWord(&row, &s->ignoreColumnFootLength);
        break;
    case 46:
        StoreWord(&row, &s->deleteLength);
        break;
    default:
        break;
    }
}

} // namespace korvath
