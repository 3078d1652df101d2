#pragma once

// Canvas: a drawing area that shows its Backdrop picture from its top-left
// corner; without one it stays blank. MouseDown reports presses in canvas
// coordinates; True marks the press handled. Assistive technology sees it as
// an image, named by its AccessibleName.

#include "Control.h"

#include <functional>

namespace fw {

class Picture;

class Canvas : public Control
{
  public:
    using MouseDownHandler = std::function<bool(Canvas &, std::int64_t, std::int64_t)>;

    explicit Canvas(fw::Window &window);

    const char *className() const override { return "Canvas"; }
    const PropertyTable &properties() const override;

    std::shared_ptr<Picture> Backdrop() const { return m_backdrop; }
    void setBackdrop(std::shared_ptr<Picture> picture);
    void setTabStop(bool on) override;

    void onMouseDown(MouseDownHandler handler) { m_mouseDown = std::move(handler); }
    // For the layer: a press on the canvas; True when handled.
    bool raiseMouseDown(std::int64_t x, std::int64_t y);

  private:
    std::shared_ptr<Picture> m_backdrop;
    MouseDownHandler m_mouseDown;
};

} // namespace fw
