/*
 * Runs the whole game scene for the sign-in tests, with storage in a temporary directory and a
 * recording connection. The constructor resets the process-wide state, Start() builds the scene
 * and runs its first frame, and the helpers then read the screens through the managers' static
 * instances.
 */
#include "SignInFixture.h"

#include "DefaultContent.h"

#include "engine/audio/AudioLog.h"
#include "engine/services/Application.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "net/NetworkCommunication.h"
#include "scene/GameScene.h"
#include "shell/ManagerSound.h"
#include "state/ContentLoader.h"
#include "ui/AnalyticsEvents.h"

SignInTest::SignInTest() {
    engine::Time::Reset();
    engine::Prefs::Open(dir.str());
    engine::Credentials::Open(dir.str());
    engine::AudioLog::Clear();
    engine::Application::ResetQuit();
    AnalyticsEvents::Clear();
}

SignInTest::~SignInTest() {
    // Done by hand because members are destroyed only after this body, which would keep the scene
    // alive past Prefs::Close().
    scene.reset();
    engine::Prefs::Close();
    engine::Time::Reset();
    engine::Application::ResetQuit();
}

void SignInTest::Start() {
    scene = std::make_unique<engine::Scene>();
    GameScene::Build(*scene, DefaultContent());
    // Must follow Build(), after which the instance exists, and precede the first frame, so that
    // start-up already uses the link.
    NetworkCommunication::instance->socket = link;
    Frame();
}

void SignInTest::Frame(float dt) { scene->RunFrame(dt); }

void SignInTest::RunFor(float seconds) {
    // Adding a half before truncating rounds to the nearest frame: 0.33 s gives 19.8, then 20.3,
    // so 20 frames.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) Frame();
}

void SignInTest::Type(const engine::Ref<engine::InputField>& input, const std::string& text) const {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(input);
    input->SetText(text);
}

std::string SignInTest::MessageShown() const {
    if (!Shown(canvas().moduleMessage)) return "";
    return canvas().moduleMessageText->text;
}

void SignInTest::DismissMessage() const { canvas().moduleMessage->SetActive(false); }

size_t SignInTest::ButtonSounds() const {
    const ManagerSound* sound = ManagerSound::instance.get();
    if (!sound) return 0;
    size_t n = 0;
    // The screens choose the interface channel, channel 0, for their button sound.
    for (const auto& play : engine::AudioLog::plays()) n += play.clip == sound->buttonSound && play.objectName == "channel0";
    return n;
}

bool SignInTest::Shown(const engine::Ref<engine::GameObject>& object) const {
    // A null object counts as hidden, as does one with an inactive parent.
    const engine::GameObject* o = object.get();
    return o && o->activeInHierarchy();
}
