/*
 * Brings an output folder up to date with a list of products. Bake compares each product's
 * fingerprint with the one in the ledger of the last bake, deletes files that have left the list,
 * and has worker threads write the stale ones. The ledger is saved both before and after the
 * writing, and the second save must wait until all workers are done.
 */
#include "Oven.h"

#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <map>
#include <thread>

namespace tindlewick {
namespace {

namespace fs = std::filesystem;

/// The fingerprint of each file that the baker has written.
using Ledger = std::map<std::string, size_t>;

constexpr const char* kLedgerFile = ".ledger";
// Equal to what `before[...]` in Bake gives for a file without an entry, so unfinished and unknown
// files both count as stale.
constexpr size_t kUnfinished = 0;

Ledger ReadLedger(const fs::path& folder) {
  Ledger ledger;
  std::ifstream stream(folder / kLedgerFile);
  size_t fingerprint = 0;
  // The name is the rest of the line, so it may contain spaces. A missing ledger reads as an empty
  // one.
  for (std::string file; stream >> fingerprint >> std::ws && std::getline(stream, file);) ledger[file] = fingerprint;
  return ledger;
}

void WriteLedger(const fs::path& folder, const Ledger& ledger) {
  std::string text;
  for (const auto& [file, fingerprint] : ledger) text += fmt::format("{} {}\n", fingerprint, file);
  WriteFile(folder / kLedgerFile, text);
}

/// A new build of the baker may draw differently, so its date is part of every fingerprint.
size_t Fingerprint(const Product& product) {
  static const auto built = fs::last_write_time("/proc/self/exe").time_since_epoch().count();
  return std::hash<std::string>()(std::to_string(built) + product.recipe);
}

// Climbs from the file until `remove` returns false, as it does for a directory that still holds
// something. `file` must be relative, so that the climb ends at an empty path and spares `folder`
// itself.
void RemoveWithEmptyParents(const fs::path& folder, fs::path file) {
  std::error_code notEmpty;
  while (!file.empty() && fs::remove(folder / file, notEmpty)) file = file.parent_path();
}

void WriteAll(const std::vector<const Product*>& products, const fs::path& folder) {
  for (const Product* product : products) fs::create_directories((folder / product->file).parent_path());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i; (i = next++) < products.size();) products[i]->write(folder / products[i]->file);
  };
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::future<void>& worker : workers) worker = std::async(std::launch::async, work);
  // Rethrows a worker's exception, so that Bake stops with the unfinished marks still in the
  // ledger.
  for (std::future<void>& worker : workers) worker.get();
}

}  // namespace

size_t Bake(const std::vector<Product>& products, const fs::path& folder) {
  fs::create_directories(folder);
  Ledger before = ReadLedger(folder);
  Ledger after;
  std::vector<const Product*> stale;
  for (const Product& product : products) {
    after[product.file] = Fingerprint(product);
    if (before[product.file] != after[product.file] || !fs::exists(folder / product.file)) stale.push_back(&product);
  }
  for (const auto& [file, fingerprint] : before) {
    if (!after.contains(file)) RemoveWithEmptyParents(folder, file);
  }

  // A bake that fails or is interrupted must leave no half-made file that passes for a finished one.
  Ledger meanwhile = after;
  for (const Product* product : stale) meanwhile[product->file] = kUnfinished;
  WriteLedger(folder, meanwhile);
  WriteAll(stale, folder);
  WriteLedger(folder, after);
  return stale.size();
}

void WriteFile(const fs::path& file, const std::string& bytes) {
  std::ofstream stream(file, std::ios::binary);
  // Flushing brings a full disk to light here; the destructor would swallow the error.
  if (!(stream << bytes).flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace tindlewick
