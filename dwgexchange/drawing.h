// exchange::Drawing: what a reader process found in a drawing file, as the library keeps it
// between the reader's stream and the records it hands to the host: the layers, the block
// definitions, the model space's shapes, and what was left out.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace exchange {

struct Colour {
    enum Method : std::uint8_t { kByLayer = 0, kByBlock = 1, kIndex = 2, kRgb = 3 };
    Method method = kByLayer;
    // kIndex: the colour number 1-255; kRgb: 0xRRGGBB.
    std::uint32_t value = 0;

    bool operator==(const Colour&) const = default;
};

struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct Vertex {
    double x = 0.0;
    double y = 0.0;
    double bulge = 0.0;
};

// One drawn shape. The fields a kind does not use stay at their defaults.
struct Shape {
    enum Kind : std::uint8_t {
        kLine = 1,
        kPolyline = 2,
        kText = 3,
        kMText = 4,
        kCircle = 5,
        kArc = 6,
        kInsert = 7,
    };
    Kind kind = kLine;
    std::string layer;
    Colour colour;
    // Drawn in a plane seen from below (extrusion z < 0): x is mirrored.
    bool mirrored = false;

    Point a;                      // line start, text insertion, centre, insertion point
    Point b;                      // line end, text alignment point
    double radius = 0.0;          // circle, arc
    double startAngle = 0.0;      // arc, radians
    double endAngle = 0.0;        // arc, radians
    double height = 0.0;          // text height
    double rotation = 0.0;        // text, insert: radians
    double widthFactor = 1.0;     // text
    std::uint8_t horizontal = 0;  // text: 0 left ... 5 fit; mtext: attachment 1-9
    std::uint8_t vertical = 0;    // text: 0 base line, 1 bottom, 2 middle, 3 top
    std::string text;             // text, mtext (raw, with its codes); insert: block name
    bool closed = false;          // polyline
    double width = 0.0;           // polyline constant width
    std::vector<Vertex> vertices; // polyline
    double scaleX = 1.0;          // insert
    double scaleY = 1.0;
    std::uint16_t columns = 1; // insert array (MINSERT); 1 x 1 for a plain insert
    std::uint16_t rows = 1;
    double columnSpacing = 0.0;
    double rowSpacing = 0.0;
};

struct Layer {
    std::string name;
    Colour colour; // kIndex or kRgb
};

struct Block {
    std::string name;
    Point base;
    std::vector<Shape> shapes;
};

struct Drawing {
    std::vector<Layer> layers;
    std::vector<Block> blocks;
    std::vector<Shape> model;
    // Kinds the reader met and left out (its own type names), with their counts.
    std::map<std::string, std::uint32_t> skipped;
    // The entities the reader met in model space, kept or not.
    std::uint32_t seen = 0;
};

} // namespace exchange
