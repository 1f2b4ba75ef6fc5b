/*
 * Assembles the game scene in one pass from the content pack. Build creates the main managers,
 * copies the pack into ManagerData through Configure, then builds the interface, the cameras and
 * the world, binds the screens and ends with the shell. Later steps read what earlier ones stored:
 * BuildWorld takes the skins and the look counts from ManagerData and leaves the local player
 * there, where Build picks it up again. The order of the calls in Build therefore matters as much
 * as the calls themselves.
 */
#include "scene/GameScene.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "economy/ads/AdsTexts.h"
#include "economy/ads/LocalRewardedAds.h"
#include "economy/ads/ManagerAds.h"
#include "economy/shop/ManagerMarket.h"
#include "scene/SceneMarket.h"
#include "net/NetworkCommunication.h"
#include "scene/SceneInterfacePlacement.h"
#include "scene/SceneCombat.h"
#include "scene/SceneHud.h"
#include "scene/SceneHudBindings.h"
#include "scene/SceneHudInventory.h"
#include "scene/SceneHudSale.h"
#include "scene/SceneInteraction.h"
#include "scene/SceneInterface.h"
#include "scene/SceneLookModel.h"
#include "scene/ScenePlayer.h"
#include "scene/SceneSession.h"
#include "scene/SceneSignIn.h"
#include "scene/SceneTexts.h"
#include "scene/SceneWorld.h"
#include "shell/LocalizationData.h"
#include "shell/ManagerServices.h"
#include "shell/ManagerSettings.h"
#include "scene/ShellScene.h"
#include "state/DefinitionLists.h"
#include "gamestate/ManagerController.h"
#include "gamestate/ManagerData.h"
#include "ui/FirstStartSettings.h"
#include "ui/ManagerCanvas.h"
#include "world/appearance/FleshDrop.h"
#include "world/player/LocalPlayerData.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

// Assigns the pack's definitions to the manager as they are, except the micro rewards, which are
// copied item by item. The hair and beard counts come from constants instead of the pack.
void Configure(ManagerData& data, const ContentPack& content) {
    data.items = content.items;
    data.skins = content.skins;
    data.hairColors = content.hairColors;
    data.hairsCount = kHairVariants;
    data.beardsCount = kBeardVariants;
    data.allBuffs = content.allBuffs;
    data.noAdsBuff = content.noAdsBuff;
    data.allAchivements = content.allAchivements;
    data.allQuests = content.allQuests;
    data.dailyRewards30Days = content.dailyRewards30Days;
    // The manager hands these out; the pack's own entries stay as loaded.
    data.microRewards.clear();
    // Null entries are dropped, so the list can be shorter than the pack's: three entries with one
    // null give two items.
    for (const auto& reward : content.microRewards)
        if (reward) data.microRewards.push_back(std::make_shared<Item>(*reward));
    // The created character must already exist here; when the pack has no skins it keeps the skin
    // it had.
    if (!content.skins.empty()) data.createdCharacter->skin = content.skins.front();
}

// Builds from the root down, because each object is created under its parent's transform. The
// start point, the players' parent and the local player are stored in ManagerData, which is how
// later steps find them. Configure must have run before, since the look model is made from the
// counts and the first skin it stored.
void BuildWorld(engine::Scene& scene, ManagerData& data, const ContentPack& content) {
    engine::GameObject* world = scene.CreateObject(std::string(SceneTexts::kWorld));
    engine::GameObject* start = scene.CreateObject("startPoint", world->transform());
    data.startPoint = start;

    engine::GameObject* players = scene.CreateObject("transformPlayerParent", world->transform());
    data.transformPlayerParent = players;
    engine::GameObject* local = scene.CreateObject(std::string(SceneTexts::kLocalPlayer), players->transform());
    // The ghost and the skin are siblings under the player object, so neither is the parent of the
    // other and each can be placed on its own.
    engine::GameObject* ghost = scene.CreateObject(std::string(SceneTexts::kGhost), local->transform());
    engine::GameObject* skin = scene.CreateObject(std::string(SceneTexts::kSkin), local->transform());
    // Dressed like the other players' models, so that the player's look shows in the world too.
    FleshDrop* look = AddLookModel(scene, skin, data.hairsCount, data.beardsCount);
    if (!data.skins.empty()) look->textureBody = data.skins.front();
    auto* animator = skin->AddComponent<engine::Animator>(PlayerAnimatorController());
    auto* player = local->AddComponent<LocalPlayerMovement>();
    // The player's references are filled before BuildPlayerCombat and BuildWorldContent, which
    // both receive the player.
    player->ghost = ghost;
    player->skin = skin;
    player->animator = animator;
    player->flesh = look;
    data.playableCharacter = local;
    BuildPlayerCombat(scene, *world, *player);
    BuildWorldContent(scene, *world, data, content, *player);
}

