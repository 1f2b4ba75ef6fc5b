/*
 * Appends one line per trigger callback to a vector supplied by the caller, so components sharing
 * it show the exact order in which objects hear contacts. The vector must outlive each component
 * that holds its pointer.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <string>
#include <vector>

// Records every trigger callback it hears as "<own object> <enter|stay|exit> <other object>".
class ContactLog : public engine::Component {
public:
    explicit ContactLog(std::vector<std::string>* lines) : lines_(lines) {}

    void OnTriggerEnter(engine::Collider& other) override { Note("enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Note("stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("exit", other); }

private:
    void Note(const char* what, engine::Collider& other) {
        lines_->push_back(gameObject()->name + " " + what + " " + other.gameObject()->name);
    }
    std::vector<std::string>* lines_;
};
