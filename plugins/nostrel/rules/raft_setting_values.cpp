/*
 * Turns setting texts into whole millimetres along one path: a default stands until a published
 * text replaces it, the spacing or diameter is put in for its letters, and a failed evaluation
 * becomes 0. Start distances first choose their setting by the tilt of the face and are raised to
 * a floor at the end, while hook lengths have no floor. The polygon offset stands apart and reads
 * no setting.
 */
#include "plugins/nostrel/rules/raft_setting_values.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "plugins/nostrel/common/korvath_variables.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/miter_vector.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace nostrel {

namespace {

// Both bounds are compared with |z| of the face normal, so the normal must have unit length;
// 0.9997 is a tilt of about 1.4 degrees.
constexpr double kFlat = 0.9997;
constexpr double kVertical = 0.0003;
constexpr int kLeastStart = 25;

// Whole millimetres; the evaluator's DBL_MAX for an error, NaN and values beyond int give 0.
int ToMillimetres(double value) {
    if (!std::isfinite(value) || value == DBL_MAX || value >= static_cast<double>(std::numeric_limits<int>::max()) ||
        value <= static_cast<double>(std::numeric_limits<int>::min()))
        return 0;
    // The cast cuts towards zero: a third of 200 gives 66.
    return static_cast<int>(value);
}

// The variable's text; false when the beam module does not publish it.
bool SettingText(KorvathVariable which, std::wstring* text) {
    // On false the text is left untouched, so a caller can fill in its default beforehand.
    const sys::Variant* v = FindKorvathVariable(which);
    if (v == nullptr) return false;
    if (const wchar_t* s = v->GetString()) {
        *text = s;
    } else {
        // A setting without a string becomes text, 60 as "60.000000", so that it passes through
        // the same evaluator.
        std::wstring number = std::to_wstring(v->ToDouble());
        *text = number;
    }
    return true;
}

int Evaluate(const std::wstring& text, const char* name1, const char* name2, double value) {
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, name1, value);
    if (name2 != nullptr) sys::SetExpressionVariable(variables, name2, value);
    return ToMillimetres(sys::EvaluateExpression(variables, text.c_str(), &sys::ExpressionBuiltinFunction));
}

sys::Point2d Unit(const sys::Point2d& from, const sys::Point2d& to) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // Coinciding points give a zero vector instead of a division by zero.
    return length > 0 ? sys::Point2d(dx / length, dy / length) : sys::Point2d(0, 0);
}

} // namespace

void ComputeStartDistances(int* start, int* end, const int* spacing, const sys::Point3d* faceNormal) {
    *start = 50;
    *end = 50;
    // Without a spacing both ends stay at 50 and no setting is read.
    if (*spacing == 0) return;
    std::wstring startText = L"S/2", endText = L"S/2";
    const double z = std::fabs(faceNormal->z);
    std::wstring text;
    // A flat face whose setting is not published fails this test and the slope test, and so ends
    // in the vertical branch. A sloped face without its end setting, or a |z| equal to either
    // bound, gets there as well.
    if (z > kFlat && SettingText(KorvathVariable::kQbjPing, &text)) {
        startText = endText = text;
    } else if (z > kVertical && z < kFlat && FindKorvathVariable(KorvathVariable::kQbjSlopeE) != nullptr) {
        // The two slope settings are published together; the start one is taken with the end.
        SettingText(KorvathVariable::kQbjSlopeS, &startText);
        SettingText(KorvathVariable::kQbjSlopeE, &endText);
    } else if (FindKorvathVariable(KorvathVariable::kQbjVerS) != nullptr) {
        SettingText(KorvathVariable::kQbjVerS, &startText);
        SettingText(KorvathVariable::kQbjVerE, &endText);
    }
    *start = std::max(Evaluate(startText, "j", "s", *spacing), kLeastStart);
    *end = std::max(Evaluate(endText, "j", "s", *spacing), kLeastStart);
}

int FlatHookLength(const int* diameter) {
    std::wstring text;
    // The default 200 ignores the diameter and stands only for an unpublished setting; a published
    // text that fails gives 0.
    if (!SettingText(KorvathVariable::kBasePingWg, &text)) return 200;
    return Evaluate(text, "d", nullptr, *diameter);
}

int FaceHookLength(const int* diameter) {
    std::wstring text = L"10d";
    SettingText(KorvathVariable::kBaseCFaceWg, &text);
    return Evaluate(text, "d", nullptr, *diameter);
}

void OffsetPolygon(std::vector<sys::Point2d>& polygon, int distance, bool dropNearCollinear) {
    if (distance == 0 || polygon.empty()) return;
    const std::size_t n = polygon.size();
    // The moved vertices are collected apart because each mitre needs the neighbours at their old
    // places.
    std::vector<sys::Point2d> result;
    result.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d& a = polygon[(i + n - 1) % n];
        const sys::Point2d& p = polygon[i];
        const sys::Point2d& b = polygon[(i + 1) % n];
        // At corner (0, 0) of a counter-clockwise square of side 100 the arriving directions are
        // (0, -1) and (-1, 0). Their mitre is (-1, -1), so distance 10 moves the corner to (10,
        // 10).
        const sys::Point2d m = sys::MiterVector(Unit(a, p), Unit(b, p));
        result.emplace_back(p.x - distance * m.x, p.y - distance * m.y);
    }
    if (dropNearCollinear) {
        std::size_t i = 0;
        while (result.size() > 3 && i < result.size()) {
            const std::size_t m = result.size();
            const sys::Point2d& a = result[(i + m - 1) % m];
            const sys::Point2d& p = result[i];
            const sys::Point2d& b = result[(i + 1) % m];
            const sys::Point2d u = Unit(a, p);
            // As u has length 1, this cross product is the distance of b from the line through a
            // and p. When a and p coincide u is zero, the distance is 0 and p is dropped.
            const double off = std::fabs(-u.y * (b.x - p.x) + u.x * (b.y - p.y));
            if (off < 5) {
                result.erase(result.begin() + static_cast<std::ptrdiff_t>(i));
                continue; // the same position with its new neighbours
            }
            ++i;
        }
    }
    polygon = std::move(result);
}

} // namespace nostrel
