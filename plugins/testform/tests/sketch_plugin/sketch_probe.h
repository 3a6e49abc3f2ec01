// What the test module tells about its form and canvas, as plain values: the test program
// reads another module's state through this record alone, never through the module's objects.
// The module publishes a ReadSketchProbe under the module data "probe".
#pragma once

#include "platform/windows.h"

namespace sketchplugin {

struct SketchProbe {
    HWND form = nullptr;
    HWND toolBar = nullptr;
    HWND split = nullptr;
    HWND sidePanel = nullptr;
    HWND canvas = nullptr;
    int toolItems = 0;
    RECT toolItemBounds[4] = {}; // toolbar client coordinates
    int toolBarHeight = 0;
    int splitOrientation = -1;
    int items = 0;        // canvas items that are not removed
    int removedItems = 0; // removed items kept for undo
    int undoRecords = 0;
    int redoRecords = 0;
    bool prompting = false;  // a prompt of the command waits for input
    bool rubberBand = false; // a jig follows the pointer
    bool renderer = false;   // the host made the canvas's renderer
    double pixelSize = 0.0;  // world units per pixel of the canvas
    double lastDimensionLength = -1.0; // of the last dimension not removed; -1 when none
};

using ReadSketchProbe = void (*)(SketchProbe* probe);

} // namespace sketchplugin
