#pragma once

#include <string>

namespace tindlewick::NumberEnglish {

/// The magnitude in words, such as "twenty-one"; in digits above 109, where the words end.
std::string Get(int number);

}  // namespace tindlewick::NumberEnglish
