#include "framework/extensions/NumberEnglish.h"

#include <array>
#include <cstdlib>

namespace tindlewick::NumberEnglish {
namespace {

constexpr std::array nEnglish0_19 = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                                     "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                                     "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::array nEnglishTenTimes = {"twenty",  "thirty", "forty",  "fifty",      "sixty",
                                         "seventy", "eighty", "ninety", "one hundred"};

}  // namespace

std::string Get(int number) {
  const std::size_t n = std::llabs(number);
  if (n < nEnglish0_19.size()) return nEnglish0_19[n];
  const std::size_t tensIndex = n / 10 - 2;
  if (tensIndex >= nEnglishTenTimes.size()) return std::to_string(n);
  const std::string tens = nEnglishTenTimes[tensIndex];
  return n % 10 == 0 ? tens : tens + "-" + nEnglish0_19[n % 10];
}

}  // namespace tindlewick::NumberEnglish
