/*
 * Builds the shell's objects in an empty scene and gives tests access to them by object name.
 * Build must come first, since lookups walk the scene's roots. Tap goes through the same lookup
 * and clicks the button it finds, while StoredInt looks past the scene at the preferences file.
 */
#include "ShellFixture.h"

#include "engine/core/Transform.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Prefs.h"
#include "scene/ShellScene.h"

namespace {
// Depth first, parent before children, so the first of several equal names wins. A destroyed
// object is never returned, though its children are still searched.
engine::GameObject* FindIn(engine::Transform* t, const std::string& name) {
    if (t->gameObject()->name == name && !t->gameObject()->destroyed()) return t->gameObject();
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::GameObject* found = FindIn(t->GetChild(i), name)) return found;
    return nullptr;
}
}  // namespace

void ShellTest::Build(bool soundOn) {
    scene.reset();
    scene = std::make_unique<engine::Scene>();
    engine::GameObject* managers = scene->CreateObject("Managers");
    auto* manager = scene->CreateObject("ManagerSettings", managers->transform())->AddComponent<ManagerSettings>();
    // Set before the shell is built, so the builder already sees the configured sound value.
    manager->globalSound = soundOn;
    engine::GameObject* ui = scene->CreateObject("UI");
    LocalizationData& texts = BuildLocalization(*scene, *managers);
    BuildShell(*scene, *managers, *ui, *manager, texts, nullptr, content);
}

engine::GameObject* ShellTest::Named(const std::string& name) const {
    for (engine::Transform* root : scene->roots())
        if (engine::GameObject* found = FindIn(root, name)) return found;
    // ADD_FAILURE does not stop the test, so callers still have to handle the null that follows.
    ADD_FAILURE() << "no object named " << name;
    return nullptr;
}

void ShellTest::Tap(const std::string& name) const {
    engine::GameObject* object = Named(name);
    ASSERT_NE(object, nullptr);
    auto* button = object->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << name << " is not a button";
    EXPECT_TRUE(button->Click()) << name << " did not take the click";
}

int ShellTest::StoredInt(const std::string& key) {
    // The process store stays closed afterwards; a test that goes on using it must open it again.
    // The -1 below marks a missing key.
    engine::Prefs::Close();
    engine::Preferences reread(dir.str());
    return reread.GetInt(key, -1);
}
