#pragma once

#include "engine/core/Ref.h"
#include "state/ConfigRefs.h"
#include "state/Enumerations.h"

// The windows that talking to a non-player character opens. The screen controller implements it and
// sets `instance` when it wakes; none without one.
class NpcScreens {
public:
    static inline engine::Ref<NpcScreens> instance;

    virtual ~NpcScreens() = default;

    virtual void ShowQuestModule(bool _status) = 0;
    virtual void ShowBarmanModule(bool _status) = 0;
    virtual void ShowVendorModule(bool _status) = 0;
    virtual void ShowCraftModule(bool _status) = 0;
    // The quest giver's list: every row removed; one row more for `quest`, drawn for `status`.
    virtual void ClearQuestRows() = 0;
    virtual void AddQuestRow(const QuestDataRef& quest, QuestStatus status) = 0;
};
