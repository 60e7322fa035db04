#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>

namespace tindlewick {

/// An untyped JSON value whose members keep their order. This header only names it, which is all that other headers
/// need; a source file that looks inside one includes helpers/JsonHelper.h.
using Json = nlohmann::ordered_json;

/// A text that is not JSON, or JSON that does not fit the type it is read into.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tindlewick
