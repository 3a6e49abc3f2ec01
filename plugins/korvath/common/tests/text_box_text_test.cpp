// The text the side panels read back from a text box: cut to the record's capacity.
#include <gtest/gtest.h>

#include <string>

#include "plugins/korvath/common/text_box_text.h"
#include "tolvek/ui/widgets/text_box.h"

namespace korvath {
namespace {

TEST(TextBoxText, AtMostTheCapacityOfTheBoxsText) {
    const struct {
        const wchar_t* typed;
        int capacity;
        const wchar_t* read;
    } cases[] = {
        {L"DJ-1", 255, L"DJ-1"},      // shorter than the capacity: whole
        {L"C12@200", 7, L"C12@200"},  // exactly the capacity: whole
        {L"C12@200", 3, L"C12"},      // longer: the first three characters
        {L"承台CT-1", 2, L"承台"},     // characters, not bytes
        {L"", 10, L""},
        {L"DJ-1", 0, L""},            // no room at all
        {L"DJ-1", -5, L""},           // a negative capacity reads nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capacity);
        ui::TextBox box;
        box.SetText(c.typed);
        EXPECT_EQ(TextBoxText(box, c.capacity), c.read);
    }
}

} // namespace
} // namespace korvath
