/*
 * Reads the art and sound files into one Catalogue and returns its products. AddArt makes a
 * picture for each sheet and one sprite index per file; AddSound makes a WAV for each clip.
 * Drawing and rendering wait: a product holds a function that does the work when called. Elements
 * are handled in order, so definitions and instruments serve what follows them in the same file.
 */
#include "Sources.h"

#include <fmt/format.h>
#include <algorithm>
#include <set>

#include "Clip.h"
#include "Expander.h"
#include "Sheet.h"

namespace tindlewick {
namespace {

namespace fs = std::filesystem;

// The set sorts the paths, since a directory is listed in no particular order. A missing folder
// counts as empty, so a project may have just art or just sound.
std::set<fs::path> SourcesIn(const fs::path& folder) {
  std::set<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".xml") files.insert(entry.path());
  }
  return files;
}

class Catalogue {
 public:
  std::vector<Product> products;

  void AddArt(const fs::path& file) {
    std::vector<Element> definitions;
    std::string index = "<sprites>\n";
    for (const Element& element : LoadExpanded(file).children) {
      if (element.name == "defs") {
        definitions.push_back(element);
        continue;
      }
      if (element.name != "sheet") element.Fail("expected <sheet> or <defs>");
      const Sheet sheet(element, definitions);
      Claim(element.Get("file"), element);
      for (const Element& sprite : element.children) Claim(sprite.Get("path"), sprite);
      index += sheet.IndexEntry();
      // The function keeps its own copy of the sheet, because it runs after this one is gone.
      products.push_back({element.Get("file"), sheet.Recipe(), std::bind_front(&Sheet::WritePng, sheet)});
    }
    index += "</sprites>\n";
    products.push_back(
        {file.stem().string() + ".sprites.xml", index, [index](const fs::path& path) { WriteFile(path, index); }});
  }

  void AddSound(const fs::path& file) {
    Orchestra orchestra;
    std::string orchestraRecipe;
    for (const Element& element : LoadExpanded(file).children) {
      if (element.name == "instrument") {
        if (!orchestra.emplace(element.Get("name"), element).second) element.Fail("the instrument is defined twice");
        // A clip's recipe holds all the instruments above it, used or not, so a change to one of
        // them remakes the clip.
        orchestraRecipe += element.ToXml();
        continue;
      }
      if (element.name != "clip") element.Fail("expected <clip> or <instrument>");
      const std::string wav = element.OutputPath("path") + ".wav";
      Claim(wav, element);
      const Clip clip(element, orchestra);
      products.push_back({wav, orchestraRecipe + element.ToXml(),
                          [clip](const fs::path& path) { WriteFile(path, clip.Render().ToWav()); }});
    }
  }

 private:
  // Pictures, sprites and clips share one set of names across all files. A failed `emplace` leaves
  // the first owner in place, and the message names it.
  void Claim(const std::string& path, const Element& element) {
    const auto [owner, isNew] = owners_.emplace(path, element.place);
    if (!isNew) element.Fail(fmt::format("{} is already made at {}", path, owner->second));
  }

  std::map<std::string, std::string> owners_;
};

}  // namespace

std::vector<Product> ReadSources(const fs::path& folder) {
  if (!fs::is_directory(folder)) throw SourceError(folder.string() + ": no such folder");
  Catalogue catalogue;
  for (const fs::path& file : SourcesIn(folder / "art")) catalogue.AddArt(file);
  for (const fs::path& file : SourcesIn(folder / "sound")) catalogue.AddSound(file);
  return std::move(catalogue.products);
}

}  // namespace tindlewick
