// What terminal mode prints: the screen of labels and keys, the boxes and the questions.
#pragma once

#include <iosfwd>
#include <vector>

#include "text/text_display.h"

namespace sotsugyo {

void show_events(const std::vector<Event>& events, std::ostream& out);
void show_screen(const Controls& controls, std::ostream& out);
void show_question(const sjis& question, std::ostream& out);
// After a line that is no key.
void show_key_hint(std::ostream& out);

}  // namespace sotsugyo
