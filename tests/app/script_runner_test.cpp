#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "TempDir.h"
#include "app/ClientRuntime.h"
#include "app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Keys.h"
#include "engine/time/Time.h"
#include "engine/input/ThumbStick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using json = nlohmann::json;

// The client's own runtime with a small UI added to its scene, driven line by line.
class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClientOptions o;
        o.headless = true;
        o.dataDir = dir / "data";
        runtime = std::make_unique<ClientRuntime>(o);
        std::string error;
        ASSERT_TRUE(runtime->Start(error)) << error;
        engine::Scene& s = runtime->scene();
        canvas = s.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* buttonObject = s.CreateObject("Login", canvas->transform());
        button = buttonObject->AddComponent<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        field = s.CreateObject("LoginInput", canvas->transform())->AddComponent<engine::InputField>();
        label = s.CreateObject("Status", canvas->transform())->AddComponent<engine::Text>();
        label->text = "idle";
    }
    void TearDown() override { runtime.reset(); }

    json Run(const std::string& line) {
        out.str("");
        ScriptRunner runner(*runtime, out);
        runner.Execute(line);
        std::string last, l;
        std::istringstream lines(out.str());
        while (std::getline(lines, l)) last = l;
        return json::parse(last);
    }

    TempDir dir;
    std::unique_ptr<ClientRuntime> runtime;
    std::ostringstream out;
    engine::GameObject* canvas = nullptr;
    engine::Button* button = nullptr;
    engine::InputField* field = nullptr;
    engine::Text* label = nullptr;
    int clicks = 0;
};

TEST_F(ScriptRunnerTest, TapRunsTheListenerOnceAndNeverOnAHiddenButton) {
    EXPECT_TRUE(Run("tap /Canvas/Login")["ok"].get<bool>());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Run("tap Login")["ok"].get<bool>());
    EXPECT_EQ(clicks, 2);

    button->gameObject()->SetActive(false);
    json hidden = Run("tap Login");
    EXPECT_FALSE(hidden["ok"].get<bool>());
    EXPECT_EQ(clicks, 2);

    EXPECT_FALSE(Run("tap Status")["ok"].get<bool>());  // not a button
    EXPECT_FALSE(Run("tap Nowhere")["ok"].get<bool>());
}

TEST_F(ScriptRunnerTest, TypeSetsTheFieldAndTextReadsIt) {
    EXPECT_TRUE(Run("type LoginInput player one")["ok"].get<bool>());
    EXPECT_EQ(field->text(), "player one");
    EXPECT_EQ(Run("text LoginInput")["text"], "player one");
    EXPECT_EQ(Run("text Canvas/Status")["text"], "idle");
}

TEST_F(ScriptRunnerTest, UntilRunsFramesUntilTheConditionHoldsOrTimesOut) {
    // A routine-free way to change the scene later: a component that edits the label after 0.5 s.
    struct Later : engine::Component {
        engine::Text* label = nullptr;
        float left = 0.5f;
        void Update() override {
            left -= engine::Time::deltaTime();
            if (left <= 0 && label) label->text = "signed in";
        }
    };
    canvas->AddComponent<Later>()->label = label;

    json ok = Run("until Status text=signed in 2");
    ASSERT_TRUE(ok["ok"].get<bool>()) << ok.dump();
    EXPECT_NEAR(ok["time"].get<double>(), 0.5, 0.05);

    json late = Run("until Login hidden 0.2");
    EXPECT_FALSE(late["ok"].get<bool>());
    EXPECT_TRUE(Run("shown Login")["shown"].get<bool>());
}

TEST_F(ScriptRunnerTest, StickAndKeysReachTheInput) {
    EXPECT_TRUE(Run("stick 0.5 -1")["ok"].get<bool>());
    EXPECT_FLOAT_EQ(engine::ThumbStick::Horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(engine::ThumbStick::Vertical(), -1.0f);
    EXPECT_FALSE(Run("stick 2 0")["ok"].get<bool>());
    EXPECT_FALSE(Run("key Space sideways")["ok"].get<bool>());
    EXPECT_TRUE(Run("key Space down")["ok"].get<bool>());
    Run("frames 1");
    EXPECT_TRUE(engine::Keys::GetKey("Space"));
    engine::ThumbStick::Reset();
    engine::Keys::Reset();
}

TEST_F(ScriptRunnerTest, DumpListsTheSubtreeWithKindsAndTexts) {
    out.str("");
    ScriptRunner runner(*runtime, out);
    runner.Execute("dump Canvas");
    std::vector<json> lines;
    std::istringstream in(out.str());
    for (std::string l; std::getline(in, l);) lines.push_back(json::parse(l));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["path"], "/Canvas");
    EXPECT_EQ(lines[0]["components"], (json{"Transform", "Canvas"}));
    EXPECT_EQ(lines[3]["path"], "/Canvas/Status");
    EXPECT_EQ(lines[3]["text"], "idle");
    EXPECT_EQ(lines[4], (json{{"ok", true}}));
}
