#pragma once

#include <string_view>

#include "engine/animation/Animator.h"

// A null-safe view of a model's animator that touches only the parameters its controller declares:
// a model without an animator, or whose controller lacks a parameter, is left as it is.
struct AnimatorParameters {
    engine::Animator* a;

    void Bool(std::string_view name, bool value) const {
        if (a && a->HasParameter(name)) a->SetBool(name, value);
    }
    bool GetBool(std::string_view name) const { return a && a->HasParameter(name) && a->GetBool(name); }
    void Float(std::string_view name, float value) const {
        if (a && a->HasParameter(name)) a->SetFloat(name, value);
    }
    void Trigger(std::string_view name) const {
        if (a && a->HasParameter(name)) a->SetTrigger(name);
    }
};
