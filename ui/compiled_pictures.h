// The pictures compiled into the program: the sprite sheets (:/sheets/) and the seal (:/pictures/).
#pragma once

namespace sotsugyo::ui {

// Makes them readable; naming their registration also makes the linker keep them. Cheap to repeat.
void register_compiled_pictures();

}  // namespace sotsugyo::ui
