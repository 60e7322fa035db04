#pragma once

#include <any>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/ByteBuffer.h"
#include "engine/scene/Guarded.h"
#include "framework/singletons/SingleObject.h"

namespace tindlewick {

/// A record of a database file: it reads and writes its own fields. A record type may also have the static functions
/// `ReadHead` and `WriteHead`, each taking the buffer, for what comes before the records.
template <class T>
concept IGameDataBase = std::default_initializable<T> && requires(T& record, ByteBuffer& buffer) {
  record.ReadLine(buffer);
  std::as_const(record).WriteLine(buffer);
};

/// One user's files of records, each a list of one type that stays in memory once it is read. A file is called
/// name + type + index, which must be a plain name, as must a user id: others throw std::invalid_argument. Files are
/// replaced atomically, and their errors go to the caller. While it is closed it finds and changes nothing.
class GameDataBaseManger : public SingleObject<GameDataBaseManger> {
 public:
  template <class T>
  using Condition = Delegate<bool(const T&)>;

  static std::filesystem::path dataBaseDir();
  static std::filesystem::path GetDataBaseFilePath(std::string_view userId, std::string_view name,
                                                   std::string_view type = {}, int index = 1);
  std::filesystem::path dataBaseFileDir() const { return dataBaseDir() / nowUserId; }

  /// Ignored while it is open.
  void Init(std::string_view userId = "guest");
  bool isInited() const { return isOpen_; }
  void Close();
  /// Deletes the files of all users.
  void Clearn();

  /// The kept list, or null when there is no file or an empty one.
  template <IGameDataBase T>
  std::vector<T>* ReadData(std::string_view name, std::string_view type = {}, int index = 1) {
    if (!isOpen_) return nullptr;
    const std::filesystem::path path = PathOf(name, type, index);
    if (std::vector<T>* kept = Kept<T>(path)) return kept;
    const std::string file = ReadFile(path);
    return file.empty() ? nullptr : &Keep(path, Parse<T>(AsBytes(file)));
  }

  template <IGameDataBase T, std::predicate<const T&> Filter>
  std::vector<T> ReadData(std::string_view name, Filter filter, std::string_view type = {}, int index = 1) {
    std::vector<T> chosen;
    if (const auto* all = ReadData<T>(name, type, index)) std::ranges::copy_if(*all, back_inserter(chosen), filter);
    return chosen;
  }

  template <IGameDataBase T>
  void InsertData(std::string_view name, T record, bool isSave = true, std::string_view type = {}, int index = 1) {
    if (!isOpen_) return;
    const std::filesystem::path path = PathOf(name, type, index);
    std::vector<T>* kept = ReadData<T>(name, type, index);
    if (isSave) {
      std::string file = ReadFile(path);
      file += AsText(Format<T>({&record, 1}, file.empty()));
      WriteFile(path, AsBytes(file));
    }
    (kept ? *kept : Keep<T>(path, {})).push_back(std::move(record));
  }

  /// Rewrites the file from `list`, or else from the kept list; with neither it holds the head alone.
  template <IGameDataBase T>
  void SaveData(std::string_view name, const std::vector<T>* list = nullptr, std::string_view type = {},
                int index = 1) {
    if (!isOpen_) return;
    const std::filesystem::path path = PathOf(name, type, index);
    if (!list) list = Kept<T>(path);
    WriteFile(path, Format(list ? std::span(*list) : std::span<const T>(), true));
  }

  /// Without a condition it deletes every record.
  template <IGameDataBase T>
  void DeleteData(std::string_view name, const Condition<T>& condition = {}, bool isSave = true,
                  std::string_view type = {}, int index = 1) {
    std::vector<T>* list = ReadData<T>(name, type, index);
    if (!list || list->empty()) return;
    std::erase_if(*list, [&](const T& record) { return !condition || condition(record); });
    if (isSave) SaveData(name, list, type, index);
  }

  /// Forgets the kept list and deletes the file.
  void CleranDB(std::string_view name, std::string_view type = {}, int index = 1);
  /// Forgets the kept list only.
  void ClearnCache(std::string_view name, std::string_view type = {}, int index = 1);

 private:
  template <class T>
  static std::vector<T> Parse(ByteSpan file) {
    ByteBuffer buffer(file);
    if constexpr (requires { T::ReadHead(buffer); }) Guarded([&] { T::ReadHead(buffer); });
    std::vector<T> records;
    while (!buffer.AtEnd()) {
      const int start = buffer.readPos();
      records.emplace_back().ReadLine(buffer);
      if (buffer.readPos() == start) throw std::logic_error("a record must read at least one byte");
    }
    return records;
  }

  template <class T>
  static Bytes Format(std::span<const T> records, [[maybe_unused]] bool withHead) {
    ByteBuffer buffer;
    if constexpr (requires { T::WriteHead(buffer); }) {
      if (withHead) Guarded([&] { T::WriteHead(buffer); });
    }
    for (const T& record : records) record.WriteLine(buffer);
    return buffer.ToBytes();
  }

  /// Throws std::bad_any_cast when the file is kept as another type.
  template <class T>
  std::vector<T>* Kept(const std::filesystem::path& path) {
    const auto found = _allDataBaseCahe.find(path);
    return found == _allDataBaseCahe.end() ? nullptr : &std::any_cast<std::vector<T>&>(found->second);
  }

  template <class T>
  std::vector<T>& Keep(const std::filesystem::path& path, std::vector<T> records) {
    return _allDataBaseCahe[path].emplace<std::vector<T>>(std::move(records));
  }

  static std::string ReadFile(const std::filesystem::path& path);
  static void WriteFile(const std::filesystem::path& path, ByteSpan content);
  std::filesystem::path PathOf(std::string_view name, std::string_view type, int index) const;

  /// Empty after `Close`.
  std::string nowUserId = "guest";
  bool isOpen_ = false;
  std::map<std::filesystem::path, std::any> _allDataBaseCahe;
};

}  // namespace tindlewick
