#pragma once

// The game scene of the default content, as benchmarks measure it: logging above warnings only,
// fresh preferences and credentials in a temporary folder, a fresh clock and unit templates, and
// the scene built with one frame run. Header-only, since benchmarks link no test fixtures.

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/services/Log.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "scene/GameScene.h"
#include "state/ContentLoader.h"
#include "support/TempDir.h"
#include "world/map/UnitTemplates.h"

class BenchScene {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    BenchScene() {
        engine::Log::SetLevel(engine::Log::Level::Warn);
        content_ = ContentLoader::Load(ContentLoader::DefaultDirectory());
        if (!content_.ok()) return;
        engine::Prefs::Open(dir_.str());
        engine::Credentials::Open(dir_.str());
        engine::Time::Reset();
        UnitTemplates::Clear();
        scene = std::make_unique<engine::Scene>();
        GameScene::Build(*scene, *content_.pack);
        scene->RunFrame(kFrame);
    }
    ~BenchScene() {
        if (!scene) return;
        scene.reset();
        engine::Prefs::Close();
    }
    BenchScene(const BenchScene&) = delete;
    BenchScene& operator=(const BenchScene&) = delete;

    // False when the content did not load; `error()` says why.
    bool ok() const { return scene != nullptr; }
    const std::string& error() const { return content_.error; }
    const ContentPack& pack() const { return *content_.pack; }

    std::unique_ptr<engine::Scene> scene;

private:
    ContentLoadResult content_;
    TempDir dir_;
};
