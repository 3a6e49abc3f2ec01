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
                // The raft's laps take the anchorage of the floor's seismic grade, in "la" as in
                // "lae": an expression written for either gives the same lap.
                int factor = 0;
                const int big = d > 25 ? 1 : 0;
                document->Query(4, &factor, concreteGrade, static_cast<int>(gd.grade), FloorSeismicGrade(0),
                                big);
                const double anchorage = static_cast<double>(factor) * d;
                sys::ExpressionVariables variables;
                sys::SetExpressionVariable(variables, "d", d);
                sys::SetExpressionVariable(variables, "la", anchorage);
                sys::SetExpressionVariable(variables, "lae", anchorage);
                const double value =
                    sys::EvaluateExpression(variables, text->GetString(), &sys::ExpressionBuiltinFunction);
                // Truncated; an expression that does not evaluate gives no lap, and the joint's
                // 16 bits hold what the clamp below leaves.
                if (std::isfinite(value) && std::fabs(value) < 1e9) length = static_cast<int>(value);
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
