#pragma once

// Timer: raises Action through the event loop. RunMode 0 is off, 1 fires once,
// 2 fires every Period milliseconds until stopped.

#include "Object.h"

#include <functional>
#include <memory>

class QTimer;

namespace fw {

class Window;

class Timer : public Object
{
  public:
    using ActionHandler = std::function<void(Timer &)>;

    Timer();
    explicit Timer(fw::Window &window);
    ~Timer() override;

    const char *className() const override { return "Timer"; }
    const PropertyTable &properties() const override;

    std::int64_t RunMode() const { return m_runMode; }
    void setRunMode(std::int64_t mode);
    std::int64_t Period() const { return m_period; }
    void setPeriod(std::int64_t milliseconds);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on);
    // Starts the period anew.
    void Reset();

    void onAction(ActionHandler handler) { m_action = std::move(handler); }
    // For the layer and tests: one tick.
    void CallAction();
    bool isActive() const;

  private:
    void restart();

    std::unique_ptr<QTimer> m_timer;
    std::int64_t m_runMode = 0;
    std::int64_t m_period = 1000;
    bool m_enabled = true;
    ActionHandler m_action;
};

} // namespace fw
