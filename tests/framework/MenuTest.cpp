#include "GuiTest.h"
#include "RecordingWindow.h"
#include "framework/Application.h"
#include "framework/MenuBar.h"
#include "framework/MenuItem.h"
#include "framework/QuitMenuItem.h"
#include "framework/Runtime.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"
#include "framework/detail/WindowWidget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextEdit>

#include <memory>
#include <string>
#include <vector>

namespace {

using MenuTest = GuiTest;

template <class T = fw::MenuItem>
std::shared_ptr<T> item(const std::string &name, const std::string &caption,
                        const std::string &shortcut = "")
{
    auto made = std::make_shared<T>();
    made->setName(name);
    made->setValue(caption);
    made->setShortcut(shortcut);
    return made;
}

// File: Quit; Edit: Copy, separator, Options (auto-enabled), Extras > Deep.
struct Menus
{
    std::shared_ptr<fw::MenuBar> bar = std::make_shared<fw::MenuBar>();
    std::shared_ptr<fw::MenuItem> file = item("FileMenu", "File");
    std::shared_ptr<fw::QuitMenuItem> quit = item<fw::QuitMenuItem>("FileQuit", "Quit", "Cmd+Q");
    std::shared_ptr<fw::MenuItem> edit = item("EditMenu", "Edit");
    std::shared_ptr<fw::MenuItem> copy = item("EditCopy", "Copy", "Cmd+C");
    std::shared_ptr<fw::MenuItem> separator = item("EditSeparator", "-");
    std::shared_ptr<fw::MenuItem> options = item("EditOptions", "Options");
    std::shared_ptr<fw::MenuItem> extras = item("EditExtras", "Extras");
    std::shared_ptr<fw::MenuItem> deep = item("EditDeep", "Deep");

    Menus()
    {
        bar->AddMenu(file);
        file->AddMenu(quit);
        bar->AddMenu(edit);
        edit->AddMenu(copy);
        edit->AddMenu(separator);
        edit->AddMenu(options);
        edit->AddMenu(extras);
        extras->AddMenu(deep);
        options->setAutoEnabled(true);
    }
};

TEST_F(MenuTest, TreeIsSearchedByName)
{
    Menus m;
    EXPECT_EQ(m.bar->Count(), 2u);
    EXPECT_EQ(m.bar->Item(1), m.edit);
    EXPECT_THROW(m.bar->Item(2), fw::OutOfBoundsException);
    EXPECT_THROW(m.bar->AddMenu(nullptr), fw::NilObjectException);

    EXPECT_EQ(m.bar->Child("EditMenu"), m.edit);
    EXPECT_EQ(m.bar->Child("EditCopy"), nullptr) << "Child looks at direct children only";
    EXPECT_EQ(m.edit->Child("EditCopy"), m.copy);

    EXPECT_EQ(m.bar->Lookup("EditCopy"), m.copy);
    EXPECT_EQ(m.bar->Lookup("EditDeep"), m.deep);
    EXPECT_EQ(m.bar->Lookup("FileQuit"), m.quit);
    EXPECT_EQ(m.file->Lookup("EditCopy"), nullptr);
    EXPECT_EQ(m.bar->Lookup("Nothing"), nullptr);
}

TEST_F(MenuTest, ItemShowsAsItsAction)
{
    struct Case
    {
        std::string shortcut;
        QKeySequence expected;
    };
    for (const auto &c : {Case{"Cmd+Q", QKeySequence("Ctrl+Q")},
                          Case{"cmd+c", QKeySequence("Ctrl+C")},
                          Case{"Cmd+Shift+Z", QKeySequence("Ctrl+Shift+Z")},
                          Case{"F1", QKeySequence(Qt::Key_F1)},
                          Case{"", QKeySequence()}}) {
        SCOPED_TRACE(c.shortcut);
        auto made = item("Any", "Any", c.shortcut);
        EXPECT_EQ(made->action()->shortcut(), c.expected);
    }

    Menus m;
    EXPECT_TRUE(m.separator->isSeparator());
    EXPECT_TRUE(m.separator->action()->isSeparator());
    EXPECT_FALSE(m.copy->action()->isSeparator());
    EXPECT_EQ(m.copy->action()->text(), "Copy");

    // Changes made after the action exists show in it.
    QAction *action = m.copy->action();
    m.copy->setValue("Copy Result");
    m.copy->setEnabled(false);
    m.copy->setVisible(false);
    m.copy->setShortcut("Cmd+K");
    EXPECT_EQ(action->text(), "Copy Result");
    EXPECT_FALSE(action->isEnabled());
    EXPECT_FALSE(action->isVisible());
    EXPECT_EQ(action->shortcut(), QKeySequence("Ctrl+K"));
}

TEST_F(MenuTest, SeparatorDrawsAsALineWithoutItsCaption)
{
    // A menu with the item "-" must look exactly like one with the toolkit's own separator,
    // in the style the desktop gives a Qt program where none is set (Fusion draws a
    // separator's text beside its line).
    Menus m;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    ASSERT_NE(fusion, nullptr);
    QMenu ours;
    ours.setStyle(fusion.get());
    ours.addAction(m.copy->action());
    ours.addAction(m.separator->action());
    ours.addAction(m.options->action());
    QMenu plain;
    plain.setStyle(fusion.get());
    plain.addAction(m.copy->action());
    plain.addSeparator();
    plain.addAction(m.options->action());
    ours.ensurePolished();
    plain.ensurePolished();
    ASSERT_EQ(ours.sizeHint(), plain.sizeHint());
    ours.resize(ours.sizeHint());
    plain.resize(plain.sizeHint());
    EXPECT_EQ(ours.grab().toImage(), plain.grab().toImage());
}

TEST_F(MenuTest, QuitItemQuitsWithZero)
{
    Menus m;
    m.quit->action()->trigger();
    EXPECT_TRUE(fw::RuntimeQuitRequested());
    EXPECT_EQ(fw::RuntimeExitStatus(), 0);
}

TEST_F(MenuTest, ChoosingAnItemCallsTheHandlerBoundToItsName)
{
    auto app = std::make_shared<fw::Application>();
    fw::RuntimeRegisterAppObject(app);
    Menus m;
    int optionsChosen = 0;
    app->AddMenuHandler("EditOptions", [&] {
        ++optionsChosen;
        return true;
    });
    m.options->action()->trigger();
    EXPECT_EQ(optionsChosen, 1);
    m.copy->action()->trigger();
    EXPECT_EQ(optionsChosen, 1);

    // A handler's exception is reported and the run goes on.
    app->AddMenuHandler("EditOptions", []() -> bool { throw fw::OutOfBoundsException("index 9"); });
    testing::internal::CaptureStderr();
    m.options->action()->trigger();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("OutOfBoundsException: index 9"),
              std::string::npos);
}

