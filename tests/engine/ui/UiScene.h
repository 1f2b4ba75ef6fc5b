#pragma once

#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

// A fresh scene, time base and 1280 x 720 screen; helpers to build a UI tree.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        engine::Time::Reset();
        engine::Screen::Reset();
    }
    ~UiTest() override {
        engine::Screen::Reset();
        engine::Time::Reset();
    }

    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* canvas = scene.CreateObject(name)->AddComponent<engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }

    // An element centred `at` pixels from its parent's centre, `size` big.
    template <typename T>
    T* MakeWidget(const std::string& name, engine::Component* parent, engine::Vector2 at = {},
                  engine::Vector2 size = {100, 100}) {
        engine::GameObject* o = scene.CreateObject(name, parent->transform());
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        return o->AddComponent<T>();
    }

    engine::Scene scene;
};
