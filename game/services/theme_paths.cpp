/*
 * Joins string pieces into resource paths, dotted data unit names and one slash-separated
 * preference key, all built around kThemeWord. The slash forms go through themePath; the dotted
 * ones are spelled out and bypass it, so a change to the folder layout has to be made in both.
 * Nothing here reads the disk or checks an argument: an empty id still gives a string, with the
 * gap left in it.
 */
#include "game/services/theme_paths.h"

namespace game {
namespace {

// Before C++26 a string_view cannot be joined to a std::string with +, so each view is copied
// first.
std::string text(std::string_view s) { return std::string(s); }

}  // namespace

std::string themePath(std::string_view inside) { return "Assets/" + text(kThemeWord) + "/" + text(inside); }

std::string puzzleFolder(std::string_view letterId) { return themePath("Puzzles/" + text(letterId) + "/"); }

std::string letterSilhouette(std::string_view letterId) { return puzzleFolder(letterId) + "shadow.png"; }

std::string descriptorUnitName(std::string_view letterId) {
  return "Assets." + text(kThemeWord) + ".Puzzles." + text(letterId) + "." + text(letterId);
}

std::string themeConfigUnitName() { return "Assets." + text(kThemeWord) + ".config"; }

std::string appSettingsUnitName() { return "Assets." + text(kThemeWord) + ".settings"; }

std::string faceSettingsKey(std::string_view letterId) { return themePath("PuzzleData/" + text(letterId)); }

std::string speechRoot() { return themePath("sounds/Speech/"); }

std::string speechPathFor(std::string_view language) { return speechRoot() + text(language) + "/"; }

std::string letterNameSound(std::string_view language, std::string_view position) {
  return speechPathFor(language) + text(position) + ".mp3";
}

std::string cheerSound(std::string_view language, std::string_view cheer) {
  return speechPathFor(language) + "cheer/" + text(cheer) + ".mp3";
}

std::string jigsawBackground(std::string_view picture) { return themePath("Jigsaw/Puzzles/" + text(picture) + "_bg.jpg"); }
std::string jigsawObject(std::string_view picture) { return themePath("Jigsaw/Puzzles/" + text(picture) + ".png"); }
std::string jigsawTopLayer(std::string_view picture) { return themePath("Jigsaw/Puzzles/" + text(picture) + "_top.png"); }
std::string jigsawThumbnail(std::string_view picture) { return themePath("Jigsaw/Thumbs/" + text(picture) + ".jpeg"); }
std::string movingShadowsImage(std::string_view file) { return themePath("MovingShadows/" + text(file)); }

std::string themeMusicPath() { return themePath("sounds/music.mp3"); }

// The number is written without padding: 7 gives "7.mp3", not "07.mp3".
std::string dinoSoundPath(int number) { return themePath("sounds/Sounds/" + std::to_string(number) + ".mp3"); }

}  // namespace game
