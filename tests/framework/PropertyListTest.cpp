#include "framework/PropertyList.h"
#include "GuiTest.h"
#include "HostWindow.h"
#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/PropertyTable.h"
#include "framework/Rectangle.h"
#include "framework/Slider.h"
#include "framework/Timer.h"
#include "framework/Window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Lists are written out byte by byte here, so that the reader is not checked
// against the writer's own idea of the format.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

std::string entry(const std::string &name, const std::string &value)
{
    return name + ' ' + value;
}

std::string text(const std::string &value)
{
    const auto n = static_cast<int>(value.size());
    return bytes({n & 0xFF, (n >> 8) & 0xFF, 0, 0}) + value;
}

// 13 bytes: every malformed list below goes wrong right after it.
const std::string kLeft32 = entry("Left", bytes({32, 0, 0, 0, 0, 0, 0, 0}));
const std::string kTop374 = entry("Top", bytes({0x76, 0x01, 0, 0, 0, 0, 0, 0}));
const std::string kTrue = bytes({1});
const std::string kFalse = bytes({0});

// A window holding one control of each kind a list is applied to, with a
// rectangle at 25,369 that other controls can be placed inside.
struct Host : HostWindow
{
    std::shared_ptr<fw::Rectangle> box = add<fw::Rectangle>("Box");
    std::shared_ptr<fw::Label> label = add<fw::Label>("Caption");
    std::shared_ptr<fw::Slider> slider = add<fw::Slider>("Level");
    std::shared_ptr<fw::Canvas> canvas = add<fw::Canvas>("Picture");
    std::shared_ptr<fw::Timer> timer = add<fw::Timer>("Ticker");

    Host() : HostWindow("Test.PropertyHost")
    {
        box->setLeft(25);
        box->setTop(369);
        box->setWidth(300);
        box->setHeight(40);
    }
};

class PropertyListReader : public GuiTest
{
};

