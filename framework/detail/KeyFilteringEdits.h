#pragma once

#include <QLineEdit>

#include <functional>
#include <string>

namespace fw::detail {

// A line edit that offers every plain key press to KeyDown before it acts on
// it, Tab included (which Qt would otherwise take for focus moves first).
class KeyFilteringLineEdit : public QLineEdit
{
  public:
    using KeyDown = std::function<bool(const std::string &)>;

    KeyFilteringLineEdit(QWidget *parent, KeyDown keyDown)
        : QLineEdit(parent), m_keyDown(std::move(keyDown))
    {
    }

    // Where the cursor is drawn, in the edit's own coordinates: the place its
    // accessible text measures characters from.
    QRect caretRect() const { return cursorRect(); }

  protected:
    bool event(QEvent *event) override;

  private:
    KeyDown m_keyDown;
};

} // namespace fw::detail
