/*
 * Runs a command through popen, reads its output to the end and returns it with the exit code.
 */
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace tindlewick {

struct ShellResult {
  int status = -1;
  /// Standard output and standard error together.
  std::string output;
};

inline ShellResult Shell(const std::string& command) {
  ShellResult result;
  // The parentheses make the redirection cover all of "a; b", not just b.
  FILE* const pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
  for (int c; (c = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(c);
  // A command ended by a signal leaves the status at -1.
  if (const int status = pclose(pipe); WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

}  // namespace tindlewick
