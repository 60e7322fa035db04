#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <type_traits>

#include "helpers/Describe.h"

namespace tindlewick {

/// The symbols that the engine knows by name; a game's own symbols are all `Other`.
enum class ReelItemType : int {
  None = 0,
  A = 1,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  Wild = 100,
  Wild1,
  Wild2,
  Wild3,
  Wild4,
  Scatter = 110,
  Scatter1,
  Scatter2,
  Scatter3,
  Scatter4,
  Jackpot = 120,
  Jackpot1,
  Jackpot2,
  Jackpot3,
  Jackpot4,
  MiniGame = 130,
  MiniGame1,
  MiniGame2,
  MiniGame3,
  MiniGame4,
  Other = 200,
};
BOOST_DESCRIBE_ENUM(ReelItemType, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, Wild, Wild1, Wild2, Wild3, Wild4,
                    Scatter, Scatter1, Scatter2, Scatter3, Scatter4, Jackpot, Jackpot1, Jackpot2, Jackpot3, Jackpot4,
                    MiniGame, MiniGame1, MiniGame2, MiniGame3, MiniGame4, Other)

/// Bit flags for a game's own rules; no matcher reads them.
enum class GroupMask : int {
  None = 0,
  Group1 = 1,
  Group2 = 2,
  Group3 = 4,
  Group4 = 8,
  Group5 = 16,
  Group6 = 32,
  Group7 = 64,
  Group8 = 128,
};
BOOST_DESCRIBE_ENUM(GroupMask, None, Group1, Group2, Group3, Group4, Group5, Group6, Group7, Group8)

/// Bit flags of the kinds of wild: those that may stand in for a symbol, or those that a wild stands in for.
enum class WildMask : int {
  None = 0,
  Wild1 = 1,
  Wild2 = 2,
  Wild3 = 4,
  Wild4 = 8,
  Wild5 = 16,
  Wild6 = 32,
  Wild7 = 64,
  Wild8 = 128,
  AllWilds = -1,
};
BOOST_DESCRIBE_ENUM(WildMask, None, Wild1, Wild2, Wild3, Wild4, Wild5, Wild6, Wild7, Wild8, AllWilds)

/// What started a spin. The values are bits, though a spin has one kind.
enum class SlotSpinType : int { Other = 0, User = 1, Auto = 2, Free = 4 };
BOOST_DESCRIBE_ENUM(SlotSpinType, Other, User, Auto, Free)

constexpr bool SharesBit(WildMask a, WildMask b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }

/// One symbol. A machine keeps one of each and every cell that shows it points at that one, so symbols are shared and
/// never changed once made; a missing symbol is a null pointer.
class ReelItem {
 public:
  explicit ReelItem(ReelItemType id)
      : ReelItem(id, tindlewick::GroupMask::None, tindlewick::WildMask::AllWilds, false) {}
  ReelItem(ReelItemType id, bool isWild)
      : ReelItem(id, tindlewick::GroupMask::None, tindlewick::WildMask::AllWilds, isWild) {}
  ReelItem(ReelItemType id, tindlewick::WildMask wildMask)
      : ReelItem(id, tindlewick::GroupMask::None, wildMask, false) {}
  ReelItem(ReelItemType id, tindlewick::GroupMask groupMask)
      : ReelItem(id, groupMask, tindlewick::WildMask::AllWilds, false) {}
  ReelItem(ReelItemType id, tindlewick::WildMask wildMask, bool isWild)
      : ReelItem(id, tindlewick::GroupMask::None, wildMask, isWild) {}
  ReelItem(ReelItemType id, tindlewick::GroupMask groupMask, tindlewick::WildMask wildMask, bool isWild)
      : Id(id), GroupMask(groupMask), WildMask(wildMask), IsWild(isWild) {}
  virtual ~ReelItem() = default;

  /// Equal ids for two plain symbols; a wild matches by its mask (see WildMatches). Symmetric.
  virtual bool Matches(const ReelItem* other) const {
    if (!other) return false;
    if (!IsWild && !other->IsWild) return Id == other->Id;
    return WildMatches(other);
  }
  /// The name of the id: A, Wild1, Other.
  virtual std::string GetStringKey() const { return EnumName(Id); }
  virtual bool Equals(const ReelItem* other) const { return other && other->Id == Id; }

  /// A wild stands in for a symbol whose mask shares a bit with its own. Two wilds match when their masks share a
  /// bit or either has none; a symbol whose mask is None is never replaced.
  bool WildMatches(const ReelItem* other) const {
    if (!other) return false;
    if (other->IsWild && SharesBit(WildMask, other->WildMask)) return true;
    if (!IsWild) return false;
    if (SharesBit(WildMask, other->WildMask)) return true;
    if (!other->IsWild) return false;
    return WildMask == tindlewick::WildMask::None || other->WildMask == tindlewick::WildMask::None;
  }

  ReelItemType Id;
  tindlewick::GroupMask GroupMask;
  tindlewick::WildMask WildMask;
  bool IsWild;
};

inline bool operator==(const ReelItem& a, const ReelItem& b) { return a.Equals(&b); }

/// None for a missing symbol.
inline ReelItemType TypeOf(const ReelItem* item) { return item ? item->Id : ReelItemType::None; }

/// A symbol named by a value of the game's own type, a text or an enumeration.
template <class T>
class CustomReelItem : public ReelItem {
 public:
  explicit CustomReelItem(T customId)
      : CustomReelItem(std::move(customId), tindlewick::GroupMask::None, tindlewick::WildMask::AllWilds, false) {}
  CustomReelItem(T customId, bool isWild)
      : CustomReelItem(std::move(customId), tindlewick::GroupMask::None, tindlewick::WildMask::AllWilds, isWild) {}
  CustomReelItem(T customId, tindlewick::WildMask wildMask)
      : CustomReelItem(std::move(customId), tindlewick::GroupMask::None, wildMask, false) {}
  CustomReelItem(T customId, tindlewick::WildMask wildMask, bool isWild)
      : CustomReelItem(std::move(customId), tindlewick::GroupMask::None, wildMask, isWild) {}
  CustomReelItem(T customId, tindlewick::GroupMask groupMask)
      : CustomReelItem(std::move(customId), groupMask, tindlewick::WildMask::AllWilds, false) {}
  CustomReelItem(T customId, tindlewick::GroupMask groupMask, tindlewick::WildMask wildMask, bool isWild)
      : ReelItem(ReelItemType::Other, groupMask, wildMask, isWild), CustomId(std::move(customId)) {}

  bool Equals(const ReelItem* other) const override {
    const auto* custom = dynamic_cast<const CustomReelItem*>(other);
    return custom && custom->CustomId == CustomId;
  }
  /// Two custom wilds with equal ids match even when their masks do not.
  bool Matches(const ReelItem* other) const override {
    if (!other) return false;
    if ((IsWild || other->IsWild) && WildMatches(other)) return true;
    return Equals(other);
  }
  std::string GetStringKey() const override {
    if constexpr (std::is_enum_v<T>) {
      return EnumName(CustomId);
    } else if constexpr (std::is_convertible_v<const T&, std::string>) {
      return CustomId;
    } else {
      return fmt::format("{}", CustomId);
    }
  }

  T CustomId;
};

/// T's default for a missing symbol.
template <class T>
T CustomIdOf(const CustomReelItem<T>* item) {
  return item ? item->CustomId : T();
}

/// A shared symbol of a machine.
template <class RI>
using Symbol = std::shared_ptr<const RI>;

}  // namespace tindlewick
