// What assistive technology is told about the controls the window paints itself: the caption
// labels are static text, the gauge a progress bar with its value, the picture slots graphics; and
// the three windows are windows.
#pragma once

namespace sotsugyo::ui {

// Lets Qt's accessibility find the interfaces of the painted controls. Once is enough; more calls
// change nothing.
void install_accessibility();

}  // namespace sotsugyo::ui
