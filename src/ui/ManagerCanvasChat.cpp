/*
 * One key both opens the chat line and sends it: FollowChatKey, called from UpdateHud, opens the
 * input while it is hidden and passes it to SendChatMessage while it is shown. The text goes out
 * under the selected character's name.
 */
#include <memory>
#include <string>

#include "engine/input/Keys.h"
#include "engine/ui/InputField.h"
#include "net/ClientMessages.h"
#include "net/NetworkCommunication.h"
#include "net/ProtocolTexts.h"
#include "ui/ManagerCanvas.h"
#include "ui/MenuState.h"
#include "ui/ModuleVisibility.h"
#include "ui/WorldScreensTexts.h"

void ManagerCanvas::SendChatMessage(engine::GameObject* input) {
    if (!input) return;
    const engine::InputField* field = input->GetComponent<engine::InputField>();
    const std::string text = field ? field->text() : std::string();
    // Empty text, a missing character or a missing connection only prevents the sending; the input
    // is hidden in every case.
    if (!text.empty()) {
        MenuState* data = MenuState::instance.get();
        const std::shared_ptr<CustomComponents::Character> speaker = data ? data->SelectedCharacter() : nullptr;
        NetworkCommunication* connection = NetworkCommunication::instance.get();
        if (speaker && connection)
            connection->Emit(ProtocolTexts::kChatMessage, ClientMessages::ChatMessage(speaker->name, text));
    }
    // The line stays typed; the bubbles fill when the server relays it.
    input->SetActive(false);
}

void ManagerCanvas::OpenChatInput() {
    const engine::GameObject* button = localPlayerChat.get();
    engine::GameObject* input = inputChat.get();
    // The chat button's visibility, parents included, decides whether the key may open the input.
    if (!button || !button->activeInHierarchy() || !input) return;
    input->SetActive(true);
    // Focus is given after activation, so that the player can type at once.
    if (auto* field = input->GetComponent<engine::InputField>()) field->Select();
}

void ManagerCanvas::FollowChatKey() {
    if (!engine::Keys::GetKeyDown(WorldScreensTexts::kChatKey)) return;
    if (ModuleShown(inputChat))
        SendChatMessage(inputChat.get());
    else
        OpenChatInput();
}
