#include "Window.h"

#include "Control.h"
#include "MenuBar.h"
#include "PaneChild.h"
#include "PropertyTable.h"
#include "Runtime.h"
#include "detail/ClipboardWatch.h"
#include "detail/Colors.h"
#include "detail/EditTarget.h"
#include "detail/GuiThread.h"
#include "detail/OpenWindows.h"
#include "detail/ToolkitInt.h"
#include "detail/WindowWidget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace fw {

namespace detail {

struct WindowState
{
    std::string qualifiedName;
    QPointer<WindowWidget> widget;
    std::vector<std::pair<std::string, std::shared_ptr<Object>>> members;
    std::shared_ptr<fw::MenuBar> menuBar;

    std::int64_t width = 100;
    std::int64_t height = 100;
    std::int64_t minimumWidth = 64;
    std::int64_t minimumHeight = 64;
    std::int64_t maximumWidth = 32000;
    std::int64_t maximumHeight = 32000;
    std::int64_t type = 0;
    std::string title;
    bool hasCloseButton = true;
    bool hasMaximizeButton = true;
    bool hasMinimizeButton = true;
    bool resizeable = true;
    std::int64_t defaultLocation = 0;
    bool visible = false;
    bool hasBackgroundColor = false;
    Color backgroundColor{0xFF, 0xFF, 0xFF, 0x00};
    bool menuBarVisible = true;

    bool constructed = false; // Constructor has run to its end
    bool open = false;
    bool placed = false;
    QSize contentSize;
};

namespace {

// The layer holds every open window; implicit instances are found by class
// name; closed windows wait for the end of the event that closed them.
struct WindowLists
{
    std::vector<std::shared_ptr<Window>> open;
    std::map<std::string, std::weak_ptr<Window>> implicit;
    std::vector<std::shared_ptr<Window>> closed;
};

// Made once and never destroyed: the windows must go while the toolkit is still
// there (the finalisers close them all), never in a static destructor, which
// runs after it, or inside an exit() that the toolkit calls itself.
WindowLists &windowLists()
{
    static WindowLists *const lists = new WindowLists();
    return *lists;
}

std::vector<std::shared_ptr<Window>> &openWindows()
{
    return windowLists().open;
}

std::map<std::string, std::weak_ptr<Window>> &implicitInstances()
{
    return windowLists().implicit;
}

std::vector<std::shared_ptr<Window>> &closedWindows()
{
    return windowLists().closed;
}

std::shared_ptr<Window> takeFromOpen(Window *window)
{
    auto &open = openWindows();
    auto found = std::find_if(open.begin(), open.end(), [window](const auto &candidate) {
        return candidate.get() == window;
    });
    if (found == open.end())
        return nullptr;
    auto taken = std::move(*found);
    open.erase(found);
    return taken;
}

// The title also names the window when it is minimised: Qt and the window
// manager name a minimised window by its icon text, which would be empty.
void showTitle(QWidget &top, const std::string &title)
{
    const QString shown = QString::fromStdString(title);
    top.setWindowTitle(shown);
    top.setWindowIconText(shown);
}

bool anyOpenWindowVisible()
{
    const auto &open = openWindows();
    return std::any_of(
        open.begin(), open.end(), [](const auto &window) { return window->Visible(); });
}

} // namespace

void closeAllWindows()
{
    auto open = std::move(openWindows());
    openWindows().clear();
    implicitInstances().clear();
    for (auto &window : open) {
        if (auto *widget = window->widget())
            widget->hide();
    }
    open.clear();
    closedWindows().clear();
}

} // namespace detail

using detail::WindowState;

Window::Window() : m_state(std::make_unique<WindowState>()) {}

Window::~Window()
{
    // The window's widget owns every control's widget; the controls only watch them.
    delete m_state->widget.data();
}

