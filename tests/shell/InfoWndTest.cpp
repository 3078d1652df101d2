// The information window: one of it at a time, its fixed centred frame, the
// help text byte for byte, and its worked examples checked against the
// calculation the calculator window makes.

#include "AppFixture.h"

#include "InfoWnd.h"
#include "InformationText.h"
#include "Tamrix.h"
#include "calculator/ControlWnd.h"
#include "calculator/core/SampleSize.h"
#include "calculator/core/ValueTables.h"
#include "framework/MenuBar.h"
#include "framework/detail/WindowWidget.h"
#include "shared/MakersNotice.h"
#include "shared/Menu.h"

#include <gmock/gmock.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <charconv>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tamrix::ControlWnd;
using tamrix::InfoWnd;

class InfoWndTest : public AppFixture
{
};

std::vector<std::string> linesOf(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\r', start);
        lines.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

TEST_F(InfoWndTest, EveryWayInGivesTheSameOneWindow)
{
    startUp();
    auto info = InfoWnd::instance();
    EXPECT_EQ(InfoWnd::instance(), info);
    EXPECT_TRUE(onScreen(*info));

    EXPECT_TRUE(tamrix::App()->InfoMenuItem_Action());
    EXPECT_EQ(openWindow<InfoWnd>(), info);
    // As the user chooses it from the Window menu.
    tamrix::Menu::instance()->Lookup("InfoMenuItem")->action()->trigger();
    EXPECT_EQ(openWindow<InfoWnd>(), info);

    const auto shown = visibleWindows();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), info->widget()), 1);
    EXPECT_EQ(shown.size(), 2u); // with the splash
}

TEST_F(InfoWndTest, HasAFixedCentredFrameWithOnlyACloseButton)
{
    auto info = InfoWnd::instance();
    ASSERT_TRUE(onScreen(*info));
    QWidget *top = info->widget();

    EXPECT_EQ(info->Title(), "Info");
    EXPECT_EQ(top->windowTitle(), "Info");
    EXPECT_EQ(info->contentWidget()->size(), QSize(450, 375));
    EXPECT_FALSE(info->Resizeable());
    EXPECT_EQ(top->minimumSize(), top->maximumSize());
    EXPECT_EQ(top->size(), top->minimumSize());

    const Qt::WindowFlags flags = top->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

    EXPECT_EQ(info->DefaultLocation(), 2);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QPoint windowCentre = top->geometry().center();
    EXPECT_LE((windowCentre - screenCentre).manhattanLength(), 4)
        << "window centre " << windowCentre.x() << "," << windowCentre.y() << " screen centre "
        << screenCentre.x() << "," << screenCentre.y();
}

TEST_F(InfoWndTest, ShowsTheHelpTextByteForByte)
{
    const std::string_view text = tamrix::InformationText();
    EXPECT_EQ(text.find('\n'), std::string_view::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 33);
    const auto lines = linesOf(text);
    ASSERT_EQ(lines.size(), 34u);
    // Lines 0-27 with the 27 CRs between them are the first 1320 bytes.
    EXPECT_EQ(std::count(text.begin(), text.begin() + 1320, '\r'), 27);
    EXPECT_EQ(text[1320], '\r');
    EXPECT_EQ(lines[12], "1.   2");
    EXPECT_EQ(lines[28], std::string(72, '*'));
    // The closing block opens with the same maker's notice the splash and the calculator show.
    EXPECT_TRUE(lines[29].starts_with(std::string(tamrix::kMakersNotice) + ". ")) << lines[29];

    auto info = InfoWnd::instance();
    EXPECT_EQ(info->EditField1()->Text(), text);
    auto *edit = qobject_cast<QTextEdit *>(info->EditField1()->widget());
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->document()->blockCount(), 34);
}

// "k.  value" as the text lists the inputs.
std::string inputOf(const std::string &line, char number)
{
    if (line.size() < 3 || line[0] != number || line[1] != '.')
        throw std::invalid_argument("not input line " + std::string(1, number) + ": " + line);
    return line.substr(line.find_first_not_of(' ', 2));
}

// A number as the text writes it: "." is its decimal point whatever the locale.
double decimalOf(const std::string &text)
{
    double value = 0.0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        throw std::invalid_argument("not a number: " + text);
    return value;
}

double quantileOf(std::span<const calc::QuantileRow> table, const std::string &text)
{
    for (const auto &row : table) {
        if (text == row.text)
            return row.quantile;
    }
    throw std::invalid_argument("no table row " + text);
}

