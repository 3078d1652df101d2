#pragma once

namespace fw::detail {

// Remembers the GUI thread (the thread that started the toolkit).
void recordGuiThread();
// Raises ThreadAccessingUIException when called off the GUI thread.
void requireGuiThread(const char *operation);

} // namespace fw::detail
