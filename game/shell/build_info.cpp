// The game's name as it shows in window titles and logs.
namespace game {
extern const char* const kGameName = "Quorvel";
}
