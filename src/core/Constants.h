/*
 * Gathers the numbers, paths and addresses that tune the game, fixed at compile time so that they
 * can be used in constant expressions. The button height is a function instead, because it depends
 * on the stage. The outcome names are also visible without their enum's name, so a new constant in
 * this namespace can't reuse one of them.
 */
#pragma once

#include "engine/Geometry.h"

/// The game's tuning values.
namespace quimbo::Constants {

// Timings, in seconds.
constexpr double moveTime = 0.2;
constexpr double dropTime = 0.7;
constexpr double fadeTime = 0.125;
constexpr double bombTime = 1;
constexpr double lineParticleTime = 1;
constexpr double stoneParticleTime = 0.7;
constexpr double fruitParticleTime = 0.6;
constexpr double jarParticleTime = 0.6;
constexpr double shuffleTime = 1;
constexpr double scaleTime = 0.5;
constexpr double bugTossDuration = 0.75;
constexpr double jarTossDuration = 1.25;
constexpr double timePerPointIncreaseAfterThirdStar = 0.2;
constexpr double waspAnimationDuration = 1;
// This and the two delays below are whole numbers, so dividing one by another whole number drops
// the fraction: 15 / 2 gives 7.
constexpr int timeBetweenSpawns = 15;
constexpr int tipDelay = 4;
constexpr int reminderDelay = 15;
constexpr double centerOnNewLocationTime = 1;

// The board and its rules.
constexpr int fruitsInRow = 9;
// Together with the row length this makes a board of 9 * 9 = 81 cells.
constexpr int fruitsInCol = 9;
constexpr double boardToScreenRatio = 0.9;
constexpr double xRatio = 1;
constexpr double yRatio = 1;
constexpr int maxBigJarHp = 4;
constexpr double mushroomSpawnChance = 0.3;
constexpr int shuffleTries = 20;
constexpr int timeBonusSmall = 3;
constexpr int timeBonusMedium = 6;
constexpr int timeBonusBig = 9;
constexpr int numberOfTimeBonuses = 3;
constexpr int dualBombRadius = 1;
constexpr int specialPerBlocksLeft = 3;
constexpr int pointsPerMoveLeft = 60;
constexpr int endLevelPointMultiplier = 5;
constexpr double particleScaleFactor = 0.015;
constexpr double particleSpeedFactor = 0.025;
constexpr Point bugDestination{-5, -5};  ///< In cells.
// The fraction is deliberate input for a Point, which isn't limited to whole cells.
constexpr Point jarDestination{6.1, -2}; ///< In cells.
constexpr int liczba_jsonow = 150;       ///< How many levels ship. The loader is not bound by it.
// 150 levels at 50 a map fill 3 maps, the number that PlayerData::allMaps states on its own, so a
// change to one of the three has to be carried to the others.
constexpr int levelsOnMap = 50;

// Flow and settings.
enum class Outcome { firstWin, nextWinNewHighScore, nextWinWorse, firstLost, nextLost };
using enum Outcome;

constexpr int failLimit = 2;
constexpr int tutorialPages = 19;
// The debug panel's load action writes to this path too.
constexpr const char* playerSavePath = "save.json";
constexpr double defaultMusicVolume = 0.75;
constexpr double defaultSoundVolume = 0.75;
constexpr double gray_alpha = 0.8;
constexpr bool allLevelsAvailable = false;
constexpr const char* appstoreGameUrl = "https://example.com/appstore/more-games";
constexpr const char* googleplayGameUrl = "https://example.com/play/more-games";

/// The height of the buttons in the bottom-left corner.
double exitButtonHeight();

} // namespace quimbo::Constants
