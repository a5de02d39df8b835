#pragma once
// The current language's alphabet (position to letter and back) and the list of the
// languages the app offers, read from the property lists under the speech folder.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LanguageEntry {
  std::string name;   // English name: the value of `language` and the speech folder's name
  std::string value;  // display name
};

class Localization {
 public:
  // Speech data under `resources` (the app's resource tree by default).
  explicit Localization(std::filesystem::path resources = {});

  // Loads the language's alphabet; a missing or malformed list leaves it empty. The name
  // must be one of the_lang_list() (it names a folder).
  void construct(std::string_view language);
  // The letter at a position given as text ("1" to N), or nothing.
  std::optional<std::string> get(std::string_view key) const;
  // The position of a letter as text, also the stem of its speech file, or nothing.
  std::optional<std::string> get_rev(std::string_view letter) const;
  int get_alphabet_count() const { return alphabetCount_; }
  // The languages in file order; read once.
  const std::vector<LanguageEntry>& the_lang_list();
  // The entry of an English name, or nothing when the list does not hold it.
  std::optional<LanguageEntry> entryFor(std::string_view name);
  void dispose();

 private:
  std::filesystem::path speech() const;

  std::filesystem::path resources_;
  std::map<std::string, std::string, std::less<>> letterByOrdinal_, ordinalByLetter_;
  int alphabetCount_ = 0;
  std::optional<std::vector<LanguageEntry>> languages_;
};

// Whether a text may name a file: letters, digits, "_" and "-" only, not empty.
bool isPlainFileName(std::string_view name);

// The cheer names of a cheer list ("<langPath>cheer/data.plist" in `base`), in file
// order, or nothing when the list is missing or unreadable. Names that could not be file
// names are left out with one console line.
std::optional<std::vector<std::string>> readCheerNames(const std::filesystem::path& base, std::string_view langPath);

}  // namespace game
