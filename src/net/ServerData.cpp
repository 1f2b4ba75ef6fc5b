/*
 * Makes a button's server the session's chosen one by sharing its record, then closes the list;
 * either step is skipped without its instance.
 */
#include "net/ServerData.h"

#include "engine/services/Log.h"
#include "net/SessionScreens.h"
#include "net/SessionState.h"

void ServerData::ChooseServer() {
    if (SessionState* data = SessionState::instance.get()) data->CurrentServer() = server;
    if (SessionScreens* screens = SessionScreens::instance.get())
        screens->ClosePanelSelectServer();
    else
        engine::Log::Debug("no screen controller to close the server list");
}
