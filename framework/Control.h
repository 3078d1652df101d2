#pragma once

// Control: the base of the visible controls (a RectControl). A control is made
// for one window (Window::New), owned by the window once registered
// (AddControl), and placed in window coordinates: Left and Top stay window
// coordinates also when "InitialParent" puts it inside another control.
// Its widget has one owner, the window's client area (Qt parent-child): it goes
// with the window's widgets, never with the control, which only watches it and
// finds it gone once the window is. The control refers back to its window
// weakly.

#include "Object.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

namespace fw {

class Window;

class Control : public Object
{
  public:
    ~Control() override;

    const char *className() const override { return "Control"; }
    const PropertyTable &properties() const override;

    std::shared_ptr<fw::Window> Window() const;

    const std::string &Name() const { return m_name; }
    void setName(std::string name);
    std::int64_t Index() const { return m_index; }
    void setIndex(std::int64_t index) { m_index = index; }

    std::int64_t Left() const { return m_left; }
    void setLeft(std::int64_t left);
    std::int64_t Top() const { return m_top; }
    void setTop(std::int64_t top);
    std::int64_t Width() const { return m_width; }
    void setWidth(std::int64_t width);
    std::int64_t Height() const { return m_height; }
    void setHeight(std::int64_t height);

    bool LockLeft() const { return m_lockLeft; }
    void setLockLeft(bool on) { m_lockLeft = on; }
    bool LockTop() const { return m_lockTop; }
    void setLockTop(bool on) { m_lockTop = on; }
    bool LockRight() const { return m_lockRight; }
    void setLockRight(bool on) { m_lockRight = on; }
    bool LockBottom() const { return m_lockBottom; }
    void setLockBottom(bool on) { m_lockBottom = on; }

    std::int64_t TabIndex() const { return m_tabIndex; }
    void setTabIndex(std::int64_t index) { m_tabIndex = index; }
    bool TabStop() const { return m_tabStop; }
    virtual void setTabStop(bool on);

    bool Enabled() const;
    void setEnabled(bool on);
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    std::string Tooltip() const;
    void setTooltip(std::string text);
    // What assistive technology (a screen reader) announces for the control
    // where its own text does not say what it is, e.g. a slider's caption.
    std::string AccessibleName() const;
    void setAccessibleName(std::string name);
    std::string AccessibleDescription() const;
    void setAccessibleDescription(std::string text);

    // The control this one sits inside, or nothing when it sits on the window.
    std::shared_ptr<Control> container() const { return m_container.lock(); }
    void placeInside(const std::string &containerName);

    // The toolkit widget that shows the control, for the layer and for tests
    // that drive it, or nothing once its window's widgets are gone; the
    // program's own code never reaches past the control.
    QWidget *widget() const { return m_widget; }
    // Moves the control when its window's size changes, by its locks.
    void followWindowResize(std::int64_t dw, std::int64_t dh);

  protected:
    Control(fw::Window &window, QWidget *widget);
    void updateGeometry();
    // Called after the control's size or place changed.
    virtual void geometryChanged() {}
    // Called once when the window that the control was made in is built; work that only
    // the finished control needs can wait for it.
    virtual void windowBuilt() {}
    // Whether the control's window is still being built (its lists still being applied).
    bool windowBeingBuilt() const;

    friend class fw::Window;

  private:
    std::weak_ptr<fw::Window> m_window;
    std::weak_ptr<Control> m_container;
    QPointer<QWidget> m_widget;
    std::string m_name;
    std::int64_t m_index = 0;
    std::int64_t m_left = 0;
    std::int64_t m_top = 0;
    std::int64_t m_width = 0;
    std::int64_t m_height = 0;
    bool m_lockLeft = false;
    bool m_lockTop = false;
    bool m_lockRight = false;
    bool m_lockBottom = false;
    std::int64_t m_tabIndex = 0;
    bool m_tabStop = false;
    bool m_visible = true;
};

} // namespace fw
