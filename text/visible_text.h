// Control characters made visible, so that a text from my.dat cannot steer the terminal.
#pragma once

#include <string>
#include <string_view>

namespace sotsugyo {

// `utf8` as terminal mode prints it: a carriage return starts a new line as in a
// label; every other C0 control and DEL is shown in caret notation ("^[" for ESC,
// "^@" for NUL, "^?" for DEL) and each C1 control as "<U+0080>" to "<U+009F>".
std::string visible_text(std::string_view utf8);

}  // namespace sotsugyo
