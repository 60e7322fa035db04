/*
 * Tests logging, stored and layered settings, the data folder lock, desktop services and zip
 * reading against real files, processes and pipes, mostly in temporary folders. Tests of stored
 * settings go through Saved where they need the outcome of a write, because the writing is done by
 * FileWriter after Save has returned. Tests of system programs point PATH at a folder of their
 * own, so that a small script or nothing at all answers instead of the installed tool. The log,
 * the file writer and the environment are shared by the whole process, which is why captures and
 * variables are scoped to a test.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <charconv>
#include <limits>
#include <thread>

#include "engine/assets/ZipFile.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveHealth.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StoredSettings.h"
#include "helpers/FileWriter.h"
#include "helpers/SafeFile.h"
#include "support/LogCapture.h"
#include "support/OwnProcess.h"
#include "support/TempFolder.h"
#include "support/UnfitFiles.h"
#include "support/VirtualClock.h"

namespace tindlewick {

/// Outside the unnamed namespace, so that it is exported and a stack trace can name it.
void ReportTrouble(const std::string& what) { Log::Exception(std::out_of_range(what)); }

namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

/// Sets a variable of the environment while it exists.
class ScopedVariable {
 public:
  // Only the pointer to the name is kept, so the name must outlive this object; a string literal
  // does. The old value is copied before setenv, which may invalidate what getenv returned.
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // A variable that was absent is removed again rather than set to an empty text, which programs
  // can tell apart.
  ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Log, AnExceptionCarriesItsTypeAndTheStackOfTheCaller) {
  LogCapture log;
  Log::Warning("careful");
  ReportTrouble("no sixth card");

  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0].stackTrace, "");
  EXPECT_EQ(log.lines[1].type, LogType::Exception);
  EXPECT_EQ(log.lines[1].message, "std::out_of_range: no sixth card");
  // The trace begins at the function that called Log::Exception, so the logger's own frames must
  // not come first.
  EXPECT_THAT(log.lines[1].stackTrace, StartsWith("  at tindlewick::ReportTrouble(std::string const&)\n"));
}

TEST(Log, AListenerThatLogsOrThrowsHarmsNobody) {
  LogCapture log;
  Log::Stream().Add(&log, [](const std::string& message, const std::string&, LogType) {
    // Logging from inside a listener would recurse without end if the echo came back to the same
    // listener. Two captured lines at the end show that neither the echo nor the throw disturbs
    // the others.
    Log::Info("echo of " + message);
    throw std::runtime_error("disk full");
  });
  Log::Info("one");
  Log::Info("two");

  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[1].message, "two");
}

TEST(Log, ThreadedLinesReachListenersOnlyWhenDrained) {
  // Clears what earlier threads may have left waiting, so that it is not counted here.
  Log::Drain();
  LogCapture log;
  // The join makes sure that the line has been logged before the check; an empty capture then
  // means that it waits for Drain.
  std::thread([] { Log::Info("early"); }).join();
  EXPECT_TRUE(log.lines.empty());

  std::thread worker([] {
    for (int i = 1; i <= 20; ++i) Log::Info(std::to_string(i));
  });
  while (log.lines.size() <= 20) Log::Drain();
  worker.join();
  // "early" holds index 0, so number i stands at index i. The loop above drained while the worker
  // was still logging, so this also checks the order across several drains.
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(log.lines[i].message, std::to_string(i));
}

class StoredSettingsTest : public testing::Test {
 protected:
  /// Hands the changes to the file writer, waits for it and tells whether they reached the disk.
  static bool Saved(StoredSettings& settings) {
    settings.Save();
    FileWriter::Finish();
    // The first Save returns before the write is known to be over; only this one, after Finish,
    // can tell how it went.
    return settings.Save();
  }

  TempFolder folder;
  // Built from the folder, so it has to be declared after it.
  fs::path file = folder / "stored";
  LogCapture log;
};

TEST_F(StoredSettingsTest, EveryValueComesBackExactly) {
  // Begins with text that looks like the file's own escapes and end mark, to catch a reader that
  // unescapes twice or stops early. The loop then adds each byte value from 0 to 255, with zero,
  // tab and line feed among them.
  std::string everyByte = "%41\nend\n";
  for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  // 0.1, minus zero, the smallest float, infinity, a NaN with a payload.
  const std::uint32_t floats[] = {0x3dcccccd, 0x80000000, 1, 0x7f800000, 0xffc01234};

  StoredSettings written(file);
  written.SetInt("lowest", std::numeric_limits<int>::min());
  written.SetString(everyByte, everyByte);
  written.SetString("", "");
  for (const auto bits : floats) written.SetFloat(std::to_string(bits), std::bit_cast<float>(bits));
  ASSERT_TRUE(Saved(written));

  const StoredSettings read(file);
  EXPECT_EQ(read.GetInt("lowest"), std::numeric_limits<int>::min());
  EXPECT_EQ(read.GetString(everyByte), everyByte);
  // The fallback tells an empty value that was stored from one that is absent.
  EXPECT_EQ(read.GetString("", "fallback"), "");
  // Compared as bits, because a NaN differs from itself and minus zero equals zero as floats.
  for (const auto bits : floats) EXPECT_EQ(std::bit_cast<std::uint32_t>(read.GetFloat(std::to_string(bits))), bits);
  EXPECT_EQ(read.GetInt("absent", 7), 7);
  // A key stored with another type counts as absent for this getter.
  EXPECT_EQ(read.GetString("lowest", "another type"), "another type");
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(StoredSettingsTest, WritesOnlyAfterAChangeAndDeletingIsOne) {
  StoredSettings settings(file);
  settings.SetInt("a", 1);
  settings.SetInt("b", 2);
  Saved(settings);
  // With the file gone, any write would show by bringing it back. Setting the value that is
  // already there and deleting an absent key must not cause one.
  fs::remove(file);
  settings.SetInt("a", 1);
  settings.DeleteKey("absent");
  Saved(settings);
  EXPECT_FALSE(fs::exists(file));

  settings.DeleteKey("a");
  settings.Save();
  // Nothing waits for the writer here, so a new StoredSettings on the same path has to see what
  // was just handed over.
  EXPECT_FALSE(StoredSettings(file).HasKey("a"));
  EXPECT_TRUE(StoredSettings(file).HasKey("b"));
  settings.DeleteAll();
  settings.Save();
  EXPECT_FALSE(StoredSettings(file).HasKey("b"));
}

TEST_F(StoredSettingsTest, AFailedSaveKeepsTheOldFileIsLoggedOnceAndIsTriedAgain) {
  StoredSettings settings(file);
  settings.SetString("coins", "2000");
  Saved(settings);
  // A folder with the name of the temporary file makes the write fail, whatever rights the test
  // runs with.
  fs::create_directory(folder / "stored.tmp");
  settings.SetString("coins", "2500");
  EXPECT_FALSE(Saved(settings));
  EXPECT_FALSE(Saved(settings));
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(StoredSettings(file).GetString("coins"), "2000");

  fs::remove(folder / "stored.tmp");
  // No value was set since the failure, so the change must have stayed pending.
  EXPECT_TRUE(Saved(settings));
  EXPECT_EQ(StoredSettings(file).GetString("coins"), "2500");
}

TEST_F(StoredSettingsTest, ADamagedFileIsKeptAndItsWholeEntriesAreUsed) {
  const std::string header = "tindlewick stored settings 1\n";
  // Each content holds a whole "bet" entry and a "coins" that cannot be used or is not there: cut
  // off, without an end mark, with zero bytes, with a number too large for an int and an
  // unfinished escape, or under a broken header. The cut "20" must not count, as it could be the
  // start of 2000. The s suffix keeps the zero bytes, at which a plain literal would end.
  const std::string damaged[] = {
      header + "int\tbet\t5\ntext\tcoins\t20",
      header + "int\tbet\t5\n",
      header + "text\tcoins\t2\0\0\nint\tbet\t5\nend\n"s,
      header + "int\tcoins\t99999999999\ntext\tcoins\t%4\nint\tbet\t5\nend\n",
      "\xff\xfe\nint\tbet\t5\nend\n",
  };
  int number = 0;
  for (const std::string& content : damaged) {
    SCOPED_TRACE(content);
    SafeFile::Write(file, content);
    EXPECT_FALSE(StoredSettings(file).HasKey("coins"));
    EXPECT_EQ(StoredSettings(file).GetInt("bet"), 5);
    // Both loads of one content must leave a single kept copy; a second one would take the number
    // that the next content expects.
    EXPECT_EQ(SafeFile::Read(folder / ("stored.damaged-" + std::to_string(++number))), content);
  }
}

TEST_F(StoredSettingsTest, AnExpectedKeyWithAChangedByteIsKeptAsideAsItStands) {
  constexpr std::string_view expected[] = {"coins", "bet", "owedCoins"};
  // The byte e9 is the letter i, 69, with its top bit set: one flipped bit. "bex" is also one byte
  // away from "bet", but "bet" is present and so needs no substitute.
  SafeFile::Write(file, "tindlewick stored settings 1\ntext\tco\xe9ns\t123456\nint\tbet\t5\nint\tbex\t6\nend\n");
  StoredSettings settings(file);
  settings.KeepAsideDamagedKeys(expected);
  EXPECT_FALSE(settings.HasKey("coins"));
  // A key that stands is left alone, and so is an unknown one that no missing key is near.
  EXPECT_EQ(settings.GetInt("bet"), 5);
  EXPECT_EQ(settings.GetInt("bex"), 6);
  // "owedCoins" is missing too, but no key resembles it, so it adds no line.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].type, LogType::Error);
  EXPECT_THAT(log.lines[0].message, AllOf(HasSubstr(R"("coins" is missing)"), HasSubstr(R"("co\xe9ns")"),
                                          HasSubstr(R"(kept as "coins.damaged-1")")));
  ASSERT_TRUE(Saved(settings));
  EXPECT_THAT(SafeFile::Read(file).value(), HasSubstr("\ntext\tcoins.damaged-1\t123456\n"));
}

TEST_F(StoredSettingsTest, AListenerThatThrowsWhileItWaitsForTheWriterIsLogged) {
  {
    // The block ends while writes may still be queued. An exception that escaped from the
    // destructor would end the program, so the listener's throw has to arrive in the log instead.
    StoredSettings settings(file);
    settings.SetInt("bet", 5);
    settings.Save();
    FileWriter::Write(folder / "other", "",
                      {[](const std::exception*) { throw std::runtime_error("a listener threw"); }});
  }
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_THAT(log.lines[0].message, HasSubstr("a listener threw"));
  EXPECT_EQ(StoredSettings(file).GetInt("bet"), 5);
}

TEST_F(StoredSettingsTest, ADamagedFileStaysInPlaceUntilItsSuccessorIsWritten) {
  // Without header and end mark the file counts as damaged, though its entry is whole.
  SafeFile::Write(file, "int\tbet\t5\n");
  // Blocks the temporary file of the successor, so the replacement fails before the damaged file
  // is moved.
  fs::create_directory(folder / "stored.new.tmp");
  StoredSettings settings(file);
  EXPECT_FALSE(Saved(settings));
  EXPECT_EQ(StoredSettings(file).GetInt("bet"), 5);
}

TEST_F(StoredSettingsTest, AnUnreadableFileIsNeverReplaced) {
  fs::create_symlink(file, file);  // unreadable even for root, yet easy to rename over
  StoredSettings settings(file);
  settings.SetString("coins", "2000");
  EXPECT_FALSE(Saved(settings));
  EXPECT_TRUE(SaveHealth::IsFailing());
  EXPECT_TRUE(fs::is_symlink(file));
  // The value stays usable in memory though it cannot be saved.
  EXPECT_EQ(settings.GetString("coins"), "2000");
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(StoredSettingsTest, AFileThatIsNoRegularOneOrTooLongIsMovedAsideUnread) {
  for (const UnfitFile& unfit : kUnfitFiles) {
    SCOPED_TRACE(unfit.name);
    // A fresh folder for each kind lets the number of the kept file start at 1 again.
    const TempFolder here;
    const fs::path stored = here / "stored";
    unfit.make(stored);
    log.lines.clear();
    StoredSettings settings(stored);
    EXPECT_FALSE(settings.HasKey("coins"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0].message, HasSubstr("stored.damaged-1"));
    EXPECT_TRUE(unfit.isIt(here / "stored.damaged-1"));

    settings.SetString("coins", "2500");
    EXPECT_TRUE(Saved(settings));
    // symlink_status does not follow links, so a link to a regular file would not pass.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(stored)));
    EXPECT_EQ(StoredSettings(stored).GetString("coins"), "2500");
  }
}

// However a file came to be unusable, the log tells it in one form, with the whole name of the file moved aside.
TEST_F(StoredSettingsTest, AFileMovedAsideIsToldInOneFormWithTheNameItNowHas) {
  SafeFile::Write(file, "int\tbet\t5\n");
  StoredSettings damaged(file);
  // The successful save moves the damaged file aside as number 1, so the next one becomes number
  // 2.
  ASSERT_TRUE(Saved(damaged));
  Log::Drain();
  fs::remove(file);
  // Opening a pipe for reading can block until somebody writes to it, so it has to be recognised
  // without being read.
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  const StoredSettings special(file);

  const std::string name = file.string();
  const auto told = [](const std::string& message) { return testing::Field(&LogCapture::Line::message, message); };
  EXPECT_THAT(log.lines, ElementsAre(told(name + " was damaged; it is kept as " + name + ".damaged-1"),
                                     told(name + " is no regular file, so it is not read; it is kept as " + name +
                                          ".damaged-2 and the settings start afresh")));
}

class SettingsTest : public testing::Test {
 protected:
  fs::path Write(const char* name, std::string_view content) {
    SafeFile::Write(folder / name, content);
    return folder / name;
  }

  TempFolder folder;
  // Initialised through Write, which needs the folder, so the folder must be declared first. These
  // shipped values also fix which settings exist and of which type they are.
  Settings settings{Write("shipped.json", R"({"servers": {"web": "a", "port": 80, "backup": "b"},
                                              "debug": false, "delay": 0.5, "apps": ["x", "y"]})")};
};

TEST_F(SettingsTest, OverlaysMergeDeeplyAndKeepTheShippedTypes) {
  // Objects are merged key by key, so "port" and "backup" survive, while a list is replaced as a
  // whole. The whole number 2 is accepted for "delay" because that setting is a fraction.
  settings.OverlayFile(Write("mine.json", R"({"servers": {"web": "c"}, "debug": true, "delay": 2, "apps": ["z"]})"));
  EXPECT_EQ(settings.Text("servers.web"), "c");
  EXPECT_EQ(settings.Int("servers.port"), 80);
  EXPECT_TRUE(settings.Bool("debug"));
  EXPECT_THAT(settings.Texts("apps"), ElementsAre("z"));
  EXPECT_THAT(settings.Keys("servers"), ElementsAre("web", "port", "backup"));

  settings.OverlayText(R"({"delay": 2.5})");
  EXPECT_EQ(settings.Float("delay"), 2.5f);
  EXPECT_TRUE(settings.Has("servers.backup"));
  // A path that leads on through a text is merely absent, whereas reading an absent setting
  // throws.
  EXPECT_FALSE(settings.Has("servers.web.host"));
  EXPECT_THROW(settings.Text("servers.absent"), std::runtime_error);
  EXPECT_THROW(settings.Int("delay"), std::runtime_error);
}

TEST_F(SettingsTest, ABadOverlayIsOneLineThatNamesFileAndFaultAndChangesNothing) {
  // Some of the less obvious cases: 4294967376 is 2^32 + 80 and would wrap to the valid port 80 in
  // 32 bits; the line feed within a key is shown as "?", so that the message stays on one line; a
  // parser that recurses could exhaust its stack on 100,000 open brackets.
  const std::pair<std::string, std::string> cases[] = {
      {"", "line 1"},
      {"{\n\"debug\": tru\n}", "parse error at line"},
      {"[]", "one JSON object"},
      {R"({"debug": true, "servers": {"we\nb": "c"}})", "unknown setting \"servers.we?b\""},
      {R"({"servers": "c"})", "\"servers\" must be an object"},
      {R"({"servers": {"web": null}})", "\"servers.web\" must be a text"},
      {R"({"servers": {"port": 1.5}})", "whole number"},
      {R"({"servers": {"port": 4294967376}})", "whole number"},
      {R"({"delay": 1e999})", "overflow"},
      {R"({"apps": ["x", 1]})", "list of texts"},
      {"{\"apps\":" + std::string(100'000, '['), "too deeply"},
  };
  for (const auto& [json, fault] : cases) {
    const fs::path file = Write("bad.json", json);
    EXPECT_THAT(
        [&] { settings.OverlayFile(file); },
        ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("bad.json"), HasSubstr(fault), Not(HasSubstr("\n")))));
  }
  EXPECT_THAT([&] { settings.OverlayFile(folder / "absent.json"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("absent.json")));
  // One of the refused overlays sets "debug" to true before its unknown key, so this shows that
  // nothing is applied until the whole overlay has been checked.
  EXPECT_FALSE(settings.Bool("debug"));
}

TEST_F(SettingsTest, AFileThatIsNoRegularOneOrTooLongIsRefusedUnreadInOneLine) {
  for (const UnfitFile& unfit : kUnfitFiles) {
    SCOPED_TRACE(unfit.name);
    const fs::path file = folder / "unfit.json";
    unfit.make(file);
    const auto refusal = ThrowsMessage<std::runtime_error>(
        AllOf(HasSubstr("unfit.json: a settings file must be a regular file of at most 1 MiB"), Not(HasSubstr("\n"))));
    EXPECT_THAT([&] { settings.OverlayFile(file); }, refusal);
    // The constructor for shipped settings must refuse such a file with the same message as an
    // overlay.
    EXPECT_THAT([&] { Settings shipped(file); }, refusal);
    fs::remove(file);
  }
  EXPECT_EQ(settings.Text("servers.web"), "a");
}

TEST(DataFolderLock, KeepsTheFolderForOneHolderUntilItLetsGo) {
  const TempFolder folder;
  std::optional<DataFolderLock> first(std::in_place, folder.Path());
  // The lock now belongs to this object, so ending the emptied first one must not release it.
  const DataFolderLock moved = std::move(*first);
  first.reset();
  EXPECT_THAT(
      [&] { DataFolderLock second(folder.Path()); },
      ThrowsMessage<DataFolderLock::InUse>("the data folder " + folder.Path().string() + " is in use by another game"));
  // Holding the lock leaves no file of its own in the folder.
  EXPECT_TRUE(fs::is_empty(folder.Path()));
  // A folder that is missing is a system error, not one in use.
  EXPECT_THROW(DataFolderLock(folder / "absent"), std::system_error);
}

/// Two pipes between a test and a grandchild of its.
struct Lifeline {
  Lifeline() {
    if (pipe(running) != 0 || pipe(lives) != 0) throw std::runtime_error("cannot make a pipe");
  }
  ~Lifeline() {
    // Closing the write end of "lives" here lets the grandchild's read return 0, which ends it.
    for (const int end : {running[0], running[1], lives[0], lives[1]}) close(end);
  }

  /// The grandchild writes a byte once it runs.
  int running[2];
  /// It lives until the write end is closed.
  int lives[2];
};

/// A child takes the folder, forks a grandchild and is gone without letting go, as a killed game is. Tells whether the
/// child got so far.
bool TakeAndLeaveAForkedChild(const fs::path& folder, const Lifeline& lifeline) {
  if (const pid_t child = fork(); child != 0) {
    // Starts as a failure, so that a waitpid that fails is not taken for success.
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0;
  }
  const DataFolderLock lock(folder);
  if (fork() == 0) {
    // A read reports the end only once every write end is closed, so the grandchild must drop its
    // own copy or it would wait for itself for ever.
    close(lifeline.lives[1]);
    const char running = 1;
    char ignored = 0;
    // The byte announces that the grandchild runs; the read then blocks until the test's end of
    // the pipe closes.
    const bool ended = write(lifeline.running[1], &running, 1) == 1 && read(lifeline.lives[0], &ignored, 1) == 0;
    std::_Exit(ended ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  // _Exit runs no destructors, so the lock is never released explicitly, while the grandchild
  // still has the descriptor it inherited.
  std::_Exit(EXIT_SUCCESS);
}

TEST(DataFolderLock, AForkedChildNeitherKeepsNorReleasesIt) {
  const TempFolder folder;
  const TempFolder childsOwn;
  // Tries to take the folder; a lock that it gets is released again on return.
  const auto isInUse = [](const fs::path& taken) {
    try {
      const DataFolderLock second(taken);
      return false;
    } catch (const DataFolderLock::InUse&) {
      return true;
    }
  };
  std::optional<DataFolderLock> held(std::in_place, folder.Path());
  EXPECT_TRUE(SucceedsInChild([&] {
    // The inherited copy's descriptor number is free in the child, and likely taken by its own lock.
    const DataFolderLock own(childsOwn.Path());
    // Ending the inherited copy in the child must release neither the parent's lock nor the one
    // that the child has just taken.
    held.reset();
    return isInUse(folder.Path()) && isInUse(childsOwn.Path());
  }));
  EXPECT_THROW(DataFolderLock(folder.Path()), DataFolderLock::InUse);
  // Let go here, since the child of the next part has to take the same folder.
  held.reset();

  const Lifeline lifeline;
  ASSERT_TRUE(TakeAndLeaveAForkedChild(folder.Path(), lifeline));
  char running = 0;
  // Waits until the grandchild is surely running, so the folder is tried while a process with the
  // inherited descriptor is alive.
  ASSERT_EQ(read(lifeline.running[0], &running, 1), 1);
  EXPECT_TRUE(DataFolderLock(folder.Path()).IsHeld());
}

/// Counts the failures that a desktop tells.
struct Failures {
  Desktop::Failure Counted() {
    // The callback points to this object and must not be called after it has gone.
    return [this] { ++told; };
  }
  int told = 0;
};

TEST(Desktop, OpensOnlyWebMailAndStoreAddressesAndTellsOfTheRestInTheNextAnswers) {
  const std::vector<std::string> good = {"HTTPS://example.com/terms", "mailto:a@example.com", "market://details?id=a"};
  std::vector<std::string> opened;
  Desktop desktop;
  // Replaces the system's opener, so nothing is started and the accepted addresses can be
  // compared.
  desktop.opener = [&opened](const std::string& address, const Desktop::Failure&) { opened.push_back(address); };
  Failures failures;
  for (const std::string& address : good) desktop.OpenAddress(address, failures.Counted());
  // Besides other schemes and plain paths, these include an address that would be read as an
  // option, one with a leading space and one with a line feed inside.
  const std::vector<std::string> bad = {"", "file:///etc/passwd", "/bin/sh", "--help", " http://a", "http://a\nb"};
  for (const std::string& address : bad) desktop.OpenAddress(address, failures.Counted());
  EXPECT_EQ(opened, good);
  EXPECT_EQ(failures.told, 0) << "told only among the answers of a frame";
  desktop.TakeAnswers();
  EXPECT_EQ(failures.told, static_cast<int>(bad.size()));
}

TEST(Desktop, ReadsAMailLinkAsItsAddress) {
  // The query is cut off before the escapes are decoded, so the "?" from %3f stays in the address.
  // An unfinished escape such as "%4" stands as it is, and a web address is not changed.
  const std::pair<const char*, const char*> cases[] = {
      {"mailto:support@example.com?subject=Hello%20there&body=", "support@example.com"},
      {"MAILTO:a%40b%3fc@example.com", "a@b?c@example.com"},
      {"mailto:odd%4", "odd%4"},
      {"https://example.com/a%20b?c=d", "https://example.com/a%20b?c=d"},
  };
  for (const auto& [address, readable] : cases) EXPECT_EQ(Desktop::Readable(address), readable) << address;
}

/// A folder that stands for PATH and holds an xdg-open of the test's own, which writes down its process id first.
struct Opener {
  explicit Opener(const std::string& script) {
    SafeFile::Write(folder / "xdg-open", "#!/bin/sh\necho $$ > \"${0%/*}/pid\"\n" + script);
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
  }

  /// Takes the desktop's answers until the opener has ended and the desktop has reaped it: a zombie still has its id.
  void WaitForItsEnd(Desktop& desktop) const {
    for (;;) {
      desktop.TakeAnswers();
      const std::string text = SafeFile::Read(folder / "pid").value_or("");
      // kill with signal 0 sends nothing and only asks whether the process exists. The number must
      // be above zero, as kill takes zero and negative ones for groups of processes.
      pid_t child = 0;
      const bool named = std::from_chars(text.data(), text.data() + text.size(), child).ec == std::errc();
      if (named && child > 0 && kill(child, 0) != 0) return;
      std::this_thread::sleep_for(1ms);
    }
  }

  const TempFolder folder;
  // Takes the value of the folder, so it is declared after it; the old PATH returns when the
  // opener ends.
  const ScopedVariable path{"PATH", folder.Path()};
};

TEST(Desktop, TheSystemOpenerGetsTheAddressAsOneUntouchedArgument) {
  const Opener opener("printf %s \"$1\" > \"$0.got\"\n");
  // Holds what a shell would expand or split: a command, an ampersand, quotes, a space and a
  // semicolon. The script writes its first argument unchanged, so equality proves that no shell
  // came between.
  const std::string address = "https://example.com/?a=$(id)&b='c d';e";
  Desktop desktop;
  Failures failures;
  desktop.OpenAddress(address, failures.Counted());
  opener.WaitForItsEnd(desktop);
  EXPECT_EQ(SafeFile::Read(opener.folder / "xdg-open.got"), address);
  EXPECT_EQ(failures.told, 0);
}

TEST(Desktop, TellsWhenTheSystemOpenerIsMissingOrFails) {
  const LogCapture log;
  {
    const TempFolder empty;
    // An empty folder as PATH means that no xdg-open can be found.
    const ScopedVariable path("PATH", empty.Path());
    Desktop desktop;
    Failures failures;
    desktop.OpenAddress("https://example.com/terms", failures.Counted());
    desktop.TakeAnswers();
    EXPECT_EQ(failures.told, 1) << "no opener is installed";
  }
  // As xdg-open ends where it finds no browser.
  const Opener opener("exit 3\n");
  Desktop desktop;
  Failures failures;
  desktop.OpenAddress("https://example.com/terms", failures.Counted());
  opener.WaitForItsEnd(desktop);
  EXPECT_EQ(failures.told, 1);
}

TEST(Desktop, AnOpenerThatRunsOnHasOpenedThePage) {
  const LogCapture log;
  VirtualClock clock;
  // As xdg-open stays while the browser that it started is open, and may then end as the browser does.
  const Opener opener("while [ ! -e \"${0%/*}/closed\" ]; do sleep 0.01; done; exit 1\n");
  Desktop desktop;
  Failures failures;
  desktop.OpenAddress("https://example.com/terms", failures.Counted());
  desktop.TakeAnswers();
  // Moves the virtual clock instead of waiting. The answers must be taken between this and the end
  // of the script, so that the opener is seen running after the patience is over; its exit code 1
  // then no longer counts.
  clock.Advance(Desktop::kOpenerPatience);
  desktop.TakeAnswers();
  SafeFile::Write(opener.folder / "closed", "");
  opener.WaitForItsEnd(desktop);
  EXPECT_EQ(failures.told, 0);
}

TEST(Desktop, HandsANotificationToTheSystemWithoutAShell) {
  const TempFolder folder;
  const ScopedVariable path("PATH", folder.Path().c_str());
  // With no notify-send in the folder, the call must simply return.
  Desktop().notifier("Title", "There is no notification service");

  SafeFile::Write(folder / "notify-send", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.got\"\n");
  fs::permissions(folder / "notify-send", fs::perms::owner_all);
  Desktop().notifier("--help", "$(id) is ready");
  while (SafeFile::Read(folder / "notify-send.got").value_or("").empty()) std::this_thread::sleep_for(1ms);
  // printf repeats its format for each argument, so the bars show where one ends. The "--" comes
  // first, so that the title "--help" is not read as an option.
  EXPECT_EQ(SafeFile::Read(folder / "notify-send.got"), "--|--help|$(id) is ready|");
}

TEST(Desktop, TakesFolderAndLanguageFromTheEnvironment) {
  const ScopedVariable home("HOME", "/home/ann");
  // A relative XDG_DATA_HOME is ignored, as the base directory standard asks, and the folder under
  // HOME is used.
  for (const auto& [value, folder] : {std::pair("/data", "/data/game"), {"relative", "/home/ann/.local/share/game"}}) {
    const ScopedVariable data("XDG_DATA_HOME", value);
    EXPECT_EQ(Desktop::DataFolder("game"), folder);
  }
  // The encoding after the dot and the modifier after the @ are dropped and "_" becomes "-"; the C
  // locale names no language and gives en-US.
  for (const auto& [value, language] : {std::pair("pt_BR.UTF-8", "pt-BR"), {"de@euro", "de"}, {"C.UTF-8", "en-US"}}) {
    const ScopedVariable locale("LC_ALL", value);
    EXPECT_EQ(Desktop::SystemLanguage(), language);
  }
}

class ZipFileTest : public testing::Test {
 protected:
  ZipFileTest() {
    SafeFile::Write(folder / "manifest", "short");
    SafeFile::Write(folder / "art/long", longText);
    // Changing into the folder first keeps the names in the archive relative, as the tests expect
    // them.
    const std::string command = "cd '" + folder.Path().string() + "' && zip -qrX bundle.zip manifest art";
    EXPECT_EQ(std::system(command.c_str()), 0);
    bytes = SafeFile::Read(folder / "bundle.zip").value();
  }

  TempFolder folder;
  // Equal characters compress to very little, so the archive stays small enough to be damaged at
  // each of its bytes.
  std::string longText = std::string(50'000, 'x');
  std::string bytes;
};

TEST_F(ZipFileTest, ListsAndReadsEntriesUpToASize) {
  const ZipFile zip(bytes);
  EXPECT_THAT(zip.Names(), ElementsAre("manifest", "art/long"));
  EXPECT_TRUE(zip.Has("manifest"));
  EXPECT_FALSE(zip.Has("long"));
  EXPECT_EQ(zip.Read("art/long", longText.size()), longText);
  // The limit is inclusive: 50,000 bytes may be read with a limit of 50,000, but not with 49,999.
  EXPECT_THROW(zip.Read("art/long", longText.size() - 1), std::runtime_error);
  EXPECT_THROW(zip.Read("long"), std::runtime_error);
}

TEST_F(ZipFileTest, DamageAnywhereGivesAnErrorOrTheTrueContent) {
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    // A zip file is found through the record at its end, so each shortened copy must be refused on
    // opening.
    EXPECT_THROW(ZipFile(bytes.substr(0, at)), std::runtime_error);
    std::string damaged = bytes;
    // XOR with a value other than zero is sure to change the byte.
    damaged[at] ^= 0x55;
    try {
      const ZipFile zip(damaged);
      zip.Names();
      EXPECT_EQ(zip.Read("manifest"), "short") << at;
      // Compared inside EXPECT_TRUE, so a failure does not print 50,000 characters.
      EXPECT_TRUE(zip.Read("art/long") == longText) << at;
    } catch (const std::runtime_error&) {
      continue;  // the other right answer
    }
  }
}

}  // namespace
}  // namespace tindlewick