TEST_F(PropertyListReader, ReadsEachTypeInItsWidthAndRejectsMalformedLists)
{
    enum Target
    {
        OnWindow,
        OnLabel,
        OnSlider,
        OnCanvas,
        OnBox,
        OnTimer
    };
    struct Case
    {
        const char *what;
        Target target;
        std::string list;
        // Empty for a list that must apply; otherwise what the message must name.
        std::vector<std::string> error;
        std::function<void(const Host &)> check;
    };
    const std::vector<Case> cases = {
        {"Integer is 8 bytes, signed",
         OnSlider,
         entry("MaximumValue", bytes({0x2C, 0x01, 0, 0, 0, 0, 0, 0})) +
             entry("MinimumValue", bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})),
         {},
         [](const Host &h) {
             EXPECT_EQ(h.slider->MaximumValue(), 300);
             EXPECT_EQ(h.slider->MinimumValue(), -1);
         }},
        {"Enumeration is 8 bytes",
         OnLabel,
         entry("TextAlignment", bytes({3, 0, 0, 0, 0, 0, 0, 0})) + entry("Bold", kTrue),
         {},
         [](const Host &h) {
             EXPECT_EQ(h.label->TextAlignment(), 3);
             EXPECT_TRUE(h.label->Bold());
         }},
        {"FontUnit is a one-byte enumeration",
         OnLabel,
         entry("FontUnit", bytes({2})) + entry("Italic", kTrue),
         {},
         [](const Host &h) { EXPECT_TRUE(h.label->Italic()); }},
        {"Boolean is 1 byte",
         OnLabel,
         entry("Underline", kTrue) + entry("Bold", kFalse),
         {},
         [](const Host &h) {
             EXPECT_TRUE(h.label->Underline());
             EXPECT_FALSE(h.label->Bold());
         }},
        {"Single is 4 bytes",
         OnLabel,
         entry("FontSize", bytes({0, 0, 0x48, 0x41})) + entry("Bold", kTrue),
         {},
         [](const Host &h) {
             EXPECT_EQ(h.label->FontSize(), 12.5f);
             EXPECT_TRUE(h.label->Bold());
         }},
        {"Double is 8 bytes",
         OnBox,
         entry("BorderThickness", bytes({0, 0, 0, 0, 0, 0, 0x04, 0x40})) + entry("Visible", kFalse),
         {},
         [](const Host &h) {
             EXPECT_EQ(h.box->BorderThickness(), 2.5);
             EXPECT_FALSE(h.box->Visible());
         }},
        {"Color is blue, green, red, alpha",
         OnBox,
         entry("FillColor", bytes({0, 0, 0xC8, 0})) +
             entry("TopLeftColor", bytes({0x10, 0x20, 0x30, 0xFF})),
         {},
         [](const Host &h) {
             EXPECT_EQ(h.box->FillColor().red(), 200);
             EXPECT_EQ(h.box->FillColor().green(), 0);
             EXPECT_EQ(h.box->FillColor().blue(), 0);
             EXPECT_EQ(h.box->FillColor().alpha(), 0);
             EXPECT_EQ(h.box->TopLeftColor(), (fw::Color{0x10, 0x20, 0x30, 0xFF}));
         }},
        {"String is a 4-byte count and UTF-8",
         OnLabel,
         entry("Text", text("\xE2\x88\x9E")) + entry("Bold", kTrue),
         {},
         [](const Host &h) {
             EXPECT_EQ(h.label->Text(), "\xE2\x88\x9E");
             EXPECT_TRUE(h.label->Bold());
         }},
        {"Value on a slider is an Integer",
         OnSlider,
         entry("Value", bytes({70, 0, 0, 0, 0, 0, 0, 0})) + entry("Enabled", kFalse),
         {},
         [](const Host &h) {
             EXPECT_EQ(h.slider->Value(), 70);
             EXPECT_FALSE(h.slider->Enabled());
         }},
        {"Value on a label is a String",
         OnLabel,
         entry("Value", text("Power")),
         {},
         [](const Host &h) { EXPECT_EQ(h.label->Text(), "Power"); }},
        {"names match whatever their case",
         OnLabel,
         entry("mULTILINE", kTrue),
         {},
         [](const Host &h) { EXPECT_TRUE(h.label->Multiline()); }},
        {"a passed-through property keeps its last value",
         OnCanvas,
         entry("Transparent", kFalse) + entry("Transparent", kTrue),
         {},
         [](const Host &h) {
             EXPECT_EQ(h.canvas->storedValue("Transparent"), fw::PropertyValue(true));
         }},
        {"InitialParent after the position",
         OnLabel,
         kLeft32 + kTop374 + entry("InitialParent", text("Box")),
         {},
         [](const Host &h) {
             EXPECT_EQ(h.label->container(), h.box);
             EXPECT_EQ(h.label->widget()->parentWidget(), h.box->widget());
             EXPECT_EQ(h.label->widget()->pos(), QPoint(7, 5));
             EXPECT_EQ(h.label->Left(), 32);
             EXPECT_EQ(h.label->Top(), 374);
         }},
        {"InitialParent before the position",
         OnLabel,
         entry("InitialParent", text("Box")) + kLeft32 + kTop374,
         {},
         [](const Host &h) {
             EXPECT_EQ(h.label->widget()->parentWidget(), h.box->widget());
             EXPECT_EQ(h.label->widget()->pos(), QPoint(7, 5));
             EXPECT_EQ(h.label->Left(), 32);
         }},
        {"an empty InitialParent leaves the control on the window",
         OnLabel,
         kLeft32 + kTop374 + entry("InitialParent", text("")),
         {},
         [](const Host &h) {
             EXPECT_EQ(h.label->container(), nullptr);
             EXPECT_EQ(h.label->widget()->parentWidget(), h.window->contentWidget());
             EXPECT_EQ(h.label->widget()->pos(), QPoint(32, 374));
         }},
        {"window properties",
         OnWindow,
         entry("Width", bytes({0xA4, 0x01, 0, 0, 0, 0, 0, 0})) + entry("Title", text("Tamrix")) +
             entry("Resizeable", kFalse),
         {},
         [](const Host &h) {
             EXPECT_EQ(h.window->Width(), 420);
             EXPECT_EQ(h.window->Title(), "Tamrix");
             EXPECT_FALSE(h.window->Resizeable());
         }},
        {"timer properties",
         OnTimer,
         entry("Enabled", kFalse) + entry("RunMode", bytes({2, 0, 0, 0, 0, 0, 0, 0})) +
             entry("Period", bytes({0xFA, 0, 0, 0, 0, 0, 0, 0})),
         {},
         [](const Host &h) {
             EXPECT_EQ(h.timer->RunMode(), 2);
             EXPECT_EQ(h.timer->Period(), 250);
             EXPECT_FALSE(h.timer->Enabled());
         }},

        // Malformed: each goes wrong in its second entry, at byte 13.
        {"a property the class does not have",
         OnLabel,
         kLeft32 + entry("MaximumValue", bytes({1, 0, 0, 0, 0, 0, 0, 0})),
         {"'MaximumValue'", "byte offset 13"},
         {}},
        {"the list ends inside a name",
         OnLabel,
         kLeft32 + "Wid",
         {"entry 2", "byte offset 13"},
         {}},
        {"a blank where a name should be",
         OnLabel,
         kLeft32 + " " + kTrue,
         {"entry 2", "byte offset 13"},
         {}},
        {"the list ends inside a value",
         OnLabel,
         kLeft32 + entry("Top", bytes({1, 0, 0})),
         {"'Top'", "byte offset 13"},
         {}},
        {"a String count past the end",
         OnLabel,
         kLeft32 + entry("Text", bytes({9, 0, 0, 0}) + "abc"),
         {"'Text'", "byte offset 13"},
         {}},
        {"a Boolean that is neither 0 nor 1",
         OnLabel,
         kLeft32 + entry("Bold", bytes({2})),
         {"'Bold'", "byte offset 13"},
         {}},
        {"InitialParent naming no control",
         OnLabel,
         kLeft32 + entry("InitialParent", text("Nope")),
         {"'InitialParent'", "byte offset 13"},
         [](const Host &h) {
             EXPECT_EQ(h.label->widget()->parentWidget(), h.window->contentWidget());
         }},
    };

    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        fw::Object *targets[] = {host.window.get(),
                                 host.label.get(),
                                 host.slider.get(),
                                 host.canvas.get(),
                                 host.box.get(),
                                 host.timer.get()};
        fw::Object &target = *targets[c.target];
        if (c.error.empty()) {
            EXPECT_NO_THROW(fw::SetProperties(target, c.list));
        } else {
            try {
                fw::SetProperties(target, c.list);
                ADD_FAILURE() << "the list was accepted";
            } catch (const fw::PropertyListException &e) {
                for (const auto &fragment : c.error)
                    EXPECT_NE(e.Message().find(fragment), std::string::npos)
                        << e.Message() << " does not name " << fragment;
            }
            // What came before the bad entry stays applied.
            EXPECT_EQ(host.label->Left(), 32);
        }
        if (c.check)
            c.check(host);
    }
}

