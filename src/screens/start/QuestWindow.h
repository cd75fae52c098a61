#pragma once

#include "content/LevelRecord.h"
#include "engine/PerRun.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "external/lives/LifeClaim.h"

namespace quimbo {

/// The dialog before a level: what it asks for, and the choice to play it with or without an aid.
class QuestWindow : public Sprite {
public:
    static inline Ref<QuestWindow> quest;
    static inline RunValue<int> level;

    /// Opens it on the game root. Nothing happens for a level that has no record or isn't in the save.
    static void createQuestWindow(int levelNumber);

    void clear() { dispose(); }

private:
    void makeWindow();
    Rect addStars(const Rect& frame);
    Rect addGoals(const Rect& frame);
    void whichType(const LevelRecord& record, const Rect& goalFrame);
    void addButtons(const Rect& frame);
    void onClickStartButton() { life_.playNormally(); }
    void onClickPremiumButton() { life_.playWithAid(); }
    void onClickBackButton() { clear(); }
    void onNormalPlay();
    void onPremiumPlay();

    LifeClaim life_{*this, {[this] { onNormalPlay(); }, [this] { onPremiumPlay(); }}};
};

} // namespace quimbo
