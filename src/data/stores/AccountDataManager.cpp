#include "data/stores/AccountDataManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/DeferredSave.h"
#include "data/stores/AccountFile.h"
#include "data/stores/CanSaveEventManager.h"
#include "data/stores/ThingChecker.h"
#include "engine/platform/PlayerFiles.h"
#include "engine/scene/Guarded.h"
#include "framework/definitions/AppConst.h"
#include "framework/definitions/SampleDataKey.h"
#include "helpers/DamagedKeys.h"
#include "helpers/DateTime.h"
#include "helpers/FileWriter.h"
#include "helpers/SafeFile.h"
#include "helpers/StringHelper.h"

namespace tindlewick::AccountDataManager {
namespace {

namespace fs = std::filesystem;

constexpr int writeDiskRate = 15;

/// What the game keeps in the file: a key that is none of these but one of them changed is damage.
constexpr std::string_view kExpectedKeys[] = {
    SampleDataKey::playerDatakey, SampleDataKey::playerGameDatakey, SampleDataKey::playerGameOtherDataKey,
    ThingChecker::kSaveKey,       CanSaveEventManager::kSaveKey,
};

void WriteFile(const FileWriter::OnEnd& onEnd);

struct State {
  std::string nowUserId;
  std::string datafileName = "gameData.gb";
  fs::path dataFilePath;
  /// Present while the store is open.
  std::optional<AccountFile::Items> dataCache;
  /// The content of a damaged file, until a copy of it is safe. Only the file writer's thread reads and clears it.
  std::shared_ptr<std::optional<std::string>> damagedFile;
  bool isFileUnreadable = false;
  DeferredSave rewrite{DeferredSave::FileWrite(WriteFile), writeDiskRate};
};

State& Store() {
  static State state;
  return state;
}

void WriteFile(const FileWriter::OnEnd& onEnd) {
  State& store = Store();
  if (store.isFileUnreadable) throw std::runtime_error("not saving over the unread " + store.dataFilePath.string());
  auto write = [path = store.dataFilePath, content = std::string(AsText(AccountFile::Format(*store.dataCache))),
                damaged = store.damagedFile] {
    if (damaged && *damaged) {
      PlayerFiles::KeepCopy(path, **damaged);
      damaged->reset();
    }
    SafeFile::Write(path, content);
  };
  FileWriter::Add(store.dataFilePath, std::move(write), onEnd);
}

void LogFailure(const std::exception* failure) {
  if (failure) Log::Exception(*failure);
}

void WriteNow() {
  Store().rewrite.Request();
  Store().rewrite.Flush();
}

/// Moves the value under `key` to a free key "asName.damaged-N", and returns that key.
std::string MoveAside(std::string_view key, std::string_view asName) {
  std::string aside;
  for (int number = 1; aside.empty() || HasKey(aside); ++number) aside = fmt::format("{}.damaged-{}", asName, number);
  ByteBuffer::CheckFits(aside.size());
  auto entry = Store().dataCache->extract(std::string(key));
  entry.key() = aside;
  Store().dataCache->insert(std::move(entry));
  SaveData();
  return aside;
}

/// Else what the key held would start afresh without a word, and its value would stay where nobody reads it.
void KeepAsideDamagedKeys() {
  for (const DamagedKeys::Found& found : DamagedKeys::Find(*Store().dataCache, kExpectedKeys)) {
    const std::string aside = MoveAside(found.stored, found.AsideName());
    Log::Error("the account data's " + DamagedKeys::Told(found, aside));
  }
}

/// Anything but a folder in the user's folder's place would fail every save: it is kept aside as a damaged file is.
void ClearTheFolder() {
  const fs::path folder = fileDir();
  const fs::file_status status = fs::symlink_status(folder);
  if (!fs::exists(status) || fs::is_directory(fs::status(folder))) return;
  PlayerFiles::KeepAside(folder, folder.string() + " is no folder", " so that the game can save");
}

void LoadFile() {
  State& store = Store();
  // Nothing is written over the file until it has been read, whatever throws on the way.
  store.isFileUnreadable = true;
  // A write of the file may still be on its way; what a listener of another write throws is no reason to stop.
  Guarded(FileWriter::Finish);
  std::optional<std::string> file =
      PlayerFiles::ReadOrKeepAside(store.dataFilePath, kLongestFile, " and the game goes on without it").content;
  store.isFileUnreadable = false;
  if (!file) return FileWriter::Write(store.dataFilePath, {}, LogFailure);

  AccountFile::Content content = AccountFile::Parse(AsBytes(*file));
  store.dataCache = std::move(content.items);
  KeepAsideDamagedKeys();
  if (content.damage.empty()) return;
  Log::Error(fmt::format("{} is damaged ({}); keeping a copy and going on with {} of its items",
                         store.dataFilePath.string(), content.damage, store.dataCache->size()));
  store.damagedFile = std::make_shared<std::optional<std::string>>(std::move(file));
  WriteNow();
}

DataItem* Find(std::string_view key) {
  auto& items = Store().dataCache;
  if (!items) return nullptr;
  const auto found = items->find(key);
  return found == items->end() ? nullptr : &found->second;
}

template <class T>
T Get(std::string_view key, T defaultValue) {
  const DataItem* item = Find(key);
  const T* value = item ? std::get_if<T>(&item->data) : nullptr;
  return value ? *value : defaultValue;
}

/// The text as the file will hold it.
std::string Storable(std::string_view text) {
  std::string stored = StringHelper::Utf8ToString(AsBytes(text));
  ByteBuffer::CheckFits(stored.size());
  return stored;
}

void Set(std::string_view key, DataItem::Value value, bool isAble, bool isSave) {
  if (key.empty()) return;
  if (!isInit()) return Log::Write(LogType::Exception, "AccountDataManager not init");
  if (const DataItem* old = Find(key); old && old->data.index() != value.index()) KeepAside(key, "it has another type");

  const auto [entry, isNew] = Store().dataCache->try_emplace(Storable(key));
  DataItem& item = entry->second;
  if (isNew) item.addTime = DateTime::Now().Ticks();
  item.data = std::move(value);
  item.isAble = isAble;
  if (isSave) SaveData();
}

}  // namespace

void Init(std::string_view useId, std::string_view fileName) {
  if (isInit()) return;
  State& store = Store();
  std::string user = SafeFile::PlainName(useId);
  if (!fileName.empty()) store.datafileName = SafeFile::PlainName(fileName);
  store.nowUserId = std::move(user);
  Guarded(ClearTheFolder);
  store.dataFilePath = fileDir() / store.datafileName;
  store.dataCache.emplace();
  Guarded(LoadFile);
}

bool isInit() { return Store().dataCache.has_value(); }

void Close(bool isSaveData) {
  if (!isInit()) return;
  if (isSaveData) {
    DeferredSave::FlushAll();
    WriteNow();
    FileWriter::Finish();
  }
  Store().rewrite.Cancel();
  Store().damagedFile.reset();
  Store().dataCache.reset();
}

fs::path accountDataDir() { return fs::path(AppConst::DataDir()) / "AccountData"; }

fs::path fileDir() { return accountDataDir() / Store().nowUserId; }

void SetLong(std::string_view key, std::int64_t value, bool isSave) { Set(key, value, true, isSave); }

void SetInt(std::string_view key, std::int64_t value, bool isSave) { SetLong(key, value, isSave); }

void SetDouble(std::string_view key, double value, bool isSave) { Set(key, value, true, isSave); }

void SetFloat(std::string_view key, float value, bool isSave) { SetDouble(key, value, isSave); }

void SetString(std::string_view key, std::string_view value, bool isSave) {
  Set(key, Storable(value), !value.empty(), isSave);
}

void SetBytes(std::string_view key, std::optional<Bytes> value, bool isSave) {
  if (value) ByteBuffer::CheckFits(value->size());
  Set(key, value.value_or(Bytes()), value.has_value(), isSave);
}

std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) { return Get(key, defaultValue); }

