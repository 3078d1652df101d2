#include "Slider.h"

#include "PropertyTable.h"
#include "Runtime.h"
#include "Window.h"
#include "detail/ToolkitInt.h"

#include <QSlider>

#include <algorithm>
#include <limits>

namespace fw {

using detail::toolkitInt;

Slider::Slider(fw::Window &window)
    : Control(window, new QSlider(Qt::Horizontal, window.contentWidget()))
{
    QObject::connect(slider(), &QSlider::valueChanged, slider(), [this] {
        if (!m_valueChanged)
            return;
        auto keep = shared_from_this();
        detail::callProgramCode([this] { m_valueChanged(*this); });
    });
}

const PropertyTable &Slider::properties() const
{
    using T = PropertyType;
    static const PropertyTable table{
        Control::properties(),
        {
            property("Value", T::Integer, &Slider::setValue),
            property("MinimumValue", T::Integer, &Slider::setMinimumValue),
            property("MaximumValue", T::Integer, &Slider::setMaximumValue),
            property("LineStep", T::Integer, &Slider::setLineStep),
            property("PageStep", T::Integer, &Slider::setPageStep),
            property("AllowLiveScrolling", T::Boolean, &Slider::setAllowLiveScrolling),
            stored("TickMarkStyle", T::Enumeration),
        }};
    return table;
}

QSlider *Slider::slider() const
{
    return static_cast<QSlider *>(widget());
}

std::int64_t Slider::Value() const
{
    return slider() ? slider()->value() : 0;
}

void Slider::setValue(std::int64_t value)
{
    if (slider())
        slider()->setValue(toolkitInt(value));
}

std::int64_t Slider::MinimumValue() const
{
    return slider() ? slider()->minimum() : 0;
}

void Slider::setMinimumValue(std::int64_t value)
{
    if (slider())
        slider()->setMinimum(toolkitInt(value));
}

std::int64_t Slider::MaximumValue() const
{
    return slider() ? slider()->maximum() : 0;
}

void Slider::setMaximumValue(std::int64_t value)
{
    if (slider())
        slider()->setMaximum(toolkitInt(value));
}

std::int64_t Slider::LineStep() const
{
    return slider() ? slider()->singleStep() : 0;
}

void Slider::setLineStep(std::int64_t step)
{
    if (slider())
        slider()->setSingleStep(toolkitInt(step));
}

std::int64_t Slider::PageStep() const
{
    return slider() ? slider()->pageStep() : 0;
}

void Slider::setPageStep(std::int64_t step)
{
    if (slider())
        slider()->setPageStep(toolkitInt(step));
}

bool Slider::AllowLiveScrolling() const
{
    return slider() && slider()->hasTracking();
}

void Slider::setAllowLiveScrolling(bool on)
{
    if (slider())
        slider()->setTracking(on);
}

void Slider::setTabStop(bool on)
{
    Control::setTabStop(on);
    if (slider())
        slider()->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace fw
