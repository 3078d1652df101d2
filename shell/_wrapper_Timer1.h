#pragma once

// _wrapper_Timer1: the timer a window owns. The window holds it as a member;
// the timer refers back to its window only weakly, so it never keeps the
// window alive.

#include "framework/PaneChild.h"
#include "framework/Timer.h"
#include "framework/WeakRef.h"

#include <cstdint>
#include <memory>

namespace tamrix {

class _wrapper_Timer1 : public fw::Timer, public fw::PaneChild
{
  public:
    explicit _wrapper_Timer1(fw::Window &window) : fw::Timer(window) { Constructor(); }

    const char *className() const override { return "_wrapper_Timer1"; }

    void SetWindow(const std::shared_ptr<fw::Window> &window) override;
    std::shared_ptr<fw::Window> Window() const override;
    std::int64_t GetIndex() const override { return Index; }
    void SetIndex(std::int64_t index) override { Index = index; }
    void Constructor() {}

    std::int64_t Index = 0;

  private:
    std::unique_ptr<fw::WeakRef> ownerWindow;
};

} // namespace tamrix
