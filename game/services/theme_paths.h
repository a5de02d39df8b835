#pragma once
// Paths of the theme's own files, all under "Assets/<theme>/". Every scene and component
// asks here instead of writing the folder out, so the theme's layout lives in one place.
#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view kThemeWord = "Quorvel";

// "Assets/Quorvel/" followed by `inside` ("Book/Book.png").
std::string themePath(std::string_view inside);
// A letter's folder, "Assets/Quorvel/Puzzles/<id>/", and the files in it.
std::string puzzleFolder(std::string_view letterId);
std::string letterSilhouette(std::string_view letterId);  // ".../shadow.png"
// The data unit of a letter's descriptor, "Assets.Quorvel.Puzzles.<id>.<id>".
std::string descriptorUnitName(std::string_view letterId);
// The theme configuration unit, "Assets.Quorvel.config".
std::string themeConfigUnitName();
// The app's settings unit (links, store ids, banner lists), "Assets.Quorvel.settings".
std::string appSettingsUnitName();
// The preference key of a letter's face settings, "Assets/Quorvel/PuzzleData/<id>".
std::string faceSettingsKey(std::string_view letterId);

// The speech folder of a language, "Assets/Quorvel/sounds/Speech/<language>/", and the
// folder that holds every language's.
std::string speechPathFor(std::string_view language);
std::string speechRoot();
// The spoken name of the letter at an alphabet position, and a cheer, in a language.
std::string letterNameSound(std::string_view language, std::string_view position);
std::string cheerSound(std::string_view language, std::string_view cheer);

// A jigsaw picture's layers, named after the picture ("01"): ".../Jigsaw/Puzzles/01_bg.jpg",
// "01.png" (the object) and "01_top.png", and its thumbnail ".../Jigsaw/Thumbs/01.jpeg".
std::string jigsawBackground(std::string_view picture);
std::string jigsawObject(std::string_view picture);
std::string jigsawTopLayer(std::string_view picture);
std::string jigsawThumbnail(std::string_view picture);
// The moving-shadows game's images, "Assets/Quorvel/MovingShadows/<file>".
std::string movingShadowsImage(std::string_view file);

std::string themeMusicPath();         // "Assets/Quorvel/sounds/music.mp3"
std::string dinoSoundPath(int number);  // "Assets/Quorvel/sounds/Sounds/<n>.mp3"

}  // namespace game
