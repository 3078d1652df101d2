#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

#include <algorithm>

namespace fw::detail {

// A text cut into the pieces a screen reader asks for (characters, words,
// sentences, lines, paragraphs), and the piece at, before or after an offset.
// Every piece is at least one character long and the pieces cover the text
// end to end, so every answer comes from one look-up: nothing can loop, and an
// offset outside the text gets an empty piece at -1 rather than a search.
class TextPieces
{
  public:
    struct Piece
    {
        QString text;
        int start = -1;
        int end = -1;

        // Hands the piece over the way a text query answers: its offsets through
        // the two out-parameters, its text as the result.
        QString answer(int *startOffset, int *endOffset) const
        {
            *startOffset = start;
            *endOffset = end;
            return text;
        }
    };

    // An offset held to a text of the given length.
    static int held(int offset, qsizetype length)
    {
        return std::clamp(offset, 0, static_cast<int>(length));
    }

    // lineStarts: where shown lines begin, for a text laid out over several
    // lines; empty for a single-line text, whose lines end only at line breaks.
    TextPieces(QString text, QAccessible::TextBoundaryType boundary,
               const QList<int> &lineStarts = {});

    Piece at(int offset) const;
    Piece before(int offset) const;
    Piece after(int offset) const;

  private:
    Piece piece(qsizetype index) const;
    // The index of the piece holding offset; the count of pieces at the end of the text.
    qsizetype indexOf(int offset) const;

    QString m_text;
    QList<int> m_starts; // strictly rising, 0 first; the text's length last
};

} // namespace fw::detail
