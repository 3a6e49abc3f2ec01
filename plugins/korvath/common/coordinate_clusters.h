// CoordinateClusters and QuantizePoints: lay a set of sketch points out to fill a box,
// keeping coordinates within 5 of each other together and taking the excess of a too-wide
// layout from its wide gaps first.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

struct CoordinateCluster {
    // The coordinates put into this cluster; the first one's value is the cluster's value.
    std::vector<double*> members;
    // Distance from the previous cluster's value (0 for the first cluster).
    double gap = 0;

    double Value() const { return *members.front(); }
};

// The clusters of one axis in ascending order of their values. The coordinates are the
// caller's and must stay where they are while the clusters live.
class CoordinateClusters {
public:
    // The first cluster (in order) whose value is less than 5 from the coordinate takes it;
    // otherwise it starts a new cluster in value order.
    void Add(double* coordinate);
    // Takes the excess from the gaps wider than 20 in proportion to their size without
    // taking any of them below 20, and only when none is wider from all gaps alike.
    void Shrink(double excess);
    // Overwrites every coordinate with its cluster's new value, the layout centred in 0..size.
    void Place(double size);
    // The sum of the gaps greater than the limit, the first cluster's never counted.
    double SumGapsAbove(double limit) const;
    // Last value minus first value; 0 for no cluster.
    double Extent() const;

    const std::vector<CoordinateCluster>& Clusters() const { return clusters_; }

private:
    std::vector<CoordinateCluster> clusters_;
};

// Multiplies every y by the y factor, clusters x and y, shrinks each axis to the width and
// the height and places it centred in them.
void QuantizePoints(std::vector<sys::Point2d>* points, int width, int height, int yFactor);

} // namespace korvath
