#pragma once

// Slider: a horizontal slider over whole positions. ValueChanged is raised at
// every change of Value: by the user (at each position passed while dragging,
// with live scrolling) and by code.

#include "Control.h"

#include <functional>

class QSlider;

namespace fw {

class Slider : public Control
{
  public:
    using ValueChangedHandler = std::function<void(Slider &)>;

    explicit Slider(fw::Window &window);

    const char *className() const override { return "Slider"; }
    const PropertyTable &properties() const override;

    std::int64_t Value() const;
    void setValue(std::int64_t value);
    std::int64_t MinimumValue() const;
    void setMinimumValue(std::int64_t value);
    std::int64_t MaximumValue() const;
    void setMaximumValue(std::int64_t value);
    std::int64_t LineStep() const;
    void setLineStep(std::int64_t step);
    std::int64_t PageStep() const;
    void setPageStep(std::int64_t step);
    bool AllowLiveScrolling() const;
    void setAllowLiveScrolling(bool on);
    void setTabStop(bool on) override;

    void onValueChanged(ValueChangedHandler handler) { m_valueChanged = std::move(handler); }

  private:
    QSlider *slider() const;

    ValueChangedHandler m_valueChanged;
};

} // namespace fw
