#pragma once

#include "engine/core/Scene.h"

class ManagerAds;
class ManagerCanvas;
class ManagerMarket;

// The market's buff offers with their confirm prompts (premium tab) and the six daily offers with
// their video indicators (reward tab), bound to the market.
void BuildMarketOffers(engine::Scene& scene, ManagerCanvas& canvas, ManagerMarket& market, ManagerAds& ads);
