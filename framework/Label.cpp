#include "Label.h"

#include "PropertyTable.h"
#include "Window.h"

#include <QFontMetricsF>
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
    if (!label())
        return;
    label()->setText(QString::fromStdString(text));
    fitText();
}

void Label::applyStyle()
{
    TextControl::applyStyle();
    fitText();
}

void Label::geometryChanged()
{
    fitText();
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

void Label::fitText()
{
    QLabel *shown = label();
    if (!shown || shown->wordWrap() || Width() <= 0)
        return;
    constexpr qreal kSmallestPointSize = 6.0;
    // Start from the size the style asks for, then step down until the text fits.
    QFont font = styledFont();
    const QString text = shown->text();
    const qreal room = static_cast<qreal>(Width()) - 1.0;
    qreal size = font.pointSizeF();
    while (size > kSmallestPointSize && QFontMetricsF(font).horizontalAdvance(text) > room) {
        size -= 0.5;
        font.setPointSizeF(size);
    }
    if (shown->font() != font)
        shown->setFont(font);
}

} // namespace fw
