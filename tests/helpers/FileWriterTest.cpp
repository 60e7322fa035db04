#include "helpers/FileWriter.h"

#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "helpers/SafeFile.h"
#include "support/HeldWriter.h"
#include "support/OwnProcess.h"
#include "support/TempFolder.h"

namespace tindlewick {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class FileWriterTest : public testing::Test {
 protected:
  /// Tells the end of a write, under its name, into `ends`.
  FileWriter::OnEnd Noting(std::string name) {
    return
        [this, name](const std::exception* failure) { ends.push_back(failure ? name + ": " + failure->what() : name); };
  }

  /// A write that the writer notes in `ran`, which only its thread touches until Finish.
  void Add(const std::string& file, std::string name) {
    FileWriter::Add(
        folder / file, [this, name] { ran.push_back(name); }, Noting(name));
  }

  TempFolder folder;
  std::vector<std::string> ends;
  std::vector<std::string> ran;
};

TEST_F(FileWriterTest, ThreadedWritesRunInTheOrderAskedAndALaterOneTakesThePlaceOfOneNotBegun) {
  HeldWriter held;
  Add("a", "a1");
  Add("b", "b1");
  Add("a", "a2");
  FileWriter::Add(
      folder / "c", [] { throw std::runtime_error("the disk is full"); }, Noting("c"));
  Add("d", "d1");
  FileWriter::Write(folder / "e", "first", Noting("e1"));
  FileWriter::Write(folder / "e", "second", Noting("e2"));
  FileWriter::TakeEnded();
  EXPECT_THAT(ends, ElementsAre()) << "nothing is told before it ends";

  held.Release();
  FileWriter::Finish();
  EXPECT_THAT(ran, ElementsAre("b1", "a2", "d1"));
  // The one that was dropped is told how the one in its place ended; a failure stops no other write.
  EXPECT_THAT(ends, ElementsAre("b1", "a1", "a2", "c: the disk is full", "d1", "e1", "e2"));
  EXPECT_EQ(SafeFile::Read(folder / "e"), "second");
}

TEST_F(FileWriterTest, ThreadedFinishWaitsForTheWriteUnderWayAndForThoseQueuedBehindIt) {
  std::promise<void> begun;
  FileWriter::Add(
      folder / "slow",
      [&begun, file = folder / "slow"] {
        begun.set_value();
        std::this_thread::sleep_for(50ms);
        SafeFile::Write(file, "slow");
      },
      Noting("slow"));
  begun.get_future().wait();
  FileWriter::Write(folder / "next", "next", Noting("next"));
  FileWriter::Finish();
  EXPECT_THAT(ends, ElementsAre("slow", "next"));
  EXPECT_EQ(SafeFile::Read(folder / "slow"), "slow");
  EXPECT_EQ(SafeFile::Read(folder / "next"), "next");
}

// Threads do not survive a fork: the child must not wait for its parent's writer.
TEST_F(FileWriterTest, AForkedChildWritesWithAWriterOfItsOwn) {
  FileWriter::Write(folder / "parent", "before");
  FileWriter::Finish();
  EXPECT_TRUE(SucceedsInChild([&] {
    FileWriter::Write(folder / "child", "child");
    FileWriter::Finish();
    return SafeFile::Read(folder / "child") == "child";
  }));
  FileWriter::Write(folder / "parent", "after");
  FileWriter::Finish();
  EXPECT_EQ(SafeFile::Read(folder / "parent"), "after");
}

}  // namespace
}  // namespace tindlewick
