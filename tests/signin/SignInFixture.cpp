#include "SignInFixture.h"

#include "DefaultContent.h"

#include "engine/audio/AudioLog.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/services/Application.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "net/NetworkCommunication.h"
#include "scene/GameScene.h"
#include "shell/ManagerSound.h"
#include "state/ContentLoader.h"
#include "engine/services/Analytics.h"

SignInTest::SignInTest() {
    engine::Time::Reset();
    engine::Prefs::Open(dir.str());
    engine::Credentials::Open(dir.str());
    engine::AudioLog::Clear();
    engine::Application::ResetQuit();
    engine::Analytics::Clear();
}

SignInTest::~SignInTest() {
    scene.reset();
    engine::Prefs::Close();
    engine::Time::Reset();
    engine::Application::ResetQuit();
}

void SignInTest::Start() {
    scene = std::make_unique<engine::Scene>();
    GameScene::Build(*scene, DefaultContent());
    NetworkCommunication::instance->socket = link;
    Frame();
}

void SignInTest::Frame(float dt) { scene->RunFrame(dt); }

void SignInTest::RunFor(float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) Frame();
}

void SignInTest::Type(const engine::Ref<engine::InputField>& input, const std::string& text) const {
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
    const engine::GameObject* o = object.get();
    return o && o->activeInHierarchy();
}

namespace {

engine::GameObject* ObjectAt(const engine::Scene& scene, const std::string& path) {
    for (engine::Transform* root : scene.roots()) {
        const std::string& name = root->gameObject()->name;
        if (path == name) return root->gameObject();
        if (path.rfind(name + "/", 0) == 0)
            if (engine::Transform* found = root->Find(path.substr(name.size() + 1))) return found->gameObject();
    }
    return nullptr;
}

}  // namespace

std::string SignInTest::TextAt(const std::string& path) const {
    const engine::GameObject* object = ObjectAt(*scene, path);
    const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    if (!text) {
        ADD_FAILURE() << "no text at " << path;
        return "";
    }
    return text->text;
}

void SignInTest::ExpectLabels(const std::vector<LabelCase>& cases) const {
    struct Step {
        const char* name;
        void (ManagerSettings::*choose)();
        std::string LabelCase::*column;
    };
    const Step steps[] = {{"at start", nullptr, &LabelCase::ru},
                          {"English", &ManagerSettings::SelectLanguageEN, &LabelCase::en},
                          {"Portuguese", &ManagerSettings::SelectLanguagePT, &LabelCase::pt},
                          {"Russian", &ManagerSettings::SelectLanguageRU, &LabelCase::ru}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.choose) (ManagerSettings::instance.get()->*step.choose)();
        for (const LabelCase& c : cases) EXPECT_EQ(TextAt(c.path), c.*step.column) << c.path;
    }
}

void SignInTest::Tap(const std::string& path) const {
    engine::GameObject* object = ObjectAt(*scene, path);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << "no button at " << path;
    EXPECT_TRUE(button->Click()) << path << " did not take the click";
}
