#include "Canvas.h"

#include "Picture.h"
#include "PropertyTable.h"
#include "Runtime.h"
#include "Window.h"
#include "detail/GuiThread.h"
#include "detail/PaintedWidget.h"

#include <QPainter>

namespace fw {

Canvas::Canvas(fw::Window &window)
    : Control(window, new detail::PaintedWidget(
                          window.contentWidget(), QAccessible::Graphic,
                          [this](QPainter &painter) {
                              if (m_backdrop && !m_backdrop->pixmap().isNull())
                                  painter.drawPixmap(0, 0, m_backdrop->pixmap());
                          },
                          [this](int x, int y) { return raiseMouseDown(x, y); }))
{
}

const PropertyTable &Canvas::properties() const
{
    using T = PropertyType;
    static const PropertyTable table{Control::properties(),
                                     {
                                         stored("AllowFocusRing", T::Boolean),
                                         stored("AllowFocus", T::Boolean),
                                         stored("AllowTabs", T::Boolean),
                                         stored("DoubleBuffer", T::Boolean),
                                     }};
    return table;
}

void Canvas::setBackdrop(std::shared_ptr<Picture> picture)
{
    detail::requireGuiThread("Canvas.Backdrop");
    m_backdrop = std::move(picture);
    if (widget())
        widget()->update();
}

void Canvas::setTabStop(bool on)
{
    // A canvas shows a picture; it takes no keyboard focus of its own.
    Control::setTabStop(on);
}

bool Canvas::raiseMouseDown(std::int64_t x, std::int64_t y)
{
    if (!m_mouseDown)
        return false;
    auto keep = shared_from_this();
    bool handled = false;
    detail::callProgramCode([&] { handled = m_mouseDown(*this, x, y); });
    return handled;
}

} // namespace fw
