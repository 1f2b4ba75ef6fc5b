/*
 * Checks that a slider keeps its value within its range and that a toggle flips when clicked.
 * Listeners collect the reported values, so the closing comparisons also prove which calls stayed
 * silent.
 */
#include "UiScene.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <limits>

using namespace engine;

class SliderToggleTest : public UiTest {};

TEST_F(SliderToggleTest, SliderValueStaysInItsRange) {
    Slider* slider = MakeWidget<Slider>("Volume", MakeCanvas("Canvas"));
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    slider->SetValue(0.25f);
    slider->SetValue(7.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    // Not a number is ignored: the value stays 1 and nothing is reported.
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);

    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    slider->SetValue(6.6f);
    EXPECT_FLOAT_EQ(slider->value(), 7.0f);
    slider->SetMinValue(8.0f);  // the value follows the range
    EXPECT_FLOAT_EQ(slider->value(), 8.0f);
    // An infinite maximum is refused and the old one, 10, stays.
    slider->SetMaxValue(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(slider->maxValue(), 10.0f);
    // Four reports: 7.0 arrives clamped to 1, 6.6 rounded to 7, and the raised minimum moves 7 to
    // 8.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f, 7.0f, 8.0f}));
}

TEST_F(SliderToggleTest, ToggleNotifiesChangesAndFlipsOnAClick) {
    Toggle* toggle = MakeWidget<Toggle>("Music", MakeCanvas("Canvas"));
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    EXPECT_TRUE(toggle->Click());
    toggle->interactable = false;
    EXPECT_FALSE(toggle->Click());
    EXPECT_FALSE(toggle->isOn());
    // Setting true twice reports once, the click reports false, and the refused click reports
    // nothing.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}
