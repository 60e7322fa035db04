#include "scenes/game/GamePaytable.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace tindlewick {
namespace {

constexpr float kSmallest = 0.77f;
/// The canvas width, in units, beyond which the badges grow, and the widening over which they reach full size.
constexpr float kGrowFrom = 1000 + 625;
constexpr float kGrowOver = 296;
constexpr float kSpread = 25;
constexpr float kOneLineStep = 135;
constexpr float kTwoLineStep = 172;
/// The canvas height that the columns are made for, and how far they grow on a taller one (4:3 gives 1800), so that
/// their type stays readable on a narrow screen. Beyond this the right column would meet the trainer's verdict.
constexpr float kMadeForHeight = 1350;
constexpr float kMostTallGrowth = 1.15f;

}  // namespace

void GamePaytable::Init(std::shared_ptr<const Paytable> table, int bet) {
  paytable = std::move(table);
  for (const Handle<UIPaytableModule>& module : paytableModules) {
    if (module) module->GetNode()->DestroyNow();
  }
  paytableModules.clear();
  const int count = static_cast<int>(paytable->rows.size());
  for (int i = 1; i <= count; ++i) {
    Node* column = count / 2 < i ? rightContainer.Get() : leftContainer.Get();
    Node* badge = badgeTemplate->Instantiate(column);
    badge->SetActive(true);
    paytableModules.emplace_back(badge->Require<UIPaytableModule>());
  }
  ShowPaytableModules();
  UpdateBet(bet);
}

void GamePaytable::ShowPaytableModules() {
  const Vec2 canvas = Engine::I().ScreenSize() / MainCanvas->scale;
  const float s = std::clamp((canvas.x - kGrowFrom) / kGrowOver * (1 - kSmallest) + kSmallest, kSmallest, 1.f);
  const float tall = std::clamp(canvas.y / kMadeForHeight, 1.f, kMostTallGrowth);
  if (!placed_) restingX_ = {leftContainer->anchoredPosition.x, rightContainer->anchoredPosition.x};
  placed_ = true;
  // A column that grows on a tall canvas keeps its outer edge where it was.
  const float d = (s - kSmallest) / (1 - kSmallest) * kSpread - (tall - 1) * s * leftContainer->Size().x / 2;
  leftContainer->scale = rightContainer->scale = Vec2(s * tall);
  leftContainer->anchoredPosition.x = restingX_.x - d;
  rightContainer->anchoredPosition.x = restingX_.y + d;

  float y = 0;
  const Node* column = nullptr;
  for (std::size_t i = 0; i < paytableModules.size(); ++i) {
    UIPaytableModule& badge = *paytableModules[i];
    Node* node = badge.GetNode();
    if (node->Parent() != column) y = 0;
    column = node->Parent();
    const PaytableRow& row = paytable->rows[i];
    badge.Show(row.cc.combinationName, row.PayFor(1), static_cast<int>(i));
    node->anchoredPosition = {0, y};
    y -= badge.hasTwoLines ? kTwoLineStep : kOneLineStep;
  }
}

void GamePaytable::UpdateBet(int bet) {
  const int column = bet >= 2 && bet <= kMaxBet ? bet : 1;
  for (std::size_t i = 0; i < paytableModules.size(); ++i) {
    paytableModules[i]->UpdateBet(paytable->rows[i].PayFor(column));
  }
}

}  // namespace tindlewick
