#include "net/ServerData.h"

#include "engine/services/Log.h"
#include "gamestate/ManagerData.h"
#include "ui/ManagerCanvas.h"

void ServerData::ChooseServer() {
    if (ManagerData* data = ManagerData::instance.get()) data->currentServer = server;
    if (ManagerCanvas* canvas = ManagerCanvas::instance.get())
        canvas->ClosePanelSelectServer();
    else
        engine::Log::Debug("no screen controller to close the server list");
}
