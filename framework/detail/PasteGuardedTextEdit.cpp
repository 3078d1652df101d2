#include "PasteGuardedTextEdit.h"

#include "ClipboardWatch.h"

#include <QClipboard>
#include <QGuiApplication>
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
    // Asked of the clipboard as the context menu is made: what is known of it
    // decides, as for the Edit menu, so that the menu never waits on its owner.
    if (source && source == QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard))
        return ClipboardWatch::instance().mayHoldSomething();
    return hasSomethingToInsert(source) && QTextEdit::canInsertFromMimeData(source);
}

void PasteGuardedTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (hasSomethingToInsert(source))
        QTextEdit::insertFromMimeData(source);
}

} // namespace fw::detail