TEST_F(PropertyListReader, SliderValueIsAnIntegerAndLabelValueAString)
{
    HostWindow host("Test.Plain");
    auto slider = host.add<fw::Slider>("s", {{"MaximumValue", 99}, {"Value", 70}});
    EXPECT_EQ(slider->Value(), 70);
    auto label = host.add<fw::Label>("l", {{"Value", "Power"}, {"Multiline", false}});
    EXPECT_EQ(label->Text(), "Power");
    host.window->Close();
}

TEST_F(PropertyListReader, WindowListSurvivesARoundTrip)
{
    const fw::Color background{0x11, 0x22, 0x33, 0x00};
    auto window = std::make_shared<fw::Window>();
    fw::SetProperties(*window,
                      fw::encodePropertyList({
                          {"Width", 420},
                          {"Height", 300},
                          {"MinimumWidth", 200},
                          {"Type", fw::Enum{1}},
                          {"Title", "Tamrix"},
                          {"HasCloseButton", true},
                          {"HasMaximizeButton", false},
                          {"HasMinimizeButton", true},
                          {"HasFullScreenButton", false},
                          {"Resizeable", false},
                          {"Composite", true},
                          {"MacProcID", 1024},
                          {"DefaultLocation", fw::Enum{2}},
                          {"Visible", false},
                          {"HasBackgroundColor", true},
                          {"BackgroundColor", background},
                          {"MenuBarVisible", false},
                      }));
    EXPECT_EQ(window->Width(), 420);
    EXPECT_EQ(window->Height(), 300);
    EXPECT_EQ(window->Type(), 1);
    EXPECT_EQ(window->Title(), "Tamrix");
    EXPECT_TRUE(window->HasCloseButton());
    EXPECT_FALSE(window->HasMaximizeButton());
    EXPECT_TRUE(window->HasMinimizeButton());
    EXPECT_FALSE(window->Resizeable());
    EXPECT_EQ(window->DefaultLocation(), 2);
    EXPECT_FALSE(window->Visible());
    EXPECT_TRUE(window->HasBackgroundColor());
    EXPECT_EQ(window->BackgroundColor(), background);
    EXPECT_FALSE(window->MenuBarVisible());
    EXPECT_EQ(window->storedValue("HasFullScreenButton"), fw::PropertyValue(false));
    EXPECT_EQ(window->storedValue("Composite"), fw::PropertyValue(true));
    EXPECT_EQ(window->storedValue("MacProcID"), fw::PropertyValue(std::int64_t{1024}));
}

TEST(PropertyListWriter, EncodesEachTypeInItsWidth)
{
    const std::string bytes = fw::encodePropertyList({{"Width", 500}, {"Visible", true}});
    const std::string expected = std::string("Width ") + std::string("\xF4\x01\0\0\0\0\0\0", 8) +
                                 "Visible " + std::string("\x01", 1);
    EXPECT_EQ(bytes, expected);

    const std::string mixed = fw::encodePropertyList({
        {"Left", -2},
        {"TextAlignment", fw::Enum{3}},
        {"FontUnit", fw::ByteEnum{2}},
        {"Bold", false},
        {"FontSize", 12.5f},
        {"BorderThickness", 2.5},
        {"FillColor", fw::Color{0x00, 0x00, 0xC8, 0x00}},
        {"Text", "\xE2\x88\x9E"},
        {"Hint", ""},
    });
    const std::string mixedExpected =
        std::string("Left \xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 13) +
        std::string("TextAlignment \x03\0\0\0\0\0\0\0", 22) + std::string("FontUnit \x02", 10) +
        std::string("Bold \0", 6) + std::string("FontSize \0\0\x48\x41", 13) +
        std::string("BorderThickness \0\0\0\0\0\0\x04\x40", 24) +
        std::string("FillColor \0\0\xC8\0", 14) + std::string("Text \x03\0\0\0\xE2\x88\x9E", 12) +
        std::string("Hint \0\0\0\0", 9);
    EXPECT_EQ(mixed, mixedExpected);
}

} // namespace
