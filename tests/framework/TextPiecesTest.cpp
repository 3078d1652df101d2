#include "framework/detail/TextPieces.h"

#include <gtest/gtest.h>

#include <QString>

#include <climits>

namespace fw::detail {
namespace {

// How a screen reader's text queries cut the texts it meets here: the fields'
// numbers, where a point starts a word rather than ending a sentence, and the
// information text's sentences and paragraphs. An offset outside the text
// answers at once with nothing at -1.
TEST(TextPieces, PieceAtBeforeAndAfterAnOffset)
{
    enum Side
    {
        At,
        Before,
        After
    };
    const struct Case
    {
        const char16_t *text;
        QAccessible::TextBoundaryType boundary;
        Side side;
        int offset;
        const char16_t *piece;
        int start;
        int end;
    } cases[] = {
        {u".70", QAccessible::WordBoundary, At, 0, u".70", 0, 3},
        {u".70", QAccessible::WordBoundary, At, 2, u".70", 0, 3},
        {u".025", QAccessible::SentenceBoundary, At, 1, u".025", 0, 4},
        {u".025", QAccessible::CharBoundary, At, 1, u"0", 1, 2},
        {u".025", QAccessible::CharBoundary, After, 1, u"2", 2, 3},
        {u".70", QAccessible::WordBoundary, At, 3, u"", 3, 3},
        {u".70", QAccessible::WordBoundary, After, 0, u"", 3, 3},
        {u".70", QAccessible::WordBoundary, Before, 0, u"", 0, 0},
        {u"37", QAccessible::WordBoundary, At, -1, u"", -1, -1},
        {u"37", QAccessible::LineBoundary, At, 3, u"", -1, -1},
        {u"37", QAccessible::CharBoundary, After, INT_MAX, u"", -1, -1},
        {u"", QAccessible::SentenceBoundary, At, 0, u"", 0, 0},
        {u"Two words", QAccessible::WordBoundary, At, 4, u"words", 4, 9},
        {u"Two words", QAccessible::WordBoundary, Before, 4, u"Two ", 0, 4},
        {u"N is 14. Then .70 here.", QAccessible::SentenceBoundary, At, 0, u"N is 14. ", 0, 9},
        {u"N is 14. Then .70 here.",
         QAccessible::SentenceBoundary,
         After,
         0,
         u"Then .70 here.",
         9,
         23},
        {u"one\r\ntwo", QAccessible::ParagraphBoundary, At, 0, u"one\r\n", 0, 5},
        {u"one\r\ntwo", QAccessible::ParagraphBoundary, At, 6, u"two", 5, 8},
        {u"one\r\ntwo", QAccessible::LineBoundary, Before, 6, u"one\r\n", 0, 5},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(testing::Message() << '"' << text.toStdString() << "\" boundary " << c.boundary
                                        << " side " << c.side << " offset " << c.offset);
        const TextPieces pieces(text, c.boundary);
        const TextPieces::Piece piece = c.side == At       ? pieces.at(c.offset)
                                        : c.side == Before ? pieces.before(c.offset)
                                                           : pieces.after(c.offset);
        EXPECT_EQ(piece.text.toStdString(), QString::fromUtf16(c.piece).toStdString());
        EXPECT_EQ(piece.start, c.start);
        EXPECT_EQ(piece.end, c.end);
    }
}

// A text laid out over several lines: lines are the shown lines, and starts
// handed in out of order or beyond the text are passed over.
TEST(TextPieces, LinesFollowTheLayout)
{
    const QString text = QStringLiteral("abc def ghi");
    const TextPieces laidOut(text, QAccessible::LineBoundary, {0, 4, 8});
    EXPECT_EQ(laidOut.at(5).text.toStdString(), "def ");
    EXPECT_EQ(laidOut.before(5).text.toStdString(), "abc ");
    EXPECT_EQ(laidOut.after(5).text.toStdString(), "ghi");

    const TextPieces disordered(text, QAccessible::LineBoundary, {0, 8, 4, 40});
    const TextPieces::Piece first = disordered.at(5);
    EXPECT_EQ(first.text.toStdString(), "abc def ");
    EXPECT_EQ(first.start, 0);
    EXPECT_EQ(first.end, 8);
}

} // namespace
} // namespace fw::detail
