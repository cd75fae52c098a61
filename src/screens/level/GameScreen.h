#pragma once

#include "board/LevelDisplay.h"
#include "engine/Ref.h"
#include "screens/level/LevelLayout.h"
#include "screens/level/ProgressBar.h"

namespace quimbo {

class Board;
class ImageButton;
class Label;

/// The screen of the running level. The board and the heads-up display share its bottom layer, and
/// windows are added to the screen itself.
class GameScreen : public Sprite, private LevelDisplay {
public:
    static inline Ref<GameScreen> gameScreen;

    /// Builds a new screen for the level of that number, counted from 0, and starts it.
    static void startGame(int levelNumber);

    explicit GameScreen(int levelNumber);

    const int idLocatios; ///< The level's number.

    /// Closes the pause menu and puts the pause button back.
    void clearEndPausa();

    /// The whole tear-down: windows, clock, hive bar, board, objective and bonus goal go with the screen.
    void removeAll();

private:
    // GameScreen.cpp
    void addBackdrop();
    void addDivider();
    void loadLabel();
    Label& addLabel(const std::string& caption, int value, const Rect& box, bool gilded = false,
                    bool warns = false);
    void announceAid();
    void refreshSoon();
    Sprite& playLayer() override { return layer_; }
    Rect hiveBarBox() const override { return layout_.hiveBar; }
    Rect bonusFrameBox() const override { return layout_.bonusFrame; }
    Rect boardRoom() const override { return layout_.boardRoom; }
    void showScore(int score) override;
    void showGoal(int missing) override;
    void showLimit(int left) override;

    // GameScreenFlow.cpp
    void addPauseButton();
    void pause();
    void goHome();
    void giveUp();
    void watchTime();
    void mixWindow() override;
    void onClickResumeButton();
    void removeReturnButton() override;

    const LevelLayout layout_;
    Sprite& layer_;
    Board* board = nullptr;
    std::optional<ProgressBar> bar;
    ImageButton* returnButton = nullptr;
    Label* labelScore = nullptr;
    Label* labelLimitType = nullptr;
    Label* labelMission = nullptr;
    Ref<Sprite> pauseMenu_;
    Ref<Sprite> notice_;

    std::optional<int> newScore_;
    std::optional<int> newGoal_;
    Handle refresh_;
};

} // namespace quimbo
