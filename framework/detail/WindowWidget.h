#pragma once

#include <QWidget>

#include <memory>

class QMenuBar;
class QVBoxLayout;

namespace fw {
class Window;
}

namespace fw::detail {

// The client area: controls sit here in window coordinates.
class ContentWidget : public QWidget
{
  public:
    ContentWidget(std::weak_ptr<Window> window, QWidget *parent);

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    std::weak_ptr<Window> m_window;
};

// The top-level widget of a Window: its menu bar above its client area.
class WindowWidget : public QWidget
{
  public:
    explicit WindowWidget(std::weak_ptr<Window> window);

    ContentWidget *content() const { return m_content; }
    QVBoxLayout *layout() const { return m_layout; }
    QMenuBar *menuBarView() const { return m_menuBarView; }
    void setMenuBarView(QMenuBar *view);

  protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    std::weak_ptr<Window> m_window;
    QVBoxLayout *const m_layout;
    ContentWidget *const m_content;
    QMenuBar *m_menuBarView = nullptr;
};

// The text KeyDown gets for a key press: the typed character, control
// characters for Backspace, Tab, Return, Escape and Delete, 28 to 31 for the
// arrows, and the empty text for other keys. Returns false for combinations
// with Ctrl, Alt or Meta and for modifier keys pressed alone, which never
// reach KeyDown.
bool keyDownText(const QKeyEvent &event, std::string &text);

} // namespace fw::detail
