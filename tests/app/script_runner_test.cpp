/*
 * Drives a headless client through ScriptRunner, one text command at a time, and checks both the
 * JSON it answers with and the effect on the scene. Each helper call builds a fresh runner over
 * the same runtime and an emptied stream, so what one command changes reaches the next through the
 * runtime and the engine's input state, not through the runner. Run looks at the last answer line,
 * Lines at the whole answer. The walking fixture adds an agent on a small navmesh; there goto sets
 * a path, and until runs the frames that walk it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/ClientRuntime.h"
#include "app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Keys.h"
#include "engine/time/Time.h"
#include "engine/input/ThumbStick.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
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
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the
        // pointers set below without checking them.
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
    // Ends the client while the counter that the button's listener writes to still exists. The raw
    // widget pointers must not be used after this.
    void TearDown() override { runtime.reset(); }

    // Every line `line` answered with.
    std::vector<json> Lines(const std::string& line) {
        // Drops the answers of earlier commands; otherwise they would be parsed again as part of
        // this one.
        out.str("");
        ScriptRunner runner(*runtime, out);
        runner.Execute(line);
        std::vector<json> lines;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);) lines.push_back(json::parse(l));
        return lines;
    }

    // The last line a command writes is its verdict, after any data lines. A command that writes
    // nothing leaves `last` empty, and parsing that throws, which fails the test.
    json Run(const std::string& line) {
        out.str("");
        ScriptRunner runner(*runtime, out);
        runner.Execute(line);
        std::string last, l;
        std::istringstream lines(out.str());
        while (std::getline(lines, l)) last = l;
        return json::parse(last);
    }

    // Declared before the runtime because members are destroyed in reverse order: the directory
    // has to outlast the client that keeps its data there.
    TempDir dir;
    std::unique_ptr<ClientRuntime> runtime;
    std::ostringstream out;
    // The scene owns the object and the widgets below; these pointers hold from SetUp until
    // TearDown.
    engine::GameObject* canvas = nullptr;
    engine::Button* button = nullptr;
    engine::InputField* field = nullptr;
    engine::Text* label = nullptr;
    int clicks = 0;
};

TEST_F(ScriptRunnerTest, TapRunsTheListenerOnceAndNeverOnAHiddenButton) {
    EXPECT_TRUE(Run("tap /Canvas/Login")["ok"].get<bool>());
    EXPECT_EQ(clicks, 1);
    // A bare name finds the button just as the full path above does.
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
    // The value is the rest of the line after the object's name, so its space survives.
    EXPECT_TRUE(Run("type LoginInput player one")["ok"].get<bool>());
    EXPECT_EQ(field->text(), "player one");
    EXPECT_EQ(Run("text LoginInput")["text"], "player one");
    EXPECT_EQ(Run("text Canvas/Status")["text"], "idle");
}

TEST_F(ScriptRunnerTest, TextTellsWhatALabelShowsWhereItsMarkupChangesIt) {
    label->text = "<color=red>alarm</color> now";
    const json rich = Run("text Canvas/Status");
    // `text` stays the raw string with its tags. `shows` appears only when the markup changes what
    // is seen: it goes away with rich text off, and also with rich text on when there are no tags.
    EXPECT_EQ(rich["text"], "<color=red>alarm</color> now");
    EXPECT_EQ(rich["shows"], "alarm now");
    label->richText = false;
    EXPECT_FALSE(Run("text Canvas/Status").contains("shows")) << "shown as typed";
    label->text = "idle";
    label->richText = true;
    EXPECT_FALSE(Run("text Canvas/Status").contains("shows")) << "nothing to interpret";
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

    // The wanted text holds a space itself, so the last word, 2, has to be read as the limit in
    // seconds and "signed in" as the text.
    json ok = Run("until Status text=signed in 2");
    ASSERT_TRUE(ok["ok"].get<bool>()) << ok.dump();
    // Time moves in whole frames, so the change is seen a little after 0.5 s; the tolerance leaves
    // room for that.
    EXPECT_NEAR(ok["time"].get<double>(), 0.5, 0.05);

    // Nothing hides the button, so this wait has to use up its 0.2 s and fail.
    json late = Run("until Login hidden 0.2");
    EXPECT_FALSE(late["ok"].get<bool>());
    EXPECT_TRUE(Run("shown Login")["shown"].get<bool>());
}

TEST_F(ScriptRunnerTest, StickAndKeysReachTheInput) {
    EXPECT_TRUE(Run("stick 0.5 -1")["ok"].get<bool>());
    EXPECT_FLOAT_EQ(engine::ThumbStick::Horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(engine::ThumbStick::Vertical(), -1.0f);
    // An axis of 2 is refused, while the -1 above is still accepted.
    EXPECT_FALSE(Run("stick 2 0")["ok"].get<bool>());
    EXPECT_FALSE(Run("key Space sideways")["ok"].get<bool>());
    EXPECT_TRUE(Run("key Space down")["ok"].get<bool>());
    Run("frames 1");
    EXPECT_TRUE(engine::Keys::GetKey("Space"));
    // Stick and keys are static engine state that outlives this runtime; left set, they would leak
    // into later tests.
    engine::ThumbStick::Reset();
    engine::Keys::Reset();
}

TEST_F(ScriptRunnerTest, DumpListsTheSubtreeWithKindsAndTexts) {
    const std::vector<json> lines = Lines("dump Canvas");
    // Canvas, its three children and the closing verdict make five lines.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["path"], "/Canvas");
    EXPECT_EQ(lines[0]["components"], (json{"Transform", "Canvas"}));
    EXPECT_EQ(lines[3]["path"], "/Canvas/Status");
    EXPECT_EQ(lines[3]["text"], "idle");
    // The double braces build an object with one member, whereas the single braces around two
    // strings above build an array.
    EXPECT_EQ(lines[4], (json{{"ok", true}}));
}

TEST_F(ScriptRunnerTest, DumpGivesAnImagesColourAndNoneForOtherWidgets) {
    auto* image = runtime->scene().CreateObject("Marker", canvas->transform())->AddComponent<engine::Image>();
    // These fractions are exact in binary, so they can be compared for equality after going from
    // float to JSON.
    image->color = {0.25f, 0.5f, 0.75f, 1};
    const std::vector<json> lines = Lines("dump Canvas");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4]["path"], "/Canvas/Marker");
    EXPECT_EQ(lines[4]["color"], (json{0.25, 0.5, 0.75, 1.0}));
    EXPECT_FALSE(lines[3].contains("color")) << lines[3].dump();
}

// A walker with a navigation agent on a 20 x 20 ground rect, far from whatever else the scene holds.
class ScriptRunnerWalkTest : public ScriptRunnerTest {
protected:
    void SetUp() override {
        // Has to come first: it starts the runtime whose scene is used below.
        ScriptRunnerTest::SetUp();
        engine::Scene& s = runtime->scene();
        walker = s.CreateObject("Walker");
        walker->transform()->SetPosition({995, 0, 1000});
        agent = walker->AddComponent<engine::NavMeshAgent>();
        engine::NavMeshWorld& navigation = s.GetOrAddSystem<engine::NavMeshWorld>();
        // The rect is centred on the point, so it covers 990 to 1010 in x and z. The walker at x =
        // 995 starts 5 m inside its edge.
        ASSERT_TRUE(navigation.AddGroundRect({1000, 0, 1000}, 20, 20));
        ASSERT_TRUE(navigation.Build());
    }

    engine::GameObject* walker = nullptr;
    engine::NavMeshAgent* agent = nullptr;
};

TEST_F(ScriptRunnerWalkTest, GotoWalksTheAgentThereAndUntilNearWaitsForIt) {
    json walk = Run("goto Walker 1005 0 1000");
    ASSERT_TRUE(walk["ok"].get<bool>()) << walk.dump();
    EXPECT_EQ(walk["destination"], (json{1005.0, 0.0, 1000.0}));
    // goto answers with the path set and the walk still to come, so the time that until reports
    // below covers the whole distance.
    EXPECT_TRUE(agent->hasPath());

    // 10 m at the agent's 3.5 m/s.
    json arrived = Run("until Walker near 1005 0 1000 0.01 10");
    ASSERT_TRUE(arrived["ok"].get<bool>()) << arrived.dump();
    // From x = 995 to 1005 at 3.5 m/s takes 2.86 s, well inside the limit of 10 s. A start slowed
    // by more than 0.05 s would fail here.
    EXPECT_NEAR(arrived["time"].get<double>(), 10 / 3.5, 0.05);

    json at = Run("position /Walker");
    ASSERT_TRUE(at["ok"].get<bool>()) << at.dump();
    EXPECT_NEAR(at["position"][0].get<double>(), 1005, 0.01);
    EXPECT_NEAR(at["position"][1].get<double>(), 0, 0.01);
    EXPECT_NEAR(at["position"][2].get<double>(), 1000, 0.01);
}

TEST_F(ScriptRunnerWalkTest, GotoAnObjectWalksToWhereItStands) {
    engine::GameObject* marker = runtime->scene().CreateObject("Marker");
    marker->transform()->SetPosition({1003, 0, 1004});
    // The object's position is the goal: 8 m in x and 4 m in z, about 8.9 m of walking or 2.6 s.
    json walk = Run("goto Walker Marker");
    ASSERT_TRUE(walk["ok"].get<bool>()) << walk.dump();
    EXPECT_EQ(walk["destination"], (json{1003.0, 0.0, 1004.0}));
    EXPECT_TRUE(Run("until Walker near 1003 0 1004 0.01 10")["ok"].get<bool>());
    EXPECT_EQ(Run("goto Walker Nowhere")["error"], "no object named Nowhere");
}

// The last check sits on the boundary: from (995, 1000) to (998, 1004) is 3 and 4, so exactly 5,
// and a distance equal to the limit counts as near. With 0 seconds the condition has to hold at
// once.
TEST_F(ScriptRunnerWalkTest, UntilNearTimesOutSayingWhereTheObjectGotTo) {
    json late = Run("until Walker near 1005 0 1000 1 0.5");
    EXPECT_FALSE(late["ok"].get<bool>());
    EXPECT_EQ(late["position"], (json{995.0, 0.0, 1000.0})) << "nothing moved it";
    EXPECT_FALSE(Run("until Nowhere near 0 0 0 1 0.1")["ok"].get<bool>());
    // A distance measured in the world: the walker already stands within 5 of this point.
    EXPECT_TRUE(Run("until Walker near 998 0 1004 5 0")["ok"].get<bool>());
}

TEST_F(ScriptRunnerWalkTest, UntilNearAnObjectFollowsItWhereverItGoes) {
    engine::GameObject* post = runtime->scene().CreateObject("Post");
    post->transform()->SetPosition({1005, 0, 1000});
    // The path leads to the fixed point, not to the post, so moving the post later does not turn
    // the walker round.
    ASSERT_TRUE(Run("goto Walker 1005 0 1000")["ok"].get<bool>());
    // Within 1.5 of the post after 8.5 of the 10 m.
    json reached = Run("until Walker near Post 1.5 10");
    ASSERT_TRUE(reached["ok"].get<bool>()) << reached.dump();
    EXPECT_NEAR(reached["time"].get<double>(), 8.5 / 3.5, 0.05);

    post->transform()->SetPosition({995, 0, 1000});
    // In this half second the walker covers its last 1.5 m (about 0.43 s) and stops at x = 1005.
    // The final check needs that: it is then 10 m from the post, within 10.5.
    json moved = Run("until Walker near Post 1 0.5");
    EXPECT_FALSE(moved["ok"].get<bool>()) << "the post went back where the walker came from";
    EXPECT_FALSE(Run("until Walker near Nowhere 1 0.1")["ok"].get<bool>());
    EXPECT_TRUE(Run("until Walker near Post 10.5 0")["ok"].get<bool>()) << "the walker at the end of its 10 m";
}

TEST_F(ScriptRunnerWalkTest, GotoRefusesWhatCannotWalkAndLeavesTheAgentStill) {
    struct Case {
        std::string line, error;
    };
    // Each line fails for one reason: no agent, no such object, a point off the mesh, or wrong
    // arguments. The nan row is there because common number parsers accept that word, though it is
    // no coordinate.
    const Case cases[] = {
        {"goto Canvas 1000 0 1000", "no navigation agent at /Canvas"},
        {"goto Nowhere 1000 0 1000", "no object named Nowhere"},
        // Beside the rect (it ends at x = 1010) and far from it.
        {"goto Walker 1011 0 1000", "off the navmesh: 1011 0 1000"},
        {"goto Walker 1000 0 1060", "off the navmesh: 1000 0 1060"},
        {"goto Walker 1000 0", "usage: goto PATH X Y Z"},
        {"goto Walker 1000 0 1000 7", "usage: goto PATH X Y Z"},
        {"goto Walker east 0 1000", "usage: goto PATH X Y Z"},
        {"goto Walker 1000 nan 1000", "usage: goto PATH X Y Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        json answer = Run(c.line);
        EXPECT_FALSE(answer["ok"].get<bool>());
        EXPECT_EQ(answer["error"], c.error);
    }
    EXPECT_FALSE(agent->hasPath());

    // The point is on the mesh and the walker has its agent, so being disabled is the one reason
    // left to refuse.
    agent->SetEnabled(false);
    json disabled = Run("goto Walker 1000 0 1000");
    EXPECT_EQ(disabled["error"], "navigation agent disabled at /Walker");
}

TEST_F(ScriptRunnerWalkTest, UntilNearWantsAPointADistanceAndAnOptionalLimit) {
    // The first two lines would fit the PATH form with an object called 1; the usage answer shows
    // that they are not read that way. The others have a negative distance, one word too many, and
    // a limit that is not a number.
    for (const char* line : {"until Walker near 1 2", "until Walker near 1 2 3", "until Walker near 1 2 3 -1",
                             "until Walker near 1 2 3 4 5 6", "until Walker near 1 2 3 4 soon"}) {
        SCOPED_TRACE(line);
        json answer = Run(line);
        EXPECT_FALSE(answer["ok"].get<bool>());
        EXPECT_EQ(answer["error"],
                  "usage: until PATH shown|hidden|text=TEXT|near X Y Z DISTANCE|near PATH DISTANCE [SECONDS]");
    }
}
