/*
 * Exposes canvas widgets as raw pointers, starts its connection routines and manages chat bubbles.
 * A bubble is tied to its character through the chatBox link: AddChatBubble sets it, and the other
 * two chat methods reach the bubble through it and do nothing when it is empty.
 */
#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "ui/ChatBox.h"
#include "ui/ManagerCanvas.h"
#include "world/interaction/InteractiveBar.h"

engine::GameObject* ManagerCanvas::ModuleWaiting() const { return moduleWaiting.get(); }

engine::GameObject* ManagerCanvas::ModuleGuestRegistration() const { return moduleGuestRegistration.get(); }

engine::GameObject* ManagerCanvas::IconGuestRegistration() const { return iconGuestRegistration.get(); }

engine::InputField* ManagerCanvas::MenuInputLogin() const { return menuInputLogin.get(); }

engine::InputField* ManagerCanvas::MenuInputPassword() const { return menuInputPassword.get(); }

// Gives callers a plain void call; the routine is created here and handed to StartRoutine.
void ManagerCanvas::StartCharacterJoinOnline() { StartRoutine(CharacterJoinOnline()); }

void ManagerCanvas::StartSendAutoAuthorization() { StartRoutine(SendAutoAuthorization()); }

void ManagerCanvas::AddChatBubble(CustomComponents::Character& character,
                                  const engine::Ref<engine::GameObject>& model) {
    engine::Transform* parent = moduleChatParent.get();
    engine::GameObject* object = parent ? engine::Instantiate(chatBoxPrefab, parent) : nullptr;
    ChatBox* bubble = object ? object->GetComponent<ChatBox>() : nullptr;
    if (!bubble) return;
    // Overwrites any earlier link, so remove an existing bubble first; afterwards it can no longer
    // be reached through the character.
    character.chatBox = bubble;
    bubble->timer = 0;
    bubble->DecreaceTimer();
    bubble->player = model;
}

void ManagerCanvas::ShowChatLine(const CustomComponents::Character& character, std::string msg, std::string name) {
    if (ChatBox* bubble = character.chatBox.get()) bubble->ShowMessage(std::move(msg), std::move(name));
}

// Destroys the bubble's whole object, not just its ChatBox component. The character is const here,
// so its link is not reset by this method.
void ManagerCanvas::RemoveChatBubble(const CustomComponents::Character& character) {
    if (ChatBox* bubble = character.chatBox.get()) engine::Destroy(bubble->gameObject());
}

engine::Image* ManagerCanvas::LocalPlayerHpBar() const { return localPlayerHpBar.get(); }

engine::Image* ManagerCanvas::LocalPlayerEnergyBar() const { return localPlayerEnergyBar.get(); }

InteractiveBar* ManagerCanvas::ResourceBar() const { return moduleInteractiveBarResource.get(); }
