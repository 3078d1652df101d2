#include "TextPieces.h"

#include <algorithm>

namespace fw::detail {

namespace {

bool isParagraphEnd(QChar c)
{
    return c == QChar::LineFeed || c == QChar::CarriageReturn || c == QChar::ParagraphSeparator ||
           c == QChar::LineSeparator;
}

bool endsSentence(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == QChar(0x3002);
}

// Where each piece after the first starts; 0 and the length are added by the caller.
QList<int> innerStarts(const QString &text, QAccessible::TextBoundaryType boundary,
                       const QList<int> &lineStarts)
{
    QList<int> starts;
    const int length = static_cast<int>(text.size());
    switch (boundary) {
    case QAccessible::CharBoundary:
        for (int i = 1; i < length; ++i)
            // A surrogate pair is one character.
            if (!(text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()))
                starts.append(i);
        break;
    case QAccessible::WordBoundary:
        // A word is a run of anything but white space, with the space after it:
        // ".70" is one word, read as the number it is.
        for (int i = 1; i < length; ++i)
            if (!text[i].isSpace() && text[i - 1].isSpace())
                starts.append(i);
        break;
    case QAccessible::SentenceBoundary: {
        // A sentence ends at a stop followed by space (not at the point of
        // ".70") or at the end of a paragraph; the space after it is its own.
        bool stopped = false;
        for (int i = 1; i < length; ++i) {
            const QChar previous = text[i - 1];
            if (isParagraphEnd(previous) && !isParagraphEnd(text[i])) {
                starts.append(i);
                stopped = false;
                continue;
            }
            if (endsSentence(previous) && text[i].isSpace())
                stopped = true;
            else if (!previous.isSpace())
                stopped = false;
            if (stopped && !text[i].isSpace()) {
                starts.append(i);
                stopped = false;
            }
        }
        break;
    }
    case QAccessible::LineBoundary:
        if (!lineStarts.isEmpty()) {
            starts = lineStarts;
            break;
        }
        [[fallthrough]];
    case QAccessible::ParagraphBoundary:
        for (int i = 1; i < length; ++i)
            if (isParagraphEnd(text[i - 1]) &&
                !(text[i - 1] == QChar::CarriageReturn && text[i] == QChar::LineFeed))
                starts.append(i);
        break;
    case QAccessible::NoBoundary:
        break;
    }
    return starts;
}

} // namespace

TextPieces::TextPieces(QString text, QAccessible::TextBoundaryType boundary,
                       const QList<int> &lineStarts)
    : m_text(std::move(text))
{
    const int length = static_cast<int>(m_text.size());
    m_starts.append(0);
    // Whatever the caller's line starts hold, the starts keep rising and stay inside the text.
    for (int start : innerStarts(m_text, boundary, lineStarts))
        if (start > m_starts.last() && start < length)
            m_starts.append(start);
    if (length > 0)
        m_starts.append(length);
}

qsizetype TextPieces::indexOf(int offset) const
{
    const auto above = std::upper_bound(m_starts.cbegin(), m_starts.cend(), offset);
    return std::distance(m_starts.cbegin(), above) - 1;
}

TextPieces::Piece TextPieces::piece(qsizetype index) const
{
    const qsizetype pieces = m_starts.size() - 1;
    if (index < 0 || index >= pieces) {
        // Nothing there: an empty piece where the text ends or begins.
        const int at = index < 0 ? 0 : static_cast<int>(m_text.size());
        return {QString(), at, at};
    }
    const int start = m_starts[index];
    const int end = m_starts[index + 1];
    return {m_text.mid(start, end - start), start, end};
}

TextPieces::Piece TextPieces::at(int offset) const
{
    if (offset < 0 || offset > m_text.size())
        return {};
    return piece(indexOf(offset));
}

TextPieces::Piece TextPieces::before(int offset) const
{
    if (offset < 0 || offset > m_text.size())
        return {};
    return piece(indexOf(offset) - 1);
}

TextPieces::Piece TextPieces::after(int offset) const
{
    if (offset < 0 || offset > m_text.size())
        return {};
    return piece(indexOf(offset) + 1);
}

} // namespace fw::detail
