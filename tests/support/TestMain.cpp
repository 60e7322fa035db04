#include <fnmatch.h>
#include <gmock/gmock.h>

#include "support/OwnProcess.h"

namespace {

using tindlewick::SucceedsInChild;

class FailurePrinter : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    // Flushed at once, so that a test that then crashes has said what failed.
    if (result.failed()) std::cout << result << '\n' << std::flush;
  }
};

bool MatchesAny(std::string_view patterns, const std::string& name) {
  std::istringstream list{std::string(patterns)};
  for (std::string pattern; std::getline(list, pattern, ':');) {
    if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
  }
  return false;
}

std::vector<std::string> SelectedTests() {
  const std::string filter = GTEST_FLAG_GET(filter);
  const std::size_t dash = filter.find('-');
  const std::string wanted = dash == 0 ? "*" : filter.substr(0, dash);
  const std::string unwanted = dash == filter.npos ? "" : filter.substr(dash + 1);
  std::vector<std::string> names;
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int s = 0; s < all.total_test_suite_count(); ++s) {
    const testing::TestSuite& suite = *all.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
      if (MatchesAny(wanted, name) && !MatchesAny(unwanted, name)) names.push_back(name);
    }
  }
  return names;
}

}  // namespace

void tindlewick::InOwnProcess(const std::function<void()>& part) {
  const bool succeeded = SucceedsInChild([&] {
    try {
      part();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    return !testing::Test::HasFailure();
  });
  EXPECT_TRUE(succeeded) << "a part of the test failed in its own process";
}

// The app has no code to reset itself, so every test gets a process of its own, under CTest or not.
int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const std::vector<std::string> tests = SelectedTests();
  if (GTEST_FLAG_GET(list_tests) || tests.size() <= 1) return RUN_ALL_TESTS();

  std::size_t failed = 0;
  for (const std::string& test : tests) {
    GTEST_FLAG_SET(filter, test);
    const bool passed = SucceedsInChild([] {
      testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
      delete listeners.Release(listeners.default_result_printer());
      listeners.Append(new FailurePrinter);
      return RUN_ALL_TESTS() == 0;
    });
    std::printf("%s %s\n", passed ? "ok    " : "FAILED", test.c_str());
    failed += !passed;
  }
  std::printf("%zu passed, %zu failed\n", tests.size() - failed, failed);
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
