#include "WindowWidget.h"

#include "../Window.h"
#include "AccessibleRoles.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace fw::detail {

ContentWidget::ContentWidget(std::weak_ptr<Window> window, QWidget *parent)
    : QWidget(parent), m_window(std::move(window))
{
}

void ContentWidget::mousePressEvent(QMouseEvent *event)
{
    auto window = m_window.lock();
    const QPoint at = event->position().toPoint();
    if (window && window->handleMouse(at.x(), at.y()))
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void ContentWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (auto window = m_window.lock())
        window->handleContentResized();
}

WindowWidget::WindowWidget(std::weak_ptr<Window> window)
    : m_window(window), m_layout(new QVBoxLayout(this)), m_content(new ContentWidget(window, this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_content);
    installAccessibleRoles();
}

void WindowWidget::setMenuBarView(QMenuBar *view)
{
    if (m_menuBarView)
        m_menuBarView->deleteLater();
    m_menuBarView = view;
    m_layout->setMenuBar(view);
}

bool WindowWidget::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        const bool result = QWidget::event(event);
        if (auto window = m_window.lock())
            window->handleActivate();
        return result;
    }
    return QWidget::event(event);
}

void WindowWidget::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (auto window = m_window.lock())
        window->handleCloseRequest();
}

void WindowWidget::keyPressEvent(QKeyEvent *event)
{
    std::string text;
    auto window = m_window.lock();
    if (window && keyDownText(*event, text) && window->handleKey(text)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool keyDownText(const QKeyEvent &event, std::string &text)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        // A modifier pressed on its own types nothing.
        return false;
    case Qt::Key_Backspace:
        text = "\x08";
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        text = "\x09";
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        text = "\x0D";
        return true;
    case Qt::Key_Escape:
        text = "\x1B";
        return true;
    case Qt::Key_Delete:
        text = "\x7F";
        return true;
    case Qt::Key_Left:
        text = "\x1C";
        return true;
    case Qt::Key_Right:
        text = "\x1D";
        return true;
    case Qt::Key_Up:
        text = "\x1E";
        return true;
    case Qt::Key_Down:
        text = "\x1F";
        return true;
    default:
        break;
    }
    const QString typed = event.text();
    text = (typed.isEmpty() || typed.at(0).category() == QChar::Other_Control)
               ? std::string()
               : typed.toStdString();
    return true;
}

} // namespace fw::detail
