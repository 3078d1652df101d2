#pragma once

// Window: the base of every program window.
//
// How a window comes to be: a class's implicit-instance accessor asks
// implicitInstance<W>(qualified name). When no window of that class is open it
// makes one and runs Constructor, which registers it as the instance at once,
// raises Layout (menu bar, window list), CreateControls (New, AddControl,
// ControlByName, SetProperties, handler bindings), then Open, and shows it
// when its Visible property is True. A hidden window is still open; a closed
// one is gone, and the next reference builds a new one.
//
// Events reach the program only where the class implements them, as its
// IsEventImplemented says: Activate each time the window becomes active,
// Close when the user closes it, EnableMenuItems before one of its menus
// opens, KeyDown and MouseDown for keys and presses no control took.
// Each handler runs through the runtime's exception guard.
//
// The window owns its top-level widget, and through Qt's parent-child tie every
// control's widget; the window goes when the layer lets go of it (closed, or
// at the end of the run, before the toolkit does).

#include "Object.h"
#include "RuntimeException.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class QWidget;

namespace fw {

class Control;
class MenuBar;

namespace detail {
class WindowWidget;
struct WindowState;
} // namespace detail

class Window : public Object
{
  public:
    Window();
    ~Window() override;

    const char *className() const override { return "Window"; }
    const PropertyTable &properties() const override;

    // The open window registered under the class name, or nothing.
    static std::shared_ptr<Window> GetImplicitWindow(const std::string &qualifiedClassName);

    // The open window of class W, built when none is open.
    template <class W>
    static std::shared_ptr<W> implicitInstance(const std::string &qualifiedClassName)
    {
        static_assert(std::is_base_of_v<Window, W>);
        std::shared_ptr<Window> open = GetImplicitWindow(qualifiedClassName);
        if (!open) {
            auto built = std::make_shared<W>();
            built->Constructor(qualifiedClassName);
            open = std::move(built);
        }
        auto typed = std::dynamic_pointer_cast<W>(open);
        if (!typed)
            throw IllegalCastException("the window '" + qualifiedClassName +
                                       "' is not of the class asked for");
        return typed;
    }

    // Builds the window and makes it the class's implicit instance.
    void Constructor(const std::string &qualifiedClassName);

    // Shows the window in front and active: a hidden one appears, a minimised one is
    // restored, a visible one is brought over the others.
    void Show();
    void Hide();
    // Closes the window for good, as its close button does.
    void Close();
    bool isOpen() const;
    // Whether Constructor has built the window to the end.
    bool isBuilt() const;

    // Window events, raised only where the class implements them.
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void Event_Open() {}
    virtual void Event_Activate() {}
    virtual void Event_Close() {}
    virtual void Event_EnableMenuItems() {}
    virtual bool Event_KeyDown(const std::string &key);
    virtual bool Event_MouseDown(std::int64_t x, std::int64_t y);
    virtual bool IsEventImplemented(const std::string &eventName) const;
    const std::string &qualifiedClassName() const;

    // Members: controls and non-visual members registered by name.
    template <class T> std::shared_ptr<T> New() { return std::make_shared<T>(*this); }
    void AddControl(const std::string &name, std::shared_ptr<Object> member);
    std::shared_ptr<Object> memberByName(const std::string &name) const;
    // The member registered under the name, checked against class T.
    template <class T> std::shared_ptr<T> ControlByName(const std::string &name) const
    {
        auto member = memberByName(name);
        auto typed = std::dynamic_pointer_cast<T>(member);
        if (!typed)
            throw IllegalCastException("the member '" + name + "' is a " + member->className() +
                                       ", not of the class asked for");
        return typed;
    }
    std::vector<std::shared_ptr<Control>> controls() const;

    void setMenuBar(std::shared_ptr<fw::MenuBar> bar);
    std::shared_ptr<fw::MenuBar> MenuBar() const;

    // Properties of the window's list.
    std::int64_t Width() const;
    void setWidth(std::int64_t width);
    std::int64_t Height() const;
    void setHeight(std::int64_t height);
    void setMinimumWidth(std::int64_t value);
    void setMinimumHeight(std::int64_t value);
    void setMaximumWidth(std::int64_t value);
    void setMaximumHeight(std::int64_t value);
    std::int64_t Type() const;
    void setType(std::int64_t type);
    std::string Title() const;
    void setTitle(std::string title);
    bool HasCloseButton() const;
    void setHasCloseButton(bool on);
    bool HasMaximizeButton() const;
    void setHasMaximizeButton(bool on);
    bool HasMinimizeButton() const;
    void setHasMinimizeButton(bool on);
    bool Resizeable() const;
    void setResizeable(bool on);
    std::int64_t DefaultLocation() const;
    void setDefaultLocation(std::int64_t location);
    bool Visible() const;
    void setVisible(bool visible);
    bool HasBackgroundColor() const;
    void setHasBackgroundColor(bool on);
    Color BackgroundColor() const;
    void setBackgroundColor(Color color);
    bool MenuBarVisible() const;
    void setMenuBarVisible(bool on);

    // The toolkit side, for the layer's own use.
    detail::WindowWidget *widget() const;
    QWidget *contentWidget() const;
    void handleActivate();
    void handleCloseRequest();
    bool handleKey(const std::string &key);
    bool handleMouse(std::int64_t x, std::int64_t y);
    void handleMenuAboutToShow();
    void handleContentResized();
    // A box of the modal-dialog kind with no title shows without a title bar or buttons.
    bool isUndecorated() const;

  private:
    void applyFrame();
    void resizeToClientArea();
    void placeOnScreen();
    void finishTabOrder();
    void closeForGood();

    std::unique_ptr<detail::WindowState> m_state;
};

} // namespace fw
