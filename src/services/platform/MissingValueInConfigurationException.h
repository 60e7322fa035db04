/*
 * Reports a configuration value that is absent, as a runtime_error that can also carry the
 * exception that led to it.
 */
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace tindlewick {

class MissingValueInConfigurationException : public std::runtime_error {
 public:
  explicit MissingValueInConfigurationException(const std::string& message = "a value is missing in the configuration",
                                                std::exception_ptr innerError = nullptr)
      : std::runtime_error(message), inner(std::move(innerError)) {}

  // Null unless a cause was passed, so test it before std::rethrow_exception.
  std::exception_ptr inner;
};

}  // namespace tindlewick
