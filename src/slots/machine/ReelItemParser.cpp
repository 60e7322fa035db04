/*
 * Turns the symbol strings of the config into ReelItem objects. Parse splits at "|" and tries each
 * piece it uses as an enum name first and as a whole number second.
 */
#include "slots/machine/ReelItemParser.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "helpers/StringHelper.h"

namespace tindlewick::ReelItemParser {
namespace {

// Symbol numbers from 100 to 109, both ends included, are flagged as wild by Parse.
constexpr int kFirstWild = 100;
constexpr int kLastWild = 109;

std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that does not fit, so the end check refuses "12a". "-5"
  // is accepted, while "+5" and numbers too large for an int are not.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <DescribedEnum E>
std::optional<E> NameOrNumber(std::string_view text) {
  if (const auto named = EnumFromName<E>(text)) return named;
  // The number need not belong to a named enumerator, so a numeric symbol never reaches the custom
  // maker.
  if (const auto number = Number(text)) return static_cast<E>(*number);
  return std::nullopt;
}

}  // namespace

std::shared_ptr<const ReelItem> Parse(const std::string& typeId, const MakeCustom& custom) {
  if (typeId.empty()) return std::make_shared<ReelItem>(ReelItemType::None);
  const std::vector<std::string_view> pieces = StringHelper::Split(typeId, '|');
  const std::optional<ReelItemType> id = NameOrNumber<ReelItemType>(pieces[0]);
  // The maker receives the whole string, masks included, not just the first piece.
  if (!id) return custom ? custom(typeId) : nullptr;

  WildMask wildMask = WildMask::AllWilds;
  GroupMask groupMask = GroupMask::None;
  // Pieces after the third are ignored. The two masks may come in either order, and a later piece
  // overrides an earlier one: "Wild3|1|2" leaves both masks at 2.
  for (std::size_t i = 1; i < std::min<std::size_t>(pieces.size(), 3); ++i) {
    if (const auto wilds = NameOrNumber<WildMask>(pieces[i])) wildMask = *wilds;
    if (const auto groups = NameOrNumber<GroupMask>(pieces[i])) groupMask = *groups;
  }
  const int number = static_cast<int>(*id);
  return std::make_shared<ReelItem>(*id, groupMask, wildMask, number >= kFirstWild && number <= kLastWild);
}

int ParseWhole(const std::string& text) {
  const std::optional<int> number = Number(text);
  if (!number) throw std::invalid_argument("\"" + text + "\" is not a whole number");
  return *number;
}

}  // namespace tindlewick::ReelItemParser
