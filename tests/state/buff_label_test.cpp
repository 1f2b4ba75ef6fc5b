/*
 * Checks the text shown for a buff's remaining time, both during the countdown and on a new or
 * renewed icon.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/BuffLabel.h"

TEST(BuffLabelTest, LabelsByTimeLeftBeforeTheCountDown) {
    struct Case {
        float seconds;
        std::optional<std::string> label;  // none: run out
    };
    // The call below passes one second less: 66 becomes 65, or 1:5 without padding, and 86401
    // becomes 86400, a full day.
    const std::vector<Case> cases = {
        {2, "0:1"},       {1, std::nullopt}, {66, "1:5"},         {86401, "1 Days"},
        {86400, "1439:59"}, {3599.5f, "59:58.5"}, {-5, std::nullopt}, {172801, "2 Days"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuffLabel(c.seconds - 1, 3, false), c.label) << "with " << c.seconds << " s left";
    EXPECT_EQ(BuffLabel(-101, 3, false), "3") << "a permanent buff shows its count";
    EXPECT_EQ(BuffLabel(500, 3, true), "VIP");
}

TEST(BuffLabelTest, ANewOrRenewedIconShowsMinutesAndSecondsOrTheCount) {
    struct Case {
        float seconds;
        std::string label;
    };
    // Minutes are not turned into days here, so 86401 gives 1440:1.
    const std::vector<Case> cases = {
        {300, "5:0"}, {90, "1:30"}, {75.5f, "1:15.5"}, {86401, "1440:1"}, {-100, "7"},
    };
    for (const Case& c : cases) EXPECT_EQ(BuffIconLabel(c.seconds, 7), c.label) << "for " << c.seconds << " s";
}
