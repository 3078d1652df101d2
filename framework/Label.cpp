#include "Label.h"

#include "PropertyTable.h"
#include "Window.h"

#include <QLabel>

namespace fw {

Label::Label(fw::Window &window) : TextControl(window, new QLabel(window.contentWidget()))
{
    label()->setTextFormat(Qt::PlainText);
    applyStyle();
}

const PropertyTable &Label::properties() const
{
    using T = PropertyType;
    static const PropertyTable table{TextControl::properties(),
                                     {
                                         property("Value", T::String, &Label::setText),
                                         property("Text", T::String, &Label::setText),
                                         property("Multiline", T::Boolean, &Label::setMultiline),
                                         stored("Selectable", T::Boolean),
                                     }};
    return table;
}

QLabel *Label::label() const
{
    return static_cast<QLabel *>(widget());
}

std::string Label::Text() const
{
    return label() ? label()->text().toStdString() : std::string();
}

void Label::setText(std::string text)
{
    if (label())
        label()->setText(QString::fromStdString(text));
}

bool Label::Multiline() const
{
    return label() && label()->wordWrap();
}

void Label::setMultiline(bool on)
{
    if (label())
        label()->setWordWrap(on);
}

} // namespace fw
