#pragma once

// Rectangle: a filled box with a bevelled border, TopLeftColor along its top
// and left edges and BottomRightColor along the others. It can hold controls;
// assistive technology sees it as the panel that groups them.

#include "Control.h"

namespace fw {

class Rectangle : public Control
{
  public:
    explicit Rectangle(fw::Window &window);

    const char *className() const override { return "Rectangle"; }
    const PropertyTable &properties() const override;

    Color FillColor() const { return m_fill; }
    void setFillColor(Color color);
    Color TopLeftColor() const { return m_topLeft; }
    void setTopLeftColor(Color color);
    Color BottomRightColor() const { return m_bottomRight; }
    void setBottomRightColor(Color color);
    double BorderThickness() const { return m_border; }
    void setBorderThickness(double thickness);

  private:
    Color m_fill{0xFF, 0xFF, 0xFF, 0x00};
    Color m_topLeft{};
    Color m_bottomRight{};
    double m_border = 1.0;
};

} // namespace fw
