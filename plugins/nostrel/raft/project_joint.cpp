#include "plugins/nostrel/raft/project_joint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "plugins/nostrel/common/floor_levels.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/common/korvath_variables.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace nostrel {

void FillJointFromProject(RaftJoint& joint, int concreteGrade, sys::GradeDiameter gd) {
    sys::Document* document = sys::OpenDocument();
    if (document == nullptr) return;
    if (joint.kind == 0) {
        int type = 0;
        document->Query(16, &type, gd, 0);
        joint.SetType(type + 1);
    }
    const int d = gd.DiameterInt();
    if (joint.length == 0) {
        const int type = joint.Type();
        int length = 0;
        if (type == 5 || type == 6) {
            int factor = 0;
            document->Query(12, &factor, type - 5);
            length = factor * d;
        } else if (type == 1) {
            const sys::Variant* text = FindKorvathVariable(KorvathVariable::kRebarJtDjLen);
            if (text != nullptr && text->GetString() != nullptr) {
                int la = 0, lae = 0;
                const int big = d > 25 ? 1 : 0;
                document->Query(2, &la, concreteGrade, static_cast<int>(gd.grade), big);
                document->Query(4, &lae, concreteGrade, static_cast<int>(gd.grade), FloorSeismicGrade(0),
                                big);
                sys::ExpressionVariables variables;
                sys::SetExpressionVariable(variables, "d", d);
                sys::SetExpressionVariable(variables, "la", static_cast<double>(la) * d);
                sys::SetExpressionVariable(variables, "lae", static_cast<double>(lae) * d);
                const double value =
                    sys::EvaluateExpression(variables, text->GetString(), &sys::ExpressionBuiltinFunction);
                // An expression that does not evaluate gives no lap.
                if (std::isfinite(value) && value > 0 && value < 30000) length = static_cast<int>(value);
            }
        }
        // The project's extra length is a signed byte per joint type, the first type at 0, in
        // a table of six; an index past the table would have the query write the whole table.
        constexpr int kJointAllowances = 6;
        std::int8_t extra = 0;
        if (type >= 1 && type <= kJointAllowances) document->Query(13, &extra, type - 1);
        joint.length = static_cast<std::int16_t>(std::clamp(length + extra, 0, 32767));
    }
}

} // namespace nostrel