// A window with a read-only field, made as the program makes its controls.
class EditHost : public fw::Window
{
  public:
    std::shared_ptr<fw::TextField> field;
    void CreateControls() override
    {
        field = New<fw::TextField>();
        AddControl("Result", field);
        field->setWidth(100);
        field->setHeight(20);
        field->setText("0.80");
        field->setReadOnly(true);
    }
    bool IsEventImplemented(const std::string &eventName) const override
    {
        return eventName == "CreateControls";
    }
};

TEST_F(MenuTest, EditItemDoesItsOrdinaryActionUnlessItsHandlerTookIt)
{
    auto app = std::make_shared<fw::Application>();
    fw::RuntimeRegisterAppObject(app);
    Menus m;
    auto window = std::make_shared<EditHost>();
    window->setVisible(true);
    window->Constructor("Test.EditHost");
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->widget()));
    auto *edit = static_cast<QLineEdit *>(window->field->widget());
    edit->setFocus();
    edit->selectAll();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    QApplication::clipboard()->setText("before");

    for (bool handled : {true, false}) {
        SCOPED_TRACE(handled);
        int calls = 0;
        app->AddMenuHandler("EditCopy", [&] {
            ++calls;
            return handled;
        });
        m.copy->action()->trigger();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(QApplication::clipboard()->text(), handled ? "before" : "0.80");
    }
}

