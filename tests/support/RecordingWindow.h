#pragma once

// A window that records which of its events ran, in order. Each test gives it
// a class name of its own, because the event registry outlives a test.

#include "framework/Runtime.h"
#include "framework/Window.h"

#include <algorithm>
#include <string>
#include <vector>

class RecordingWindow : public fw::Window
{
  public:
    std::vector<std::string> log;

    void Layout() override { log.push_back("Layout"); }
    void CreateControls() override { log.push_back("CreateControls"); }
    void Event_Open() override { log.push_back("Open"); }
    void Event_Activate() override { log.push_back("Activate"); }
    void Event_Close() override { log.push_back("Close"); }
    void Event_EnableMenuItems() override { log.push_back("EnableMenuItems"); }
    bool IsEventImplemented(const std::string &eventName) const override
    {
        return fw::RuntimeIsEventHandled(qualifiedClassName(), eventName);
    }

    long count(const std::string &event) const { return std::count(log.begin(), log.end(), event); }
};
