#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Local notifications: the phone's channel and a timed message. Neither does anything here.
class ManagerNotification : public engine::Component {
public:
    static inline engine::Ref<ManagerNotification> instance;

    void Awake() override { instance = this; }

    void CreateNotificationChannel() {}
    void SendNotification(const std::string& _title, const std::string& _description, const std::string& _imgName,
                          float _time) {
        (void)_title;
        (void)_description;
        (void)_imgName;
        (void)_time;
    }
};
