#pragma once

#include "../Color.h"

#include <QColor>

namespace fw::detail {

// A layout colour as the toolkit takes it: alpha 0 in a list means opaque.
inline QColor toQColor(Color c)
{
    return QColor(c.red(), c.green(), c.blue(), 255 - c.alpha());
}

} // namespace fw::detail
