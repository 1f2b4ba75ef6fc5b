/*
 * Sets up the network client, the platform services and the templates that a server session draws
 * on. BuildConnection creates the client by itself, while BuildSessionParts stores templates and
 * parent transforms in ManagerData and ManagerCanvas and then builds the services. A template here
 * is a function that receives a scene and returns a new root object, so its body runs when an
 * instance is made and not when the template is stored. Values it needs later are therefore
 * captured by copy.
 */
#include "scene/SceneSession.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/AvatarTexts.h"
#include "net/NetworkCommunication.h"
#include "net/ServerData.h"
#include "net/SessionSettings.h"
#include "net/SocketIOComponent.h"
#include "net/SyncCharacter.h"
#include "shell/LocalPlatformServices.h"
#include "shell/ManagerServices.h"
#include "shell/ServicesSettings.h"
#include "gamestate/ManagerData.h"
#include "ui/ChatBox.h"
#include "ui/ManagerCanvas.h"
#include "scene/SceneLookModel.h"
#include "world/appearance/FleshDrop.h"

namespace {

// Gives the text an object of its own under the parent, so several labels can hang on one parent.
// The caller stores the returned component in a field; no wording is set here.
engine::Text* AddLabel(engine::Scene& scene, engine::GameObject* parent, std::string_view name) {
    engine::GameObject* object = scene.CreateObject(std::string(name), parent->transform());
    object->AddComponent<engine::RectTransform>();
    return object->AddComponent<engine::Text>();
}

void BuildServices(engine::Scene& scene, engine::GameObject& managers) {
    engine::GameObject* object = scene.CreateObject("ManagerServices", managers.transform());
    auto* services = object->AddComponent<ManagerServices>();
    // The code is read from the settings at build time, so settings loaded afterwards do not reach
    // this component.
    services->authCode = ServicesSettings::Current().authCode;
    services->services = std::make_shared<LocalPlatformServices>();
    services->authCodeGStext = AddLabel(scene, object, "authCodeGStext");
    services->credentialText = AddLabel(scene, object, "credentialText");
    services->credentialSucces = AddLabel(scene, object, "credentialSucces");
    services->userDisplayName = AddLabel(scene, object, "userDisplayName");
    services->userId = AddLabel(scene, object, "userId");
    services->currentUserDisplayName = AddLabel(scene, object, "currentUserDisplayName");
    services->currentUserId = AddLabel(scene, object, "currentUserId");
    services->TokenAsyncResult = AddLabel(scene, object, "TokenAsyncResult");
    services->TokenAsyncTaskResult = AddLabel(scene, object, "TokenAsyncTaskResult");
}

}  // namespace

void BuildConnection(engine::Scene& scene, engine::GameObject& managers) {
    engine::GameObject* object = scene.CreateObject("NetworkCommunication", managers.transform());
    auto* client = object->AddComponent<SocketIOComponent>();
    // One link is shared by two components: the client owns it through a shared pointer and
    // NetworkCommunication gets the same pointer on the next line. The link has to be made before
    // that line, or the second component would receive an empty pointer. The address is read from
    // the settings here, so they must be in place by now.
    client->link = std::make_shared<SocketIOLink>(SessionSettings::Current().AuthorizationServerAddress());
    object->AddComponent<NetworkCommunication>()->socket = client->link;
}

// The two counts are captured by value because the function runs long after this call has
// returned. Each avatar is a tagged root with two children, the ghost and the visible model; as
// siblings they can move independently of each other under the root.
engine::Template AvatarTemplate(int hairs, int beards) {
    return engine::Template("SyncCharacter", [hairs, beards](engine::Scene& scene) {
        engine::GameObject* root = scene.CreateObject("SyncCharacter");
        root->tag = std::string(AvatarTexts::kTagPlayerOnline);
        auto* avatar = root->AddComponent<SyncCharacter>();
        engine::GameObject* ghost = scene.CreateObject("ghost", root->transform());
        engine::GameObject* model = scene.CreateObject("skin", root->transform());

        engine::AnimatorController controller;
        controller.name = "avatar";
        // The flags start at 0, that is false, and the speed below starts at 0 too, so a new
        // avatar begins with no state set.
        for (std::string_view flag : {AvatarTexts::kBaseMove, AvatarTexts::kTakeLoot, AvatarTexts::kTakeResource})
            controller.parameters.push_back({std::string(flag), engine::AnimatorParameterType::Bool, 0});
        controller.parameters.push_back(
            {std::string(AvatarTexts::kBaseSpeed), engine::AnimatorParameterType::Float, 0});
        // The controller is moved into the animator, so its parameters have to be complete before
        // this line.
        auto* animator = model->AddComponent<engine::Animator>(std::move(controller));
        FleshDrop* look = AddLookModel(scene, model, hairs, beards);
        // The look and the avatar refer to each other: this is the link back, and avatar->flesh
        // below is the link forward.
        look->syncCharacter = avatar;
        // The agent sits on the model and not on the root, so navigation moves the visible figure
        // and leaves the ghost where it is.
        auto* agent = model->AddComponent<engine::NavMeshAgent>();

        avatar->ghost = ghost;
        avatar->ghostSync = ghost->transform();
        avatar->skin = model;
        avatar->animator = animator;
        avatar->flesh = look;
        avatar->skinAgent = agent;
        return root;
    });
}