TEST_F(MenuTest, EnableMenuItemsDecidesBeforeAMenuOpens)
{
    Menus m;
    struct Enabling : RecordingWindow
    {
        std::shared_ptr<fw::MenuItem> options;
        bool optionsEnabledOnEntry = true;
        void Event_EnableMenuItems() override
        {
            RecordingWindow::Event_EnableMenuItems();
            optionsEnabledOnEntry = options->Enabled();
            options->setEnabled(true);
        }
    };
    fw::RuntimeRegisterEvents("Test.EnablingA", {"EnableMenuItems"});
    fw::RuntimeRegisterEvents("Test.EnablingB", {"EnableMenuItems"});
    auto a = std::make_shared<Enabling>();
    a->options = m.options;
    a->Constructor("Test.EnablingA");
    a->setMenuBar(m.bar);
    auto b = std::make_shared<Enabling>();
    b->options = m.options;
    b->Constructor("Test.EnablingB");
    b->setMenuBar(m.bar);

    // One action per item, shown in every window's menus.
    const auto menusOf = [](const Enabling &w) {
        return w.widget()->menuBarView()->findChildren<QMenu *>(QString(),
                                                                Qt::FindDirectChildrenOnly);
    };
    ASSERT_EQ(menusOf(*a).size(), 2);
    ASSERT_EQ(menusOf(*b).size(), 2);
    QMenu *editOfB = menusOf(*b).at(1);
    EXPECT_TRUE(editOfB->actions().contains(m.copy->action()));
    EXPECT_TRUE(menusOf(*a).at(1)->actions().contains(m.copy->action()));

    m.quit->setEnabled(false);
    m.extras->setEnabled(false);
    Q_EMIT editOfB->aboutToShow();

    EXPECT_EQ(b->count("EnableMenuItems"), 1);
    EXPECT_EQ(a->count("EnableMenuItems"), 0);
    EXPECT_FALSE(b->optionsEnabledOnEntry) << "auto-enabled items start switched off";
    EXPECT_TRUE(m.options->action()->isEnabled());
    EXPECT_TRUE(m.quit->action()->isEnabled()) << "Quit is always enabled";
    // Nothing is focused: Copy has nothing to copy.
    EXPECT_FALSE(m.copy->action()->isEnabled());
    // Items that are not auto-enabled keep what the program set.
    EXPECT_FALSE(m.extras->Enabled());
    EXPECT_TRUE(m.edit->Enabled());
}

// Clipboard data that counts every question put to it. On X11 each one goes to
// the program that owns the clipboard and, if that program is stopped or hung,
// waits up to the toolkit's timeout of five seconds.
class CountingMimeData : public QMimeData
{
  public:
    explicit CountingMimeData(std::shared_ptr<int> asked) : m_asked(std::move(asked)) {}
    QStringList formats() const override
    {
        ++*m_asked;
        return QMimeData::formats();
    }

  protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override
    {
        ++*m_asked;
        return QMimeData::retrieveData(mimeType, type);
    }

  private:
    std::shared_ptr<int> m_asked;
};

// A window with a read-only field, an editable one and an editable text area.
class TwoFieldHost : public fw::Window
{
  public:
    std::shared_ptr<fw::TextField> result;
    std::shared_ptr<fw::TextField> entry;
    std::shared_ptr<fw::TextArea> notes;
    void CreateControls() override
    {
        notes = New<fw::TextArea>();
        AddControl("Notes", notes);
        notes->setTop(60);
        notes->setWidth(100);
        notes->setHeight(60);
        result = New<fw::TextField>();
        AddControl("Result", result);
        entry = New<fw::TextField>();
        AddControl("Entry", entry);
        for (const auto &field : {result, entry}) {
            field->setWidth(100);
            field->setHeight(20);
        }
        entry->setTop(30);
        result->setText("0.80");
        result->setReadOnly(true);
    }
    bool IsEventImplemented(const std::string &eventName) const override
    {
        return eventName == "CreateControls";
    }
};

struct EditMenu
{
    std::shared_ptr<fw::MenuBar> bar = std::make_shared<fw::MenuBar>();
    std::shared_ptr<fw::MenuItem> edit = item("EditMenu", "Edit");
    std::shared_ptr<fw::MenuItem> undo = item("EditUndo", "Undo", "Cmd+Z");
    std::shared_ptr<fw::MenuItem> cut = item("EditCut", "Cut", "Cmd+X");
    std::shared_ptr<fw::MenuItem> copy = item("EditCopy", "Copy", "Cmd+C");
    std::shared_ptr<fw::MenuItem> paste = item("EditPaste", "Paste", "Cmd+V");

    EditMenu()
    {
        bar->AddMenu(edit);
        for (const auto &each : {undo, cut, copy, paste})
            edit->AddMenu(each);
    }
};

