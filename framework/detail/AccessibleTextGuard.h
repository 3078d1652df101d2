#pragma once

#include <QDBusVirtualObject>
#include <QPointer>

namespace fw::detail {

// Stands in front of Qt's AT-SPI adaptor on the accessibility bus and answers
// the text queries Qt answers badly itself; everything else goes on to Qt.
// Qt 6.4 measures a range by asking for every offset in it, so a range such as
// 0..2^31-1 keeps the program busy for minutes; here the range is held to the
// text first. Qt does not answer GetStringAtOffset at all; here it is the piece
// of text at the offset. Installed once the bridge is up (installAccessibleTextGuard).
class AccessibleTextGuard : public QDBusVirtualObject
{
  public:
    AccessibleTextGuard(QDBusVirtualObject *bridge, QObject *parent);

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

  private:
    QPointer<QDBusVirtualObject> m_bridge;
};

// Puts the guard in front of Qt's adaptor once Qt's bridge has connected to the
// accessibility bus, now or later. Safe to call any number of times; where the
// bridge is not found, Qt's adaptor answers alone as before.
void installAccessibleTextGuard();

} // namespace fw::detail
