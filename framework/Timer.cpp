#include "Timer.h"

#include "PropertyTable.h"
#include "Runtime.h"
#include "detail/GuiThread.h"
#include "detail/ToolkitInt.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace fw {

Timer::Timer() : m_timer(std::make_unique<QTimer>())
{
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] {
        if (m_runMode == 1)
            m_runMode = 0;
        CallAction();
    });
}

Timer::Timer(fw::Window &) : Timer() {}

Timer::~Timer() = default;

const PropertyTable &Timer::properties() const
{
    using T = PropertyType;
    static const PropertyTable table{
        property("RunMode", T::Enumeration, &Timer::setRunMode),
        property("Period", T::Integer, &Timer::setPeriod),
        property("Enabled", T::Boolean, &Timer::setEnabled),
    };
    return table;
}

void Timer::setRunMode(std::int64_t mode)
{
    detail::requireGuiThread("Timer.RunMode");
    m_runMode = mode;
    restart();
}

void Timer::setPeriod(std::int64_t milliseconds)
{
    detail::requireGuiThread("Timer.Period");
    m_period = milliseconds;
    if (m_timer->isActive())
        restart();
}

void Timer::setEnabled(bool on)
{
    detail::requireGuiThread("Timer.Enabled");
    m_enabled = on;
    restart();
}

void Timer::Reset()
{
    restart();
}

void Timer::CallAction()
{
    if (!m_action)
        return;
    auto keep = shared_from_this();
    detail::callProgramCode([this] { m_action(*this); });
}

bool Timer::isActive() const
{
    return m_timer->isActive();
}

void Timer::restart()
{
    detail::requireGuiThread("Timer");
    m_timer->stop();
    if (!m_enabled || m_runMode == 0)
        return;
    m_timer->setSingleShot(m_runMode == 1);
    // Held at the toolkit's longest period: wrapped, a long one would fire at once.
    m_timer->start(detail::toolkitInt(std::max<std::int64_t>(m_period, 0)));
}

} // namespace fw