void BuildCameras(engine::Scene& scene, ManagerCanvas& canvas, ManagerData& data) {
    engine::GameObject* cameras = scene.CreateObject(std::string(SceneTexts::kCameras));
    canvas.cameraAuthorization = scene.CreateObject("cameraAuthorization", cameras->transform());
    canvas.cameraMenu = scene.CreateObject("cameraMenu", cameras->transform());
    engine::GameObject* game = scene.CreateObject("cameraGame", cameras->transform());
    game->tag = "MainCamera";
    data.mainCamera = game->AddComponent<engine::Camera>();
    // The game camera's object starts inactive, while the other two are left as created; the
    // canvas holds all three.
    game->SetActive(false);
    canvas.cameraGame = game;
}

}  // namespace

void GameScene::Build(engine::Scene& scene, const ContentPack& content) {
    // The shared definition lists are replaced before any object is created, so whatever is built
    // below already finds this pack's definitions in them.
    DefinitionLists::Current() = content.Definitions();

    engine::GameObject* managers = scene.CreateObject(std::string(SceneTexts::kManagers));
    auto* settings = scene.CreateObject("ManagerSettings", managers->transform())->AddComponent<ManagerSettings>();
    // The settings and these texts are kept in local variables until the end, where BuildShell
    // takes both.
    LocalizationData& texts = BuildLocalization(scene, *managers);
    engine::GameObject* ui = scene.CreateObject(std::string(SceneTexts::kUi));
    auto* canvas = ui->AddComponent<ManagerCanvas>();
    canvas->licenseAgreementAddress = FirstStartSettings::Current().licenseAgreementAddress;
    BuildConnection(scene, *managers);
    auto* data = scene.CreateObject("ManagerData", managers->transform())->AddComponent<ManagerData>();
    scene.CreateObject("ManagerController", managers->transform())->AddComponent<ManagerController>();

    auto* market = scene.CreateObject("ManagerMarket", managers->transform())->AddComponent<ManagerMarket>();
    market->buffDuratation = content.buffDuratation;
    market->buffIncreace = content.buffIncreace;
    // The cast assigns only the MarketItems base part of the manager, so members that
    // ManagerMarket declares itself are left alone. A plain assignment from the pack's market
    // would not express that.
    static_cast<MarketItems&>(*market) = content.market;
    // No ads network on the desktop: the local stand-in has a video only when the script queues one.
    auto* localAds = scene.CreateObject("LocalRewardedAds", managers->transform())->AddComponent<LocalRewardedAds>();
    auto* ads = scene.CreateObject("ManagerAds", managers->transform())->AddComponent<ManagerAds>();
    // The service is taken from the LocalRewardedAds component, so that component has to be
    // created first.
    ads->ads = localAds->service;
    ads->appID = std::string(AdsTexts::kLocalAppId);
    ads->videoAdID = {std::string(AdsTexts::kLocalAdUnit)};
    ads->noAdsBuff = content.noAdsBuff;
    auto* live = scene.CreateObject("LocalPlayerData", managers->transform())->AddComponent<LocalPlayerData>();

    Configure(*data, content);
    BuildInterface(scene, *ui, *canvas, *data);
    BuildGameHud(scene, *canvas, *live, content);
    BuildCameras(scene, *canvas, *data);
    BuildWorld(scene, *data, content);
    // BuildWorld has just set the playable character, and it is used here without a null check, so
    // this lookup has to stay after that call.
    if (auto* player = data->playableCharacter->GetComponent<LocalPlayerMovement>())
        BuildPlayerParts(scene, *player, *canvas);
    BuildSessionParts(scene, *managers, *canvas, *data);
    // The shop grants what the platform services' store sells.
    if (ManagerServices* services = ManagerServices::instance.get(); services && services->services)
        market->store = services->services->Store();
    // Links the world's root and the camera into the interface, so it cannot move above
    // BuildCameras or BuildWorld.
    FinishInterface(scene, *canvas, *live, *data);
    BuildInteraction(scene, *canvas, *data);
    // Binding comes after the screens are built: ButtonUnder looks a button up by its path, and
    // one that does not exist yet gets a warning and stays unbound.
    BindSignInScreens(scene, *canvas);
    BindHudScreens(*canvas);
    BindInventoryScreens(*canvas);
    BuildMarketOffers(scene, *canvas, *market, *ads);
    BindSaleView(*canvas);
    BuildShell(scene, *managers, *ui, *settings, texts, canvas, content);
}
