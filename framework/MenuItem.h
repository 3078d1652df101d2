#pragma once

// MenuItem: one entry of the menu tree, known by its Name. An item whose
// caption (Value) is "-" is a separator. Shortcut "Cmd+X" means Ctrl+X here.
// Items are shared by every window that shows the menu bar, so Enabled set on
// an item shows in all of them. Choosing an item asks the application for the
// handler bound to its name.

#include "Object.h"

#include <QAction>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

namespace fw {

class MenuItem : public Object
{
  public:
    MenuItem();
    ~MenuItem() override;

    const char *className() const override { return "MenuItem"; }

    const std::string &Name() const { return m_name; }
    void setName(std::string name);
    bool AutoEnabled() const { return m_autoEnabled; }
    void setAutoEnabled(bool on) { m_autoEnabled = on; }
    const std::string &Value() const { return m_caption; }
    void setValue(std::string caption);
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    const std::string &Shortcut() const { return m_shortcut; }
    void setShortcut(std::string shortcut);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on);
    bool isSeparator() const { return m_caption == "-"; }

    // Appends the item as this item's last child.
    void AddMenu(std::shared_ptr<MenuItem> child);
    std::size_t Count() const { return m_children.size(); }
    std::shared_ptr<MenuItem> Item(std::size_t index) const;
    // The direct child of that name, or nothing.
    std::shared_ptr<MenuItem> Child(const std::string &name) const;
    // The item of that name anywhere below this one, or nothing.
    std::shared_ptr<MenuItem> Lookup(const std::string &name) const;

    // What choosing the item does; a QuitMenuItem quits.
    virtual void choose();

    // The toolkit action that shows this item in every menu (made on first use).
    QAction *action();

  private:
    void updateAction();

    std::string m_name;
    bool m_autoEnabled = false;
    std::string m_caption;
    bool m_visible = true;
    std::string m_shortcut;
    bool m_enabled = true;
    std::vector<std::shared_ptr<MenuItem>> m_children;
    QPointer<QAction> m_action;
};

} // namespace fw
