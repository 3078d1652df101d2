#include "WindowWidget.h"

#include "../Application.h"
#include "../MenuBar.h"
#include "../QuitMenuItem.h"
#include "../Runtime.h"
#include "../Window.h"
#include "AccessibleRoles.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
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

namespace {

// The application's quit item whose shortcut is the key, if its menus hold one.
QAction *quitItemFor(const QKeyEvent &event, const MenuItem &menu)
{
    for (std::size_t i = 0; i < menu.Count(); ++i) {
        const auto item = menu.Item(i);
        if (dynamic_cast<const QuitMenuItem *>(item.get())) {
            QAction *action = item->action();
            if (!action->shortcut().isEmpty() &&
                action->shortcut() == QKeySequence(event.keyCombination()))
                return action;
        }
        if (QAction *below = quitItemFor(event, *item))
            return below;
    }
    return nullptr;
}

} // namespace

void WindowWidget::keyPressEvent(QKeyEvent *event)
{
    // A window without a menu bar of its own (the splash) still quits on the
    // application's quit shortcut, as users expect of every window.
    if (auto app = GetAppObject(); app && app->MenuBar()) {
        if (QAction *quit = quitItemFor(*event, *app->MenuBar()); quit && quit->isEnabled()) {
            event->accept();
            quit->trigger();
            return;
        }
    }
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
    char control = 0;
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
        control = '\x08';
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        control = '\x09';
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        control = '\x0D';
        break;
    case Qt::Key_Escape:
        control = '\x1B';
        break;
    case Qt::Key_Delete:
        control = '\x7F';
        break;
    case Qt::Key_Left:
        control = '\x1C';
        break;
    case Qt::Key_Right:
        control = '\x1D';
        break;
    case Qt::Key_Up:
        control = '\x1E';
        break;
    case Qt::Key_Down:
        control = '\x1F';
        break;
    default:
        break;
    }
    // One character set in place: GCC 12 warns wrongly (-Wrestrict) about assigning
    // short literals to a string here once it inlines the assignment.
    if (control != 0) {
        text.assign(1, control);
        return true;
    }
    const QString typed = event.text();
    if (typed.isEmpty() || typed.at(0).category() == QChar::Other_Control)
        text.clear();
    else
        text = typed.toStdString();
    return true;
}

} // namespace fw::detail
