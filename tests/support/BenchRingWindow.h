#pragma once

// An item window's benchmark scene: the played character wears three rings, and a ring that shows
// every stat row waits to be put on a cell. Header-only, since benchmarks link no test fixtures.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "itemcells/SlotData.h"
#include "state/Character.h"
#include "state/ItemData.h"
#include "support/BenchScene.h"
#include "support/TickWorld.h"
#include "ui/ManagerCanvas.h"

struct BenchRingWindow {
    static constexpr int kWorn = 3;
    static constexpr size_t kRows = 14;

    BenchScene bench;
    ManagerCanvas* canvas = nullptr;
    std::shared_ptr<ItemData> ring;

    BenchRingWindow() {
        if (!bench.ok()) return;
        auto c = std::make_shared<CustomComponents::Character>("Jeweller", bench.pack().skins.at(0));
        tickworld::EnterWorld(c);
        canvas = ManagerCanvas::instance.get();
        ring = std::make_shared<ItemData>(*bench.pack().FindItem(101));
        ring->typeSlot = ItemTagEquip::EqRing;
        ring->addAttack = 4;
        ring->addArmor = 2;
        ring->addHealth = 15;
        ring->addEnergy = 10;
        ring->addRegeneration = 1;
        ring->regenerationEnergyMultiplier = 0.2f;
        ring->regenerationHealthMultiplier = 0.15f;
        ring->criticalMultiplier = 0.3f;
        ring->moveMultiplier = 0.05f;
        ring->criticalChance = 3;
        ring->mainInventorySlots = 2;
        ring->secondInventorySlots = 1;
        ring->durability = 60;
        ring->descriptionRu = "Кольцо странника";
        ring->descriptionEn = "A traveller's ring";
        for (int i = 0; i < kWorn; ++i) {
            auto worn = std::make_shared<ItemData>(*ring);
            worn->addAttack = 2.5f * i;
            worn->regenerationHealthMultiplier = 0.1f * i;
            c->inventoryEquip->push_back(std::make_shared<Item>(worn, 1, 60));
        }
    }

    // The first cell of the canvas's grid `grid`, holding the ring at 35 of 60; none without the scene
    // or the cell.
    SlotData* RingOn(std::vector<engine::Ref<engine::GameObject>> ManagerCanvas::*grid) const {
        if (!canvas) return nullptr;
        const auto& cells = canvas->*grid;
        if (cells.empty() || !cells[0]) return nullptr;
        SlotData* cell = cells[0]->GetComponent<SlotData>();
        if (cell) cell->loot = std::make_shared<Item>(ring, 1, 35);
        return cell;
    }

    static bool AllShown(const std::vector<engine::Ref<engine::GameObject>>& rows) {
        if (rows.size() < kRows) return false;
        for (const auto& row : rows)
            if (!row->activeSelf()) return false;
        return true;
    }
};