int GetInt(std::string_view key, int defaultValue) { return static_cast<int>(GetLong(key, defaultValue)); }

double GetDouble(std::string_view key, double defaultValue) { return Get(key, defaultValue); }

float GetFloat(std::string_view key, float defaultValue) { return static_cast<float>(GetDouble(key, defaultValue)); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
  // Only a damaged file holds text that is not UTF-8; it is kept as it stands and read as the replacement characters.
  const DataItem* item = Find(key);
  const std::string* text = item ? std::get_if<std::string>(&item->data) : nullptr;
  return text ? StringHelper::Utf8ToString(AsBytes(*text)) : std::string(defaultValue);
}

std::optional<Bytes> GetBytes(std::string_view key, std::optional<Bytes> defaultValue) {
  const DataItem* item = Find(key);
  if (!item || item->type() != SerializeDataType::Bytes) return defaultValue;
  if (!item->isAble) return std::nullopt;
  return std::get<Bytes>(item->data);
}

bool HasKey(std::string_view key) { return Find(key) != nullptr; }

bool CheckIsOutTime(std::string_view key, double outTime, bool isOutTimeDelete, bool isSave) {
  const DataItem* item = Find(key);
  if (!item) return true;
  // A damaged file may hold any time.
  const std::int64_t age = DateTime::Now().Ticks() - std::max<std::int64_t>(item->addTime, 0);
  const bool isExpired = static_cast<double>(age) > outTime * TimeSpan::kTicksPerSecond;
  if (isExpired && isOutTimeDelete) DeleteKey(key, isSave);
  return isExpired;
}

void SaveData() {
  if (isInit()) Store().rewrite.Request();
}

void KeepAside(std::string_view key, std::string_view reason) {
  if (!HasKey(key)) return;
  const std::string aside = MoveAside(key, key);
  Log::Error(fmt::format("the stored \"{}\" cannot be read ({}); it is kept as \"{}\"", key, reason, aside));
}

void DeleteKey(std::string_view key, bool isSave) {
  if (!isInit() || Store().dataCache->empty()) return;
  Store().dataCache->erase(std::string(key));
  if (isSave) SaveData();
}

void DeleteAll() {
  State& store = Store();
  if (isInit() && store.dataCache->empty()) return;
  FileWriter::Finish();
  if (!store.dataFilePath.empty()) fs::remove(store.dataFilePath);
  if (!isInit()) return;
  Close(false);
  Init(store.nowUserId);
}

void Clearn() {
  FileWriter::Finish();
  fs::remove_all(accountDataDir());
  fs::create_directories(accountDataDir());
}

}  // namespace tindlewick::AccountDataManager
