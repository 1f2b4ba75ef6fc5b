/*
 * Works out how long a food's buff lasts and puts it on the character, reusing an entry of the
 * same name and refreshing its icon.
 */
#include "economy/npc/FoodBuff.h"

#include <memory>
#include <utility>

#include "state/BuffData.h"
#include "state/BuffLabel.h"
#include "state/BuffTakeOver.h"
#include "state/NewBuff.h"
#include "ui/ManagerCanvas.h"

// The bonus is a fraction of the base: 600 seconds with a bonus of 0.5 give 900.
float FoodBuffDuration(float base, float bonusBuffTime) { return base + base * bonusBuffTime; }

bool GiveFoodBuff(CustomComponents::Character& character, const BuffDataRef& food, float duration,
                  ManagerCanvas& canvas) {
    if (CustomComponents::Buff* held = BuffNamed(character, food->nameBuff)) {
        if (held->id == food->id) {
            // Times are not added up: with 300 left, a meal of 300 is refused and one of 400 sets
            // 400, not 700.
            if (held->duratation >= duration) return false;
            held->count = food->count;
        } else {
            TakeDefinition(*held, food);
        }
        held->duratation = duration;
        canvas.ShowBuffIcon(*held, BuffIconLabel(held->duratation, held->count));
        return true;
    }
    auto buff = NewBuff(food, duration);
    // The icon is shown before the push, which moves `buff` away.
    canvas.ShowBuffIcon(*buff, BuffIconLabel(buff->duratation, buff->count));
    character.activeBuffs.push_back(std::move(buff));
    return true;
}
