// What dxflib does not report of a DXF file, found by one pass over its group pairs: the
// block that draws each dimension, the entities of model space, and the kinds of entity the
// library does not draw, by name.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

struct DxfPrescan {
    // The block names (group 2) of the DIMENSION entities, in file order.
    std::vector<std::string> dimensionBlocks;
    // Model-space entities (the ENTITIES section less paper space), attributes, vertices and
    // sequence ends not counted.
    std::uint32_t modelEntities = 0;
    // Entities of the ENTITIES and BLOCKS sections of a kind that is not drawn, by name.
    std::map<std::string, std::uint32_t> skipped;
};

DxfPrescan PrescanDxf(std::string_view text);

} // namespace exchange
