// The diameter pairs of the diameter-change window (变径处理): for the picked columns, how the
// bar diameter below meets the diameter on this floor, each distinct pair once in the order
// first met; and the joint change on the bars of the chosen pairs. The window lists the pairs
// and lets the user check them; its buttons call these.
#pragma once

#include <string>
#include <vector>

namespace pellimor {

class CZhuGouJian;

struct DiameterPair {
    int lower = 0;   // whole mm, the bar below
    int current = 0; // whole mm, this floor's bar
    bool operator==(const DiameterPair&) const = default;
};

// "下层%d→本层%d".
std::wstring DiameterPairText(const DiameterPair& pair);

// "变径查询": the pairs where a continuing bar stands on a bar of another diameter.
std::vector<DiameterPair> QueryDiameterChanges(const std::vector<const CZhuGouJian*>& columns);
// "接头查询": the pair of every continuing bar position with a bar linked below (or its own
// bar when none is), equal diameters included.
std::vector<DiameterPair> QueryJointPairs(const std::vector<const CZhuGouJian*>& columns);

struct JointChangeOptions {
    int jointTypeIndex = 2;        // in 对焊, 套筒, 搭接, 单面焊, 双面焊, 正反套; the code is this + 1
    std::wstring lapText = L"1.4*Lae";
    bool lock = false;             // "锁定"
    bool markRed = false;          // "变红"
};

// "修改接头类型": in one transaction the continuing bars whose (joint) pair is chosen take the
// joint kind and its length; only the columns with such a bar are rewritten.
void ModifyJointType(const std::vector<const CZhuGouJian*>& columns, const std::vector<DiameterPair>& chosen,
                     const JointChangeOptions& options);

} // namespace pellimor
