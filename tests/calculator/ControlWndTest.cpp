// The calculator window driven through its real widgets on the offscreen
// platform: keys and clicks on the sliders, fields and canvases, checked
// against what the user sees and against the five inputs the window keeps.

#include "calculator/ControlWnd.h"
#include "AboutWnd.h"
#include "AppFixture.h"
#include "InfoWnd.h"
#include "Startup.h"
#include "core/SampleSize.h"
#include "core/ValueTables.h"
#include "framework/Builtins.h"
#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/MenuItem.h"
#include "framework/Picture.h"
#include "framework/Rectangle.h"
#include "framework/Runtime.h"
#include "framework/Slider.h"
#include "framework/TextField.h"
#include "framework/detail/WindowWidget.h"
#include "shared/MakersNotice.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using tamrix::ControlWnd;

constexpr fw::Color kBlack{0x00, 0x00, 0x00, 0x00};
constexpr fw::Color kDarkRed{0x00, 0x00, 0xC8, 0x00};

class ControlWndTest : public AppFixture
{
};

// The N for the sliders' positions (and r as typed, where given), taken from
// the positions rather than from the window's fields: a fault in storing an
// input must not also move the expected value.
std::string expectedN(const ControlWnd &w, std::optional<double> typedR = std::nullopt)
{
    return fw::Str(calc::sampleSize({
        .k = w.kSlider()->Value(),
        .r = typedR.value_or(calc::alphaAt(w.rSlider()->Value())),
        .o = calc::alphaAt(w.oSlider()->Value()),
        .Type1 = calc::errorRateAt(w.Type1Slider()->Value()).quantile,
        .Type2 = calc::powerAt(w.Type2Slider()->Value()).quantile,
    }));
}

// The result panel is on screen and shows this N.
void expectShown(const ControlWnd &w, const std::string &n)
{
    EXPECT_EQ(w.nText()->Text(), n);
    for (const auto &control : {std::static_pointer_cast<fw::Control>(w.R3()),
                                std::static_pointer_cast<fw::Control>(w.SubsFld()),
                                std::static_pointer_cast<fw::Control>(w.nText())}) {
        EXPECT_TRUE(control->Visible()) << control->Name();
        EXPECT_TRUE(control->widget()->isVisible()) << control->Name();
    }
}

std::vector<std::shared_ptr<fw::TextField>> textFields(const ControlWnd &w)
{
    return {w.rEdit(), w.kEdit(), w.oEdit(), w.Type1Fld(), w.Type2Fld()};
}

TEST_F(ControlWndTest, BuildingRunsNoHandlerAndLeavesTheInputsUnset)
{
    const auto beeps = fw::BeepCount();
    auto w = buildCalculator();

    EXPECT_EQ(w->kSlider()->Value(), 2);
    for (const auto &slider : {w->rSlider(), w->oSlider(), w->Type1Slider(), w->Type2Slider()})
        EXPECT_EQ(slider->Value(), 1) << slider->Name();
    for (const auto &field : textFields(*w))
        EXPECT_EQ(field->Text(), "") << field->Name();
    EXPECT_FALSE(w->R3()->widget()->isVisible());
    EXPECT_FALSE(w->SubsFld()->widget()->isVisible());
    EXPECT_FALSE(w->nText()->widget()->isVisible());
    EXPECT_EQ(w->nText()->Text(), "");
    EXPECT_EQ(w->k, 0);
    EXPECT_EQ(w->r, 0.0);
    EXPECT_EQ(w->o, 0.0);
    EXPECT_EQ(w->Type1, 0.0);
    EXPECT_EQ(w->Type2, 0.0);
    EXPECT_EQ(fw::BeepCount(), beeps);
}

