// One PNG with every picture and sheet side by side at twice their size, for review.
#pragma once

#include <string>

namespace art {

void save_contact_sheet(const std::string& path);

}  // namespace art
