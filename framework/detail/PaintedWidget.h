#pragma once

#include <QWidget>

#include <functional>

namespace fw::detail {

// A widget whose painting and mouse presses are the control's.
class PaintedWidget : public QWidget
{
  public:
    using Paint = std::function<void(QPainter &)>;
    using Press = std::function<bool(int x, int y)>;

    PaintedWidget(QWidget *parent, Paint paint, Press press = {})
        : QWidget(parent), m_paint(std::move(paint)), m_press(std::move(press))
    {
    }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

  private:
    Paint m_paint;
    Press m_press;
};

} // namespace fw::detail
