#include "Label.h"

#include "PropertyTable.h"
#include "Window.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>
#include <cmath>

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
    // A list sets the text, the size and each part of the font one by one: while the
    // window is being built the text is measured once, with the style, when the window
    // is done.
    if (!shown || windowBeingBuilt())
        return;
    const QFont font = shownFont();
    if (shown->font() != font)
        shown->setFont(font);
}

QFont Label::shownFont() const
{
    QFont font = styledFont();
    const QLabel *shown = label();
    if (!shown || shown->wordWrap() || Width() <= 0)
        return font;
    constexpr qreal kSmallestPointSize = 6.0;
    constexpr qreal kStep = 0.5;
    // Start from the size the style asks for; if the text is too wide, take the largest size
    // a whole number of steps below it that fits, but none below the smallest.
    const QString text = shown->text();
    const qreal room = static_cast<qreal>(Width()) - 1.0;
    const qreal start = font.pointSizeF();
    const qreal wide = QFontMetricsF(font).horizontalAdvance(text);
    if (start <= kSmallestPointSize || wide <= room)
        return font;
    const auto fitsAt = [&](int steps) {
        font.setPointSizeF(start - kStep * steps);
        return QFontMetricsF(font).horizontalAdvance(text) <= room;
    };
    // Each size measured loads a font, which costs far more than the measuring. Widths grow
    // about in step with the size, so the one measurement above names the size nearest to
    // fitting; the sizes next to it settle the rounding of the font's pixels either way.
    const int last = static_cast<int>(std::ceil((start - kSmallestPointSize) / kStep));
    const qreal aimed = (start - start * room / wide) / kStep;
    int steps = std::clamp(static_cast<int>(std::lround(aimed)), 1, last);
    // The last step counts as enough without measuring: no smaller size is tried.
    if (steps == last || fitsAt(steps)) {
        while (steps > 1 && fitsAt(steps - 1))
            --steps;
    } else {
        do {
            ++steps;
        } while (steps < last && !fitsAt(steps));
    }
    font.setPointSizeF(start - kStep * steps);
    return font;
}

} // namespace fw
