// The text front end's display on its own: what an animation leaves on the screen and tells.
#include <gtest/gtest.h>

#include "text/text_display.h"

namespace sotsugyo {
namespace {

TEST(TextDisplay, EveryAnimationEndsWithTheOverlayHiddenAndTellsItsName) {
    const struct {
        void (Display::*anime)();
        const char* name;
    } cases[] = {
        {&Display::kiritu_anime, "kiritu"},
        {&Display::kougeki_anime, "kougeki"},
        {&Display::magic_anime, "magic"},
        {&Display::dipura_anime, "dipura"},
    };
    for (const auto& c : cases) {
        TextDisplay display({}, [](const sjis&) { return false; });
        display.set_visible(Control::cg2, true);
        display.set_left(Control::cg2, 40);
        (display.*c.anime)();
        EXPECT_FALSE(display.controls().cg2_visible) << c.name;
        EXPECT_EQ(display.controls().cg2_left, 40) << c.name;  // hidden where it was
        ASSERT_EQ(display.events().size(), 1u) << c.name;
        EXPECT_EQ(display.events()[0].kind, Event::Kind::anime) << c.name;
        EXPECT_EQ(display.events()[0].text, c.name);
    }
}

}  // namespace
}  // namespace sotsugyo
