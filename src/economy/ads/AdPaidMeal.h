#pragma once

// A meal offered for a rewarded video: the ads manager has it paid once the video's reward is earned.
class AdPaidMeal {
public:
    virtual ~AdPaidMeal() = default;
    virtual void PaymentAds() = 0;
};
