/*
 * Each name is both the key under which a SoundBank registers a sound and the name by which it is
 * loaded from the bundle. A new one also has to be listed in MusicManager::ALL_MUSIC or
 * SoundEffectManager::ALL_SOUNDS: an unlisted name isn't found, and playing it gives a silent
 * channel without a warning.
 */
#pragma once

#include <string_view>

/// The names of the game's sounds.
namespace quimbo::SoundEnum {

// Also what turnOnMusic plays, and so what follows any track that ends.
constexpr std::string_view MENU_MUSIC = "podklad.wav";
constexpr std::string_view GAME_MUSIC = "podklad2.wav";
constexpr std::string_view LIGHTNING = "blyskawica.wav";
constexpr std::string_view BOMB = "bomba.wav";
constexpr std::string_view BONUS = "bonus.wav";
constexpr std::string_view END = "end.wav";
constexpr std::string_view MUSHROOM = "grzyb.wav";
constexpr std::string_view STAR = "gwiazdka.wav";
constexpr std::string_view CLICK = "klik.wav";
constexpr std::string_view END_OF_THE_LEVEL = "koniec_poziomu.wav";
constexpr std::string_view FALL = "opadanie.wav";
constexpr std::string_view WASP = "osa.wav";
constexpr std::string_view WASPS = "osy.wav";
constexpr std::string_view HONEYCOMB = "plaster.wav";
constexpr std::string_view LOSS = "przegrana.wav";
constexpr std::string_view SHUFFLE = "przemieszanie.wav";
constexpr std::string_view REMOVING_FRUIT = "usuniecie_owocu.wav";
constexpr std::string_view SWAP = "zamiana.wav";
constexpr std::string_view NO_SWAP = "zamiana_no.wav";
constexpr std::string_view BAD_INFO = "zle_info.wav";
constexpr std::string_view POINT_PER_MOVE = "licznik.wav";
constexpr std::string_view JAR = "sloj.wav";

} // namespace quimbo::SoundEnum
