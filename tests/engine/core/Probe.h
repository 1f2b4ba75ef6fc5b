/*
 * Shared support for scene tests: a component that writes each lifecycle callback it receives to a
 * journal, and a fixture that supplies the journal, a scene and a fresh time base. Tests run
 * frames, then compare the lines with the expected order.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// What the probes saw, in order: "label.Callback".
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& label, const char* what) { lines.push_back(label + "." + what); }
    // Hands over the lines and leaves the journal empty, so the next call returns only what
    // happened since.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Records every callback it gets.
class Probe : public engine::Component {
public:
    Probe(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void Awake() override { journal_.Add(label_, "Awake"); }
    void OnEnable() override { journal_.Add(label_, "OnEnable"); }
    void Start() override { journal_.Add(label_, "Start"); }
    void FixedUpdate() override { journal_.Add(label_, "FixedUpdate"); }
    void Update() override { journal_.Add(label_, "Update"); }
    void LateUpdate() override { journal_.Add(label_, "LateUpdate"); }
    void OnDisable() override { journal_.Add(label_, "OnDisable"); }
    void OnDestroy() override { journal_.Add(label_, "OnDestroy"); }

    const std::string& label() const { return label_; }

private:
    // Held by reference, so the journal must outlive the probe.
    Journal& journal_;
    std::string label_;
};

// A fresh time base and scene for each test.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() { engine::Time::Reset(); }
    ~SceneTest() override { engine::Time::Reset(); }

    Probe* MakeProbe(const std::string& label, engine::Transform* parent = nullptr) {
        return scene.CreateObject(label, parent)->AddComponent<Probe>(journal, label);
    }

    // Declared before the scene so that it is destroyed after it: callbacks during the scene's
    // teardown may still write here.
    Journal journal;
    engine::Scene scene;
};
