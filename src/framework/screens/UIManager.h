#pragma once

#include <map>

#include "framework/extensions/EngineExtention.h"
#include "framework/screens/UITypeDefine.h"
#include "framework/singletons/SingleObject.h"

namespace tindlewick {

/// Opens, stacks and closes the screens of the panel front end. A screen's first hooks run when it is already under
/// its parent.
class UIManager : public SingleObject<UIManager> {
 public:
  /// "Canvas/UIRoot" of the present scene, or null.
  static Node* UIRoot();

  /// Shows the screen in front, under `parent` or the root, and calls back with it. One that has to be loaded from a
  /// bundle comes later, as the last call meanwhile asked for it; one that cannot be loaded calls nothing.
  void OpenUI(const GameAsset& asset, PanelCallback callBack = {}, Node* parent = nullptr, bool isSpecilUI = false) {
    Open(asset, nullptr, std::move(callBack), parent, isSpecilUI);
  }
  /// The same, adding a T to a screen that has none.
  template <class T>
  void OpenUI(const GameAsset& asset, PanelCallback callBack = {}, Node* parent = nullptr, bool isSpecilUI = false) {
    Open(
        asset, [](Node& screen) { screen.GetOrAdd<T>(); }, std::move(callBack), parent, isSpecilUI);
  }
  /// Loads at once in any mode; null when that fails.
  Node* OpenUISync(const GameAsset& asset, Node* parent = nullptr);
  /// A copy of its own every time, of which the manager keeps no record.
  void OpenTempUI(const GameAsset& asset, PanelCallback callBack = {}, Node* parent = nullptr, bool isSpecilUI = false);

  /// Runs the close callbacks, then destroys the screen at once or hides it for its next opening. One that is still
  /// loading will not be shown. `isDestroyAb` also unloads the bundles that have fallen out of use.
  void Close(const GameAsset& asset, bool isDestroy = true, bool isDestroyAb = true);
  /// Marks an open screen as closed and runs its will-close callbacks now; it stays in front until Close, `time`
  /// seconds later.
  void DelayColse(const GameAsset& asset, float time, bool isDestroy = true, bool isDestroyAb = true);
  void CloseAll(const std::vector<GameAsset>& except = {}, bool isDestroy = true, bool isDestroyAb = true);

  /// The screen in front.
  std::optional<GameAsset> GetNowUI() const;
  /// The GameMajorUIType of the foremost screen that has one.
  int NowMajorUIType() const;

  /// While it is locked, no control reacts.
  bool lockUI() const;
  void SetLockUI(bool isLocked);

 private:
  using AddComponent = void (*)(Node& screen);

  struct UIItem {
    /// The loader holds the token with its callback, so a load that it gives up in silence ends too.
    bool isLoadingAsset() const { return !loadToken.expired(); }

    GameAsset asset;
    PanelCallback callBack;
    AddComponent type = nullptr;
    Handle<Node> uiObj;
    Handle<Node> parent;
    std::weak_ptr<const void> loadToken;
    bool isClosing = false;
  };
  /// Shared, since a screen's hooks and callbacks may close it while the manager is still at work on it.
  using Item = std::shared_ptr<UIItem>;

  void Open(const GameAsset& asset, AddComponent type, PanelCallback callBack, Node* parent, bool isSpecilUI);
  Item FindItem(const GameAsset& asset) const;
  Item FindOrAddItem(const GameAsset& asset);
  void OnLoaded(const Item& item, Node* screen);
  void ShowUI(const Item& item);
  void CloseItem(const Item& item, bool isDestroy);
  void Forget(const Item& item);

  std::map<std::string, Item> m_allUIItem;
  /// The last is in front. A screen that went with its scene no longer counts.
  std::vector<Item> _openUiList;
};

}  // namespace tindlewick