TEST_F(InfoWndTest, WorkedExamplesAgreeWithTheCalculation)
{
    const auto lines = linesOf(tamrix::InformationText());
    ASSERT_GE(lines.size(), 26u);
    const std::string answerPrefix = "Number of Subjects needed = ";

    struct Example
    {
        std::size_t first; // line of input 1
        double expected;
    };
    for (const Example example : {Example{12, 266}, Example{20, 14}}) {
        SCOPED_TRACE(lines[example.first]);
        const std::size_t at = example.first;
        const calc::Inputs in{
            .k = std::stoll(inputOf(lines[at], '1')),
            .r = decimalOf(inputOf(lines[at + 1], '2')),
            .o = decimalOf(inputOf(lines[at + 2], '3')),
            .Type1 = quantileOf(calc::errorRates(), inputOf(lines[at + 3], '4')),
            .Type2 = quantileOf(calc::powers(), inputOf(lines[at + 4], '5')),
        };
        const std::string &answer = lines[at + 5];
        ASSERT_EQ(answer.rfind(answerPrefix, 0), 0u);
        const double stated = decimalOf(answer.substr(answerPrefix.size()));
        EXPECT_EQ(stated, example.expected);
        EXPECT_EQ(calc::sampleSize(in), stated);
    }
}

TEST_F(InfoWndTest, EditsAreGoneAfterReopeningAndClosingEndsNothing)
{
    startUp();
    auto control = ControlWnd::instance();
    ASSERT_TRUE(onScreen(*control));

    auto info = InfoWnd::instance();
    QWidget *edit = info->EditField1()->widget();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(edit, "scribbled");
    const std::string edited = info->EditField1()->Text();
    ASSERT_NE(edited, tamrix::InformationText());
    ASSERT_THAT(edited, ::testing::EndsWith("scribbled"));

    info->widget()->close();
    EXPECT_FALSE(info->isOpen());
    EXPECT_EQ(openWindow<InfoWnd>(), nullptr);
    EXPECT_FALSE(fw::RuntimeQuitRequested());
    EXPECT_TRUE(onScreen(*control));

    auto reopened = InfoWnd::instance();
    EXPECT_NE(reopened, info);
    EXPECT_TRUE(onScreen(*reopened));
    EXPECT_EQ(reopened->EditField1()->Text(), tamrix::InformationText());
}

// The toolkit's text edit falls over inserting from an empty clipboard or
// selection; pasting nothing must leave the text as it was, by every way in.
TEST_F(InfoWndTest, PastingWithNothingOnTheClipboardChangesNothing)
{
    startUp();
    auto info = InfoWnd::instance();
    auto *edit = qobject_cast<QTextEdit *>(info->EditField1()->widget());
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
    const std::string before = info->EditField1()->Text();

    const std::vector<std::pair<const char *, std::function<void()>>> ways = {
        {"Ctrl+V", [&] { QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [&] { QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"middle click",
         [&] { QTest::mouseClick(edit->viewport(), Qt::MiddleButton, {}, QPoint(40, 40)); }},
        {"Edit > Paste",
         [&] { tamrix::Menu::instance()->Lookup("EditPaste")->action()->trigger(); }},
        {"paste()", [&] { edit->paste(); }},
    };
    for (const auto &[name, paste] : ways) {
        SCOPED_TRACE(name);
        paste();
        EXPECT_EQ(info->EditField1()->Text(), before);
        EXPECT_TRUE(onScreen(*info));
    }

    // Text on the clipboard still goes in: the text area stays editable.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_THAT(info->EditField1()->Text(), ::testing::HasSubstr("pasted"));
}

TEST_F(InfoWndTest, OpeningAMenuEnablesOnlyTheWindowMenuCommands)
{
    auto info = InfoWnd::instance();
    ASSERT_TRUE(onScreen(*info));
    auto bar = tamrix::Menu::instance();
    std::vector<std::shared_ptr<fw::MenuItem>> all;
    std::function<void(const fw::MenuItem &)> collect = [&](const fw::MenuItem &parent) {
        for (std::size_t i = 0; i < parent.Count(); ++i) {
            all.push_back(parent.Item(i));
            collect(*parent.Item(i));
        }
    };
    collect(*bar);
    ASSERT_EQ(all.size(), 14u);
    // Everything off but the three menus, so that the Window menu can open.
    const auto isTopMenu = [](const std::string &name) {
        return name == "FileMenu" || name == "EditMenu" || name == "WindowMenu";
    };
    for (const auto &item : all) {
        if (!isTopMenu(item->Name()))
            item->setEnabled(false);
    }

    // As the user opens it: a click on "Window" in the window's own menu bar.
    QMenuBar *view = info->widget()->menuBarView();
    ASSERT_NE(view, nullptr);
    QAction *windowMenu = nullptr;
    for (QAction *action : view->actions()) {
        if (action->text() == "Window")
            windowMenu = action;
    }
    ASSERT_NE(windowMenu, nullptr);
    QTest::mouseClick(view, Qt::LeftButton, {}, view->actionGeometry(windowMenu).center());
    ASSERT_TRUE(windowMenu->menu()->isVisible());

    for (const auto &item : all) {
        const std::string name = item->Name();
        // The layer decides Quit and the four edit commands on its own.
        if (isTopMenu(name) || name == "FileQuit" || name == "EditUndo" || name == "EditCut" ||
            name == "EditCopy" || name == "EditPaste")
            continue;
        const bool expected = name == "ControlMenuItem" || name == "InfoMenuItem";
        EXPECT_EQ(item->Enabled(), expected) << name;
        EXPECT_EQ(item->action()->isEnabled(), expected) << name;
    }
    windowMenu->menu()->close();
}

} // namespace
