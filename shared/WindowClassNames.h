#pragma once

namespace tamrix {

// The qualified names of the three window classes: the runtime keeps each
// class's implicit instance, its events and its accessor under them. The
// calculator window reaches the splash and information windows by these names
// alone, as the shell above it builds them.
inline constexpr const char *kAboutWndClass = "AboutWnd.AboutWnd";
inline constexpr const char *kInfoWndClass = "InfoWnd.InfoWnd";
inline constexpr const char *kControlWndClass = "ControlWnd.ControlWnd";

} // namespace tamrix