TEST_F(ControlWndTest, WindowIsAFixedWhiteClientAreaBelowTheMenuBar)
{
    auto w = openCalculator();
    QWidget *top = w->widget();
    QWidget *client = w->contentWidget();

    EXPECT_EQ(top->windowTitle(), "Tamrix");
    EXPECT_EQ(client->size(), QSize(500, 425));
    EXPECT_TRUE(top->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(top->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(top->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    // A corner no control covers shows the background.
    EXPECT_EQ(client->grab().toImage().pixelColor(495, 420), QColor(Qt::white));

    // The user cannot make it larger or smaller.
    EXPECT_EQ(top->minimumSize(), top->maximumSize());
    top->resize(700, 600);
    QApplication::processEvents();
    EXPECT_EQ(client->size(), QSize(500, 425));

    QMenuBar *bar = w->widget()->menuBarView();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_LT(bar->geometry().bottom(), client->geometry().top());
    for (const auto &control : w->controls()) {
        const QRect onTop(control->widget()->mapTo(top, QPoint(0, 0)), control->widget()->size());
        EXPECT_FALSE(onTop.intersects(bar->geometry())) << control->Name();
    }
}

enum class Kind
{
    Label,
    Rectangle,
    Canvas,
    TextField,
    Slider
};

struct ControlCase
{
    const char *name;
    Kind kind;
    int left;
    int top;
    int width;
    int height;
    const char *container = nullptr;
    bool visible = true;
    bool enabled = true;
    // Labels
    const char *caption = nullptr;
    bool bold = true;
    float fontSize = 0.0f;
    fw::Color textColor = kBlack;
    // Sliders
    int minimum = 0;
    int maximum = 0;
};

bool isKind(const fw::Control &control, Kind kind)
{
    switch (kind) {
    case Kind::Label:
        return dynamic_cast<const fw::Label *>(&control) != nullptr;
    case Kind::Rectangle:
        return dynamic_cast<const fw::Rectangle *>(&control) != nullptr;
    case Kind::Canvas:
        return dynamic_cast<const fw::Canvas *>(&control) != nullptr;
    case Kind::TextField:
        return dynamic_cast<const fw::TextField *>(&control) != nullptr;
    case Kind::Slider:
        return dynamic_cast<const fw::Slider *>(&control) != nullptr;
    }
    return false;
}

TEST_F(ControlWndTest, ControlsAsBuiltFollowTheLayout)
{
    using K = Kind;
    const ControlCase cases[] = {
        {.name = "Text5",
         .kind = K::Label,
         .left = 200,
         .top = 285,
         .width = 67,
         .height = 20,
         .enabled = false,
         .caption = "(two-tailed)",
         .bold = false,
         .fontSize = 9.0f},
        {.name = "Rectangle1",
         .kind = K::Rectangle,
         .left = 0,
         .top = 0,
         .width = 105,
         .height = 84},
        {.name = "Canvas1",
         .kind = K::Canvas,
         .left = 2,
         .top = 2,
         .width = 100,
         .height = 80,
         .container = "Rectangle1"},
        {.name = "rEdit", .kind = K::TextField, .left = 26, .top = 165, .width = 60, .height = 20},
        {.name = "kEdit", .kind = K::TextField, .left = 26, .top = 108, .width = 60, .height = 20},
        {.name = "R3",
         .kind = K::Rectangle,
         .left = 25,
         .top = 369,
         .width = 300,
         .height = 32,
         .visible = false},
        {.name = "SubsFld",
         .kind = K::Label,
         .left = 32,
         .top = 374,
         .width = 185,
         .height = 20,
         .container = "R3",
         .visible = false,
         .caption = "Number of subject needed = "},
        {.name = "nText",
         .kind = K::Label,
         .left = 221,
         .top = 374,
         .width = 95,
         .height = 20,
         .container = "R3",
         .visible = false,
         .caption = "",
         .textColor = kDarkRed},
        {.name = "Text9",
         .kind = K::Label,
         .left = 317,
         .top = 33,
         .width = 175,
         .height = 20,
         .caption = tamrix::kMakersNotice,
         .fontSize = 9.0f,
         .textColor = kDarkRed},
        {.name = "rSlider",
         .kind = K::Slider,
         .left = 25,
         .top = 190,
         .width = 450,
         .height = 20,
         .minimum = 1,
         .maximum = 99},
        {.name = "kSlider",
         .kind = K::Slider,
         .left = 25,
         .top = 133,
         .width = 450,
         .height = 20,
         .minimum = 2,
         .maximum = 100},
        {.name = "Text2",
         .kind = K::Label,
         .left = 97,
         .top = 165,
         .width = 347,
         .height = 20,
         .caption = "Value of coefficient alpha under the null hypothesis"},
        {.name = "Text3",
         .kind = K::Label,
         .left = 96,
         .top = 108,
         .width = 331,
         .height = 20,
         .caption = "Number of parts/items in test"},
        {.name = "oEdit", .kind = K::TextField, .left = 26, .top = 225, .width = 60, .height = 20},
        {.name = "oSlider",
         .kind = K::Slider,
         .left = 25,
         .top = 250,
         .width = 450,
         .height = 20,
         .minimum = 1,
         .maximum = 99},
        {.name = "Text8",
         .kind = K::Label,
         .left = 96,
         .top = 225,
         .width = 380,
         .height = 20,
         .caption = "Likely value of coefficient alpha under alternative hypothesis"},
        {.name = "Type1Fld",
         .kind = K::TextField,
         .left = 26,
         .top = 285,
         .width = 60,
         .height = 20},
        {.name = "Type1Slider",
         .kind = K::Slider,
         .left = 25,
         .top = 310,
         .width = 170,
         .height = 20,
         .minimum = 1,
         .maximum = 6},
        {.name = "Text7",
         .kind = K::Label,
         .left = 95,
         .top = 285,
         .width = 100,
         .height = 20,
         .caption = "Type I error rate"},
        {.name = "Type2Fld",
         .kind = K::TextField,
         .left = 306,
         .top = 285,
         .width = 60,
         .height = 20},
        {.name = "Type2Slider",
         .kind = K::Slider,
         .left = 305,
         .top = 310,
         .width = 170,
         .height = 20,
         .minimum = 1,
         .maximum = 8},
        {.name = "Text1",
         .kind = K::Label,
         .left = 374,
         .top = 285,
         .width = 50,
         .height = 20,
         .caption = "Power"},
        {.name = "Canvas2", .kind = K::Canvas, .left = 109, .top = 20, .width = 188, .height = 49},
        {.name = "Canvas3", .kind = K::Canvas, .left = 439, .top = 353, .width = 39, .height = 52},
    };

    auto w = buildCalculator();
    const auto controls = w->controls();
    ASSERT_EQ(controls.size(), std::size(cases));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlCase &c = cases[i];
        const fw::Control &control = *controls[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(control.Name(), c.name);
        EXPECT_TRUE(isKind(control, c.kind));

        EXPECT_EQ(control.Left(), c.left);
        EXPECT_EQ(control.Top(), c.top);
        EXPECT_EQ(control.Width(), c.width);
        EXPECT_EQ(control.Height(), c.height);
        // Where the user sees it: window coordinates also for a control inside another.
        EXPECT_EQ(control.widget()->mapTo(w->contentWidget(), QPoint(0, 0)), QPoint(c.left, c.top));
        EXPECT_EQ(control.widget()->size(), QSize(c.width, c.height));

        const auto container = control.container();
        EXPECT_EQ(container ? container->Name() : "", c.container ? c.container : "");
        EXPECT_EQ(control.widget()->parentWidget(),
                  container ? container->widget() : w->contentWidget());

        EXPECT_EQ(control.Visible(), c.visible);
        EXPECT_EQ(control.widget()->isVisible(), c.visible);
        EXPECT_EQ(control.Enabled(), c.enabled);

        if (const auto *label = dynamic_cast<const fw::Label *>(&control)) {
            ASSERT_NE(c.caption, nullptr);
            EXPECT_EQ(label->Text(), c.caption);
            EXPECT_EQ(label->Bold(), c.bold);
            EXPECT_EQ(label->widget()->font().bold(), c.bold);
            EXPECT_EQ(label->FontSize(), c.fontSize);
            EXPECT_EQ(label->TextColor(), c.textColor);
            const fw::Color tc = c.textColor;
            EXPECT_EQ(label->widget()->palette().color(QPalette::Active, QPalette::WindowText),
                      QColor(tc.red(), tc.green(), tc.blue()));
        }
        if (const auto *field = dynamic_cast<const fw::TextField *>(&control)) {
            EXPECT_TRUE(field->ReadOnly());
            EXPECT_EQ(field->Text(), "");
        }
        if (const auto *slider = dynamic_cast<const fw::Slider *>(&control)) {
            EXPECT_EQ(slider->MinimumValue(), c.minimum);
            EXPECT_EQ(slider->MaximumValue(), c.maximum);
            EXPECT_EQ(slider->Value(), c.minimum);
        }
        if (const auto *canvas = dynamic_cast<const fw::Canvas *>(&control)) {
            EXPECT_NE(canvas->Backdrop(), nullptr);
        }
    }
    EXPECT_EQ(w->SubsFld()->widget()->pos(), QPoint(7, 5));
}

TEST_F(ControlWndTest, TabVisitsTheFocusableControlsInCreationOrder)
{
    auto w = openCalculator();
    w->rEdit()->widget()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), w->rEdit()->widget());

    std::vector<std::string> visited;
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    EXPECT_EQ(visited,
              (std::vector<std::string>{"kEdit",
                                        "rSlider",
                                        "kSlider",
                                        "oEdit",
                                        "oSlider",
                                        "Type1Fld",
                                        "Type1Slider",
                                        "Type2Fld",
                                        "Type2Slider",
                                        "rEdit"}));
}

struct SliderStep
{
    std::shared_ptr<fw::Slider> (ControlWnd::*slider)() const;
    std::int64_t position;
    double (*input)(const ControlWnd &);
    double value;
    std::shared_ptr<fw::TextField> (ControlWnd::*field)() const;
    const char *text;
};

double kOf(const ControlWnd &w)
{
    return static_cast<double>(w.k);
}
double rOf(const ControlWnd &w)
{
    return w.r;
}
double oOf(const ControlWnd &w)
{
    return w.o;
}
double type1Of(const ControlWnd &w)
{
    return w.Type1;
}
double type2Of(const ControlWnd &w)
{
    return w.Type2;
}

TEST_F(ControlWndTest, EachSliderStoresItsInputShowsItAndRecomputes)
{
    using W = ControlWnd;
    // Middle, end and start of every slider, one after the other on one window.
    const SliderStep steps[] = {
        {&W::rSlider, 70, rOf, 70 / 100.0, &W::rEdit, ".70"},
        {&W::rSlider, 99, rOf, 99 / 100.0, &W::rEdit, ".99"},
        {&W::rSlider, 1, rOf, 1 / 100.0, &W::rEdit, ".01"},
        {&W::kSlider, 100, kOf, 100, &W::kEdit, "100"},
        {&W::kSlider, 2, kOf, 2, &W::kEdit, "2"},
        {&W::kSlider, 51, kOf, 51, &W::kEdit, "51"},
        {&W::oSlider, 80, oOf, 80 / 100.0, &W::oEdit, ".80"},
        {&W::oSlider, 99, oOf, 99 / 100.0, &W::oEdit, ".99"},
        {&W::oSlider, 1, oOf, 1 / 100.0, &W::oEdit, ".01"},
        {&W::Type1Slider, 4, type1Of, 2.24, &W::Type1Fld, ".025"},
        {&W::Type1Slider, 6, type1Of, 3.2905, &W::Type1Fld, ".001"},
        {&W::Type1Slider, 1, type1Of, 1.282, &W::Type1Fld, ".20"},
        {&W::Type2Slider, 7, type2Of, 1.282, &W::Type2Fld, ".90"},
        {&W::Type2Slider, 8, type2Of, 1.645, &W::Type2Fld, ".95"},
        {&W::Type2Slider, 1, type2Of, 0.253, &W::Type2Fld, ".60"},
    };

    auto w = openCalculator();
    for (const SliderStep &step : steps) {
        const auto slider = ((*w).*step.slider)();
        SCOPED_TRACE(slider->Name() + " at " + std::to_string(step.position));
        w->nText()->setText("stale");
        ASSERT_NO_FATAL_FAILURE(slideTo(*slider, step.position));
        EXPECT_EQ(step.input(*w), step.value);
        EXPECT_EQ(((*w).*step.field)()->Text(), step.text);
        expectShown(*w, expectedN(*w));
    }
}

TEST_F(ControlWndTest, MovingBackToAnEarlierPositionComputesAgain)
{
    auto w = openCalculator();
    QWidget *slider = w->rSlider()->widget();

    QTest::keyClick(slider, Qt::Key_PageUp);
    ASSERT_EQ(w->rSlider()->Value(), 2);
    const std::string atTwo = w->nText()->Text();
    EXPECT_EQ(atTwo, expectedN(*w));

    w->nText()->setText("x");
    QTest::keyClick(slider, Qt::Key_PageDown);
    EXPECT_EQ(w->r, 1 / 100.0);
    EXPECT_EQ(w->nText()->Text(), "∞"); // r and o both .01

    w->nText()->setText("x");
    QTest::keyClick(slider, Qt::Key_PageUp);
    EXPECT_EQ(w->r, 2 / 100.0);
    EXPECT_EQ(w->nText()->Text(), atTwo);
}

TEST_F(ControlWndTest, ClickOnTheGrooveStepsTheSliderByOne)
{
    auto w = openCalculator();
    QWidget *slider = w->rSlider()->widget();
    QTest::mouseClick(
        slider, Qt::LeftButton, {}, QPoint(slider->width() - 5, slider->height() / 2));

    EXPECT_EQ(w->rSlider()->Value(), 2);
    EXPECT_EQ(w->r, 2 / 100.0);
    EXPECT_EQ(w->rEdit()->Text(), ".02");
    expectShown(*w, expectedN(*w));
}

// Where a key lets through: everywhere, everywhere but the items field (the decimal point), or
// nowhere, with a beep.
enum class Passes
{
    Everywhere,
    BesidesItems,
    Nowhere
};

// Where the focus is after the key.
enum class Focus
{
    Stays,
    Next,
    Previous
};

struct KeyCase
{
    const char *label;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *keyText; // what KeyDown receives
    Passes passes;
    const char *typed; // a writable ".5" after the key where it passes; null: unchanged
    Focus focus;
};

struct FieldCase
{
    std::shared_ptr<fw::TextField> (ControlWnd::*field)() const;
    bool (ControlWnd::*keyDown)(fw::TextField &, const std::string &);
    bool takesDecimalPoint;
    const char *next; // in the tab order
    const char *previous;
};

TEST_F(ControlWndTest, FieldsLetThroughOnlyDigitsPointAndEditingKeys)
{
    using W = ControlWnd;
    const FieldCase fields[] = {
        {&W::kEdit, &W::kEdit_KeyDown, false, "rSlider", "rEdit"},
        {&W::rEdit, &W::rEdit_KeyDown, true, "kEdit", "Type2Slider"},
        {&W::oEdit, &W::oEdit_KeyDown, true, "oSlider", "kSlider"},
        {&W::Type1Fld, &W::Type1Fld_KeyDown, true, "Type1Slider", "oSlider"},
        {&W::Type2Fld, &W::Type2Fld_KeyDown, true, "Type2Slider", "Type1Slider"},
    };
    // "/" and ":" border the digits. Shift+Tab comes as Backtab from a real keyboard and as Tab
    // with Shift from some synthetic sources; both must step back.
    constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
    constexpr Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    using P = Passes;
    using F = Focus;
    // clang-format off
    const KeyCase keys[] = {
        {"0",         Qt::Key_0,         none,  "0",    P::Everywhere,   ".50", F::Stays},
        {"1",         Qt::Key_1,         none,  "1",    P::Everywhere,   ".51", F::Stays},
        {"2",         Qt::Key_2,         none,  "2",    P::Everywhere,   ".52", F::Stays},
        {"3",         Qt::Key_3,         none,  "3",    P::Everywhere,   ".53", F::Stays},
        {"4",         Qt::Key_4,         none,  "4",    P::Everywhere,   ".54", F::Stays},
        {"5",         Qt::Key_5,         none,  "5",    P::Everywhere,   ".55", F::Stays},
        {"6",         Qt::Key_6,         none,  "6",    P::Everywhere,   ".56", F::Stays},
        {"7",         Qt::Key_7,         none,  "7",    P::Everywhere,   ".57", F::Stays},
        {"8",         Qt::Key_8,         none,  "8",    P::Everywhere,   ".58", F::Stays},
        {"9",         Qt::Key_9,         none,  "9",    P::Everywhere,   ".59", F::Stays},
        {".",         Qt::Key_Period,    none,  ".",    P::BesidesItems, ".5.", F::Stays},
        {"Backspace", Qt::Key_Backspace, none,  "\x08", P::Everywhere,   ".",   F::Stays},
        {"Tab",       Qt::Key_Tab,       none,  "\x09", P::Everywhere,   nullptr, F::Next},
        {"Shift+Tab", Qt::Key_Backtab,   shift, "\x09", P::Everywhere,   nullptr, F::Previous},
        {"Tab+Shift", Qt::Key_Tab,       shift, "\x09", P::Everywhere,   nullptr, F::Previous},
        {"/",         Qt::Key_Slash,     none,  "/",    P::Nowhere,      nullptr, F::Stays},
        {":",         Qt::Key_Colon,     none,  ":",    P::Nowhere,      nullptr, F::Stays},
        {"-",         Qt::Key_Minus,     none,  "-",    P::Nowhere,      nullptr, F::Stays},
        {",",         Qt::Key_Comma,     none,  ",",    P::Nowhere,      nullptr, F::Stays},
        {"a",         Qt::Key_A,         none,  "a",    P::Nowhere,      nullptr, F::Stays},
        {"z",         Qt::Key_Z,         none,  "z",    P::Nowhere,      nullptr, F::Stays},
        {"E",         Qt::Key_E,         shift, "E",    P::Nowhere,      nullptr, F::Stays},
        {"blank",     Qt::Key_Space,     none,  " ",    P::Nowhere,      nullptr, F::Stays},
        {"Delete",    Qt::Key_Delete,    none,  "\x7F", P::Nowhere,      nullptr, F::Stays},
        {"Return",    Qt::Key_Return,    none,  "\x0D", P::Nowhere,      nullptr, F::Stays},
        {"Left",      Qt::Key_Left,      none,  "\x1C", P::Nowhere,      nullptr, F::Stays},
    };
    // clang-format on

    auto w = openCalculator();
    for (const FieldCase &f : fields) {
        const auto field = ((*w).*f.field)();
        // Read-only as the program has them, where no key may change the text; then writable,
        // where a key let through shows in it.
        for (const bool readOnly : {true, false}) {
            field->setReadOnly(readOnly);
            for (const KeyCase &k : keys) {
                SCOPED_TRACE(field->Name() + (readOnly ? " (read-only) / " : " / ") + k.label);
                const bool passes = k.passes == P::Everywhere ||
                                    (k.passes == P::BesidesItems && f.takesDecimalPoint);

                field->setText(".5");
                field->widget()->setFocus();
                ASSERT_EQ(QApplication::focusWidget(), field->widget());
                const auto beeps = fw::BeepCount();
                QTest::keyClick(field->widget(), k.key, k.modifiers);

                EXPECT_EQ(fw::BeepCount() - beeps, passes ? 0u : 1u);
                EXPECT_EQ(field->Text(), passes && !readOnly && k.typed ? k.typed : ".5");
                const std::string focused = k.focus == F::Next       ? f.next
                                            : k.focus == F::Previous ? f.previous
                                                                     : field->Name();
                ASSERT_NE(QApplication::focusWidget(), nullptr);
                EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), focused);
            }
        }
        for (const KeyCase &k : keys) {
            SCOPED_TRACE(field->Name() + " / KeyDown " + k.label);
            const bool passes =
                k.passes == P::Everywhere || (k.passes == P::BesidesItems && f.takesDecimalPoint);
            const auto beeps = fw::BeepCount();
            EXPECT_EQ(((*w).*f.keyDown)(*field, k.keyText), !passes);
            EXPECT_EQ(fw::BeepCount() - beeps, passes ? 0u : 1u);
        }
    }
}