class EditMenuTest : public GuiTest
{
  protected:
    void SetUp() override
    {
        fw::RuntimeRegisterAppObject(std::make_shared<fw::Application>());
        window->setVisible(true);
        window->Constructor("Test.TwoFieldHost");
        window->setMenuBar(menu.bar);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->widget()));
    }

    QLineEdit *lineOf(const fw::TextField &field) const
    {
        return static_cast<QLineEdit *>(field.widget());
    }

    // As the toolkit does when the user opens the Edit menu.
    void aboutToOpen() const
    {
        QMenu *view = window->widget()->menuBarView()->findChild<QMenu *>();
        Q_EMIT view->aboutToShow();
    }

    // Puts data on the clipboard that counts what it is asked from now on.
    std::shared_ptr<int> countingClipboard(const QString &text) const
    {
        auto asked = std::make_shared<int>(0);
        auto *data = new CountingMimeData(asked);
        if (!text.isEmpty())
            data->setText(text);
        QApplication::clipboard()->setMimeData(data); // the clipboard owns it
        *asked = 0;
        return asked;
    }

    EditMenu menu;
    std::shared_ptr<TwoFieldHost> window = std::make_shared<TwoFieldHost>();
};

// Preparing the menu never asks the clipboard for its data: the four items
// follow the focused field and what is already known of the clipboard.
TEST_F(EditMenuTest, ItemsFollowTheFocusedFieldWithoutAskingTheClipboard)
{
    struct Case
    {
        const char *name;
        bool editable;
        QString clipboard;
        bool selectAll;
        bool undo, cut, copy, paste;
    };
    const std::vector<Case> cases = {
        {"editable, text on the clipboard", true, "12", false, false, false, false, true},
        {"editable, clipboard empty", true, "", false, false, false, false, false},
        {"editable, selected, typed into", true, "12", true, true, true, true, true},
        {"read-only, text on the clipboard", false, "12", false, false, false, false, false},
        {"read-only, selected", false, "12", true, false, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit *line = lineOf(c.editable ? *window->entry : *window->result);
        line->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), line);
        if (c.selectAll) {
            if (c.editable)
                QTest::keyClicks(line, "3");
            line->selectAll();
        }
        const auto asked = countingClipboard(c.clipboard);

        aboutToOpen();

        EXPECT_EQ(*asked, 0) << "the menu asked the clipboard for its data";
        EXPECT_EQ(menu.undo->action()->isEnabled(), c.undo);
        EXPECT_EQ(menu.cut->action()->isEnabled(), c.cut);
        EXPECT_EQ(menu.copy->action()->isEnabled(), c.copy);
        EXPECT_EQ(menu.paste->action()->isEnabled(), c.paste);
        line->deselect();
    }
}

// Paste on a read-only field does nothing and asks the clipboard nothing, by the
// menu and by its shortcut, also while the item is still enabled from a menu
// opened over an editable field; on the editable one the text goes in.
TEST_F(EditMenuTest, PasteAsksTheClipboardOnlyForAnEditableField)
{
    window->entry->widget()->setFocus();
    countingClipboard("42");
    aboutToOpen();
    ASSERT_TRUE(menu.paste->action()->isEnabled());

    QLineEdit *result = lineOf(*window->result);
    result->setFocus();
    const auto asked = countingClipboard("42");
    menu.paste->action()->trigger();
    QTest::keyClick(result, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(*asked, 0);
    EXPECT_EQ(window->result->Text(), "0.80");

    QLineEdit *entry = lineOf(*window->entry);
    entry->setFocus();
    menu.paste->action()->trigger();
    EXPECT_EQ(window->entry->Text(), "42");
}

// Alt gives the menu bar the keyboard while the user walks its menus; the Edit
// items still act on the field the keyboard came from.
TEST_F(EditMenuTest, ItemsActOnTheFieldTheMenuBarTookTheKeyboardFrom)
{
    QLineEdit *entry = lineOf(*window->entry);
    entry->setFocus();
    countingClipboard("7");
    QTest::keyClick(entry, Qt::Key_Alt);
    ASSERT_NE(qobject_cast<QMenuBar *>(QApplication::focusWidget()), nullptr);

    aboutToOpen();
    EXPECT_TRUE(menu.paste->action()->isEnabled());
    menu.paste->action()->trigger();
    EXPECT_EQ(window->entry->Text(), "7");
}

// The text area's own context menu offers Paste from what is known of the
// clipboard too, without asking it for anything.
TEST_F(EditMenuTest, TextAreaContextMenuOffersPasteWithoutAskingTheClipboard)
{
    auto *area = static_cast<QTextEdit *>(window->notes->widget());
    for (const QString text : {"12", ""}) {
        SCOPED_TRACE(text.toStdString());
        const auto asked = countingClipboard(text);
        const std::unique_ptr<QMenu> menu(area->createStandardContextMenu());
        const QAction *paste = menu->findChild<QAction *>("edit-paste");
        ASSERT_NE(paste, nullptr);
        EXPECT_EQ(paste->isEnabled(), !text.isEmpty());
        EXPECT_EQ(*asked, 0);
    }
}

} // namespace
