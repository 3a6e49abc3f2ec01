// The texts the beam's property list shows for a beam kind and the kind's choice list.
#pragma once

#include <string>

#include "plugins/korvath/specs/beam_kind.h"

namespace korvath {

// The kind's text ("KL (框架梁)", "未知" for 0) into *out; kinds without a text (1, above
// 16) leave *out empty. The number of characters written.
int BeamKindText(BeamKind kind, std::wstring* out);

// The choice lines of the kind property: the automatic entry "自动识别【" + the text of
// `automatic` + "】", then every named kind from JL to QL, each line ended by "\n". The
// number of characters written.
int BeamKindChoices(std::wstring* out, BeamKind automatic);

} // namespace korvath
