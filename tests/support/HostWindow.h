#pragma once

// A window of no program class, built and not shown, that holds the controls a
// test applies property lists to.

#include "framework/PropertyList.h"
#include "framework/Window.h"

#include <memory>
#include <string>

class HostWindow
{
  public:
    explicit HostWindow(const std::string &className) { window->Constructor(className); }

    // A control of class C made as the program makes its controls, under this name.
    template <class C> std::shared_ptr<C> add(const std::string &name)
    {
        auto control = window->New<C>();
        window->AddControl(name, control);
        return control;
    }

    // The same, with this list applied to it.
    template <class C> std::shared_ptr<C> add(const std::string &name, const fw::PropertyRows &rows)
    {
        auto control = add<C>(name);
        fw::SetProperties(*control, fw::encodePropertyList(rows));
        return control;
    }

    const std::shared_ptr<fw::Window> window = std::make_shared<fw::Window>();
};
