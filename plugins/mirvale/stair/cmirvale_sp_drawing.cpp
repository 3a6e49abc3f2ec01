// A stair on the screen: its outline and landings in plan, its beams and platforms in 3D, all
// placed through the stair's frames.
#include "plugins/mirvale/stair/cmirvale_sp.h"

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/fill/build_pattern_fill.h"

namespace mirvale {

void CMirvale_SP::WorldDraw(sys::WorldDraw* draw, int /*colorMode*/) {
    if (draw == nullptr) return;
    const int mode = draw->RenderMode();
    draw->PushMatrix();
    const sys::Color colour = GetColor();
    draw->SetColor(colour.Red(), colour.Green(), colour.Blue());
    sys::Matrix44 stair;
    StairTransform(stair);
    draw->MultMatrix(stair);
    const int w = TotalWidth();
    const int n = static_cast<int>(assemblies.size());
    if (mode == 0) {
        // Without assemblies there is no landing to measure the near end by.
        const double d0 = n > 0 ? static_cast<int>(assemblies[0].LandingDepth()) : 0;
        const sys::Point2d outline[4] = {
            {0, -d0}, {double(w), -d0}, {double(w), stairLength - d0}, {0, stairLength - d0}};
        draw->DrawPolyline(outline, 4, 1, true);
        if (locked) {
            if (lockHatch.count == 0) sys::BuildPatternFill(lockHatch, outline, 4, 2, 50);
            draw->DrawVertexBuffer(lockHatch);
        }
        for (int i = 0; i < n && i < 2; ++i) {
            sys::Matrix44 m;
            FlightTransform(i, m);
            m.m[3][2] = 0; // the plan lies flat whatever the flight's height
            draw->PushMatrix();
            draw->MultMatrix(m);
            // The second flight of a double-flight stair and every flight of a scissor stair
            // name their platform; the others show its walking arrow.
            PlatformLabel label;
            const bool labelled = StairKind() == 2 || i == 1;
            if (labelled) {
                label.elevation = AbsoluteTop();
                label.caption = name;
                sys::Matrix44 placement;
                PlatformTransform(i, placement);
                placement = sys::Matrix44::Multiply(placement, m);
                StairTransform(placement);
                if (!placement.Invert()) placement = sys::Matrix44();
                label.correction = placement;
            }
            assemblies[static_cast<std::size_t>(i)].DrawPlan(draw, FlightWidth(i), w, labelled ? &label : nullptr);
            draw->PopMatrix();
        }
    } else if (mode >= 1 && mode <= 3) {
        for (int i = 0; i < n; ++i) {
            sys::Matrix44 m;
            FlightTransform(i, m);
            draw->PushMatrix();
            draw->MultMatrix(m);
            const LT_ZZ& a = assemblies[static_cast<std::size_t>(i)];
            if (mode == 1)
                a.DrawSolid(draw, FlightWidth(i), w, !directionFlag);
            else
                a.DrawEdges(draw, FlightWidth(i), w);
            draw->PopMatrix();
        }
    }
    draw->PopMatrix();
}

} // namespace mirvale