engine::Template ServerButtonTemplate() {
    return engine::Template("button_server_data", [](engine::Scene& scene) {
        engine::GameObject* root = scene.CreateObject("button_server_data");
        auto* rect = root->AddComponent<engine::RectTransform>();
        rect->sizeDelta = {360, 48};
        root->AddComponent<engine::Image>();
        auto* button = root->AddComponent<engine::Button>();
        auto* server = root->AddComponent<ServerData>();
        server->ping_text = AddLabel(scene, root, "ping_text");
        // The listener keeps a Ref and tests it at each press instead of holding the raw pointer,
        // so a press does nothing once the Ref yields null.
        const engine::Ref<ServerData> chosen(server);
        button->onClick.AddListener([chosen] {
            if (ServerData* s = chosen.get()) s->ChooseServer();
        });
        return root;
    });
}

engine::Template ChatBubbleTemplate() {
    return engine::Template("chatBox", [](engine::Scene& scene) {
        engine::GameObject* root = scene.CreateObject("chatBox");
        auto* rect = root->AddComponent<engine::RectTransform>();
        // Placed in screen pixels from the layer's bottom-left corner.
        rect->anchorMin = rect->anchorMax = {0, 0};
        // With both anchors on one point, sizeDelta is the full size: 240 by 64 pixels.
        rect->sizeDelta = {240, 64};
        root->AddComponent<engine::Image>();
        auto* bubble = root->AddComponent<ChatBox>();
        bubble->nickname = AddLabel(scene, root, "nickname");
        bubble->message = AddLabel(scene, root, "message");
        return root;
    });
}

// The server-list fields and the avatar template are replaced on each call, whereas the chat
// template and layer are filled in just where the canvas has none.
void BuildSessionParts(engine::Scene& scene, engine::GameObject& managers, ManagerCanvas& canvas, ManagerData& data) {
    data.button_server_data_prefab = ServerButtonTemplate();
    engine::GameObject* list = canvas.panelSelectServer.get();
    // Without a server panel the list goes under the managers object, so the parent transform
    // stored below is set either way.
    if (!list) list = &managers;
    engine::GameObject* buttons = scene.CreateObject("button_server_data_parent", list->transform());
    auto* area = buttons->AddComponent<engine::RectTransform>();
    // Anchors in opposite corners with a zero sizeDelta stretch the area over its parent: in a
    // panel of 800 by 600 it is 800 by 600.
    area->anchorMin = {0, 0};
    area->anchorMax = {1, 1};
    area->sizeDelta = {0, 0};
    data.button_server_data_parent = buttons->transform();

    // The look counts are read now and fixed in the template, so ManagerData must hold its final
    // counts before this call.
    data.prefabPlayer = AvatarTemplate(data.hairsCount, data.beardsCount);

    if (!canvas.chatBoxPrefab) canvas.chatBoxPrefab = ChatBubbleTemplate();
    if (!canvas.moduleChatParent) {
        engine::GameObject* game = canvas.canvasGame.get();
        // The layer goes on the game canvas if there is one, otherwise under the managers, and is
        // stretched like the server list.
        engine::GameObject* layer = scene.CreateObject("moduleChatParent", (game ? game : &managers)->transform());
        auto* rect = layer->AddComponent<engine::RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        canvas.moduleChatParent = layer->transform();
    }

    BuildServices(scene, managers);
}
