#include "host/shell/app_f.h"

// Placeholder bodies until the Clipper booleans are in.
using sys::PolygonPath;
using sys::PolygonPaths;

bool AppF::PathFactory::UnionPathsPaths(const PolygonPaths&, const PolygonPaths&, PolygonPaths&) { return false; }
bool AppF::PathFactory::UnionPathsPath(const PolygonPaths&, const PolygonPath&, PolygonPaths&) { return false; }
bool AppF::PathFactory::UnionPathPaths(const PolygonPath&, const PolygonPaths&, PolygonPaths&) { return false; }
bool AppF::PathFactory::UnionPathPath(const PolygonPath&, const PolygonPath&, PolygonPaths&) { return false; }
bool AppF::PathFactory::DifferencePathsPaths(const PolygonPaths&, const PolygonPaths&, PolygonPaths&) { return false; }
bool AppF::PathFactory::DifferencePathsPath(const PolygonPaths&, const PolygonPath&, PolygonPaths&) { return false; }
bool AppF::PathFactory::DifferencePathPaths(const PolygonPath&, const PolygonPaths&, PolygonPaths&) { return false; }
bool AppF::PathFactory::DifferencePathPath(const PolygonPath&, const PolygonPath&, PolygonPaths&) { return false; }
bool AppF::PathFactory::IntersectionPathsPaths(const PolygonPaths&, const PolygonPaths&, PolygonPaths&) {
    return false;
}
bool AppF::PathFactory::IntersectionPathsPath(const PolygonPaths&, const PolygonPath&, PolygonPaths&) {
    return false;
}
bool AppF::PathFactory::IntersectionPathPaths(const PolygonPath&, const PolygonPaths&, PolygonPaths&) {
    return false;
}
bool AppF::PathFactory::IntersectionPathPath(const PolygonPath&, const PolygonPath&, PolygonPaths&) { return false; }
