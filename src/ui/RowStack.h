#pragma once

#include "engine/core/Component.h"

// Lays out the rows that screens create under its object: after every frame each active child with a
// RectTransform spans the holder's width and is `step` high, stacked down from the top (or, with
// `horizontal`, spans its height and is `step` wide, left to right), `gap` apart.
class RowStack : public engine::Component {
public:
    float step = 64;
    float gap = 4;
    bool horizontal = false;

    void LateUpdate() override;
};
