#include "data/player/PlayerDataBase.h"

#include "data/DeferredSave.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerGD.h"
#include "data/player/PlayerGOD.h"
#include "data/stores/StoredJson.h"

namespace tindlewick {
namespace {

template <class T>
struct Holder {
  std::optional<T> record;
  std::string pendingKey;
  DeferredSave pending{[] { StoredJson::Store(Get().pendingKey, *Get().record); }};

  static Holder& Get() {
    static Holder holder;
    return holder;
  }
};

}  // namespace

template <class T>
T& PlayerDataBase<T>::Unsaved() {
  std::optional<T>& record = Holder<T>::Get().record;
  if (!record) record.emplace().init();
  return *record;
}

template <class T>
T& PlayerDataBase<T>::w() {
  T& record = Unsaved();
  record.save();
  return record;
}

template <class T>
T PlayerDataBase<T>::Init(std::string_view key) {
  return StoredJson::Load<T>(key).value_or(Holder<T>::Get().record.value_or(T()));
}

template <class T>
void PlayerDataBase<T>::Save(std::string_view key) {
  Holder<T>& holder = Holder<T>::Get();
  if (!holder.record) return;
  if (!holder.pending.IsPending()) holder.pendingKey = key;
  holder.pending.Request();
}

template <class T>
void PlayerDataBase<T>::Save() {
  if (std::optional<T>& record = Holder<T>::Get().record) record->save();
}

template <class T>
void PlayerDataBase<T>::Clearn() {
  Save();
  // At once, or an access later in this frame would load the old text.
  Holder<T>::Get().pending.Flush();
  // A retry of that save, had it failed, would write the record that is dropped here.
  Holder<T>::Get().pending.Cancel();
  Holder<T>::Get().record.reset();
}

template <class T>
void PlayerDataBase<T>::init() {
  static_cast<T&>(*this) = Init(T::kKey);
}

template <class T>
void PlayerDataBase<T>::save() {
  Save(T::kKey);
}

template class PlayerDataBase<PlayerData>;
template class PlayerDataBase<PlayerGD>;
template class PlayerDataBase<PlayerGOD>;

}  // namespace tindlewick
