// Idle processor time: what a window costs while nobody touches it.
#pragma once

namespace sotsugyo::bench {

// From inside a running event loop: lets the window settle, then counts the user plus system time
// of the whole process over `seconds`, prints it (and the share SDL's audio thread took, when there
// is one), and ends the event loop.
void measure_idle(int seconds);

}  // namespace sotsugyo::bench
