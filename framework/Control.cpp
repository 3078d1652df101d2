#include "Control.h"

#include "PropertyTable.h"
#include "RuntimeException.h"
#include "Window.h"
#include "detail/GuiThread.h"
#include "detail/ToolkitInt.h"

#include <QWidget>

#include <algorithm>
#include <limits>

namespace fw {

Control::Control(fw::Window &window, QWidget *widget) : m_widget(widget)
{
    detail::requireGuiThread("control constructor");
    m_window = std::static_pointer_cast<fw::Window>(window.shared_from_this());
    // A control made after its window is on screen shows like one made before.
    if (m_widget)
        m_widget->setVisible(true);
}

Control::~Control() = default;

const PropertyTable &Control::properties() const
{
    using T = PropertyType;
    static const PropertyTable table{
        property("Name", T::String, &Control::setName),
        property("Index", T::Integer, &Control::setIndex),
        property("Left", T::Integer, &Control::setLeft),
        property("Top", T::Integer, &Control::setTop),
        property("Width", T::Integer, &Control::setWidth),
        property("Height", T::Integer, &Control::setHeight),
        property("LockLeft", T::Boolean, &Control::setLockLeft),
        property("LockTop", T::Boolean, &Control::setLockTop),
        property("LockRight", T::Boolean, &Control::setLockRight),
        property("LockBottom", T::Boolean, &Control::setLockBottom),
        property("TabIndex", T::Integer, &Control::setTabIndex),
        stored("TabPanelIndex", T::Integer),
        property("TabStop", T::Boolean, &Control::setTabStop),
        stored("AllowAutoDeactivate", T::Boolean),
        property("Enabled", T::Boolean, &Control::setEnabled),
        property("Tooltip", T::String, &Control::setTooltip),
        property("Visible", T::Boolean, &Control::setVisible),
        stored("Transparent", T::Boolean),
        stored("DataSource", T::String),
        stored("DataField", T::String),
    };
    return table;
}

std::shared_ptr<fw::Window> Control::Window() const
{
    return m_window.lock();
}

bool Control::windowBeingBuilt() const
{
    auto window = m_window.lock();
    return window && window->isOpen() && !window->isBuilt();
}

void Control::setName(std::string name)
{
    m_name = std::move(name);
    if (m_widget)
        m_widget->setObjectName(QString::fromStdString(m_name));
}

void Control::setLeft(std::int64_t left)
{
    m_left = left;
    updateGeometry();
}

void Control::setTop(std::int64_t top)
{
    m_top = top;
    updateGeometry();
}

void Control::setWidth(std::int64_t width)
{
    m_width = width;
    updateGeometry();
}

void Control::setHeight(std::int64_t height)
{
    m_height = height;
    updateGeometry();
}

void Control::setTabStop(bool on)
{
    m_tabStop = on;
}

bool Control::Enabled() const
{
    return m_widget && m_widget->isEnabled();
}

void Control::setEnabled(bool on)
{
    if (m_widget)
        m_widget->setEnabled(on);
}

void Control::setVisible(bool visible)
{
    m_visible = visible;
    // A hidden control stays hidden when its window is shown.
    if (m_widget)
        m_widget->setVisible(visible);
}

std::string Control::Tooltip() const
{
    return m_widget ? m_widget->toolTip().toStdString() : std::string();
}

void Control::setTooltip(std::string text)
{
    if (m_widget)
        m_widget->setToolTip(QString::fromStdString(text));
}

std::string Control::AccessibleName() const
{
    return m_widget ? m_widget->accessibleName().toStdString() : std::string();
}

void Control::setAccessibleName(std::string name)
{
    if (m_widget)
        m_widget->setAccessibleName(QString::fromStdString(name));
}

std::string Control::AccessibleDescription() const
{
    return m_widget ? m_widget->accessibleDescription().toStdString() : std::string();
}

void Control::setAccessibleDescription(std::string text)
{
    if (m_widget)
        m_widget->setAccessibleDescription(QString::fromStdString(text));
}

void Control::placeInside(const std::string &containerName)
{
    auto window = m_window.lock();
    if (!window)
        throw NilObjectException("the control's window is gone");
    auto container = window->ControlByName<Control>(containerName);
    if (container.get() == this)
        throw IllegalCastException("a control cannot sit inside itself");
    for (auto outer = container->container(); outer; outer = outer->container()) {
        if (outer.get() == this)
            throw IllegalCastException("placing the control there would nest it inside itself");
    }
    m_container = container;
    if (m_widget && container->widget()) {
        m_widget->setParent(container->widget());
        updateGeometry();
        m_widget->setVisible(m_visible);
    }
}

void Control::followWindowResize(std::int64_t dw, std::int64_t dh)
{
    // A list may set any 64-bit place or size; following the window stops at the ends.
    const auto follow = [](std::int64_t &value, std::int64_t by) {
        if (__builtin_add_overflow(value, by, &value))
            value = by > 0 ? std::numeric_limits<std::int64_t>::max()
                           : std::numeric_limits<std::int64_t>::min();
    };
    if (m_lockRight && m_lockLeft)
        follow(m_width, dw);
    else if (m_lockRight)
        follow(m_left, dw);
    if (m_lockBottom && m_lockTop)
        follow(m_height, dh);
    else if (m_lockBottom)
        follow(m_top, dh);
    updateGeometry();
}

void Control::updateGeometry()
{
    if (!m_widget)
        return;
    // Whatever a list asks for is held to what a window can show.
    using detail::toolkitPlace;
    int x = toolkitPlace(m_left);
    int y = toolkitPlace(m_top);
    // Left and Top are window coordinates; the widget sits in its container's.
    if (auto outer = container()) {
        x = toolkitPlace(std::int64_t{x} - toolkitPlace(outer->Left()));
        y = toolkitPlace(std::int64_t{y} - toolkitPlace(outer->Top()));
    }
    m_widget->setGeometry(x, y, detail::toolkitSide(m_width), detail::toolkitSide(m_height));
    geometryChanged();
}

} // namespace fw