TEST_F(ControlWndTest, rEditTextIsReadBackWithinBounds)
{
    struct Case
    {
        const char *typed;
        double r;
        const char *shown;
    };
    // In this order each text differs from what the field holds before it.
    const Case cases[] = {
        {".70", 70 / 100.0, ".70"},
        {".99999", 0.99999, ".99999"},
        {"0", 0.0, "0"},
        {"1.5", 0.99999, ".99999"},
        {"-0.5", 0.99999, ".99999"},
    };

    auto w = openCalculator();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        w->nText()->setText("x");
        w->rEdit()->setText(c.typed);
        EXPECT_EQ(w->r, c.r);
        EXPECT_EQ(w->rEdit()->Text(), c.shown);
        expectShown(*w, expectedN(*w, c.r));
    }
}

TEST_F(ControlWndTest, WorkedRowsThroughTheSliders)
{
    struct Row
    {
        std::int64_t k;
        std::int64_t r; // slider positions
        std::int64_t o;
        std::int64_t type1;
        std::int64_t type2;
        const char *type1Text;
        const char *type2Text;
        const char *n;
    };
    // N worked out apart from the program (tests/calculator/expected_n.py), never with its
    // tables or formula. After the known worked values come rows that pass through every row of
    // both tables, each with N large enough that one unit more or less in the last written
    // digit of either quantile moves N.
    // clang-format off
    const Row rows[] = {
        //  k   r   o  T1 T2  Type I  power  N
        {  10, 70, 80, 3, 5, ".05",  ".80", "109"},
        {   2, 70, 80, 2, 8, ".10",  ".95", "266"},
        { 100, 20, 80, 2, 8, ".10",  ".95", "14"},
        {   2,  1,  2, 6, 8, ".001", ".95", "945341"}, // the largest N
        {  10, 50, 50, 3, 5, ".05",  ".80", "∞"},      // r equal to o
        {   2,  1,  2, 1, 1, ".20",  ".60", "91444"},
        {   3, 50, 51, 2, 2, ".10",  ".65", "30292"},
        {   5, 21, 20, 3, 3, ".05",  ".70", "97494"},
        {   2, 70, 71, 4, 4, ".025", ".75", "29555"},
        { 100, 40, 41, 5, 5, ".01",  ".80", "83554"},
        {   2, 60, 61, 6, 6, ".001", ".85", "116813"},
        {   2, 34, 33, 1, 7, ".20",  ".90", "116287"},
        {   6, 10, 11, 6, 8, ".001", ".95", "468288"},
    };
    // clang-format on

    auto w = openCalculator();
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "k=" << row.k << " r=" << row.r << " o=" << row.o
                     << " Type1=" << row.type1Text << " Type2=" << row.type2Text);
        ASSERT_NO_FATAL_FAILURE(slideTo(*w->kSlider(), row.k));
        ASSERT_NO_FATAL_FAILURE(slideTo(*w->rSlider(), row.r));
        ASSERT_NO_FATAL_FAILURE(slideTo(*w->oSlider(), row.o));
        ASSERT_NO_FATAL_FAILURE(slideTo(*w->Type1Slider(), row.type1));
        ASSERT_NO_FATAL_FAILURE(slideTo(*w->Type2Slider(), row.type2));
        EXPECT_EQ(w->Type1Fld()->Text(), row.type1Text);
        EXPECT_EQ(w->Type2Fld()->Text(), row.type2Text);
        expectShown(*w, row.n);
    }
}

