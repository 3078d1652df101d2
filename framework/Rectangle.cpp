#include "Rectangle.h"

#include "PropertyTable.h"
#include "Window.h"
#include "detail/Colors.h"
#include "detail/PaintedWidget.h"

#include <QPainter>

#include <cmath>

namespace fw {

using detail::toQColor;

Rectangle::Rectangle(fw::Window &window)
    : Control(window, new detail::PaintedWidget(
                          window.contentWidget(), QAccessible::Grouping, [this](QPainter &painter) {
                              const QRect box = widget()->rect();
                              painter.fillRect(box, toQColor(m_fill));
                              const int edge = std::max(0, static_cast<int>(std::lround(m_border)));
                              if (edge == 0)
                                  return;
                              painter.fillRect(QRect(0, 0, box.width(), edge), toQColor(m_topLeft));
                              painter.fillRect(QRect(0, 0, edge, box.height()),
                                               toQColor(m_topLeft));
                              painter.fillRect(QRect(0, box.height() - edge, box.width(), edge),
                                               toQColor(m_bottomRight));
                              painter.fillRect(QRect(box.width() - edge, 0, edge, box.height()),
                                               toQColor(m_bottomRight));
                          }))
{
}

const PropertyTable &Rectangle::properties() const
{
    using T = PropertyType;
    static const PropertyTable table{
        Control::properties(),
        {
            property("FillColor", T::Color, &Rectangle::setFillColor),
            property("TopLeftColor", T::Color, &Rectangle::setTopLeftColor),
            property("BottomRightColor", T::Color, &Rectangle::setBottomRightColor),
            property("BorderThickness", T::Double, &Rectangle::setBorderThickness),
        }};
    return table;
}

void Rectangle::setFillColor(Color color)
{
    m_fill = color;
    if (widget())
        widget()->update();
}

void Rectangle::setTopLeftColor(Color color)
{
    m_topLeft = color;
    if (widget())
        widget()->update();
}

void Rectangle::setBottomRightColor(Color color)
{
    m_bottomRight = color;
    if (widget())
        widget()->update();
}

void Rectangle::setBorderThickness(double thickness)
{
    m_border = thickness;
    if (widget())
        widget()->update();
}

} // namespace fw