const PropertyTable &Window::properties() const
{
    using T = PropertyType;
    static const PropertyTable table{
        property("Width", T::Integer, &Window::setWidth),
        property("Height", T::Integer, &Window::setHeight),
        property("MinimumWidth", T::Integer, &Window::setMinimumWidth),
        property("MinimumHeight", T::Integer, &Window::setMinimumHeight),
        property("MaximumWidth", T::Integer, &Window::setMaximumWidth),
        property("MaximumHeight", T::Integer, &Window::setMaximumHeight),
        property("Type", T::Enumeration, &Window::setType),
        property("Title", T::String, &Window::setTitle),
        property("HasCloseButton", T::Boolean, &Window::setHasCloseButton),
        property("HasMaximizeButton", T::Boolean, &Window::setHasMaximizeButton),
        property("HasMinimizeButton", T::Boolean, &Window::setHasMinimizeButton),
        stored("HasFullScreenButton", T::Boolean),
        property("Resizeable", T::Boolean, &Window::setResizeable),
        stored("Composite", T::Boolean),
        stored("MacProcID", T::Integer),
        stored("FullScreen", T::Boolean),
        property("DefaultLocation", T::Enumeration, &Window::setDefaultLocation),
        property("Visible", T::Boolean, &Window::setVisible),
        property("HasBackgroundColor", T::Boolean, &Window::setHasBackgroundColor),
        property("BackgroundColor", T::Color, &Window::setBackgroundColor),
        property("MenuBarVisible", T::Boolean, &Window::setMenuBarVisible),
        stored("LiveResize", T::Boolean),
    };
    return table;
}

std::shared_ptr<Window> Window::GetImplicitWindow(const std::string &qualifiedClassName)
{
    auto &instances = detail::implicitInstances();
    auto found = instances.find(qualifiedClassName);
    if (found == instances.end())
        return nullptr;
    return found->second.lock();
}

void Window::Constructor(const std::string &qualifiedClassName)
{
    detail::requireGuiThread("Window constructor");
    auto &s = *m_state;
    auto self = std::static_pointer_cast<Window>(shared_from_this());
    s.qualifiedName = qualifiedClassName;
    s.widget = new detail::WindowWidget(self);
    s.open = true;
    detail::openWindows().push_back(self);
    detail::implicitInstances()[qualifiedClassName] = self;
    try {
        if (IsEventImplemented("Layout"))
            Layout();
        if (IsEventImplemented("CreateControls"))
            CreateControls();
        finishTabOrder();
        applyFrame();
        s.constructed = true;
        for (const auto &control : controls())
            control->windowBuilt();
        if (IsEventImplemented("Open"))
            Event_Open();
        if (s.visible)
            Show();
    } catch (...) {
        closeForGood();
        throw;
    }
}

bool Window::isOpen() const
{
    return m_state->open;
}

bool Window::isBuilt() const
{
    return m_state->constructed;
}

void Window::Show()
{
    detail::requireGuiThread("Window.Show");
    auto &s = *m_state;
    s.visible = true;
    if (!s.open || !s.constructed || !s.widget)
        return;
    if (!s.widget->isVisible()) {
        placeOnScreen();
        s.widget->show();
    } else if (s.widget->isMinimized()) {
        s.widget->setWindowState(s.widget->windowState() & ~Qt::WindowMinimized);
    }
    // A window the user asks for again may lie under another one: bring it up where it can
    // be seen, as the user expects from the button or menu item that asked for it. On Wayland
    // only the activation request counts (xdg-activation), and the compositor may refuse it.
    s.widget->raise();
    s.widget->activateWindow();
}

void Window::Hide()
{
    detail::requireGuiThread("Window.Hide");
    m_state->visible = false;
    if (m_state->widget)
        m_state->widget->hide();
}

void Window::Close()
{
    if (m_state->widget && m_state->open)
        m_state->widget->close();
}

bool Window::Event_KeyDown(const std::string &)
{
    return false;
}

bool Window::Event_MouseDown(std::int64_t, std::int64_t)
{
    return false;
}

bool Window::IsEventImplemented(const std::string &eventName) const
{
    return RuntimeIsEventHandled(m_state->qualifiedName, eventName, true);
}

const std::string &Window::qualifiedClassName() const
{
    return m_state->qualifiedName;
}

