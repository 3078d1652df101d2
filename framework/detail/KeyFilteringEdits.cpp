#include "KeyFilteringEdits.h"

#include "WindowWidget.h"

#include <QKeyEvent>

namespace fw::detail {

bool KeyFilteringLineEdit::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_keyDown) {
        std::string text;
        if (keyDownText(*static_cast<QKeyEvent *>(event), text) && m_keyDown(text))
            return true;
    }
    return QLineEdit::event(event);
}

} // namespace fw::detail
