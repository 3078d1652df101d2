#include "PaintedWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace fw::detail {

void PaintedWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_paint)
        m_paint(painter);
}

void PaintedWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (m_press && m_press(at.x(), at.y()))
        event->accept();
    else
        event->ignore();
}

} // namespace fw::detail