void Window::AddControl(const std::string &name, std::shared_ptr<Object> member)
{
    detail::requireGuiThread("Window.AddControl");
    if (!member)
        throw NilObjectException("AddControl was given no control for '" + name + "'");
    if (auto *child = dynamic_cast<PaneChild *>(member.get()))
        child->SetWindow(std::static_pointer_cast<Window>(shared_from_this()));
    auto &members = m_state->members;
    auto same = std::find_if(
        members.begin(), members.end(), [&](const auto &entry) { return entry.first == name; });
    if (same != members.end())
        same->second = std::move(member);
    else
        members.emplace_back(name, std::move(member));
}

std::shared_ptr<Object> Window::memberByName(const std::string &name) const
{
    const auto &members = m_state->members;
    auto found = std::find_if(
        members.begin(), members.end(), [&](const auto &entry) { return entry.first == name; });
    if (found == members.end())
        throw NilObjectException("the window has no member named '" + name + "'");
    return found->second;
}

std::vector<std::shared_ptr<Control>> Window::controls() const
{
    std::vector<std::shared_ptr<Control>> result;
    for (const auto &entry : m_state->members) {
        if (auto control = std::dynamic_pointer_cast<Control>(entry.second))
            result.push_back(std::move(control));
    }
    return result;
}

void Window::setMenuBar(std::shared_ptr<fw::MenuBar> bar)
{
    detail::requireGuiThread("Window.MenuBar");
    auto &s = *m_state;
    s.menuBar = std::move(bar);
    if (!s.widget)
        return;
    if (!s.menuBar) {
        s.widget->setMenuBarView(nullptr);
        return;
    }
    auto *view = new QMenuBar(s.widget);
    view->setNativeMenuBar(false);
    // Watching the clipboard and the focus from now on, so that preparing a menu
    // only reads what is already known.
    detail::ClipboardWatch::instance();
    detail::EditTarget::instance();
    std::weak_ptr<Window> weak = std::static_pointer_cast<Window>(shared_from_this());
    for (std::size_t i = 0; i < s.menuBar->Count(); ++i) {
        auto top = s.menuBar->Item(i);
        QMenu *menu = view->addMenu(QString::fromStdString(top->Value()));
        menu->menuAction()->setVisible(top->Visible());
        for (std::size_t j = 0; j < top->Count(); ++j)
            menu->addAction(top->Item(j)->action());
        QObject::connect(menu, &QMenu::aboutToShow, view, [weak] {
            if (auto window = weak.lock())
                window->handleMenuAboutToShow();
        });
    }
    view->setVisible(s.menuBarVisible);
    s.widget->setMenuBarView(view);
}

std::shared_ptr<fw::MenuBar> Window::MenuBar() const
{
    detail::requireGuiThread("Window.MenuBar");
    return m_state->menuBar;
}

std::int64_t Window::Width() const
{
    return m_state->width;
}

void Window::setWidth(std::int64_t width)
{
    m_state->width = width;
    if (m_state->constructed)
        applyFrame();
}

std::int64_t Window::Height() const
{
    return m_state->height;
}

void Window::setHeight(std::int64_t height)
{
    m_state->height = height;
    if (m_state->constructed)
        applyFrame();
}

void Window::setMinimumWidth(std::int64_t value)
{
    m_state->minimumWidth = value;
}

void Window::setMinimumHeight(std::int64_t value)
{
    m_state->minimumHeight = value;
}

void Window::setMaximumWidth(std::int64_t value)
{
    m_state->maximumWidth = value;
}

void Window::setMaximumHeight(std::int64_t value)
{
    m_state->maximumHeight = value;
}

std::int64_t Window::Type() const
{
    return m_state->type;
}

void Window::setType(std::int64_t type)
{
    m_state->type = type;
}

std::string Window::Title() const
{
    return m_state->title;
}

void Window::setTitle(std::string title)
{
    m_state->title = std::move(title);
    if (m_state->widget)
        detail::showTitle(*m_state->widget, m_state->title);
}

