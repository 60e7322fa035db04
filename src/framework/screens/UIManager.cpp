/*
 * Opens, orders and closes screens, keeping one shared item for each asset key. Opening finds or
 * adds the item and loads its node if it has none; ShowUI then places the node, moves the item to
 * the end of the open list and runs the callbacks. Closing takes the item off that list and either
 * hides the node for reuse or forgets the item and destroys the node. Hooks and callbacks may
 * themselves open or close screens, so items and nodes are checked again after they have run.
 */
#include "framework/screens/UIManager.h"

#include "engine/input/Input.h"
#include "framework/SchudleManger.h"
#include "framework/resources/ResourceManager.h"

namespace tindlewick {
namespace {

void LoadScreen(const GameAsset& asset, bool isSpecilUI, PanelCallback onLoaded) {
  ResourceManager& resources = ResourceManager::I();
  if (isSpecilUI) return resources.LoadSpecilAsset<UnplacedNode>(asset.abName, asset.assetName, std::move(onLoaded));
  resources.LoadAsset<UnplacedNode>(asset, std::move(onLoaded));
}

/// False when the screen's own hooks have destroyed it.
bool PutInFront(Node* screen, Node* parent) {
  // An unplaced copy runs its first hooks when it gets this parent, so the screen may be gone by
  // the end of the function.
  screen->SetParent(parent ? parent : UIManager::UIRoot());
  screen->SetAsLastSibling();
  screen->SetActive(true);
  return !screen->IsDestroyed();
}

}  // namespace

Node* UIManager::UIRoot() {
  static Handle<Node> uiRoot;
  // Looked up again whenever the remembered node has died.
  if (!uiRoot) uiRoot = Util::Child(World::I().FindNode("Canvas"), "UIRoot");
  return uiRoot;
}

Node* UIManager::OpenUISync(const GameAsset& asset, Node* parent) {
  if (!asset) return nullptr;
  const Item item = FindOrAddItem(asset);
  item->parent = parent;
  if (item->uiObj) {
    ShowUI(item);
  } else {
    // If an asynchronous load of the same screen is still under way, this copy takes its place;
    // the later one finds `uiObj` set and is destroyed in OnLoaded.
    OnLoaded(item, ResourceManager::I().LoadAsset<UnplacedNode>(asset));
  }
  return item->uiObj;
}

void UIManager::OpenTempUI(const GameAsset& asset, PanelCallback callBack, Node* parent, bool isSpecilUI) {
  // A temporary screen gets no item, so Close and CloseAll do not reach it. Should the parent die
  // during the load, the screen goes under UIRoot.
  LoadScreen(asset, isSpecilUI, [callBack = std::move(callBack), place = Handle(parent)](Node* screen) {
    if (screen && PutInFront(screen, place)) callBack(screen);
  });
}

void UIManager::Close(const GameAsset& asset, bool isDestroy, bool isDestroyAb) {
  if (const Item item = FindItem(asset)) {
    CloseItem(item, isDestroy);
    // Comes after the node's destruction, because a living node may still be the user that keeps
    // its bundle loaded.
    if (isDestroy && isDestroyAb) ResourceManager::I().UnloadUnUseAssetBundle(false);
  }
  Util::ClearMemory();
}

void UIManager::DelayColse(const GameAsset& asset, float time, bool isDestroy, bool isDestroyAb) {
  const Item item = FindItem(asset);
  if (!item) return;
  // The screen is still loading. Once its item is forgotten, OnLoaded discards the node that
  // arrives.
  if (!item->uiObj) return Forget(item);
  // A second call during the delay stops here, so the will-close callback runs once.
  if (!EngineExtention::GetUIIsOpen(item->uiObj)) return;
  EngineExtention::SetUIIsOpen(item->uiObj, false);
  EngineExtention::ExecuteWillCloseCallback(item->uiObj);
  const auto close = [this, closing = item->asset, isDestroy, isDestroyAb] { Close(closing, isDestroy, isDestroyAb); };
  SchudleManger::I().Schudle({this, close}, time, this);
}

void UIManager::CloseAll(const std::vector<GameAsset>& except, bool isDestroy, bool isDestroyAb) {
  // Works on a copy because CloseItem may erase from the original table.
  std::map<std::string, Item> closing = m_allUIItem;
  for (const GameAsset& asset : except) closing.erase(asset.ToString());
  for (const auto& [key, item] : closing) CloseItem(item, isDestroy);
  if (isDestroy && isDestroyAb) ResourceManager::I().UnloadUnUseAssetBundle(false);
}

std::optional<GameAsset> UIManager::GetNowUI() const {
  // The last item is the one shown most recently, so the search runs from the end.
  for (auto item = _openUiList.rbegin(); item != _openUiList.rend(); ++item) {
    if ((*item)->uiObj) return (*item)->asset;
  }
  return std::nullopt;
}

int UIManager::NowMajorUIType() const {
  int foremost = GameMajorUIType::None;
  for (const Item& item : _openUiList) {
    // Screens without a type leave the value as it was: types 1, none, 2, none from back to front
    // give 2.
    if (item->uiObj) foremost = item->asset.data.value_or(foremost);
  }
  return foremost;
}

bool UIManager::lockUI() const { return Input::I().locked; }

void UIManager::SetLockUI(bool isLocked) { Input::I().locked = isLocked; }

void UIManager::Open(const GameAsset& asset, AddComponent type, PanelCallback callBack, Node* parent, bool isSpecilUI) {
  if (!asset) return;
  const Item item = FindOrAddItem(asset);
  // Set even while a load is running, so the latest call's type, callback and parent apply when
  // the node arrives.
  item->type = type;
  item->callBack = std::move(callBack);
  item->parent = parent;
  if (item->uiObj) return ShowUI(item);
  if (item->isLoadingAsset()) return;

  const auto token = std::make_shared<char>();
  item->loadToken = token;
  // The token is captured but not read: this ties it to the callback's life, which also ends if
  // the load is dropped without a call.
  LoadScreen(asset, isSpecilUI, {this, [this, item, token](Node* screen) { OnLoaded(item, screen); }});
}

UIManager::Item UIManager::FindItem(const GameAsset& asset) const {
  const auto entry = m_allUIItem.find(asset.ToString());
  return entry == m_allUIItem.end() ? nullptr : entry->second;
}

UIManager::Item UIManager::FindOrAddItem(const GameAsset& asset) {
  Item& item = m_allUIItem[asset.ToString()];
  // An existing item keeps the asset it was created with, including its `data`.
  if (!item) item = std::make_shared<UIItem>(UIItem{.asset = asset});
  return item;
}

void UIManager::OnLoaded(const Item& item, Node* screen) {
  item->loadToken.reset();
  // The item may have been forgotten during the load, or replaced by a newer one under the same
  // key, or given a node by OpenUISync. In each case this copy is surplus.
  const bool isAwaited = FindItem(item->asset) == item && !item->uiObj;
  if (!isAwaited) {
    if (screen) screen->DestroyNow();
    return;
  }
  // Forgetting the item lets a later open start a fresh load.
  if (!screen) return Forget(item);
  item->uiObj = screen;
  ShowUI(item);
}

void UIManager::ShowUI(const Item& item) {
  if (!PutInFront(item->uiObj, item->parent)) return;
  std::erase(_openUiList, item);
  _openUiList.push_back(item);
  EngineExtention::SetUIIsOpen(item->uiObj, true);
  if (item->type) item->type(*item->uiObj);
  // Checked again because the call above may have destroyed the screen.
  if (item->uiObj) item->callBack(item->uiObj);
}

void UIManager::CloseItem(const Item& item, bool isDestroy) {
  // A close callback that closes its own screen returns here instead of recursing.
  if (std::exchange(item->isClosing, true)) return;
  const auto leaveStack = [&] {
    std::erase(_openUiList, item);
    EngineExtention::SetUIIsOpen(item->uiObj, false);
  };
  leaveStack();
  EngineExtention::ExecuteCloseCallback(item->uiObj);
  // A callback may have opened the screen again, but the close goes through.
  leaveStack();
  item->isClosing = false;

  // The item stays in the table, so the next open shows this same node without loading.
  if (item->uiObj && !isDestroy) return item->uiObj->SetActive(false);
  // Done before the node is destroyed, so hooks that run then no longer find this item and may
  // open the screen afresh.
  Forget(item);
  if (item->uiObj) item->uiObj->DestroyNow();
}

void UIManager::Forget(const Item& item) {
  std::erase(_openUiList, item);
  // The key may already belong to a newer item, which must stay.
  if (FindItem(item->asset) == item) m_allUIItem.erase(item->asset.ToString());
}

}  // namespace tindlewick
