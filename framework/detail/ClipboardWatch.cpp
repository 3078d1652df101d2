#include "ClipboardWatch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace fw::detail {

namespace {

// The X server's answers are malloc'ed by libxcb.
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

ClipboardWatch &ClipboardWatch::instance()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    for (QObject *child : clipboard->children()) {
        if (auto *watch = dynamic_cast<ClipboardWatch *>(child))
            return *watch;
    }
    return *new ClipboardWatch(clipboard); // owned by the clipboard
}

ClipboardWatch::ClipboardWatch(QClipboard *clipboard) : QObject(clipboard), m_clipboard(clipboard)
{
    if (xcb_connection_t *connection = x11Connection()) {
        static constexpr char kName[] = "CLIPBOARD";
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(connection, 0, std::strlen(kName), kName);
        const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr));
        if (reply)
            m_clipboardAtom = reply->atom;
    }
    connect(clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard)
            refresh();
    });
    refresh();
}

void ClipboardWatch::refresh()
{
    if (m_clipboard->ownsClipboard()) {
        // Our own data: reading it asks no one.
        const QMimeData *data = m_clipboard->mimeData();
        m_mayHoldSomething = data && !data->text().isEmpty();
    } else if (m_clipboardAtom) {
        // Only whether there is an owner, which the X server answers by itself;
        // what the owner holds would have to come from the owner.
        m_mayHoldSomething = anotherProgramOwnsIt();
    } else {
        // Elsewhere the formats on offer are known here before any data is asked for.
        const QMimeData *data = m_clipboard->mimeData();
        m_mayHoldSomething = data && data->hasText();
    }
}

bool ClipboardWatch::anotherProgramOwnsIt() const
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return true;
    const xcb_get_selection_owner_cookie_t cookie =
        xcb_get_selection_owner(connection, m_clipboardAtom);
    const std::unique_ptr<xcb_get_selection_owner_reply_t, FreeReply> reply(
        xcb_get_selection_owner_reply(connection, cookie, nullptr));
    // Not knowing, a paste may as well be offered: nothing pasted does nothing.
    return !reply || reply->owner != XCB_NONE;
}

} // namespace fw::detail
