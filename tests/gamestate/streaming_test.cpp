/*
 * Runs the LocationStreaming routine over a small made-up world and checks which cells hang under
 * worldParent. For the character's location the routine creates the neighbouring cells, gives each
 * new one its road and building layers, and removes cells that are no longer neighbours.
 */
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"
#include "world/map/LocationData.h"

namespace {

// A world cell template named `name` whose neighbours are `around`, with a road and a building layer.
engine::Template Cell(const std::string& name, std::vector<engine::Template> around = {}) {
    // The template runs after SetUp's locals are gone, so it captures the name and neighbours by
    // value.
    return engine::Template(name, [name, around](engine::Scene& scene) {
        // The tests compare bare names, so the suffix must be gone once the cell is streamed in.
        engine::GameObject* cell = scene.CreateObject(name + " (copy)");
        auto* data = cell->AddComponent<LocationData>();
        data->neighbors = around;
        data->propsParent = scene.CreateObject("props", cell->transform())->transform();
        // Both layers are made without a parent; the routine is expected to place them under
        // propsParent, road first.
        data->LayerRoad = engine::Template("road", [](engine::Scene& s) { return s.CreateObject("road"); });
        data->LayerBuilding =
            engine::Template("buildings", [](engine::Scene& s) { return s.CreateObject("buildings"); });
        return cell;
    });
}

}  // namespace

class StreamingTest : public TickTest {
protected:
    void SetUp() override {
        EnterWorld();
        world = scene->CreateObject("worldParent");
        data().worldParent = world->transform();
        data().streamingInterval = 0.2f;
        const engine::Template a = Cell("a"), b = Cell("b"), c = Cell("c");
        // home and east share only b, so moving from one to the other drops a, keeps b and adds c.
        data().allWorld = {Cell("home", {a, b}), Cell("east", {b, c}), a, b, c};
        character().location = "home";
    }
    // Passes take 0.2 s plus 0.12 s of layer waits for each new cell.
    void RunFor(float seconds) {
        // Adding 0.5 rounds to the nearest frame count, so 1 s gives 50 frames even if the
        // division lands just under 50.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) Frame(0.02f);
    }
    std::vector<std::string> Cells() const {
        std::vector<std::string> names;
        for (int i = 0; i < world->transform()->childCount(); ++i) {
            engine::GameObject* child = world->transform()->GetChild(i)->gameObject();
            // Leaves out a removed cell that is still attached to the parent.
            if (!child->destroyed()) names.push_back(child->name);
        }
        return names;
    }

    engine::GameObject* world = nullptr;
};

TEST_F(StreamingTest, KeepsTheCellsAroundTheLocation) {
    data().StartRoutine(data().LocationStreaming());
    // Two new cells take 0.2 + 2 * 0.12 = 0.44 s, well inside this second.
    RunFor(1.0f);
    EXPECT_EQ(Cells(), (std::vector<std::string>{"a", "b"})) << "the location itself is not among its neighbours";
    engine::GameObject* b = world->transform()->GetChild(1)->gameObject();
    engine::Transform* props = b->GetComponent<LocationData>()->propsParent.get();
    ASSERT_EQ(props->childCount(), 2);
    EXPECT_EQ(props->GetChild(0)->gameObject()->name, "road");
    EXPECT_EQ(props->GetChild(1)->gameObject()->name, "buildings");
    ASSERT_EQ(data().worldCells.size(), 2u);

    character().location = "east";
    RunFor(1.0f);
    EXPECT_EQ(Cells(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(world->transform()->GetChild(0)->gameObject(), b) << "a neighbour already there is reused";
    EXPECT_EQ(props->childCount(), 2) << "and not built again";
}

TEST_F(StreamingTest, WaitsWhileNotInTheWorld) {
    data().isGame = false;
    data().StartRoutine(data().LocationStreaming());
    RunFor(1.0f);
    EXPECT_TRUE(Cells().empty());
}