TEST_F(ControlWndTest, FirstActivationTakesTheLowestPositions)
{
    auto w = openCalculator();
    EXPECT_EQ(w->k, 2);
    EXPECT_EQ(w->r, 1 / 100.0);
    EXPECT_EQ(w->o, 1 / 100.0);
    EXPECT_EQ(w->Type1, 1.282);
    EXPECT_EQ(w->Type2, 0.253);
    // Activation stores the inputs without showing anything.
    for (const auto &field : textFields(*w))
        EXPECT_EQ(field->Text(), "") << field->Name();
    EXPECT_FALSE(w->R3()->widget()->isVisible());
    EXPECT_EQ(w->nText()->Text(), "");

    struct FirstMove
    {
        std::shared_ptr<fw::Slider> (ControlWnd::*slider)() const;
        std::int64_t position;
        const char *n;
    };
    // The first move finds the other four inputs at the lowest positions.
    const FirstMove moves[] = {
        {&ControlWnd::rSlider, 70, "9"},
        {&ControlWnd::oSlider, 80, "6"},
        {&ControlWnd::kSlider, 10, "∞"}, // r and o still equal
    };
    for (const FirstMove &move : moves) {
        restart();
        auto fresh = openCalculator();
        const auto slider = ((*fresh).*move.slider)();
        SCOPED_TRACE(slider->Name());
        ASSERT_NO_FATAL_FAILURE(slideTo(*slider, move.position));
        expectShown(*fresh, move.n);
    }
}

