/*
 * Runs the whole game scene inside a test, on process-wide state that is reset before and after.
 * The constructor fixes the clock, the random seed and the stores; Start, StartOnline or Build
 * then makes the scene, which the other helpers need. Start and StartOnline put the recording
 * `link` in the place of the scene's connection, and each Frame updates that link before it runs
 * the scene. Tests act through taps, typed text and delivered messages, and find objects by path.
 */
#include "Eventually.h"
#include "GameSceneFixture.h"

#include <thread>

#include "engine/audio/AudioLog.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/render/TargetFrameRate.h"
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"
#include "engine/services/Clock.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/SocketIOComponent.h"
#include "net/SyncCharacter.h"
#include "scene/GameScene.h"
#include "shell/ManagerSound.h"
#include "state/BuffData.h"
#include "state/ItemData.h"
#include "ui/BuffInformation.h"
#include "world/map/UnitTemplates.h"

namespace {

// The engine's and the game's process-wide state, as a fresh run finds it.
void ResetProcessState() {
    engine::Time::Reset();
    engine::Screen::Reset();
    engine::QualitySettings::Reset();
    engine::TargetFrameRate::Reset();
    engine::AudioLog::Clear();
    engine::Application::ResetQuit();
    engine::Analytics::Clear();
    ManagerData::questManagerUpdate = 0;
    UnitTemplates::Clear();
}

// The first part of the path must be a whole root name: for "Canvas/Panel/Text" the root "Canvas"
// is asked for "Panel/Text", while a root "Can" does not match because the slash is compared too.
// Roots may share a name, so a failed search goes on to the next one.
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

engine::DateTime GameSceneTest::DefaultNow() { return *engine::DateTime::FromParts(2026, 3, 14, 15, 9, 26); }

GameSceneTest::GameSceneTest() {
    auto fixed = std::make_unique<engine::FixedClock>(DefaultNow());
    // Taken before the move empties `fixed`; from then on engine::Clock owns the object, and the
    // pointer is good until the destructor replaces that clock.
    clock = fixed.get();
    engine::Clock::Set(std::move(fixed));
    ResetProcessState();
    engine::Random::Seed(7);
    OpenStores();
}

GameSceneTest::~GameSceneTest() {
    // The scene goes first, while the stores and the fixed clock it may use are still in place.
    scene.reset();
    engine::Prefs::Close();
    engine::Clock::Set(nullptr);
    ResetProcessState();
    // Undoes the server address that StartOnline wrote.
    SessionSettings::Current() = savedSettings;
}

void GameSceneTest::OpenStores() {
    engine::Prefs::Open(dir.str());
    engine::Credentials::Open(dir.str());
}

void GameSceneTest::Start(bool firstFrame) {
    // Assigning over the old scene would create the new one while the old one still exists.
    scene.reset();
    engine::Time::Reset();
    scene = std::make_unique<engine::Scene>();
    GameScene::Build(*scene, DefaultContent());
    network().socket = link;
    if (firstFrame) Frame();
}

void GameSceneTest::StartOnline(int port) {
    SessionSettings::Current().authorizationServer = "127.0.0.1:" + std::to_string(port);
    scene.reset();
    engine::Time::Reset();
    scene = std::make_unique<engine::Scene>();
    GameScene::Build(*scene, DefaultContent());
    // The client has to be fetched before `link` takes its place in the socket field; the recorder
    // is then put in front of it.
    auto client = std::dynamic_pointer_cast<SocketIOLink>(network().socket);
    ASSERT_NE(client, nullptr) << "the scene's connection is the Socket.IO client";
    link->Through(client);
    network().socket = link;
    // The scene's client component leaves a replaced client alone: the recorder starts it and
    // `Frame` has it deliver.
    client->SetAutoConnect(true);
    client->Start();
    Frame();
}

void GameSceneTest::Build() {
    // Unlike Start, this runs no frame and keeps the scene's own connection, with its automatic
    // connecting turned off.
    scene = std::make_unique<engine::Scene>();
    GameScene::Build(*scene, DefaultContent());
    for (engine::Transform* root : scene->roots())
        for (auto* client : root->gameObject()->GetComponentsInChildren<SocketIOComponent>(true))
            client->autoConnect = false;
}

void GameSceneTest::Frame(float dt) {
    // First, so that what the link delivers is there for this same frame.
    link->Update();
    scene->RunFrame(dt);
}

void GameSceneTest::RunFor(float seconds) {
    // Adding 0.5 rounds to the nearest frame instead of cutting off: 0.33 s is 19.8 frames, so 20
    // are run.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) Frame();
}

bool GameSceneTest::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    return Eventually(
        [&] {
            // The frame time is small beside the 5 ms slept between checks: one real second gives
            // at most about 200 frames, or 0.2 s of frame time, so game timers advance slowly
            // during a wait.
            Frame(0.001f);
            return done();
        },
        timeout);
}

bool GameSceneTest::Deliver(const std::string& event, const Json& message) { return link->Deliver(event, message); }

engine::GameObject* GameSceneTest::Object(const std::string& path) const {
    engine::GameObject* object = ObjectAt(*scene, path);
    if (!object) ADD_FAILURE() << "no object at " << path;
    return object;
}

