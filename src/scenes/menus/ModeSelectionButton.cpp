/*
 * Routes a tap on a tile by its modeID and singleMode: the special IDs open the shop, a link or
 * more games, a single-hand tile starts its machine, and a multi-hand tile opens its menu of hand
 * counts. A choice in that menu goes through StartWithHands, which sets the shared
 * GameCore::multiHands before the screen starts the machine. The menu's tweens use the tile as
 * their owner, so opening and closing both begin from a clean stop.
 */
#include "scenes/menus/ModeSelectionButton.h"

#include "engine/animation/Tween.h"
#include "engine/scene/World.h"
#include "engine/templates/Bindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Groups.h"
#include "scenes/SceneSound.h"
#include "scenes/game/GameCore.h"
#include "scenes/menus/ModeSelection.h"
#include "services/tools/HapticFeedbackController.h"
#include "widgets/drawing/ColorTool.h"

namespace tindlewick {
namespace {

// Adds the group on first use, so a template need not carry one for its parts to fade.
CanvasGroup& GroupOf(Node& node) {
  CanvasGroup* group = node.Get<CanvasGroup>();
  return group ? *group : *node.Add<CanvasGroup>();
}

void Haptic() {
  if (HapticFeedbackController* haptics = HapticFeedbackController::instance()) {
    haptics->Trigger(HapticFeedbackController::FeedbackType::SelectionChange);
  }
}

}  // namespace

void ModeSelectionButton::OnStart() {
  // Only a multi-hand tile has the menu of hand counts.
  RequireBindings(*this, {"multiSelectionHolder", "multiBackground", "multiBackgroundShadow", "tripleButton",
                          "fiveButton", "tenButton"});
  // The hand-count menu opens within the tile's own bounds, so the tile keeps its place in the grid.
  if (Node* screen = World::I().FindNode("ModeSelection")) modeSelection = screen->Get<ModeSelection>();
}

void ModeSelectionButton::ModeSelectedPressed() {
  SceneSound::Button();
  ModeSelection* screen = ModeSelection::instance();
  if (modeID == "FreeCoins") {
    if (screen) screen->OpenShop();
    return;
  }
  if (modeID == "SD") {
    if (screen) screen->OpenSdURL();
    return;
  }
  if (modeID == "MoreGames") {
    if (screen) screen->OpenMoreGames();
    return;
  }
  // The three special IDs have returned by now, so only taps on machine tiles are felt.
  Haptic();
  if (!singleMode) return ShowMultiMenu();
  // The count is shared by all tiles, so a 5 left by an earlier multi-hand choice has to be
  // cleared before a single-hand start.
  GameCore::multiHands = 0;
  if (screen) screen->StartGame(modeID);
}

void ModeSelectionButton::StartWithHands(int hands) {
  SceneSound::Button();
  Haptic();
  GameCore::multiHands = hands;
  if (ModeSelection* screen = ModeSelection::instance()) screen->StartGame(modeID);
}

void ModeSelectionButton::SetTileInteractable(bool interactable) {
  // The tile's button is its logo, which the open menu covers.
  modeLogo->Require<Button>()->interactable = interactable;
}

void ModeSelectionButton::ShowMultiMenu() {
  // A menu opened again within 0.25 seconds would otherwise have old and new tweens writing the
  // same alpha and scale.
  Tweens::Stop(this);
  SetTileInteractable(false);
  multiSelectionHolder->SetActive(true);
  for (Node* part : {multiBackground.Get(), multiBackgroundShadow.Get()}) {
    part->scale = Vec2(kMenuScale);
    GroupOf(*part).alpha = 0;
  }
  // The tweens belong to this tile, so that the next HideMultiMenu stops them all.
  CanvasGroup* background = &GroupOf(*multiBackground);
  CanvasGroup* shadow = &GroupOf(*multiBackgroundShadow);
  // The background is opaque after 0.1 seconds while it still grows until 0.25; the shadow takes
  // the whole 0.25 seconds and stops at half opacity.
  Tweens::Value(this, 0, 1, kBackgroundFadeSeconds, [background](float alpha) {
    background->alpha = alpha;
  }).SetEase(Ease::Linear);
  Tweens::Value(this, 0, kShadowAlpha, kGrowSeconds, [shadow](float alpha) {
    shadow->alpha = alpha;
  }).SetEase(Ease::Linear);
  for (Node* part : {multiBackground.Get(), multiBackgroundShadow.Get()}) {
    // A Handle, so that the tween can test whether the node still exists before it writes the
    // scale.
    Handle<Node> grown = part;
    Tweens::Value(this, kMenuScale, 1, kGrowSeconds, [grown](float scale) {
      if (grown) grown->scale = Vec2(scale);
    }).SetEase(Ease::OutQuad);
  }
  for (MultiSelectButton* button : {tripleButton.Get(), fiveButton.Get(), tenButton.Get()}) button->Show();

  if (ModeSelection* screen = ModeSelection::instance()) {
    // A tile's HideMultiMenu also hides the button area, so the other menus are closed before the
    // area is shown for this one.
    screen->HideOtherMultiMenus(this);
    screen->ShowMultiButtonArea();
  }
}

void ModeSelectionButton::HideMultiMenu() {
  SetTileInteractable(true);
  modeLogo->SetActive(true);
  ColorTool::SetAlpha(modeLogo, 1);
  // This stops the tile's own tweens only. The hand buttons own their fades, which Hide stops
  // below.
  Tweens::Stop(this);
  // The holder and the buttons are tested for null because a single-hand tile may lack them; the
  // logo is needed on every tile this is called for.
  if (multiSelectionHolder) multiSelectionHolder->SetActive(false);
  for (MultiSelectButton* button : {tripleButton.Get(), fiveButton.Get(), tenButton.Get()}) {
    if (button) button->Hide();
  }
  if (modeSelection) modeSelection->HideMultiButtonArea();
}

}  // namespace tindlewick