TEST_F(ControlWndTest, ActivationAgainTakesTheInputsFromTheSliders)
{
    auto w = openCalculator();
    ASSERT_NO_FATAL_FAILURE(slideTo(*w->kSlider(), 10));
    ASSERT_NO_FATAL_FAILURE(slideTo(*w->rSlider(), 70));
    ASSERT_NO_FATAL_FAILURE(slideTo(*w->oSlider(), 80));
    ASSERT_NO_FATAL_FAILURE(slideTo(*w->Type1Slider(), 3));
    ASSERT_NO_FATAL_FAILURE(slideTo(*w->Type2Slider(), 5));
    expectShown(*w, "109");

    activate(*tamrix::InfoWnd::instance());
    ASSERT_FALSE(w->widget()->isActiveWindow());
    activate(*w);

    EXPECT_EQ(w->k, 10);
    EXPECT_EQ(w->r, 70 / 100.0);
    EXPECT_EQ(w->o, 80 / 100.0);
    EXPECT_EQ(w->Type1, 1.96);
    EXPECT_EQ(w->Type2, 0.842);
    expectShown(*w, "109");

    ASSERT_NO_FATAL_FAILURE(slideTo(*w->kSlider(), 11));
    EXPECT_EQ(w->r, 70 / 100.0);
    EXPECT_EQ(w->o, 80 / 100.0);
    expectShown(*w,
                fw::Str(calc::sampleSize(
                    {.k = 11, .r = 70 / 100.0, .o = 80 / 100.0, .Type1 = 1.96, .Type2 = 0.842})));
}

