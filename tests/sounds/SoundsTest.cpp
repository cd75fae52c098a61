/*
 * Checks music and effects by the sound events that the game logs, not by listening. `sounds()`
 * empties the log whenever it is called, so each expectation covers just the time since the call
 * before it, and a bare call throws away what the launch has played.
 */
#include "sounds/MusicManager.h"
#include "sounds/SoundEffectManager.h"
#include "support/GameTest.h"

namespace quimbo {

using testing::ElementsAre;
using testing::IsEmpty;

using SoundsTest = GameTest;

TEST_F(SoundsTest, TheMusicRepeatsAndPausesInTheBackgroundWithoutAWrite) {
    // Few frames a second keep the wait for a whole track short.
    options.fps = 4;
    launch();
    EXPECT_THAT(sounds(), ElementsAre("podklad.wav"));
    game().wait(Sound::fromBundle("podklad.wav").value_or(Sound{}).seconds);
    EXPECT_THAT(sounds(), ElementsAre("podklad.wav"));

    game().engine().deactivate();
    EXPECT_FALSE(MusicManager::instance().musicActive());
    // The pause must not reach the player's own switch, or the music would stay off after a
    // return.
    EXPECT_EQ(readStored("save.json")["musicOn"], 1);
    game().engine().activate();
    EXPECT_THAT(sounds(), ElementsAre("podklad.wav"));
}

TEST_F(SoundsTest, BothSwitchesLastOverARelaunch) {
    launch();
    MusicManager::instance().toggleMusic();
    SoundEffectManager::instance().toggleSfx();
    // Comparing the dumped text also pins the JSON type: one switch is stored as a boolean, the
    // other as a number.
    EXPECT_EQ(readStored("save.json")["musicOn"].dump(), "false");
    EXPECT_EQ(readStored("save.json")["soundOn"].dump(), "0");

    launch();
    playEffect(SoundEnum::CLICK);
    game().engine().deactivate();
    game().engine().activate();
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(SoundsTest, SixEffectsPlayAtOnceAndASeventhWaitsForRoom) {
    launch();
    sounds();
    // An unknown name must neither be logged nor use up one of the six places.
    playEffect("unknown.wav");
    for (int effect = 0; effect < 7; ++effect)
        playEffect(SoundEnum::BOMB);
    EXPECT_THAT(sounds(), testing::SizeIs(6));
    for (const std::string_view name : SoundEffectManager::ALL_SOUNDS) {
        // The pause lets the running effects end. As only the new name is logged afterwards, the
        // seventh bomb was dropped, not queued.
        game().wait(5);
        playEffect(name);
        EXPECT_THAT(sounds(), ElementsAre(name));
    }
}

TEST_F(SoundsTest, AMissingOrBrokenEffectIsSkippedAndToldOnce) {
    removeFromBundle("assets/sounds/bomba.wav");
    replaceInBundle("assets/sounds/klik.wav", "RIFF");
    launch();
    sounds();
    testing::internal::CaptureStderr();
    // Two rounds show that each warning comes once, while the intact effect plays both times.
    for (int time = 0; time < 2; ++time)
        for (const std::string_view name : {SoundEnum::BOMB, SoundEnum::CLICK, SoundEnum::STAR})
            playEffect(name);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "quimbo: the sound bomba.wav is missing or damaged and is not played\n"
              "quimbo: the sound klik.wav is missing or damaged and is not played\n");
    EXPECT_THAT(sounds(), ElementsAre(SoundEnum::STAR, SoundEnum::STAR));
}

} // namespace quimbo
