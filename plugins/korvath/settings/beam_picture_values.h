// The values that the beam settings page's pictures draw and take: each picture (a
// schematic document of the module) names its values by ID; the page's canvas asks for the
// text of an ID when it draws and hands back an edited text (for a check mark, "true" when
// it was clear and an empty text when it was set). The pictures work on the page's working
// copies only.
#pragma once

#include <string>

namespace korvath {

class BeamSettings;
struct FloorBeamSettings;

class BeamPictureValues {
public:
    // `floor` is the floor record of the floor page's cover picture (1062), else null;
    // `project` the module's applied beam settings that 1062 shows while the floor uses them.
    BeamPictureValues(BeamSettings* settings, FloorBeamSettings* floor, const BeamSettings* project);

    // The text of a value; for a check, "1" when its mark is set and "0" when not.
    std::wstring Get(int picture, int id) const;
    // An entry for a value. A number is read by the rule for typed numbers: out of its range or
    // no number, it is refused in a message box naming the value and its range, and the value
    // is kept; a fraction is rounded to the millimetre and said.
    void Set(int picture, int id, const std::wstring& text);
    // Whether the shape `id` of the picture shows for the chosen variant (the steel-column
    // picture 220 hides the hook length unless the bars are hooked).
    bool ShapeShown(int picture, int id) const;

    // Up to three cover values from the first 255 characters of `text`: each run of digits,
    // capped at 200, a run worth 0 skipped. Three that are not all equal are kept separated by
    // single blanks, otherwise the first one alone; a text of no cover leaves the field as it was.
    static void FormatCoverValues(const std::wstring& text, std::wstring* field);

private:
    BeamSettings* settings_;
    FloorBeamSettings* floor_;
    const BeamSettings* project_;
};

} // namespace korvath
