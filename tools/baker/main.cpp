/*
 * Reads the products from the first folder and bakes them into the second; exits with 2 on a wrong
 * argument count and 1 on an exception.
 */
#include <fmt/format.h>
#include <exception>

#include "Oven.h"
#include "Sources.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: tindlewick-bake ASSETS_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  try {
    const std::vector<tindlewick::Product> products = tindlewick::ReadSources(argv[1]);
    fmt::print("Baked {} of {} files\n", tindlewick::Bake(products, argv[2]), products.size());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
