/*
 * Builds the name from a row part, a place in brackets and an optional N, then cuts it to the
 * field's length. PositionPart works from the special cases to the general one: no span, whole
 * beam, one span, one shared support, and last a start and an end joined by a dash.
 */
#include "plugins/korvath/editor/bar_row_name.h"

#include <cwchar>

namespace korvath {
namespace {

std::wstring Format(const wchar_t* format, int n) {
    wchar_t text[32];
    std::swprintf(text, 32, format, n);
    return text;
}

bool IsEnd(int code) {
    return code == kEndCantilever || code == kEndInSupport;
}

std::wstring PositionPart(const BarRowNameInput& in) {
    const int b0 = in.firstSupportOffset;
    const int ks = in.startSpan;
    const int ke = in.endSpan;
    const int cs = in.startCode;
    const int ce = in.endCode;
    if (!in.hasStartSpan || !in.hasEndSpan) {
        // Overlapping no span: the one-span form with nothing in it.
        return L"()";
    }
    // On a one-span beam the place is left out, so a full-length top bar in row 1 is just 上1排.
    if (in.startSpanIsFirst && in.endSpanIsLast && IsEnd(cs) && IsEnd(ce)) {
        return ks != ke ? L"(通长)" : L"";
    }
    if (ks == ke) {
        std::wstring t;
        if (cs == kEndInSupport) {
            // The support left of span ks has number ks + b0, the one right of it ks + b0 + 1.
            // Span 0 lies between supports 1 and 2 when b0 is 1; when b0 is 0, its right support
            // is number 1.
            t = ce == kEndCantilever ? L"右挑" : Format(L"支座%d右", ks + b0);
        } else if (ce == kEndInSupport) {
            t = cs == kEndCantilever ? L"左挑" : Format(L"支座%d左", ks + b0 + 1);
        } else if (cs == kEndCantilever) {
            t = L"左挑";
        } else if (ce == kEndCantilever) {
            t = L"右挑";
        } else {
            t = Format(L"%d跨中", ks + 1);
        }
        return L"(" + t + L")";
    }
    // Such a bar is named by the one support the two spans share: ks 0, ke 1 and b0 1 give (支座2).
    if (ke == ks + 1 && ((cs == kEndNearRight && ce == kEndNearLeft) || (cs == kEndInSupport && ce == kEndInSupport))) {
        return L"(" + Format(L"支座%d", ks + b0 + 1) + L")";
    }
    std::wstring start;
    switch (cs) {
    case kEndCantilever: start = L"左挑"; break;
    case kEndInSupport: start = Format(L"支座%d", ks + b0); break;
    // Near the right support of span ks means left of that support, hence 左; the end part mirrors
    // this with 右.
    case kEndNearRight: start = Format(L"支座%d左", ks + b0 + 1); break;
    default: start = (b0 == 0 && ks == 0) ? L"左挑中" : Format(L"%d跨中", ks + b0); break;
    }
    std::wstring end;
    switch (ce) {
    case kEndCantilever: end = L"右挑"; break;
    case kEndInSupport: end = Format(L"支座%d", ke + b0 + 1); break;
    case kEndNearLeft: end = Format(L"支座%d右", ke + b0); break;
    default: end = (in.endSpanIsLast && in.lastSpanOpenAtRight) ? L"右挑" : Format(L"%d跨中", ke + b0); break;
    }
    return L"(" + start + L"-" + end + L")";
}

} // namespace

std::wstring BarRowName(const BarRowNameInput& in) {
    std::wstring name;
    // Side and haunch bars get no row part, so a full-length side bar on a one-span beam has an
    // empty name, or N alone for position code 3.
    if (in.category == BarRowCategory::Top) {
        name = Format(L"上%d排", in.rowNumber);
    } else if (in.category == BarRowCategory::Bottom) {
        name = Format(L"下%d排", in.rowNumber);
    }
    name += PositionPart(in);
    if (in.category == BarRowCategory::Side && in.positionCode == 3) {
        name += L"N";
    }
    if (name.size() > kBarNameChars) {
        name.resize(kBarNameChars);
    }
    return name;
}

} // namespace korvath
