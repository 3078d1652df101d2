#include "TextField.h"

#include "PropertyTable.h"
#include "Runtime.h"
#include "Window.h"
#include "detail/Colors.h"
#include "detail/KeyFilteringEdits.h"
#include "detail/ToolkitInt.h"

#include <QPalette>
#include <QSignalBlocker>

#include <algorithm>
#include <limits>
#include <utility>

namespace fw {

TextField::TextField(fw::Window &window)
    : TextControl(window, new detail::KeyFilteringLineEdit(
                              window.contentWidget(),
                              [this](const std::string &key) { return raiseKeyDown(key); }))
{
    QObject::connect(edit(), &QLineEdit::textChanged, edit(), [this] { raiseTextChange(); });
    applyStyle();
}

const PropertyTable &TextField::properties() const
{
    using T = PropertyType;
    static const PropertyTable table{
        TextControl::properties(),
        {
            property("Value", T::String, &TextField::setText),
            property("Text", T::String, &TextField::setText),
            property("BackgroundColor", T::Color, &TextField::setBackgroundColor),
            property("HasBorder", T::Boolean, &TextField::setHasBorder),
            stored("Format", T::String),
            property("Password", T::Boolean, &TextField::setPassword),
            stored("AllowFocusRing", T::Boolean),
            property("Hint", T::String, &TextField::setHint),
            stored("AllowTabs", T::Boolean),
            stored("AllowSpellChecking", T::Boolean),
            property(
                "MaximumCharactersAllowed", T::Integer, &TextField::setMaximumCharactersAllowed),
            stored("ValidationMask", T::String),
            property("ReadOnly", T::Boolean, &TextField::setReadOnly),
        }};
    return table;
}

QLineEdit *TextField::edit() const
{
    return static_cast<QLineEdit *>(widget());
}

std::string TextField::Text() const
{
    return edit() ? edit()->text().toStdString() : std::string();
}

void TextField::setText(std::string text)
{
    if (!edit())
        return;
    const bool wasWriting = std::exchange(m_programWriting, true);
    edit()->setText(QString::fromStdString(text));
    m_programWriting = wasWriting;
    m_programText = Text();
}

bool TextField::ReadOnly() const
{
    return edit() && edit()->isReadOnly();
}

void TextField::setReadOnly(bool on)
{
    if (!edit())
        return;
    edit()->setReadOnly(on);
    m_programText = Text();
}

void TextField::setHasBorder(bool on)
{
    if (edit())
        edit()->setFrame(on);
}

void TextField::setBackgroundColor(Color color)
{
    if (!edit())
        return;
    QPalette palette = edit()->palette();
    palette.setColor(QPalette::Base, detail::toQColor(color));
    edit()->setPalette(palette);
}

void TextField::setPassword(bool on)
{
    if (edit())
        edit()->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::setHint(std::string hint)
{
    if (edit())
        edit()->setPlaceholderText(QString::fromStdString(hint));
}

void TextField::setMaximumCharactersAllowed(std::int64_t count)
{
    if (edit())
        // Held at the toolkit's int: wrapped, a huge limit could allow no text at all.
        edit()->setMaxLength(count > 0 ? detail::toolkitInt(count) : 32767);
}

void TextField::setTabStop(bool on)
{
    Control::setTabStop(on);
    if (edit())
        edit()->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TextField::raiseKeyDown(const std::string &key)
{
    if (!m_keyDown)
        return false;
    auto keep = shared_from_this();
    bool swallowed = false;
    detail::callProgramCode([&] { swallowed = m_keyDown(*this, key); });
    return swallowed;
}

void TextField::raiseTextChange()
{
    if (ReadOnly() && !m_programWriting && Text() != m_programText) {
        // Not the program's text: the toolkit's read-only flag does not hold
        // every way in (its accessible editable text ignores it).
        const QSignalBlocker quiet(edit());
        edit()->setText(QString::fromStdString(m_programText));
        m_programText = Text();
        return;
    }
    std::string now = Text();
    if (now == m_lastText)
        return;
    m_lastText = now;
    if (!m_textChange)
        return;
    auto keep = shared_from_this();
    detail::callProgramCode([this] { m_textChange(*this); });
}

} // namespace fw
