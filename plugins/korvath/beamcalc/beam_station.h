// BeamStation: where a calculator lies along the axis of its beam, and the joint zones of
// its span measured along that axis. It is the record joint placement keeps per span.
#pragma once

#include "plugins/korvath/beamcalc/joint_zone_record.h"

namespace korvath {

using BeamStation = JointZoneRecord;

} // namespace korvath
