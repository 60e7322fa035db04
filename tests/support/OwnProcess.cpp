#include "support/OwnProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace tindlewick {

bool SucceedsInChild(const std::function<bool()>& body) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child != 0) {
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0;
  }
  // Nothing may unwind into the parent's objects: their destructors would remove its files.
  try {
    std::exit(body() ? EXIT_SUCCESS : EXIT_FAILURE);
  } catch (const std::exception& error) {
    std::puts(error.what());
    std::exit(EXIT_FAILURE);
  }
}

}  // namespace tindlewick
