#include "framework/PropertyList.h"
#include "framework/Label.h"
#include "framework/Slider.h"
#include "framework/Window.h"

#include <gtest/gtest.h>

namespace {

class Plain : public fw::Window
{
};

TEST(PropertyListWriter, EncodesEachTypeInItsWidth)
{
    const std::string bytes = fw::encodePropertyList({{"Width", 500}, {"Visible", true}});
    const std::string expected = std::string("Width ") + std::string("\xF4\x01\0\0\0\0\0\0", 8) +
                                 "Visible " + std::string("\x01", 1);
    EXPECT_EQ(bytes, expected);
}

TEST(PropertyListReader, SliderValueIsAnIntegerAndLabelValueAString)
{
    auto window = std::make_shared<Plain>();
    window->Constructor("Test.Plain");
    auto slider = window->New<fw::Slider>();
    window->AddControl("s", slider);
    fw::SetProperties(*slider, fw::encodePropertyList({{"MaximumValue", 99}, {"Value", 70}}));
    EXPECT_EQ(slider->Value(), 70);
    auto label = window->New<fw::Label>();
    window->AddControl("l", label);
    fw::SetProperties(*label, fw::encodePropertyList({{"Value", "Power"}, {"Multiline", false}}));
    EXPECT_EQ(label->Text(), "Power");
    window->Close();
}

} // namespace