bool Window::HasCloseButton() const
{
    return m_state->hasCloseButton;
}

void Window::setHasCloseButton(bool on)
{
    m_state->hasCloseButton = on;
}

bool Window::HasMaximizeButton() const
{
    return m_state->hasMaximizeButton;
}

void Window::setHasMaximizeButton(bool on)
{
    m_state->hasMaximizeButton = on;
}

bool Window::HasMinimizeButton() const
{
    return m_state->hasMinimizeButton;
}

void Window::setHasMinimizeButton(bool on)
{
    m_state->hasMinimizeButton = on;
}

bool Window::Resizeable() const
{
    return m_state->resizeable;
}

void Window::setResizeable(bool on)
{
    m_state->resizeable = on;
}

std::int64_t Window::DefaultLocation() const
{
    return m_state->defaultLocation;
}

void Window::setDefaultLocation(std::int64_t location)
{
    m_state->defaultLocation = location;
}

bool Window::Visible() const
{
    const auto &s = *m_state;
    if (!s.constructed)
        return s.visible;
    return s.widget && s.widget->isVisible();
}

void Window::setVisible(bool visible)
{
    if (!m_state->constructed) {
        // While the window is being built, Visible says what happens when it is done.
        m_state->visible = visible;
        return;
    }
    if (visible)
        Show();
    else
        Hide();
}

bool Window::HasBackgroundColor() const
{
    return m_state->hasBackgroundColor;
}

void Window::setHasBackgroundColor(bool on)
{
    m_state->hasBackgroundColor = on;
    if (m_state->constructed)
        applyFrame();
}

Color Window::BackgroundColor() const
{
    return m_state->backgroundColor;
}

void Window::setBackgroundColor(Color color)
{
    m_state->backgroundColor = color;
    if (m_state->constructed)
        applyFrame();
}

bool Window::MenuBarVisible() const
{
    return m_state->menuBarVisible;
}

void Window::setMenuBarVisible(bool on)
{
    m_state->menuBarVisible = on;
    if (m_state->widget && m_state->widget->menuBarView())
        m_state->widget->menuBarView()->setVisible(on);
}

detail::WindowWidget *Window::widget() const
{
    return m_state->widget;
}

QWidget *Window::contentWidget() const
{
    return m_state->widget ? m_state->widget->content() : nullptr;
}

void Window::handleActivate()
{
    if (!m_state->open || !IsEventImplemented("Activate"))
        return;
    auto keep = shared_from_this();
    detail::callProgramCode([this] { Event_Activate(); });
}

void Window::handleCloseRequest()
{
    if (!m_state->open)
        return;
    auto keep = shared_from_this();
    if (IsEventImplemented("Close"))
        detail::callProgramCode([this] { Event_Close(); });
    closeForGood();
    // The process never lingers without a window to quit from.
    if (!detail::anyOpenWindowVisible())
        Quit(0);
}

bool Window::handleKey(const std::string &key)
{
    if (!IsEventImplemented("KeyDown"))
        return false;
    auto keep = shared_from_this();
    bool handled = false;
    detail::callProgramCode([&] { handled = Event_KeyDown(key); });
    return handled;
}

bool Window::handleMouse(std::int64_t x, std::int64_t y)
{
    if (!IsEventImplemented("MouseDown"))
        return false;
    auto keep = shared_from_this();
    bool handled = false;
    detail::callProgramCode([&] { handled = Event_MouseDown(x, y); });
    return handled;
}

void Window::handleMenuAboutToShow()
{
    auto keep = shared_from_this();
    if (m_state->menuBar)
        m_state->menuBar->prepareForMenus();
    if (IsEventImplemented("EnableMenuItems"))
        detail::callProgramCode([this] { Event_EnableMenuItems(); });
}

void Window::handleContentResized()
{
    auto &s = *m_state;
    QWidget *content = contentWidget();
    if (!content)
        return;
    const QSize now = content->size();
    if (s.contentSize.isValid() && s.constructed) {
        const auto dw = now.width() - s.contentSize.width();
        const auto dh = now.height() - s.contentSize.height();
        for (const auto &control : controls()) {
            if (!control->container())
                control->followWindowResize(dw, dh);
        }
    }
    s.contentSize = now;
}

