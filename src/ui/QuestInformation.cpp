/*
 * Hands the row's stored quest and status to the canvas, if there is one.
 */
#include "ui/QuestInformation.h"

#include "ui/ManagerCanvas.h"

void QuestInformation::Action() {
    if (ManagerCanvas* canvas = ManagerCanvas::instance.get()) canvas->ShowQuestInformation(true, questData, questStatus);
}
