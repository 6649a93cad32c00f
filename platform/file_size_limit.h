// What a write past the file size limit does to the program.
#pragma once

namespace sotsugyo::platform {

// Makes a write past the file size limit fail, as a full disk fails it, instead of ending the
// program in the middle of a save; the save then says so.
void let_writes_past_the_size_limit_fail();

}  // namespace sotsugyo::platform
