#pragma once

#include <QAccessible>
#include <QWidget>

#include <functional>

namespace fw::detail {

// A widget whose painting and mouse presses are the control's. Assistive
// technology sees it in the role the control gives it (a picture, a panel),
// not as an anonymous filler.
class PaintedWidget : public QWidget
{
  public:
    using Paint = std::function<void(QPainter &)>;
    using Press = std::function<bool(int x, int y)>;

    PaintedWidget(QWidget *parent, QAccessible::Role role, Paint paint, Press press = {});

    QAccessible::Role accessibleRole() const { return m_role; }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

  private:
    QAccessible::Role m_role;
    Paint m_paint;
    Press m_press;
};

} // namespace fw::detail
