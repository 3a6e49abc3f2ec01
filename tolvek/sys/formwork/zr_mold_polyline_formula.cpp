// sys::ZrMoldPolyline: the area formula's check and the quantity texts in metres.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cwchar>

#include "tolvek/sys/formwork/zr_mold_polyline.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/ui/text/expression_evaluator.h"
#include "tolvek/ui/text/text_string.h"

namespace sys {

namespace {

// Millimetres as metres with one to three decimals.
void AppendMetres(std::wstring& out, int mm) {
    // A millimetre is a thousandth of a metre, so the whole number is formatted without a
    // division: 2500 reads as 2.5.
    wchar_t buffer[kFormatThousandthsBufferSize];
    FormatThousandths(buffer, mm);
    out.append(buffer);
}

// A plan area in m^2 with two decimals; 0 below 0.0001.
void AppendArea(std::wstring& out, double area) {
    ui::String text;
    text.AppendDouble(area < 0.0001 ? 0.0 : area, 2);
    out.append(text);
}

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

} // namespace

// Checks a formula by a trial evaluation and stores it trimmed. On failure formula_ keeps its
// former value. Null, zero length or blanks alone clear it and count as success; a negative length
// means up to the terminator.
bool ZrMoldPolyline::SetAreaFormula(const wchar_t* text, int length) {
    if (!text || length == 0) {
        formula_.clear();
        return true;
    }
    // A given length never reaches past the text's terminator.
    std::size_t size = 0;
    while (text[size] != L'\0' && (length < 0 || size < static_cast<std::size_t>(length)))
        ++size;
    const std::wstring given(text, size);
    const std::wstring trimmed = ui::String(given).Trim();
    if (!trimmed.empty()) {
        ExpressionVariables variables;
        SetExpressionVariable(variables, "S", 10.0);
        SetExpressionVariable(variables, "H", 1.0);
        SetExpressionVariable(variables, "W", 1.0);
        SetExpressionVariable(variables, "L", 1.0);
        const int count = SegmentCount();
        for (int i = 1; i <= count; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "L%d", i);
            SetExpressionVariable(variables, name, 1.0);
        }
        const double trial = EvaluateExpression(variables, trimmed.c_str(), ExpressionBuiltinFunction);
        // The evaluator reports errors as the largest double; a division by zero comes out
        // infinite or not a number instead and would make every quantity of the item so.
        if (trial == DBL_MAX || !std::isfinite(trial)) return false;
    }
    formula_ = trimmed;
    return true;
}

// The brackets let a caller append a factor that applies to the whole sum: segments of 1500 and
// 2500 give (1.5+2.5). Both callers deal with a count of zero first, which would leave empty
// brackets.
void ZrMoldPolyline::AppendLengthSum(std::wstring& out) const {
    const int count = SegmentCount();
    out.append(L"(");
    for (int k = 1; k <= count; ++k) {
        if (k > 1) out.append(L"+");
        AppendMetres(out, SegmentLength(k));
    }
    out.append(L")");
}

// Walks formula_ once and appends to out, replacing each known letter by its measured value and
// copying the rest. With a first segment of 2500 and a height_ of 3200, L1*H becomes 2.5*3.2[高].
void ZrMoldPolyline::AreaFormulaText(std::wstring& out) const {
    const std::size_t n = formula_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const wchar_t c = formula_[i];
        // Upper case is used only to choose the case; the default branch copies the character as
        // it was typed.
        const wchar_t upper = (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - L'a' + L'A') : c;
        switch (upper) {
        case L'S':
            if (IsRectangle()) {
                AppendMetres(out, SegmentLength(1));
                out.append(L"*");
                AppendMetres(out, SegmentLength(2));
            } else {
                AppendArea(out, std::fabs(Area()));
                out.append(L"[底]");
            }
            break;
        case L'W':
            AppendMetres(out, width_);
            out.append(L"[宽]");
            break;
        case L'H':
            AppendMetres(out, height_);
            out.append(L"[高]");
            break;
        case L'L':
            // Takes at most two digits and steps i over them, so they are not copied again as
            // text. L12 is segment 12, while L123 is segment 12 followed by a plain 3.
            if (i + 1 < n && IsDigit(formula_[i + 1])) {
                int k = formula_[i + 1] - L'0';
                ++i;
                if (i + 1 < n && IsDigit(formula_[i + 1])) {
                    k = k * 10 + (formula_[i + 1] - L'0');
                    ++i;
                }
                AppendMetres(out, SegmentLength(k));
                if (k == 0) out.append(L"[长]");
            } else if (SegmentCount() == 0) {
                out.append(L"0");
            } else if (SegmentCount() == 1) {
                AppendMetres(out, SegmentLength(0));
            } else {
                AppendLengthSum(out);
            }
            break;
        default:
            out.push_back(c);
            break;
        }
    }
}

// Appends nothing when there is no volume to show. With a width_ the base is length sum times
// width: segments of 1500 and 2500, width 200 and height 500 give (1.5+2.5)*0.2[宽]*0.5[高]. Without
// one, the enclosed area is the base.
void ZrMoldPolyline::VolumeFormulaText(std::wstring& out) const {
    if (height_ == 0 || SegmentCount() == 0) return;
    if (width_ != 0) {
        AppendLengthSum(out);
        out.append(L"*");
        AppendMetres(out, width_);
        out.append(L"[宽]*");
        AppendMetres(out, height_);
        out.append(L"[高]");
        return;
    }
    const double area = std::fabs(Area());
    // Written as a negated comparison so that an area that is not a number is turned away too.
    if (!closed_ || !(area >= 0.0001)) return;
    if (IsRectangle()) {
        AppendMetres(out, SegmentLength(1));
        out.append(L"*");
        AppendMetres(out, SegmentLength(2));
    } else {
        AppendArea(out, area);
        out.append(L"[底]");
    }
    out.append(L"*");
    AppendMetres(out, height_);
    out.append(L"[高]");
}

} // namespace sys