void Window::applyFrame()
{
    auto &s = *m_state;
    if (!s.widget)
        return;
    QWidget *top = s.widget;
    Qt::WindowFlags flags;
    if (isUndecorated()) {
        // Still a dialog to the window manager, so that it takes the keyboard as it comes up.
        flags = Qt::Dialog | Qt::FramelessWindowHint;
    } else {
        flags = (s.type == 2 ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        if (s.hasCloseButton)
            flags |= Qt::WindowCloseButtonHint;
        if (s.hasMinimizeButton)
            flags |= Qt::WindowMinimizeButtonHint;
        // A window of fixed size has nothing to grow to.
        if (s.hasMaximizeButton && s.resizeable)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    if (top->windowFlags() != flags)
        top->setWindowFlags(flags);
    detail::showTitle(*top, s.title);

    QWidget *content = s.widget->content();
    const QSize size(detail::toolkitSide(s.width), detail::toolkitSide(s.height));
    if (s.resizeable) {
        content->setMinimumSize(detail::toolkitSide(s.minimumWidth),
                                detail::toolkitSide(s.minimumHeight));
        content->setMaximumSize(detail::toolkitSide(s.maximumWidth),
                                detail::toolkitSide(s.maximumHeight));
        s.widget->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        resizeToClientArea();
    } else {
        content->setFixedSize(size);
        // The whole window gets one size, which is how a compositor and its decorations,
        // which may ignore the button flags, learn that there is nothing to maximise.
        s.widget->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    content->setAutoFillBackground(s.hasBackgroundColor);
    if (s.hasBackgroundColor) {
        QPalette palette = content->palette();
        palette.setColor(QPalette::Window, detail::toQColor(s.backgroundColor));
        content->setPalette(palette);
    }
}

void Window::resizeToClientArea()
{
    auto &s = *m_state;
    // The menu bar sits above the client area and adds to the window's height.
    const int menuHeight = s.widget->menuBarView() && s.menuBarVisible
                               ? s.widget->menuBarView()->sizeHint().height()
                               : 0;
    s.widget->resize(detail::toolkitSide(s.width), detail::toolkitSide(s.height) + menuHeight);
}

void Window::placeOnScreen()
{
    auto &s = *m_state;
    if (s.placed || !s.widget)
        return;
    s.placed = true;
    if (s.resizeable) {
        resizeToClientArea();
    } else {
        // A fixed size comes from the layout, which a hidden window has not yet applied.
        s.widget->layout()->activate();
    }
    // A box without a title bar cannot be moved by the user: it opens in the middle, too.
    if (s.defaultLocation == 2 || isUndecorated()) {
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(0, 0), s.widget->size());
            frame.moveCenter(screen->availableGeometry().center());
            s.widget->move(frame.topLeft());
        }
    }
}

bool Window::isUndecorated() const
{
    return m_state->type == 2 && m_state->title.empty();
}

void Window::finishTabOrder()
{
    // The order in which controls were made is the order Tab follows.
    QWidget *previous = nullptr;
    for (const auto &control : controls()) {
        QWidget *w = control->widget();
        if (!w || w->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void Window::closeForGood()
{
    auto &s = *m_state;
    if (!s.open)
        return;
    s.open = false;
    s.visible = false;
    auto &instances = detail::implicitInstances();
    auto found = instances.find(s.qualifiedName);
    if (found != instances.end() && found->second.lock().get() == this)
        instances.erase(found);
    if (s.widget)
        s.widget->hide();
    auto self = detail::takeFromOpen(this);
    if (!self)
        return;
    // Let go of the window once the current event is over: a handler of its own may be running.
    detail::closedWindows().push_back(std::move(self));
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            auto released = std::move(detail::closedWindows());
            detail::closedWindows().clear();
        });
}

} // namespace fw
