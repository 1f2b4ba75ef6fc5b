/*
 * Searches the journal's full list for the row's id and opens the first match; the Active status
 * is fixed here, not read from the journal.
 */
#include "ui/QuestInfo.h"

#include "state/QuestData.h"
#include "ui/ManagerCanvas.h"
#include "ui/QuestJournal.h"

void QuestInfo::Activation() {
    const QuestJournal* journal = QuestJournal::instance.get();
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    if (!journal || !canvas) return;
    for (const QuestDataRef& quest : journal->AllQuests())
        if (quest && quest->id == quest_id) {
            canvas->ShowQuestInformation(true, quest, QuestStatus::Active);
            return;
        }
}
