#pragma once

#include <string_view>

namespace tamrix {

// The help text of the information window, byte for byte as the resource file
// holds it: lines separated by single CR characters.
std::string_view InformationText();

} // namespace tamrix
