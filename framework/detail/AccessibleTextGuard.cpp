#include "AccessibleTextGuard.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QTimer>

#include <algorithm>

namespace fw::detail {

namespace {

// Qt's bridge names its connection to the accessibility bus so, and serves
// every accessible object under AT-SPI's object path.
const QString kBridgeConnection = QStringLiteral("a11y");
const QString kAccessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kTextInterface = QStringLiteral("org.a11y.atspi.Text");

enum CoordType : uint
{
    Screen = 0,
    Window = 1
};
enum Granularity : uint
{
    Char,
    Word,
    Sentence,
    Line,
    Paragraph
};

QAccessibleInterface *accessibleAt(const QString &path)
{
    const QString id = path.section(u'/', -1);
    if (id == u"root")
        return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    bool ok = false;
    const uint number = id.toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(number) : nullptr;
}

// The top-level window holding the object, as Qt's adaptor finds it for window coordinates.
QAccessibleInterface *windowOf(QAccessibleInterface *accessible)
{
    while (QAccessibleInterface *parent = accessible->parent()) {
        if (parent->role() == QAccessible::Application)
            break;
        accessible = parent;
    }
    return accessible;
}

void replyRangeExtents(QAccessibleInterface *accessible, const QDBusMessage &message,
                       const QDBusConnection &connection)
{
    QAccessibleTextInterface *text = accessible->textInterface();
    const int count = text->characterCount();
    int start = message.arguments().at(0).toInt();
    int end = message.arguments().at(1).toInt();
    const uint coordType = message.arguments().at(2).toUInt();
    if (end == -1)
        end = count;
    QList<QVariant> rect{-1, -1, 0, 0}; // what Qt answers for an empty range
    if (end > start) {
        // Like Qt, the character at the end counts; unlike Qt, only what is in the text.
        start = std::clamp(start, 0, count);
        end = std::clamp(end, 0, count);
        QRect extents = text->characterRect(start);
        for (int offset = start + 1; offset <= end; ++offset)
            extents |= text->characterRect(offset);
        if (coordType == Window)
            extents.translate(-windowOf(accessible)->rect().topLeft());
        rect = {extents.x(), extents.y(), extents.width(), extents.height()};
    }
    connection.send(message.createReply(rect));
}

void replyStringAtOffset(QAccessibleInterface *accessible, const QDBusMessage &message,
                         const QDBusConnection &connection)
{
    static const QAccessible::TextBoundaryType boundaries[] = {
        QAccessible::CharBoundary,
        QAccessible::WordBoundary,
        QAccessible::SentenceBoundary,
        QAccessible::LineBoundary,
        QAccessible::ParagraphBoundary,
    };
    const int offset = message.arguments().at(0).toInt();
    const uint granularity = message.arguments().at(1).toUInt();
    if (granularity > Paragraph) {
        connection.send(message.createErrorReply(QDBusError::InvalidArgs,
                                                 QStringLiteral("unknown granularity")));
        return;
    }
    int start = -1;
    int end = -1;
    const QString piece =
        accessible->textInterface()->textAtOffset(offset, boundaries[granularity], &start, &end);
    connection.send(message.createReply(QList<QVariant>{piece, start, end}));
}

void install()
{
    QDBusConnection bus(kBridgeConnection);
    if (!bus.isConnected())
        return;
    auto *bridge = qobject_cast<QDBusVirtualObject *>(bus.objectRegisteredAt(kAccessiblePath));
    if (!bridge || dynamic_cast<AccessibleTextGuard *>(bridge))
        return;
    // Owned by the adaptor it stands for, so it never outlives it.
    auto *guard = new AccessibleTextGuard(bridge, bridge);
    bus.unregisterObject(kAccessiblePath);
    if (!bus.registerVirtualObject(kAccessiblePath, guard, QDBusConnection::SubPath)) {
        bus.registerVirtualObject(kAccessiblePath, bridge, QDBusConnection::SubPath);
        delete guard;
    }
}

// Qt makes accessibility active just before its bridge registers its adaptor:
// the guard goes in once the event loop comes round again.
class BridgeWatcher : public QAccessible::ActivationObserver
{
  public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QTimer::singleShot(0, QCoreApplication::instance(), &install);
    }
};

} // namespace

AccessibleTextGuard::AccessibleTextGuard(QDBusVirtualObject *bridge, QObject *parent)
    : QDBusVirtualObject(parent), m_bridge(bridge)
{
}

QString AccessibleTextGuard::introspect(const QString &path) const
{
    return m_bridge ? m_bridge->introspect(path) : QString();
}

bool AccessibleTextGuard::handleMessage(const QDBusMessage &message,
                                        const QDBusConnection &connection)
{
    if (message.type() == QDBusMessage::MethodCallMessage &&
        message.interface() == kTextInterface) {
        QAccessibleInterface *accessible = accessibleAt(message.path());
        if (accessible && accessible->textInterface()) {
            if (message.member() == u"GetRangeExtents" && message.signature() == u"iiu") {
                replyRangeExtents(accessible, message, connection);
                return true;
            }
            if (message.member() == u"GetStringAtOffset" && message.signature() == u"iu") {
                replyStringAtOffset(accessible, message, connection);
                return true;
            }
        }
    }
    return m_bridge && m_bridge->handleMessage(message, connection);
}

void installAccessibleTextGuard()
{
    static BridgeWatcher watcher;
    static const bool installed = [] {
        QAccessible::installActivationObserver(&watcher);
        if (QAccessible::isActive() && QCoreApplication::instance())
            QTimer::singleShot(0, QCoreApplication::instance(), &install);
        return true;
    }();
    (void)installed;
}

} // namespace fw::detail
