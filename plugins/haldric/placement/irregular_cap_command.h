// The command "YiXingChengTai": an irregular cap from an outline that the user picks as a
// polyline of the floor's imported drawing (the picked edge becomes the first edge) or clicks
// point by point after the space bar (the first two clicks give the first edge). The cap,
// numbered "YX_1", enters the current floor in one transaction.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class CadEntity;
class PromptPointResult;
} // namespace sys

namespace haldric {

// The registered command: runs on the document's command thread.
void OnYiXingChengTai();
void PlaceIrregularCap();
// The pick filter: CAD polylines only.
bool IsPolylineCadEntity(sys::CadEntity* entity);
// 2 for a picked point (its plan point in out), 1 for a cancel, 0 for any other answer, a
// typed text among them.
int ClassifyPickResult(const sys::PromptPointResult& answer, sys::Point2d& out);
// A picked polyline's points as the cap's outline: counter-clockwise, a repeated end vertex
// dropped, starting with the edge nearest to the pick point.
std::vector<sys::Point2d> OutlineFromPickedPolyline(std::vector<sys::Point2d> points, sys::Point2d pick);

} // namespace haldric
