#pragma once

namespace fw::detail {

// Makes assistive technology see the layer's own widgets in their roles: a
// window as a frame, a painted control in the role it was made with. Qt would
// report them all as fillers. Safe to call any number of times.
void installAccessibleRoles();

} // namespace fw::detail
