// The runtime's class table: a library below a window class reaches the
// class's window by its qualified name alone.

#include "GuiTest.h"
#include "RecordingWindow.h"

#include "framework/RuntimeException.h"

#include <memory>

namespace {

using ClassTableTest = GuiTest;

class ByName : public RecordingWindow
{
};

TEST_F(ClassTableTest, ReachesTheImplicitInstanceByNameAndRefusesAnUnknownName)
{
    fw::RuntimeRegisterWindowClass("Test.ByName", []() -> std::shared_ptr<fw::Window> {
        return fw::Window::implicitInstance<ByName>("Test.ByName");
    });

    auto built = fw::RuntimeImplicitInstance("Test.ByName");
    ASSERT_NE(std::dynamic_pointer_cast<ByName>(built), nullptr);
    EXPECT_EQ(fw::Window::GetImplicitWindow("Test.ByName"), built);
    // The open window, not a new one.
    EXPECT_EQ(fw::RuntimeImplicitInstance("Test.ByName"), built);

    EXPECT_THROW(fw::RuntimeImplicitInstance("Test.Unregistered"), fw::NilObjectException);
}

} // namespace