TEST_F(ControlWndTest, ActivationHidesTheSplash)
{
    tamrix::EarlyStartup();
    auto splash = tamrix::AboutWnd::instance();
    ASSERT_TRUE(splash->widget()->isVisible());

    activate(*ControlWnd::instance());
    EXPECT_FALSE(splash->widget()->isVisible());
    EXPECT_TRUE(splash->isOpen());
}

TEST_F(ControlWndTest, QuestionMarkOpensOneInformationWindow)
{
    auto w = openCalculator();
    QTest::mouseClick(w->Canvas3()->widget(), Qt::LeftButton);
    const auto info = fw::Window::GetImplicitWindow(tamrix::InfoWnd::kQualifiedName);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->Visible());

    QTest::mouseClick(w->Canvas3()->widget(), Qt::LeftButton);
    EXPECT_EQ(fw::Window::GetImplicitWindow(tamrix::InfoWnd::kQualifiedName), info);
    EXPECT_EQ(windowsTitled("Info").shown, 1);

    // The press is left for the window too: the canvas does not accept it.
    QWidget *canvas = w->Canvas3()->widget();
    QMouseEvent press(QEvent::MouseButtonPress,
                      QPointF(1, 1),
                      canvas->mapToGlobal(QPointF(1, 1)),
                      Qt::LeftButton,
                      Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(canvas, &press);
    EXPECT_FALSE(press.isAccepted());
    EXPECT_EQ(windowsTitled("Info").shown, 1);
}

