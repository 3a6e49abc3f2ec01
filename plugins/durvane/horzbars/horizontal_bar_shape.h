// The horizontal bar as the rebar list sketches it: run 0 unrolled into legs, the legs' pieces
// between joints, the styles of the two ends from the bends, the end and joint marks, and the
// sketch turned round when the bar runs towards negative x or y. A bar of one to three legs is
// described by its legs; any other shape, or one the leg forms refuse, by its coordinates.
// The part of a bar that lies in one floor partition is described through a temporary bar of
// that stretch.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"

namespace sys {
class PartitionObj;
}

namespace durvane {

// A maximal chain of path edges sketched as one straight piece: its developed length (each
// edge rounded half up) and the unit chord of its last edge.
struct QiangBarLeg {
    std::int32_t length = 0;
    sys::Point2d direction;
    int first = 0; // the path vertex where the leg begins
    int last = 0;  // the path vertex that begins the leg's last edge
};

// Codes of the described part's two ends.
enum ShapeEndCode : int {
    kShapeEndRealEnd = -1,       // the real end of the bar
    kShapeEndWhole = 0,          // the whole bar is described
    kShapeEndInsidePartition = 1,
    kShapeEndOutsidePartition = 2,
};

// The legs of run 0's path (nothing for fewer than two vertices).
std::vector<QiangBarLeg> BarLegsOf(const QiangBarPath& path);
// The bar's joints with `segment` moved to the first vertex of the leg holding them and
// `position` counted from there.
std::vector<QiangBarJoint> JointsOnLegs(const QiangBarPath& path, const std::vector<QiangBarLeg>& legs,
                                        const std::vector<QiangBarJoint>& joints);

// Sketch styles of an end from its bends (zero-length bends left out; start bends listed from
// the bar outwards, as the bar stores them).
int StartStyleOfBends(const std::vector<QiangBarBend>& startBends);
int EndStyleOfBends(const std::vector<QiangBarBend>& endBends);

void DescribeLegs(const CQiang_SPGangJin& bar, sys::ZrRebarBase::Perform* visitor, int width, int height,
                  int startCode, int endCode);
void DescribeStraight(const CQiang_SPGangJin& bar, sys::ZrRebarBase::Perform* visitor,
                      const std::vector<QiangBarLeg>& legs, const std::vector<QiangBarJoint>& joints,
                      int startCode, int endCode);
// 1 described, 0 refused.
int DescribeTwoLegs(const CQiang_SPGangJin& bar, sys::ZrRebarBase::Perform* visitor,
                    const std::vector<QiangBarLeg>& legs, const std::vector<QiangBarJoint>& joints,
                    int startCode, int endCode);
int DescribeThreeLegs(const CQiang_SPGangJin& bar, sys::ZrRebarBase::Perform* visitor,
                      const std::vector<QiangBarLeg>& legs, const std::vector<QiangBarJoint>& joints,
                      int startCode, int endCode);
int DescribeFourLegs(const CQiang_SPGangJin& bar, sys::ZrRebarBase::Perform* visitor,
                     const std::vector<QiangBarLeg>& legs, const std::vector<QiangBarJoint>& joints,
                     int startCode, int endCode);
// The coordinate form: every vertex, joint point and bend end placed in the cell.
void DescribePolyline(const CQiang_SPGangJin& bar, sys::ZrRebarBase::Perform* visitor, int width, int height,
                      int startCode, int endCode);

// The text of an end symbol (套, 反套, 丝, 反丝, 对, or 搭 with the owner wall's lap).
void MarkEndJoint(int value, sys::RebarShapeVertex& record, const CQiang_SPGangJin& bar);
// When run 0 begins towards negative x or y by more than 10, the records are turned round
// (each keeps the length of the leg that now follows it), the hook symbols at the two ends
// change side and the two styles trade places.
void ReverseSegments(const CQiang_SPGangJin& bar, std::vector<sys::RebarShapeVertex>& records, int count,
                     int& startStyle, int& endStyle);
// Run 0 begins towards negative x or y by more than 10.
bool BarRunsBackwards(const CQiang_SPGangJin& bar);

// The part of the bar in the partition the partitions select, described through a temporary
// bar of that stretch; nothing when no single bar lies in it.
void DescribeShapeInPartition(const CQiang_SPGangJin& bar, sys::ZrRebarBase::Perform* visitor, int width,
                              int height, const sys::PartitionObj& partitions);

} // namespace durvane
