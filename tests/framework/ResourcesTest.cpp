/*
 * Checks how assets, screens, downloads and sounds are loaded, shared and let go. The Bundles
 * fixture writes small zip archives and a manifest to disk, and most of its tests then call Start,
 * which must finish before bundles can be found through that manifest. The Web fixture talks to a
 * local HTTP server and gathers callback results in one list, whose order and length the tests
 * compare. Asynchronous work is awaited by running the app until a condition holds, so callbacks
 * may safely refer to locals only while that wait covers them. The sound tests listen to what the
 * audio device reports as started.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <zip.h>

#include "engine/audio/AudioDevice.h"
#include "engine/ui/Image.h"
#include "framework/definitions/AppConst.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/WWWResouceMannager.h"
#include "framework/screens/UIManager.h"
#include "framework/sound/OldSoundManager.h"
#include "framework/sound/SoundManager.h"
#include "helpers/SafeFile.h"
#include "support/Driver.h"
#include "support/LoopbackHttpServer.h"

namespace tindlewick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Resources, ComeFromTheAppsOwnFolderAtOnce) {
  Driver app;
  ResourceManager& resources = ResourceManager::I();
  const Node* const first = resources.LoadAsset<Node>("Test/Screens/Popup", "Popup");
  ASSERT_TRUE(first && first->IsActiveInHierarchy());
  // A second load of the same prefab must give a new node, not the one already in the scene.
  EXPECT_NE(resources.LoadAsset<Node>({"Test/Screens/", "Popup"}), first);
  EXPECT_THAT(resources.LoadAsset<TextAsset>("Test/Screens/", "Map").value(), HasSubstr("<template>"));
  EXPECT_EQ(resources.LoadMulitSprite("VideoPoker/Sprite/Atlas/", "PokerBackground", "2")->name, "2");
  EXPECT_FALSE(resources.LoadMulitSprite("VideoPoker/Sprite/Atlas/", "PokerBackground", "none"));

  // Three requests give two answers, so one of the two that lack a path gets no callback at all,
  // while the other gets an empty sprite. No frame is run before the check: the answers have to
  // arrive inside the calls.
  std::vector<bool> answers;
  const auto note = [&](const Sprite& sprite) { answers.push_back(bool(sprite)); };
  resources.LoadAsset<Sprite>("", "1", note);
  resources.LoadAsset<Sprite>(GameAsset(), note);
  resources.LoadAsset<Sprite>("CommonAssets/Sprite/HeadPic/", "1", note);
  EXPECT_THAT(answers, ElementsAre(false, true));
}

/// Two screens that both need the bundle "kit", which needs six others.
class Bundles : public testing::Test {
 public:
  static constexpr int kParts = 6;

  // Both screens use the sprite Icons/Coin, which lives in the kit bundle, so neither can be shown
  // properly unless its dependency is loaded too. The asset path "UI/Shop" corresponds to the file
  // "sub/ui_shop.bundle". The members, app among them, are constructed before this body runs and
  // writes to the resource folder.
  Bundles() {
    AppConst::BundleMode = true;
    for (const char* name : {"shop", "help"}) {
      Write(fmt::format("sub/ui_{}.bundle", name),
            {{"Screen.xml",
              fmt::format(R"(<template><node name="{}"><Image sprite="Icons/Coin"/></node></template>)", name)}});
    }
    Write("kit.bundle", {{"Note.txt", "hello"},
                         {"Icons.png", Picture::Filled(4, 4).EncodePng()},
                         {"Icons.sprites.xml", R"(<sprites><sheet file="Icons.png" width="4" height="4" scale="1">
                            <sprite path="Icons/Coin" rect="0 0 4 4"/></sheet></sprites>)"}});
    std::string parts;
    for (int i = 0; i < kParts; ++i) {
      Write(fmt::format("part{}.bundle", i), {{"Part.txt", "part"}});
      parts += fmt::format(R"(<needs name="part{}.bundle"/>)", i);
    }
    UseManifest(R"(<bundle name="sub/ui_shop.bundle"><needs name="kit.bundle"/></bundle>
                   <bundle name="sub/ui_help.bundle"><needs name="kit.bundle"/></bundle>
                   <bundle name="kit.bundle">)" +
                parts + "</bundle>");
  }

  // Replaces any archive already at that path, which lets a test swap the manifest written by the
  // constructor. A failed assertion here only leaves this function; the caller goes on.
  static void Write(const std::string& path, const std::map<std::string, std::string>& files) {
    const std::filesystem::path file = AppConst::ResDir() + path;
    std::filesystem::create_directories(file.parent_path());
    zip_t* const zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : files) {
      // The final 0 tells libzip not to take ownership of the bytes. It reads them as late as
      // zip_close, so the map must stay alive until then, as the caller's argument does.
      zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    }
    ASSERT_EQ(zip_close(zip), 0);
  }
  // The manifest is itself a bundle, stored under the name that is later passed to Initialize.
  static void UseManifest(const std::string& bundles) {
    Write(AppConst::AssetDir, {{"AssetBundleManifest.xml", "<manifest>" + bundles + "</manifest>"}});
  }
  // Returns only once the manifest has been read. With a manifest that cannot be accepted the
  // callback never comes, so such a test has to call Initialize itself.
  void Start() {
    bool isReady = false;
    resources.Initialize(AppConst::AssetDir, [&] { isReady = true; });
    app.WaitInRealTime([&] { return isReady; });
  }

  const GameAsset shop{"UI/Shop", "Screen"};
  const GameAsset help{"UI/Help", "Screen"};
  Driver app;
  ResourceManager& resources = ResourceManager::I();
  UIManager& ui = UIManager::I();
};

TEST_F(Bundles, ADependencyStaysUntilItsLastUserHasGone) {
  Start();
  EXPECT_TRUE(ui.OpenUISync(shop)->Get<Image>()->sprite);
  ui.OpenUI(help);
  app.WaitInRealTime([&] { return app.Sees("help"); });
  // One reference for each dependent bundle, shop and help, whether it was opened at once or in
  // the background.
  EXPECT_EQ(resources.FindBundle("kit.bundle")->referencedCount, 2);

  ui.Close(shop);
  // Repeated sweeps must take away shop's single reference only once; otherwise the count would
  // fall below 1 and kit would go while help still needs it.
  for (int sweep = 0; sweep < 5; ++sweep) resources.UnloadUnUseAssetBundle();
  EXPECT_FALSE(resources.FindBundle("sub/ui_shop.bundle"));
  ASSERT_TRUE(resources.FindBundle("kit.bundle"));
  EXPECT_EQ(resources.FindBundle("kit.bundle")->referencedCount, 1);

  // No sweep follows this time: closing the last screen is enough to release its bundle, then kit,
  // then the parts that kit needs.
  ui.Close(help);
  for (const char* path : {"sub/ui_help.bundle", "kit.bundle", "part0.bundle", "part5.bundle"}) {
    EXPECT_FALSE(resources.FindBundle(path)) << path;
  }
}

TEST_F(Bundles, AnAssetKeepsItsBundleWhileItsUserLivesOrForGood) {
  Start();
  Node* const user = Node::Create("User");
  // Passing a node as the last argument ties the bundle to that node's life. Until it is destroyed
  // even a sweep with true leaves the bundle loaded, and a repeated load returns an equal sprite.
  const Sprite coin = resources.LoadMulitSprite("Kit/", "Icons", "Coin", user);
  ASSERT_TRUE(coin);
  resources.UnloadUnUseAssetBundle(true);
  EXPECT_EQ(resources.LoadMulitSprite("Kit/", "Icons", "Coin"), coin);
  user->DestroyNow();
  resources.UnloadUnUseAssetBundle(true);
  EXPECT_FALSE(resources.FindBundle("kit.bundle"));

  // After the unload the sprite is built anew, so it differs from the old one. This load names no
  // user, and the bundle then survives a plain sweep until its permanent mark is taken off.
  EXPECT_NE(resources.LoadMulitSprite("Kit/", "Icons", "Coin"), coin);
  resources.UnloadUnUseAssetBundle();
  EXPECT_TRUE(resources.FindBundle("kit.bundle"));
  resources.SetAssetBundlePermanent("Kit/", false);
  resources.UnloadUnUseAssetBundle();
  EXPECT_FALSE(resources.FindBundle("kit.bundle"));
}

// The first callback queues another request and then throws. The request made from within goes
// behind the one already waiting, which gives "hello", then "none" and "hello" for the list, then
// "hello" for the late one.
TEST_F(Bundles, WaitingRequestsAreServedInOrderEvenIfOneThrows) {
  app.ExpectError("boom");
  Start();
  std::vector<std::string> served;
  const auto note = [&](const std::optional<std::string>& text) { served.push_back(text.value_or("none")); };
  resources.LoadAsset<TextAsset>("Kit", "Note", [&](const std::optional<std::string>& text) {
    note(text);
    resources.LoadAsset<TextAsset>("Kit", "Note", note);
    throw std::runtime_error("boom");
  });
  // A list request gets one answer with an entry for each name, in the order asked; a missing
  // asset leaves an empty entry instead of failing the whole list.
  resources.LoadAsset<TextAsset>("Kit", std::vector<std::string>{"Missing", "Note"},
                                 [&](const auto& texts) { std::ranges::for_each(texts, note); });
  EXPECT_THAT(served, IsEmpty());
  // Waits for the first answer only, so the check below also requires that all the others come in
  // the same go.
  app.WaitInRealTime([&] { return !served.empty(); });
  EXPECT_THAT(served, ElementsAre("hello", "none", "hello", "hello"));
}

TEST_F(Bundles, ALoadingScreenShowsOnceAsLastAskedOrNotAtAllWhenClosed) {
  Start();
  std::vector<std::string> calls;
  Node* const side = Node::Create("Side", UIManager::UIRoot());
  // Help is closed while it still loads, once directly and once with a delay, and neither callback
  // may run. Shop is asked for twice; the later call replaces both the callback and the parent, so
  // the screen appears once, under Side.
  ui.OpenUI(help, [&](Node*) { calls.push_back("closed"); });
  ui.Close(help);
  ui.OpenUI(help, [&](Node*) { calls.push_back("closed with a delay"); });
  ui.DelayColse(help, 1);
  ui.OpenUI(shop, [&](Node*) { calls.push_back("replaced"); });
  ui.OpenUI(
      shop, [&](Node* screen) { calls.push_back(screen->Path()); }, side);
  // Waiting for help's bundle as well matters: before it has loaded, a wrongly kept callback would
  // not have had its chance to run.
  app.WaitInRealTime([&] { return !calls.empty() && resources.FindBundle("sub/ui_help.bundle"); });
  EXPECT_THAT(calls, ElementsAre("Canvas/UIRoot/Side/shop"));
  EXPECT_FALSE(app.Sees("help"));
  EXPECT_EQ(ui.GetNowUI(), shop);
}

TEST_F(Bundles, ADamagedOrUnknownBundleIsReportedAndCanBeTriedAgain) {
  app.ExpectError("GetRealAssetPath Error:>>");
  app.ExpectError("OnLoadAsset--->>>sub/ui_shop.bundle");
  Start();
  EXPECT_FALSE(resources.LoadAsset<TextAsset>("Unlisted", "Note"));
  const std::string file = AppConst::ResDir() + "sub/ui_shop.bundle";
  const std::string whole = *SafeFile::Read(file);
  // A zip keeps its directory at the end, so half of the file cannot be opened as an archive.
  SafeFile::Write(file, whole.substr(0, whole.size() / 2));
  EXPECT_FALSE(ui.OpenUISync(shop));
  ui.OpenUI(shop);
  // Two errors in all, one for the unlisted name and one for the damaged bundle. The failed load
  // must not leave its dependency kit behind.
  app.WaitInRealTime([&] { return app.errors.size() == 2; });
  EXPECT_FALSE(resources.FindBundle("kit.bundle"));

  // With the file whole again the same call succeeds, which shows that the failure was not
  // remembered.
  SafeFile::Write(file, whole);
  ui.OpenUI(shop);
  app.WaitInRealTime([&] { return app.Sees("shop"); });
}

TEST_F(Bundles, ACycleOfDependenciesIsAnError) {
  app.ExpectError("depends on itself");
  UseManifest(R"(<bundle name="a.bundle"><needs name="b.bundle"/></bundle>
                 <bundle name="b.bundle"><needs name="a.bundle"/></bundle>)");
  // Calls Initialize directly since readiness must not be reported here; the wait ends on the
  // logged error instead.
  resources.Initialize(AppConst::AssetDir, [] { ADD_FAILURE(); });
  app.WaitInRealTime([&] { return !app.errors.empty(); });
}

// Start is not called, so the bundle is found without the manifest. A bundle that does not exist
// still answers, with an empty value. Unlike an ordinary load with a user, the bundle stays after
// that user is destroyed.
TEST_F(Bundles, ASpecialBundleNeedsNoManifestAndIsNeverUnloaded) {
  std::map<std::string, std::string> answers;
  Node* const user = Node::Create("User");
  for (const char* name : {"Kit/", "Nowhere"}) {
    const auto note = [&, name](const std::optional<std::string>& text) { answers[name] = text.value_or("none"); };
    resources.LoadSpecilAsset<TextAsset>(name, "Note", note, user);
  }
  app.WaitInRealTime([&] { return answers.size() == 2; });
  EXPECT_EQ(answers["Kit/"], "hello");
  EXPECT_EQ(answers["Nowhere"], "none");
  user->DestroyNow();
  resources.UnloadUnUseAssetBundle();
  EXPECT_TRUE(resources.FindBundle("kit.bundle"));
}

// The server is declared before the app and so is destroyed after it, which keeps it reachable
// while the app shuts down.
class Web : public testing::Test {
 public:
  // Puts success and text into one string. A failure without a text therefore reads "failed " with
  // a trailing space, which the tests expect literally.
  WWWResouceMannager::TextCallback NoteText() {
    return [this](bool ok, const std::string& text) { answers.push_back((ok ? "ok " : "failed ") + text); };
  }
  void WaitForAnswers(std::size_t count) {
    app.WaitInRealTime([&] { return answers.size() >= count; });
  }

  LoopbackHttpServer server;
  Driver app;
  WWWResouceMannager& web = WWWResouceMannager::I();
  std::vector<std::string> answers;
  const std::string png = Picture::Filled(6, 4).EncodePng();
};

TEST_F(Web, OneDownloadServesAllWhoWaitForAPictureAndThenTheCache) {
  app.ExpectError("Execute LoadSprite Error url:" + server.Url("/face") + " ----->>>: ");
  server.On("/face", {.body = png});
  std::vector<Sprite> sprites;
  const auto load = [&](std::string name) {
    // The name is copied into the callback because the parameter is gone by the time the reply
    // arrives; the lists are taken by reference and outlive the waits.
    web.LoadSprite(server.Url("/face"), [&, name](const Sprite& sprite) {
      answers.push_back(name);
      sprites.push_back(sprite);
      if (name == "b") throw std::runtime_error("boom");
    });
  };
  Image* const icon = Node::Create("Icon")->Add<Image>();
  Image* const gone = Node::Create("Gone")->Add<Image>();
  for (const char* name : {"a", "b", "c"}) load(name);
  for (Image* image : {icon, gone}) web.SetIcon(server.Url("/face"), image);
  // Destroyed while the download is under way: the answer must pass over this image and still
  // reach the others. The exception thrown for "b" must likewise not keep "c" from its answer.
  gone->DestroyNow();
  WaitForAnswers(3);
  // A cached picture is answered inside the call, as nothing is awaited before the check.
  load("cached");
  EXPECT_THAT(answers, ElementsAre("a", "b", "c", "cached"));
  EXPECT_THAT(sprites, testing::Each(icon->sprite));
  EXPECT_EQ(icon->sprite->size, Vec2(6, 4));
  EXPECT_EQ(server.Requests().size(), 1u);

  web.RemoveCache(server.Url("/face"));
  load("anew");
  WaitForAnswers(5);
  EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(Web, AFailedPictureIsNotCachedAndMayBeAskedForFromItsOwnCallback) {
  // The first reply carries a valid picture with status 500, so the status alone must make it
  // fail. The second succeeds but cannot be decoded.
  const std::vector<LoopbackHttpServer::Reply> replies = {
      {.status = 500, .body = png}, {.body = "junk"}, {.body = png}};
  server.On("/face", replies[0]);
  WWWResouceMannager::SpriteCallback retry = [&](const Sprite& sprite) {
    answers.push_back(sprite ? "picture" : "none");
    if (sprite) return;
    // The number of answers so far picks the next reply: after the first failure it is 1, the
    // junk, and after the second it is 2, the picture. The new load must start its own download
    // and not join the one just ending.
    server.On("/face", replies.at(answers.size()));
    web.LoadSprite(server.Url("/face"), retry);
  };
  web.LoadSprite(server.Url("/face"), retry);
  WaitForAnswers(3);
  EXPECT_THAT(answers, ElementsAre("none", "none", "picture"));
}

TEST_F(Web, OneGetServesAllWhoWaitForBytes) {
  server.On("/file", {.body = "bytes"});
  const auto note = [&](bool ok, const Bytes& data) { NoteText()(ok, std::string(AsText(data))); };
  for (int i = 0; i < 2; ++i) web.RequestWebServer(server.Url("/file"), note);
  WaitForAnswers(2);
  EXPECT_EQ(server.Requests().size(), 1u);
  // Bytes are not cached, so a request after the first two were answered sees the new reply. The
  // body of the 404 is not passed on.
  server.On("/file", {.status = 404, .body = "sorry"});
  web.RequestWebServer(server.Url("/file"), note);
  WaitForAnswers(3);
  EXPECT_THAT(answers, ElementsAre("ok bytes", "ok bytes", "failed "));
}

TEST_F(Web, APostIsEscapedAsAWhole) {
  server.On("/post", {.body = "thanks"});
  web.PostRequest(server.Url("/post"), "a b&c{\"é\":-1.5_(*~)}\n", NoteText());
  WaitForAnswers(1);
  const LoopbackHttpServer::Request request = server.Requests().at(0);
  // The separators are escaped along with the rest, so the text arrives as one piece and not as
  // form fields. A space becomes a plus, é becomes its two UTF-8 bytes in lower-case hex, and
  // -._(*~) stay as they are.
  EXPECT_EQ(request.body, "a+b%26c%7b%22%c3%a9%22%3a-1.5_(*~)%7d%0a");
  EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded");

  web.PostRequest(LoopbackHttpServer::RefusingUrl(), "x", NoteText());
  WaitForAnswers(2);
  EXPECT_THAT(answers, ElementsAre("ok thanks", testing::MatchesRegex("failed .+")));
}

TEST_F(Web, AnUploadIsAMultipartForm) {
  server.On("/upload", {.body = "stored.png"});
  // Without data the upload fails before anything is sent, hence the single request counted below.
  web.UpLoadFile(server.Url("/upload"), {}, ".png", NoteText());
  web.UpLoadFile(server.Url("/upload"), AsBytes(png), ".png", NoteText());
  WaitForAnswers(2);
  EXPECT_THAT(answers, ElementsAre("failed ", "ok stored.png"));
  ASSERT_EQ(server.Requests().size(), 1u);
  auto parts = server.Requests()[0].parts;
  EXPECT_THAT(parts["file"], testing::FieldsAre(png, "file.png", "image/png"));
  EXPECT_EQ(parts["extend"].content, ".png");
}

TEST(Sound, HeedsTheSwitchesAndReusesItsPlayers) {
  Driver app;
  SoundManager& sound = SoundManager::I();
  const std::string music = "VideoPoker/Sound/background";
  const std::string click = "VideoPoker/Sound/click";
  sound.PlaySound(click);
  sound.PlaySound("VideoPoker/Sound/missing");
  sound.PlaySound(music, true);
  sound.PlaySound(music, true);
  const auto players = sound.GetNode()->GetAllInChildren<AudioPlayer>();
  ASSERT_EQ(players.size(), 1u);

  sound.SetCanPlaySound(false);
  sound.SetCanPlayMusic(false);
  sound.PlaySound(click);
  sound.PlayLoopEffectSound(click, false);
  app.Wait(120);
  // Turning music off does not stop what already plays. Only the next request to play it does, and
  // that request starts nothing.
  EXPECT_TRUE(players[0]->IsPlaying());
  sound.PlaySound(music, true);
  EXPECT_FALSE(players[0]->IsPlaying() || sound.MusicIsPlaying(music));
  EXPECT_THAT(app.sounds, ElementsAre("click", "background", "background"));

  sound.PlayNowLoopSound(true);
  EXPECT_TRUE(players[0]->IsPlaying());
  // With false as the second argument the player falls silent but the manager still counts the
  // music as playing; with true it forgets it.
  sound.OprationMusics(false, false);
  EXPECT_TRUE(!players[0]->IsPlaying() && sound.MusicIsPlaying(music));
  sound.OprationMusics(false, true);
  EXPECT_FALSE(sound.MusicIsPlaying(music));
}

TEST(Sound, TheOlderManagerOutlivesScenesAndScalesItsVolumes) {
  Driver app;
  std::vector<std::string> played;
  Engine::I().Audio().onPlay.Add([&](const std::string& name, float volume, bool loop) {
    played.push_back(fmt::format("{} {}{}", name, volume, loop ? " looped" : ""));
  });
  const Node* const original = Engine::I().Resources().ParseTemplate(R"(<template><node name="Sounds"><OldSoundManager/>
      <node name="lose"><AudioPlayer clip="Classic/Sound/lose" volume="0.5"/></node>
      <node name="ambient01"><AudioPlayer clip="Classic/Sound/ambient01"/></node></node></template>)",
                                                                     "test");
  // Parsing a template does not wake its components; the instance is set by the first copy. The
  // second copy removes itself, and the step gives that time to happen.
  EXPECT_EQ(OldSoundManager::instance(), nullptr);
  const Node* const first = original->Instantiate();
  original->Instantiate();
  app.Step();
  EXPECT_THAT(app.FindAll("Sounds"), ElementsAre(first));

  OldSoundManager& sound = *OldSoundManager::instance();
  // The two calls come before a frame has passed and lead to one start, which is looped.
  sound.PlaySound("ambient01");
  sound.LoopSound("ambient01");
  sound.PlaySoundWithDelay("lose", 0.1f);
  sound.ChangeVolumeAll(0);
  sound.PlaySound("lose");
  // Scales the volume given in the template, not the current one: 0.5 * 0.5 = 0.25, although the
  // volume was just set to 0. The delayed sound plays after the scene change and picks this up.
  sound.ChangeVolumeSound("lose", 0.5f);
  Engine::I().LoadSceneNow("bare");
  app.Wait(0.2);
  EXPECT_THAT(played, ElementsAre("ambient01 1 looped", "lose 0", "lose 0.25"));
  EXPECT_TRUE(sound.IsPlaying("ambient01"));
  EXPECT_THROW(sound.PlaySound("unknown"), std::out_of_range);
}

}  // namespace
}  // namespace tindlewick
