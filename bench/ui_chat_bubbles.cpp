// One after-frame of 100 chat bubbles shown over 100 speakers standing about the player: each
// places itself where the game camera shows its speaker's head and counts its time down. Target:
// under 100 µs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "support/BenchScene.h"
#include "support/TickWorld.h"
#include "ui/ChatBox.h"
#include "ui/ManagerCanvas.h"

namespace {

constexpr int kBubbles = 100;

// Only the LateUpdate calls are timed. Building the scene, the speakers and their messages happens
// once, before the loop.
void ChatBubblesAfterFrame(benchmark::State& state) {
    BenchScene bench;
    if (!bench.ok()) {
        state.SkipWithError(bench.error().c_str());
        return;
    }
    tickworld::EnterWorld(std::make_shared<CustomComponents::Character>("Traveller", bench.pack().skins.at(0)));
    ManagerCanvas& canvas = *ManagerCanvas::instance;
    std::vector<std::shared_ptr<CustomComponents::Character>> speakers;
    std::vector<ChatBox*> bubbles;
    for (int i = 0; i < kBubbles; ++i) {
        std::string name = "Speaker";
        name += std::to_string(i);
        auto speaker = std::make_shared<CustomComponents::Character>(name);
        engine::GameObject* model = bench.scene->CreateObject(name);
        // Ten speakers to a row, 2 units apart, with rows 1 unit apart starting at z = 6. Speaker
        // 37 stands at x = 7 * 2 = 14 and z = 6 + 3 = 9.
        model->transform()->SetPosition({static_cast<float>(i % 10) * 2.0f, 0, 6.0f + static_cast<float>(i / 10)});
        canvas.AddChatBubble(*speaker, model);
        ChatBox* bubble = speaker->chatBox.get();
        if (!bubble) {
            state.SkipWithError("the scene made no chat bubble");
            return;
        }
        bubble->ShowMessage("a line of chat", speaker->name);
        bubbles.push_back(bubble);
        // The speakers are held for the whole run because bubbles keeps only raw pointers taken
        // from their chatBox members.
        speakers.push_back(std::move(speaker));
    }
    bench.scene->RunFrame(BenchScene::kFrame);

    for (auto _ : state) {
        state.PauseTiming();
        // Refilling every timer outside the timed part gives each pass the same starting state, so
        // no bubble runs out over the 2000 iterations.
        for (ChatBox* bubble : bubbles) bubble->timer = ChatBox::kShowSeconds;
        state.ResumeTiming();
        // LateUpdate is called directly rather than through RunFrame, which keeps the rest of the
        // scene out of the measurement.
        for (ChatBox* bubble : bubbles) bubble->LateUpdate();
    }
    state.counters["bubbles"] = kBubbles;
}
BENCHMARK(ChatBubblesAfterFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
BENCHMARK_MAIN();
