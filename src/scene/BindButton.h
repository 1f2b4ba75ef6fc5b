#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "itemcells/SlotData.h"
#include "ui/ManagerCanvas.h"

// The button at `path` under `parent`; none, with a warning, where the interface has none.
inline engine::Button* ButtonUnder(const engine::Ref<engine::GameObject>& parent, std::string_view path) {
    engine::GameObject* holder = parent.get();
    engine::Transform* found = holder ? holder->transform()->Find(path) : nullptr;
    engine::Button* button = found ? found->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) engine::Log::Warn("interface: no button {} to bind", path);
    return button;
}

// A click on the button at `path` under `parent` runs `operation` on the screen controller while it lives.
template <typename Operation>
void Bind(ManagerCanvas& canvas, const engine::Ref<engine::GameObject>& parent, std::string_view path,
          Operation operation) {
    engine::Button* button = ButtonUnder(parent, path);
    if (!button) return;
    const engine::Ref<ManagerCanvas> controller(&canvas);
    button->onClick.AddListener([controller, operation] {
        if (ManagerCanvas* c = controller.get()) operation(*c);
    });
}

// A click on an item cell's button runs `tap` on the cell's SlotData while it lives; a cell without
// either is left unbound.
inline void BindCellTap(engine::GameObject* cell, void (SlotData::*tap)()) {
    auto* press = cell ? cell->GetComponent<engine::Button>() : nullptr;
    auto* slot = cell ? cell->GetComponent<SlotData>() : nullptr;
    if (!press || !slot) return;
    const engine::Ref<SlotData> tapped(slot);
    press->onClick.AddListener([tapped, tap] {
        if (SlotData* s = tapped.get()) (s->*tap)();
    });
}
