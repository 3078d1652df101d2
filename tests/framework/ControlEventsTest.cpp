#include "GuiTest.h"
#include "RecordingWindow.h"
#include "framework/Canvas.h"
#include "framework/Slider.h"
#include "framework/TextField.h"
#include "framework/Window.h"
#include "framework/detail/WindowWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A shown window with a field, a slider and a canvas at 40,50, made as the
// program makes its controls.
class Panel : public RecordingWindow
{
  public:
    std::shared_ptr<fw::TextField> field;
    std::shared_ptr<fw::Slider> slider;
    std::shared_ptr<fw::Canvas> canvas;
    std::vector<std::pair<std::int64_t, std::int64_t>> presses;

    void CreateControls() override
    {
        field = New<fw::TextField>();
        AddControl("Entry", field);
        field->setWidth(120);
        field->setHeight(22);
        slider = New<fw::Slider>();
        AddControl("Level", slider);
        slider->setTop(30);
        slider->setWidth(200);
        slider->setHeight(20);
        canvas = New<fw::Canvas>();
        AddControl("Picture", canvas);
        canvas->setLeft(40);
        canvas->setTop(50);
        canvas->setWidth(100);
        canvas->setHeight(100);
    }
    bool Event_MouseDown(std::int64_t x, std::int64_t y) override
    {
        presses.emplace_back(x, y);
        return true;
    }
};

class ControlEventsTest : public GuiTest
{
  protected:
    std::shared_ptr<Panel> window = std::make_shared<Panel>();
    std::shared_ptr<fw::TextField> field;
    std::shared_ptr<fw::Slider> slider;
    std::shared_ptr<fw::Canvas> canvas;

    void SetUp() override
    {
        fw::RuntimeRegisterEvents("Test.Panel", {"CreateControls", "MouseDown"});
        window->setWidth(300);
        window->setHeight(200);
        window->setVisible(true);
        window->Constructor("Test.Panel");
        field = window->field;
        slider = window->slider;
        canvas = window->canvas;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->widget()));
    }

    QLineEdit *edit() const { return static_cast<QLineEdit *>(field->widget()); }
};

TEST_F(ControlEventsTest, KeyDownGetsTheKeyAsText)
{
    std::vector<std::string> keys;
    field->onKeyDown([&](fw::TextField &, const std::string &key) {
        keys.push_back(key);
        return false;
    });
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string text;
    };
    const std::vector<Case> cases = {
        {Qt::Key_7, Qt::NoModifier, "7"},
        {Qt::Key_Period, Qt::NoModifier, "."},
        {Qt::Key_Backspace, Qt::NoModifier, "\x08"},
        {Qt::Key_Tab, Qt::NoModifier, "\t"},
        {Qt::Key_Return, Qt::NoModifier, "\r"},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r"},
        {Qt::Key_Escape, Qt::NoModifier, "\x1B"},
        {Qt::Key_Delete, Qt::NoModifier, "\x7F"},
        {Qt::Key_Left, Qt::NoModifier, std::string(1, 28)},
        {Qt::Key_Right, Qt::NoModifier, std::string(1, 29)},
        {Qt::Key_Up, Qt::NoModifier, std::string(1, 30)},
        {Qt::Key_Down, Qt::NoModifier, std::string(1, 31)},
        {Qt::Key_F5, Qt::NoModifier, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        keys.clear();
        QTest::keyClick(edit(), c.key, c.modifiers);
        EXPECT_EQ(keys, (std::vector<std::string>{c.text}));
    }

    // Shift gives the shifted character; a modifier on its own types nothing.
    keys.clear();
    QTest::keyClick(edit(), 'A', Qt::ShiftModifier);
    QTest::keyClick(edit(), Qt::Key_Shift);
    QTest::keyClick(edit(), Qt::Key_Control);
    EXPECT_EQ(keys, (std::vector<std::string>{"A"}));

    // Key combinations never reach KeyDown.
    keys.clear();
    QTest::keyClick(edit(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(edit(), Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(keys.empty());
}

TEST_F(ControlEventsTest, KeyDownReturningTrueSwallowsTheKey)
{
    field->setText("12");
    edit()->end(false);
    bool swallow = true;
    field->onKeyDown([&](fw::TextField &, const std::string &) { return swallow; });

    QTest::keyClick(edit(), Qt::Key_3);
    EXPECT_EQ(field->Text(), "12");
    QTest::keyClick(edit(), Qt::Key_Backspace);
    EXPECT_EQ(field->Text(), "12");

    swallow = false;
    QTest::keyClick(edit(), Qt::Key_3);
    EXPECT_EQ(field->Text(), "123");
    QTest::keyClick(edit(), Qt::Key_Backspace);
    EXPECT_EQ(field->Text(), "12");
}

TEST_F(ControlEventsTest, CopyWorksFromAReadOnlyFieldThatSwallowsEveryKey)
{
    int keyDowns = 0;
    field->onKeyDown([&](fw::TextField &, const std::string &) {
        ++keyDowns;
        return true;
    });
    field->setText("0.80");
    field->setReadOnly(true);
    edit()->selectAll();
    QApplication::clipboard()->setText("before");
    QTest::keyClick(edit(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "0.80");
    EXPECT_EQ(keyDowns, 0);
}

TEST_F(ControlEventsTest, TextChangeOnlyWhenTheTextChanges)
{
    std::vector<std::string> seen;
    field->onTextChange([&](fw::TextField &f) { seen.push_back(f.Text()); });
    field->setText("");
    field->setText("12");
    field->setText("12");
    QTest::keyClick(edit(), Qt::Key_3);
    field->setText("");
    EXPECT_EQ(seen, (std::vector<std::string>{"12", "123", ""}));
}

TEST_F(ControlEventsTest, SliderValueChangedFollowsEveryChange)
{
    slider->setMinimumValue(0);
    slider->setMaximumValue(99);
    slider->setValue(10);
    std::vector<std::int64_t> seen;
    slider->onValueChanged([&](fw::Slider &s) { seen.push_back(s.Value()); });

    QTest::keyClick(slider->widget(), Qt::Key_Right);
    QTest::keyClick(slider->widget(), Qt::Key_End);
    QTest::keyClick(slider->widget(), Qt::Key_End);
    slider->setValue(5);
    slider->setValue(500);
    EXPECT_EQ(seen, (std::vector<std::int64_t>{11, 99, 5, 99}));
    EXPECT_EQ(slider->Value(), 99);
}

TEST_F(ControlEventsTest, PressNoControlTookReachesTheWindowInWindowCoordinates)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> canvasPresses;
    bool canvasTakes = true;
    canvas->onMouseDown([&](fw::Canvas &, std::int64_t x, std::int64_t y) {
        canvasPresses.emplace_back(x, y);
        return canvasTakes;
    });
    using Points = std::vector<std::pair<std::int64_t, std::int64_t>>;

    QTest::mouseClick(canvas->widget(), Qt::LeftButton, {}, QPoint(5, 6));
    EXPECT_EQ(canvasPresses, (Points{{5, 6}}));
    EXPECT_TRUE(window->presses.empty());

    canvasTakes = false;
    QTest::mouseClick(canvas->widget(), Qt::LeftButton, {}, QPoint(5, 6));
    EXPECT_EQ(canvasPresses, (Points{{5, 6}, {5, 6}}));
    EXPECT_EQ(window->presses, (Points{{45, 56}}));
}

} // namespace
