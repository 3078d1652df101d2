#include "PasteGuardedTextEdit.h"

#include <QMimeData>

namespace fw::detail {

namespace {

// An X clipboard nobody owns gives a source with no formats at all.
bool hasSomethingToInsert(const QMimeData *source)
{
    return source && !source->formats().isEmpty();
}

} // namespace

bool PasteGuardedTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return hasSomethingToInsert(source) && QTextEdit::canInsertFromMimeData(source);
}

void PasteGuardedTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (hasSomethingToInsert(source))
        QTextEdit::insertFromMimeData(source);
}

} // namespace fw::detail
