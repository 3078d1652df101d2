#include "MenuItem.h"

#include "Application.h"
#include "Runtime.h"
#include "detail/GuiThread.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>

namespace fw {

namespace {

// "Cmd+Q" is the Command key with Q; on Linux that is Ctrl+Q.
QKeySequence keySequence(const std::string &shortcut)
{
    QString text = QString::fromStdString(shortcut);
    text.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"), Qt::CaseInsensitive);
    return QKeySequence(text, QKeySequence::PortableText);
}

} // namespace

MenuItem::MenuItem() = default;

MenuItem::~MenuItem()
{
    delete m_action.data();
}

void MenuItem::setName(std::string name)
{
    m_name = std::move(name);
    updateAction();
}

void MenuItem::setValue(std::string caption)
{
    m_caption = std::move(caption);
    updateAction();
}

void MenuItem::setVisible(bool visible)
{
    m_visible = visible;
    updateAction();
}

void MenuItem::setShortcut(std::string shortcut)
{
    m_shortcut = std::move(shortcut);
    updateAction();
}

void MenuItem::setEnabled(bool on)
{
    detail::requireGuiThread("MenuItem.Enabled");
    m_enabled = on;
    updateAction();
}

void MenuItem::AddMenu(std::shared_ptr<MenuItem> child)
{
    detail::requireGuiThread("MenuItem.AddMenu");
    if (!child)
        throw NilObjectException("AddMenu was given no item");
    m_children.push_back(std::move(child));
}

std::shared_ptr<MenuItem> MenuItem::Item(std::size_t index) const
{
    if (index >= m_children.size())
        throw OutOfBoundsException("menu item index " + std::to_string(index) + " out of range");
    return m_children[index];
}

std::shared_ptr<MenuItem> MenuItem::Child(const std::string &name) const
{
    for (const auto &child : m_children) {
        if (child->Name() == name)
            return child;
    }
    return nullptr;
}

std::shared_ptr<MenuItem> MenuItem::Lookup(const std::string &name) const
{
    detail::requireGuiThread("MenuItem.Lookup");
    for (const auto &child : m_children) {
        if (child->Name() == name)
            return child;
        if (auto below = child->Lookup(name))
            return below;
    }
    return nullptr;
}

void MenuItem::choose()
{
    auto app = GetAppObject();
    if (app)
        app->menuItemChosen(*this);
}

QAction *MenuItem::action()
{
    if (!m_action) {
        m_action = new QAction(QCoreApplication::instance());
        QObject::connect(m_action.data(), &QAction::triggered, m_action.data(), [this] {
            auto keep = shared_from_this();
            choose();
        });
        updateAction();
    }
    return m_action;
}

void MenuItem::updateAction()
{
    if (!m_action)
        return;
    m_action->setSeparator(isSeparator());
    // A separator's caption "-" only marks it as one; some styles would draw it beside the line.
    m_action->setText(isSeparator() ? QString() : QString::fromStdString(m_caption));
    m_action->setVisible(m_visible);
    m_action->setEnabled(m_enabled);
    m_action->setShortcut(m_shortcut.empty() ? QKeySequence() : keySequence(m_shortcut));
    m_action->setObjectName(QString::fromStdString(m_name));
}

} // namespace fw