TEST_F(ControlWndTest, QuestionMarkWorksWithoutItsPicture)
{
    QTemporaryDir resources;
    ASSERT_TRUE(resources.isValid());
    for (const char *name : {"Tamrix2.png", "Tamrix48.png", "TamrixBig2.png"}) {
        ASSERT_TRUE(
            QFile::copy(QString(TAMRIX_TEST_RESOURCES "/") + name, resources.filePath(name)));
    }
    tamrix::detail::resetPictures();
    fw::Picture::setResourceDirectory(resources.path().toStdString());

    auto w = openCalculator();
    EXPECT_EQ(w->Canvas3()->Backdrop(), nullptr);
    EXPECT_NE(w->Canvas2()->Backdrop(), nullptr);
    QTest::mouseClick(w->Canvas3()->widget(), Qt::LeftButton);
    EXPECT_EQ(windowsTitled("Info").shown, 1);
}

TEST_F(ControlWndTest, OpeningAMenuEnablesTheWindowMenuItems)
{
    auto w = openCalculator();
    w->ControlMenuItem()->setEnabled(false);
    w->InfoMenuItem()->setEnabled(false);

    QMenuBar *bar = w->widget()->menuBarView();
    QAction *windowMenu = nullptr;
    for (QAction *action : bar->actions()) {
        if (action->text() == "Window")
            windowMenu = action;
    }
    ASSERT_NE(windowMenu, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(windowMenu).center());
    ASSERT_TRUE(windowMenu->menu()->isVisible());

    EXPECT_TRUE(w->ControlMenuItem()->Enabled());
    EXPECT_TRUE(w->InfoMenuItem()->Enabled());
    for (QAction *item : windowMenu->menu()->actions())
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    windowMenu->menu()->close();
}

TEST_F(ControlWndTest, ClosingTheWindowQuitsEvenWithTheInformationWindowOpen)
{
    auto w = openCalculator();
    auto info = tamrix::InfoWnd::instance();
    ASSERT_TRUE(info->Visible());
    ASSERT_FALSE(fw::RuntimeQuitRequested());

    w->widget()->close();
    EXPECT_TRUE(fw::RuntimeQuitRequested());
    EXPECT_EQ(fw::RuntimeExitStatus(), 0);
    EXPECT_FALSE(w->isOpen());
    EXPECT_TRUE(info->Visible());
}

} // namespace
