/*
 * Places the splices of a raft bar from its stock lengths and keeps them consistent when the bar
 * or one of its pieces is edited. A joint's position is its distance from the joint before it, and
 * only the first one counts from the bar start. Moving or removing a joint therefore has to be
 * made good in its successor, or all later joints shift. The edits work on the list in place and
 * drop joints that no longer fit.
 */
#include "plugins/nostrel/raft/raft_joint_layout.h"

#include <algorithm>
#include <cstdlib>
#include <cwctype>

namespace nostrel {

namespace {

constexpr std::size_t kStockCapacity = 50;
// A tail shorter than this after a joint keeps no joint.
constexpr int kLeastTail = 300;
constexpr int kLeastTailOverJoint = 50;

long long Sum(const std::vector<RaftJoint>& joints) {
    long long sum = 0;
    for (const RaftJoint& j : joints) sum += j.position;
    return sum;
}

} // namespace

std::vector<int> ParseStockLengths(const wchar_t* text) {
    std::vector<int> out;
    if (text == nullptr) return out;
    for (const wchar_t* p = text; *p != L'\0' && out.size() < kStockCapacity;) {
        if (!std::iswdigit(*p)) {
            ++p;
            continue;
        }
        long long v = 0;
        // The value is held at a limit that fits an int, while the remaining digits are still
        // consumed so that a long number is not split in two.
        for (; std::iswdigit(*p); ++p) v = std::min<long long>(v * 10 + (*p - L'0'), 1000000000LL);
        out.push_back(static_cast<int>(v));
    }
    while (!out.empty() && out.back() == 0) out.pop_back();
    return out;
}

void LayOutJoints(std::vector<RaftJoint>& joints, const JointLayoutInput& in) {
    const std::vector<int>& stock = in.stock;
    const std::size_t count = stock.size();
    int first = count > 0 ? stock[0] : in.projectStockLength;
    int next = count > 1 ? stock[1] : in.projectStockLength;
    // A bar no longer than needed for one piece loses its joints here, whereas the two returns
    // further down leave the existing ones untouched.
    if (in.firstLegs + in.firstStraight < first || in.lastLegs + in.lastStraight < first) {
        joints.clear();
        return;
    }
    const int x = in.reverse ? in.endExtra : in.startExtra;
    RaftJoint t = in.joint;
    t.position = 0;
    if (t.length + x > first || in.firstStraight + x < first) return;
    const int a = t.EffectiveLength();
    // A piece that takes nothing but its joint would never end the layout.
    if (first - x - a <= 0 || next - a <= 0) return;
    joints.clear();
    t.position = first - x - a;
    joints.push_back(t);
    long long r = static_cast<long long>(in.firstStraight) - (first - x);
    // Stock of 9000, a lap of 500 and 25000 of straight bar, without extras, give joints at 8500
    // and 8000 and leave r at 7500.
    t.position = next - a;
    std::size_t i = 2;
    for (;;) {
        if (t.position >= r - a) break;
        r -= t.position;
        t.position -= a;
        joints.push_back(t);
        // The last listed length repeats once the list runs out; after a single entry the project
        // length is used.
        if (i < count) next = stock[i++];
        t.position = next - a;
        if (t.position <= 0) break;
    }
    if (in.reverse && !joints.empty()) {
        RaftJoint f = joints.front();
        joints.erase(joints.begin());
        std::reverse(joints.begin(), joints.end());
        if (!f.IsLapOrWeld()) r += static_cast<long long>(joints.size()) * f.EffectiveLength();
        // Counted from the real start, the first distance is what was left over at the far end.
        // The example above turns from 8500, 8000 into 7500, 8000, and 8500 becomes the tail.
        f.position = static_cast<std::int32_t>(r + f.position + f.length + x - first);
        joints.insert(joints.begin(), f);
    }
}

void RemoveJoint(std::vector<RaftJoint>& joints, int k) {
    if (k < 0 || k >= static_cast<int>(joints.size())) return;
    const std::size_t i = static_cast<std::size_t>(k);
    // The joints behind stay where they are: removing the second of 3000, 4000, 5000 leaves 3000,
    // 9000.
    if (i + 1 < joints.size()) joints[i + 1].position += joints[i].position;
    joints.erase(joints.begin() + k);
}

void SetSegmentLength(std::vector<RaftJoint>& joints, int k, int value, int straightLength) {
    if (joints.empty() || k < 0) return;
    value = std::abs(value);
    const int n = static_cast<int>(joints.size());
    if (k < n) {
        const std::size_t i = static_cast<std::size_t>(k);
        const int old = joints[i].position;
        // A piece includes the effective length of the joint at each of its ends: 9000 between two
        // laps of 500 is stored as 8000.
        int now = value - joints[i].EffectiveLength();
        if (k > 0) now -= joints[i - 1].EffectiveLength();
        joints[i].position = now;
        const int diff = now - old;
        if (diff == 0) return;
        if (diff < 0) {
            if (i + 1 < joints.size()) joints[i + 1].position -= diff;
            return;
        }
        int rest = diff;
        // The growing piece swallows the joints it passes. Growing the first of 3000, 2000, 6000
        // by 2500 removes the second and leaves 5500, 5500, so the last joint keeps its place.
        while (i + 1 < joints.size() && joints[i + 1].position < rest) {
            rest -= joints[i + 1].position;
            joints.erase(joints.begin() + k + 1);
        }
        if (i + 1 < joints.size()) joints[i + 1].position -= rest;
        return;
    }
    const long long tail = straightLength - Sum(joints);
    // A tail that would hardly reach past the last joint is not kept; that joint goes and the tail
    // joins the piece before.
    if (value < joints.back().length + kLeastTailOverJoint) {
        joints.pop_back();
        return;
    }
    if (value < tail) {
        joints.back().position += static_cast<std::int32_t>(tail - value);
        return;
    }
    const long long diff = value - tail;
    if (std::llabs(diff) < 2) return;
    long long rest = diff;
    // The tail grows towards the start. With joints 4000, 3000 on 9000 of bar, a tail of 5500
    // removes the second joint and moves the first to 3500.
    while (!joints.empty() && joints.back().position < rest) {
        rest -= joints.back().position;
        joints.pop_back();
    }
    if (!joints.empty()) joints.back().position -= static_cast<std::int32_t>(rest);
}

void ExtendJointsAtStart(std::vector<RaftJoint>& joints, int b) {
    if (joints.empty()) return;
    if (b > 0) {
        joints.front().position += b;
        return;
    }
    long long rest = b;
    while (!joints.empty()) {
        const int c = joints.front().position;
        if (c >= -rest) {
            const long long now = c + rest;
            joints.front().position = static_cast<std::int32_t>(now);
            if (now < kLeastTail) {
                const int left = joints.front().position;
                joints.erase(joints.begin());
                if (!joints.empty()) joints.front().position += left;
            }
            return;
        }
        // The cut passes this joint, so its distance and its own length come off the amount still
        // to cut. The sum may turn positive when the cut ends within the joint, and the next
        // distance then grows by it.
        rest += static_cast<long long>(c) + joints.front().length;
        joints.erase(joints.begin());
    }
}

void ExtendJointsAtEnd(std::vector<RaftJoint>& joints, int b, int firstStraight, int lastStraight) {
    // Lengthening at the end moves nothing, as positions count from the start.
    if (joints.empty() || b > 0) return;
    // The shorter of the first and last bar decides, since one list of joints serves both.
    long long r = static_cast<long long>(std::min(firstStraight, lastStraight)) + b;
    for (std::size_t k = 0; k < joints.size(); ++k) {
        if (joints[k].position > r) {
            joints.erase(joints.begin() + static_cast<long>(k), joints.end());
            return;
        }
        r -= joints[k].position;
        if (k + 1 == joints.size() && r - joints[k].length < kLeastTail) {
            joints.pop_back();
            return;
        }
    }
}

void TrimJoints(std::vector<RaftJoint>& joints, int straightLength) {
    long long r = straightLength;
    for (std::size_t k = 0; k < joints.size(); ++k) {
        r -= joints[k].position;
        // Once the rest is too short, this joint and all after it go: 4000, 4000 on 8200 leaves
        // 200 behind the second, so only the first stays.
        if (r < kLeastTail) {
            joints.erase(joints.begin() + static_cast<long>(k), joints.end());
            return;
        }
    }
}

} // namespace nostrel
