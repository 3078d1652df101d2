// Which window events each window class takes: the layer raises only these,
// so a missing entry silently drops a behaviour and an extra one adds one.
// Every taken event but InfoWnd's Open is also caught by a behaviour test when
// dropped; Open changes nothing while the window's list builds it visible, so
// this table is its guard, and the guard against events a class must not take.

#include "AppFixture.h"

#include "AboutWnd.h"
#include "InfoWnd.h"
#include "Tamrix.h"
#include "calculator/ControlWnd.h"

#include <memory>
#include <string>

namespace {

using tamrix::AboutWnd;
using tamrix::ControlWnd;
using tamrix::InfoWnd;

class EventTablesTest : public AppFixture
{
};

TEST_F(EventTablesTest, EachWindowClassTakesItsOwnEvents)
{
    // Unbuilt objects: the answer is the class's, not a built window's.
    const std::shared_ptr<fw::Window> about = std::make_shared<AboutWnd>();
    const std::shared_ptr<fw::Window> info = std::make_shared<InfoWnd>();
    const std::shared_ptr<fw::Window> control = std::make_shared<ControlWnd>();

    struct Row
    {
        const fw::Window *window;
        const char *event;
        bool taken;
    };
    const Row rows[] = {
        {about.get(), "Layout", true},
        {about.get(), "CreateControls", true},
        {about.get(), "KeyDown", true},
        {about.get(), "MouseDown", true},
        {about.get(), "Open", false},
        {about.get(), "Activate", false},
        {about.get(), "Close", false},
        {about.get(), "EnableMenuItems", false},

        {info.get(), "Layout", true},
        {info.get(), "CreateControls", true},
        {info.get(), "EnableMenuItems", true},
        {info.get(), "Open", true},
        {info.get(), "Activate", false},
        {info.get(), "Close", false},
        {info.get(), "KeyDown", false},
        {info.get(), "MouseDown", false},

        {control.get(), "Activate", true},
        {control.get(), "Close", true},
        {control.get(), "CreateControls", true},
        {control.get(), "EnableMenuItems", true},
        {control.get(), "Layout", true},
        {control.get(), "Open", false},
        {control.get(), "Deactivate", false},
        {control.get(), "KeyDown", false},
        {control.get(), "MouseDown", false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(row.window->IsEventImplemented(row.event), row.taken)
            << row.window->className() << " " << row.event;

    tamrix::Tamrix app;
    for (const char *event : {"Open", "Activate", "Close", "EnableMenuItems"})
        EXPECT_FALSE(app.IsEventImplemented(event)) << event;
}

} // namespace
