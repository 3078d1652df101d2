#pragma once

namespace tamrix {

// The maker's one-line notice: the application's long version, the splash
// window's bottom line and the calculator's top-right line.
inline constexpr const char *kMakersNotice = "(c) 2026 Tamrix developers";

} // namespace tamrix