// A wrong path fails the test through Object, so expecting false cannot pass on a misspelled name.
bool GameSceneTest::Shown(const std::string& path) const {
    engine::GameObject* object = Object(path);
    return object && object->activeInHierarchy();
}

bool GameSceneTest::Shown(const engine::Ref<engine::GameObject>& object) const {
    const engine::GameObject* o = object.get();
    return o && o->activeInHierarchy();
}

std::string GameSceneTest::TextAt(const std::string& path) const {
    const engine::GameObject* object = ObjectAt(*scene, path);
    const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    if (!text) {
        ADD_FAILURE() << "no text at " << path;
        return "";
    }
    return text->text;
}

void GameSceneTest::Tap(const std::string& path) const {
    engine::GameObject* object = ObjectAt(*scene, path);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << "no button at " << path;
    EXPECT_TRUE(button->Click()) << path << " did not take the click";
}

void GameSceneTest::Type(const engine::Ref<engine::InputField>& input, const std::string& text) const {
    ASSERT_TRUE(input);
    input->SetText(text);
}

std::string GameSceneTest::MessageShown() const {
    if (!Shown(canvas().moduleMessage)) return "";
    return canvas().moduleMessageText->text;
}

void GameSceneTest::DismissMessage() const { canvas().moduleMessage->SetActive(false); }

// Counts from the last AudioLog::Clear, so compare the numbers before and after a tap.
size_t GameSceneTest::ButtonSounds() const {
    const ManagerSound* sound = ManagerSound::instance.get();
    if (!sound) return 0;
    size_t n = 0;
    // The screens choose the interface channel, channel 0, for their button sound.
    for (const auto& play : engine::AudioLog::plays()) n += play.clip == sound->buttonSound && play.objectName == "channel0";
    return n;
}

void GameSceneTest::ExpectLabels(const std::vector<LabelCase>& cases) const {
    struct Step {
        const char* name;
        void (ManagerSettings::*choose)();
        std::string LabelCase::*column;
    };
    // The first row checks without choosing, so the scene is expected to start in Russian. Russian
    // comes again last to show that the labels change back, and it stays chosen afterwards.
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

void GameSceneTest::EnterWorld(std::shared_ptr<CustomComponents::Character> c) {
    if (!c) c = std::make_shared<CustomComponents::Character>("Traveller", DefaultContent().skins.at(0));
    tickworld::EnterWorld(c);
}

// Sets only the selected character and the movement's character, without calling
// tickworld::EnterWorld.
std::shared_ptr<CustomComponents::Character> GameSceneTest::EnterWorldAs(const std::string& name) {
    auto character = std::make_shared<CustomComponents::Character>(name, "skin_01");
    data().selectedCharacter = character;
    if (LocalPlayerMovement* movement = LocalPlayerMovement::instance.get()) movement->character = character;
    return character;
}

void GameSceneTest::AddGround() {
    auto& world = scene->GetOrAddSystem<engine::NavMeshWorld>();
    world.AddGroundRect({0, 0, 0}, 200, 200);
    ASSERT_TRUE(world.Build());
}

std::vector<SyncCharacter*> GameSceneTest::Avatars() const {
    std::vector<SyncCharacter*> avatars;
    engine::Transform* parent = data().transformPlayerParent->transform();
    // Child 0 is never looked at: with three children, at most two avatars are returned.
    for (int i = 1; i < parent->childCount(); ++i)
        if (auto* avatar = parent->GetChild(i)->gameObject()->GetComponent<SyncCharacter>()) avatars.push_back(avatar);
    return avatars;
}

SyncCharacter* GameSceneTest::Avatar(const std::string& name) const {
    for (SyncCharacter* avatar : Avatars())
        if (avatar->character && avatar->character->name == name) return avatar;
    return nullptr;
}

ItemDataRef TickTest::Item(int id) const {
    ItemDataRef found = DefaultContent().FindItem(id);
    EXPECT_TRUE(found) << "no item " << id;
    return found;
}

BuffDataRef TickTest::Buff(int id) const {
    BuffDataRef found = DefaultContent().FindBuff(id);
    EXPECT_TRUE(found) << "no buff " << id;
    return found;
}

// Needs a definition that is not null. The length comes from `seconds`, not the definition, and
// the returned pointer shares the buff held in activeBuffs, so changes through it reach the
// character.
std::shared_ptr<CustomComponents::Buff> TickTest::AddBuff(const BuffDataRef& definition, float seconds) {
    auto buff = std::make_shared<CustomComponents::Buff>();
    buff->data = definition;
    buff->id = definition->id;
    buff->count = definition->count;
    buff->icon = definition->icon;
    buff->duratation = seconds;
    buff->gObject = engine::Instantiate(canvas().buffPrefab, canvas().moduleBuffParent->transform());
    character().activeBuffs.push_back(buff);
    return buff;
}

// The placeholder texts tell a missing icon from a missing label when a comparison fails.
std::string TickTest::Label(const CustomComponents::Buff& buff) const {
    engine::GameObject* icon = buff.gObject.get();
    if (!icon) return "<no icon>";
    auto* info = icon->GetComponent<BuffInformation>();
    return info && info->description ? info->description->text : "<no label>";
}
