#pragma once

namespace fw::detail {

// Closes every open window without raising its events and lets go of them
// (finalisers, and tests starting from a clean slate).
void closeAllWindows();

} // namespace fw::detail
