#include "PaintedWidget.h"

#include "AccessibleRoles.h"

#include <QMouseEvent>
#include <QPainter>

namespace fw::detail {

PaintedWidget::PaintedWidget(QWidget *parent, QAccessible::Role role, Paint paint, Press press)
    : QWidget(parent), m_role(role), m_paint(std::move(paint)), m_press(std::move(press))
{
    installAccessibleRoles();
}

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
