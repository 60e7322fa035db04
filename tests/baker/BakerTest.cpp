/*
 * Runs the baker as a separate program on XML sources in a temporary folder and checks what it
 * prints and leaves behind; a second group of tests checks the sprites and clips that already lie
 * in BAKED_FOLDER. In the first group a test calls Write, then Bake, then reads "out" through
 * ReadIndexes and PixelOf. The folder is the only state they share, and it lasts for a whole test,
 * so a second Bake starts from the results of the first.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "support/TempFolder.h"

namespace tindlewick {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

std::string ReadFile(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

struct Sprite {
  std::string sheet, border;
  int x, y, width, height;
};

// Looks only at files directly in the folder. An index that does not load is skipped, so its
// sprites are just absent and a test notices through at() or the count. Of two nodes with the same
// path, the one read last wins.
std::map<std::string, Sprite> ReadIndexes(const fs::path& folder) {
  std::map<std::string, Sprite> sprites;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    pugi::xml_document index;
    if (!entry.path().string().ends_with(".sprites.xml") || !index.load_file(entry.path().c_str())) continue;
    for (pugi::xml_node sheet : index.child("sprites")) {
      for (pugi::xml_node node : sheet) {
        Sprite& sprite = sprites[node.attribute("path").value()];
        sprite = {sheet.attribute("file").value(), node.attribute("border").value()};
        std::istringstream(node.attribute("rect").value()) >> sprite.x >> sprite.y >> sprite.width >> sprite.height;
      }
    }
  }
  return sprites;
}

class BakerTest : public testing::Test {
 protected:
  void Write(const std::string& file, const std::string& body) {
    fs::create_directories((folder / file).parent_path());
    std::ofstream(folder / file) << "<source>\n" << body << "\n</source>";
  }

  /// What the baker printed.
  std::string Bake(bool succeeds = true) {
    const std::string command =
        fmt::format("'{0}' '{1}' '{1}/out' >'{1}/log' 2>&1", BAKER_PROGRAM, folder.Path().c_str());
    // Only exit code 1 counts as a reported failure. A shell that finds no program gives 127 and a
    // crash gives more than 128, so neither passes for an expected fault.
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), succeeds ? 0 : 1) << ReadFile(folder / "log");
    return ReadFile(folder / "log");
  }

  // x and y count from the sprite's top left corner, and a negative x reaches into the margin
  // beside it. The index is worked out in unsigned arithmetic, where -3 wraps round to the right
  // pixel as long as the whole sum is not negative.
  std::array<std::uint8_t, 4> PixelOf(const Sprite& sprite, int x, int y) {
    png_image image{.version = PNG_IMAGE_VERSION};
    EXPECT_TRUE(png_image_begin_read_from_file(&image, (folder / "out" / sprite.sheet).c_str()));
    // Must follow the begin call, which fills in the file's own format; set here, it makes libpng
    // convert to the four bytes a pixel that the buffer expects.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::array<std::uint8_t, 4>> pixels(image.width * image.height);
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    return pixels.at((sprite.y + y) * image.width + sprite.x + x);
  }

  TempFolder folder;
};

std::string SheetOf(const std::string& name, const std::string& svg) {
  return fmt::format("<sheet file='{0}/Sheet.png'><sprite path='{0}' size='8 8'>{1}</sprite></sheet>", name, svg);
}

// Sizes come out doubled: "10 7" gives 20 by 14 pixels and the border 1 2 3 4 gives 2 4 6 8. With
// w at its default of 3, the template's width is 2*(3+2) = 10, the full width of the sprite.
TEST_F(BakerTest, DrawsAFamilyWithStraightAlphaAndBledEdges) {
  Write("art/Bars.xml", R"xml(
    <table name="Bars" alpha="1" extend="false">
      <row name="Glass" fill="#ff0000" alpha=".5"/><row name="Solid" fill="#0000ff" extend="true"/>
    </table>
    <template name="Bar" w="3"><rect width="{2*(w+2)}" height="7" fill="{fill}" opacity="{alpha}"/></template>
    <sheet file="Bars.png">
      <each table="Bars"><sprite path="UI/{name}" size="10 7" border="1 2 3 4" extend="{extend}"><Bar/></sprite></each>
    </sheet>)xml");
  Bake();
  const auto sprites = ReadIndexes(folder / "out");
  const Sprite& glass = sprites.at("UI/Glass");
  EXPECT_EQ(glass.border, "2 4 6 8");
  EXPECT_EQ(std::pair(glass.width, glass.height), std::pair(20, 14));
  // Half of 255 rounds to 128 in alpha while red stays at 255; colour multiplied by alpha would
  // have 128 in red too.
  EXPECT_THAT(PixelOf(glass, 19, 13), ElementsAre(255, 0, 0, 128));
  // Glass takes extend="false" from the table, so its margin has the red with alpha 0, and
  // blending across the edge brings in no black. Solid sets extend itself, and its margin is
  // opaque.
  EXPECT_THAT(PixelOf(glass, -3, 5), ElementsAre(255, 0, 0, 0));
  EXPECT_THAT(PixelOf(sprites.at("UI/Solid"), -3, 5), ElementsAre(0, 0, 255, 255));
}

TEST_F(BakerTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
  Write("art/parts/Dot.xml", "<template name='Dot'><circle r='4'/></template>");
  Write("art/A.xml", "<include file='parts/Dot.xml'/>" + SheetOf("A", "<Dot/>"));
  Write("art/B.xml", SheetOf("B", ""));
  EXPECT_THAT(Bake(), HasSubstr("4 of 4"));
  EXPECT_THAT(Bake(), HasSubstr("0 of 4"));

  Write("art/parts/Dot.xml", "<template name='Dot'><blob/></template>");
  EXPECT_THAT(Bake(false), HasSubstr("Dot.xml:2:"));
  EXPECT_THAT(Bake(false), HasSubstr("Dot.xml:2:")) << "a failed sheet must not pass for a baked one";
  Write("art/parts/Dot.xml", "<template name='Dot'><circle r='5'/></template>");
  // The radius differs from the first bake, so one thing is due again; the failed runs in between
  // must not have cost the other three.
  EXPECT_THAT(Bake(), HasSubstr("1 of 4"));

  fs::remove(folder / "art/B.xml");
  // B stood for two of the four, and its removal makes nothing else due.
  EXPECT_THAT(Bake(), HasSubstr("0 of 2"));
  EXPECT_FALSE(fs::exists(folder / "out/B"));
  EXPECT_EQ(ReadIndexes(folder / "out").size(), 1);
}

TEST_F(BakerTest, NamesTheFileAndLineOfAFault) {
  const std::string flute = "<instrument name='flute'><tone/></instrument>";
  const std::vector<std::array<std::string, 3>> cases = {
      {"art", "<sheet>\n<sprite a=></sheet>", "attribute"},
      {"art", "\n<include file='Nope.xml'/>", "no file"},
      {"art", SheetOf("A", "\n<Nope/>"), "no template"},
      {"art", SheetOf("A", "\n<rect x='{nope+1}'/>"), "no parameter"},
      {"art", SheetOf("A", "\n<rect x='{1/0}'/>"), "cannot work out"},
      {"art", SheetOf("A", "\n<rect fill='url(#nope)'/>"), "nothing has the id"},
      {"art", SheetOf("A", "<filter>\n<feDropShadow/></filter>"), "cannot be drawn"},
      {"art", "<template name='Loop'>\n<Loop/></template><Loop/>", "without end"},
      {"art", SheetOf("A", "") + "\n" + SheetOf("A", ""), "already made"},
      {"art", "\n" + SheetOf("../A", ""), "plain relative path"},
      {"art", "\n<sheet file='A.png'><sprite path='A' size='1024 8'/></sheet>", "do not fit"},
      {"art", "<sheet file='A.png'>\n<sprite path='A' size='8 8' bordr='1'/></sheet>", "has no 'bordr'"},
      {"sound", flute + "<clip path='a'>\n<play on='flute'>C4 H4</play></clip>", "not a note"},
      {"sound", flute + "<clip path='a'>\n<play on='tuba'>C4</play></clip>", "no instrument"},
  };
  for (const auto& [kind, body, problem] : cases) {
    Write(kind + "/Bad.xml", body);
    EXPECT_THAT(Bake(false), testing::AllOf(HasSubstr("Bad.xml:3: "), HasSubstr(problem)));
    fs::remove(folder / kind / "Bad.xml");
  }
}

TEST(BakedAssets, SpritesKeepApartOnTheGrid) {
  const auto sprites = ReadIndexes(BAKED_FOLDER);
  ASSERT_FALSE(sprites.empty());
  for (const auto& [path, a] : sprites) {
    EXPECT_TRUE(a.x % 8 == 0 && a.y % 8 == 0 && a.x + a.width < 2048 && a.y + a.height < 2048) << path;
    for (const auto& [otherPath, b] : sprites) {
      if (&a == &b || a.sheet != b.sheet) continue;
      // Each difference is the gap if one sprite lies to that side of the other, and the largest
      // tells how far apart they are. Side by side, with a at x 8 and 20 wide, b at x 32 leaves 4
      // and fails, while 40 leaves 12.
      EXPECT_GE(std::max({b.x - a.x - a.width, a.x - b.x - b.width, b.y - a.y - a.height, a.y - b.y - b.height}), 8)
          << path << " and " << otherPath;
    }
  }
}

TEST(BakedAssets, EveryNumberedPictureExists) {
  const auto sprites = ReadIndexes(BAKED_FOLDER);
  const auto expectRun = [&](const std::string& pattern, int first, int last) {
    for (int number = first; number <= last; ++number) {
      EXPECT_TRUE(sprites.contains(fmt::format(fmt::runtime(pattern), number))) << pattern << " " << number;
    }
  };
  for (const std::string suit : {"1", "2", "3", "4"}) expectRun("VideoPoker/Sprite/Atlas/BigPoker/{}_" + suit, 1, 13);
  expectRun("VideoPoker/Sprite/Atlas/BigPoker/15_{}", 4, 4);
  expectRun("VideoPoker/Sprite/Atlas/BigPoker/16_{}", 1, 4);
  expectRun("VideoPoker/Sprite/Atlas/PokerBackground/{}", 1, 6);
  expectRun("VideoPoker/Sprite/LevelMap/1/{}", 1, 40);
  expectRun("VideoPoker/Sprite/LevelMap/2/{}", 1, 40);
  expectRun("CommonAssets/Sprite/HeadPic/{}", 1, 12);
}

/// The left channel, from -1 to 1.
std::vector<double> ReadClip(const fs::path& file) {
  constexpr size_t kHeaderBytes = 44, kFrameBytes = 4;
  const std::string bytes = ReadFile(file);
  std::vector<double> samples;
  for (size_t at = kHeaderBytes; at < bytes.size(); at += kFrameBytes) {
    std::int16_t sample = 0;
    std::memcpy(&sample, &bytes[at], sizeof sample);
    samples.push_back(sample / 32768.0);
  }
  return samples;
}

TEST(BakedAssets, ClipsAreCleanAndEvenlyLoud) {
  constexpr size_t kWindow = 4410;
  const std::set<std::string> music = {"background", "ambient01"};
  int clips = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(BAKED_FOLDER)) {
    if (entry.path().extension() != ".wav") continue;
    SCOPED_TRACE(entry.path());
    ++clips;
    const std::vector<double> samples = ReadClip(entry.path());
    ASSERT_GT(samples.size(), 1000);
    double peak = 0, energy = 0, loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      peak = std::max(peak, std::abs(samples[i]));
      // The sum of squares over the last kWindow samples: at i = 4410, sample 4410 comes in and
      // sample 0 drops out.
      energy += std::pow(samples[i], 2) - (i < kWindow ? 0 : std::pow(samples[i - kWindow], 2));
      loudest = std::max(loudest, energy);
    }
    EXPECT_LT(peak, 0.85);
    // The mean power of the loudest window must lie between -27 and -16 decibels. A silent clip
    // gives minus infinity and fails; one shorter than the window counts as if silence filled it
    // up.
    EXPECT_NEAR(10 * std::log10(loudest / kWindow), -21.5, 5.5);

    if (music.contains(entry.path().stem())) {
      // 2 * last - previous is where a straight line through the last two samples goes next: after
      // 0.08 and 0.10, the first sample must be near 0.12.
      EXPECT_NEAR(samples.front(), 2 * samples.back() - samples.end()[-2], 0.001) << "the wave runs on over the seam";
      EXPECT_GT(*std::max_element(samples.end() - 441, samples.end()), 0.005) << "no gap before the seam";
    } else {
      EXPECT_NEAR(samples.front(), 0, 0.001);
      EXPECT_NEAR(samples.back(), 0, 0.001);
    }
  }
  // Without this an empty folder would pass.
  EXPECT_GE(clips, 29);
}

}  // namespace
}  // namespace tindlewick
