#include "AccessibleRoles.h"

#include "AccessibleLineEdit.h"
#include "AccessibleTextEdit.h"
#include "AccessibleTextGuard.h"
#include "KeyFilteringEdits.h"
#include "PaintedWidget.h"
#include "PasteGuardedTextEdit.h"
#include "WindowWidget.h"

#include <QAccessibleWidget>

namespace fw::detail {

namespace {

QAccessibleInterface *accessibleFor(const QString &, QObject *object)
{
    // None of these widget classes has a meta-object of its own, so the class
    // name Qt passes is its Qt base's: the dynamic type decides.
    if (auto *painted = dynamic_cast<PaintedWidget *>(object))
        return new QAccessibleWidget(painted, painted->accessibleRole());
    if (auto *window = dynamic_cast<WindowWidget *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto *line = dynamic_cast<KeyFilteringLineEdit *>(object))
        return new AccessibleLineEdit(line);
    if (auto *area = dynamic_cast<PasteGuardedTextEdit *>(object))
        return new AccessibleTextEdit(area);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFor);
        return true;
    }();
    (void)installed;
    installAccessibleTextGuard();
}

} // namespace fw::detail
