#pragma once

namespace fw::detail {

// Makes assistive technology see the layer's own widgets in their roles: a
// window as a frame, a painted control in the role it was made with (Qt would
// report them all as fillers), and gives the line edits and text areas text
// interfaces that answer every query at once (AccessibleLineEdit,
// AccessibleTextEdit, AccessibleTextGuard). Safe to call any number of times.
void installAccessibleRoles();

} // namespace fw::detail
