/*
 * Turns a piece of template text into a typed value, or throws a TemplateError that quotes the
 * text and says what was wanted. Compound values are cut up by Split and Part into further readers
 * with the same context and source line, so each piece goes through the same Read overloads.
 * References to nodes and methods are looked up around the context's node, in scopes that widen up
 * to its top.
 */
#include "engine/templates/FieldReader.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/assets/AssetSource.h"
#include "engine/draw/Material.h"
#include "engine/templates/ComponentType.h"
#include "engine/templates/StyleSheet.h"

namespace tindlewick {
namespace {

constexpr std::string_view kTemplatePrefix = "template:";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

/// The first match in the subtree of `start`, else in that of its parent, and so on up to `top`.
template <class Match>
Node* FindNearest(Node* start, const Node* top, Match matches) {
  // Searches `top` as well and then stops. For a button in a panel in a window, the button's
  // subtree comes first, then the whole panel, then the window, so the closest match wins over one
  // further out.
  for (Node* scope = start; scope; scope = scope == top ? nullptr : scope->Parent()) {
    for (Node* node : scope->Subtree()) {
      if (matches(*node)) return node;
    }
  }
  return nullptr;
}

Component* ComponentOfType(const Node& node, const ComponentType& type) {
  for (const auto& component : node.Components()) {
    // Compares exact types, so a component of a derived class does not match, and neither does an
    // unregistered one, for which Of gives null.
    if (ComponentType::Of(*component) == &type) return component.get();
  }
  return nullptr;
}

}  // namespace

template <class T>
void FieldReader::ReadNumber(T& value) const {
  const char* const end = text_.data() + text_.size();
  const auto [stop, error] = std::from_chars(text_.data(), end, value);
  // The whole text must be used up: "12px" stops at the p, and "1.5" read as an int stops at the
  // dot. from_chars accepts "inf" and "nan" for floating types, hence the finiteness test.
  if (error != std::errc() || stop != end || !std::isfinite(value)) Fail("a number");
}

void FieldReader::Read(bool& value) const {
  if (text_ != "true" && text_ != "false") Fail("true or false");
  value = text_ == "true";
}

void FieldReader::Read(int& value) const { ReadNumber(value); }
void FieldReader::Read(std::int64_t& value) const { ReadNumber(value); }
void FieldReader::Read(float& value) const { ReadNumber(value); }
void FieldReader::Read(double& value) const { ReadNumber(value); }

void FieldReader::Read(std::string& value) const {
  value = text_;
  // Turns a backslash followed by n, as typed in the file, into one line break. The search goes on
  // from the break itself, which cannot match again.
  for (std::size_t at = 0; (at = value.find("\\n", at)) != std::string::npos;) value.replace(at, 2, 1, '\n');
}

void FieldReader::Read(Vec2& value) const {
  const std::vector<float> numbers = Numbers();
  if (numbers.empty() || numbers.size() > 2) Fail("one or two numbers");
  // A single number is both front and back, so "3" gives 3 for both parts.
  value = {numbers.front(), numbers.back()};
}

void FieldReader::Read(Vec3& value) const {
  const std::vector<float> numbers = Numbers();
  if (numbers.size() != 3) Fail("three numbers");
  value = {numbers[0], numbers[1], numbers[2]};
}

void FieldReader::Read(Edges& value) const {
  const std::vector<float> numbers = Numbers();
  const std::size_t count = numbers.size();
  if (count != 1 && count != 2 && count != 4) Fail("one, two or four numbers");
  // The remainder repeats short lists: "8" gives 8 four times, "8 4" gives 8 4 8 4, and four
  // numbers are taken as they stand.
  value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void FieldReader::Read(Color& value) const {
  const std::size_t slash = text_.find('/');
  const std::string_view name = text_.substr(0, slash);
  const std::optional<Color> color = name.starts_with('#') ? Color::Parse(name) : context_.styles.FindColor(name);
  if (!color) Fail("a colour");
  // In "#ff0000/0.5" the part before the slash is the colour and the rest replaces its alpha. The
  // alpha is trimmed by Part, but the name is looked up with any space before the slash still on
  // it.
  value = slash == text_.npos ? *color : color->WithAlpha(Part(text_.substr(slash + 1)).As<float>());
}

void FieldReader::Read(Sprite& value) const {
  value = context_.assets.LoadReferenced(&AssetSource::LoadSprite, text_);
  // An empty text may leave the sprite null; only a name that leads to nothing is an error. Sounds
  // and animation clips follow the same rule.
  if (!value && !text_.empty()) Fail("a sprite");
}

void FieldReader::Read(std::shared_ptr<Material>& value) const {
  value = text_.empty() ? nullptr : Material::Named(text_);
}

void FieldReader::Read(std::shared_ptr<AudioClip>& value) const {
  value = context_.assets.LoadReferenced(&AssetSource::LoadAudioClip, text_);
  if (!value && !text_.empty()) Fail("a sound");
}

void FieldReader::Read(std::shared_ptr<const AnimationClip>& value) const {
  value = context_.assets.LoadReferenced(&AssetSource::LoadAnimationClip, text_);
  if (!value && !text_.empty()) Fail("an animation clip");
}

void FieldReader::Read(Handle<Node>& value) const { value = ReadNode(); }

std::vector<float> FieldReader::Numbers() const {
  std::vector<float> numbers;
  for (const FieldReader& item : Split(' ')) numbers.push_back(item.As<float>());
  return numbers;
}

Binding FieldReader::ReadBinding(const std::type_info& eventArgument) const {
  // Cut at the parenthesis first, so that colons and dots in the argument do not count.
  // "door:Lock.Open(3)" gives the node "door", the component "Lock", the method "Open" and the
  // argument "3".
  const std::size_t open = text_.find('(');
  const std::string_view head = text_.substr(0, open);
  const std::size_t colon = head.find(':');
  const std::string_view call = colon == head.npos ? head : head.substr(colon + 1);
  const std::size_t dot = call.find('.');
  if (dot == call.npos || (open != text_.npos && !text_.ends_with(')'))) Fail("[node:]Component.Method[(argument)]");

  const ComponentType* const type = ComponentType::Named(call.substr(0, dot));
  const TemplateMethod* const method = type ? type->FindMethod(call.substr(dot + 1)) : nullptr;
  if (!method) Fail("a method that its component offers to templates");

  const auto hasIt = [type](const Node& node) { return ComponentOfType(node, *type) != nullptr; };
  // Without a node part, the nearest node that has the component is taken. With one, the text
  // before the colon follows the rules of ReadNode, and an empty one gives null, which fails
  // below.
  const Node* const node =
      colon == head.npos ? FindNearest(context_.node, context_.top, hasIt) : Part(head.substr(0, colon)).ReadNode();
  if (!node || !hasIt(*node)) Fail("a component that is in the template");

  Binding binding{ComponentOfType(*node, *type), method};
  if (open != text_.npos) {
    // Drops both parentheses: in "A.B(3)" the text is 6 long and the opening one is at 3, which
    // leaves 6 - 3 - 2 = 1 character.
    binding.argument = method->readArgument(Part(text_.substr(open + 1, text_.size() - open - 2)));
  } else if (*method->parameter != typeid(void) && *method->parameter != eventArgument) {
    // Without parentheses, Binding::Call hands over the event's own argument, so the method must
    // take nothing or exactly that type. No conversion is made: an int event cannot feed a float
    // parameter.
    Fail("a call with its argument");
  }
  return binding;
}

// Must not return, since callers go on to use what they have just checked, such as `method` in
// ReadBinding.
void FieldReader::Fail(std::string_view wanted) const {
  throw TemplateError(where_, fmt::format("\"{}\" is not {}", text_, wanted));
}

FieldReader FieldReader::Part(std::string_view text) const {
  FieldReader part = *this;
  part.text_ = Trimmed(text);
  return part;
}

std::vector<FieldReader> FieldReader::Split(char separator) const {
  std::vector<FieldReader> parts;
  for (std::size_t start = 0; start < text_.size();) {
    // With no separator left, the end is the size of the text, and the start then passes it and
    // ends the loop. Empty pieces are dropped, so "1  2" with two spaces still gives two parts.
    const std::size_t end = std::min(text_.find(separator, start), text_.size());
    const FieldReader part = Part(text_.substr(start, end - start));
    if (!part.text_.empty()) parts.push_back(part);
    start = end + 1;
  }
  return parts;
}

Node* FieldReader::ReadNode() const {
  // An empty text is a valid way to refer to no node, so it does not fail.
  if (text_.empty()) return nullptr;
  Node* found = nullptr;
  if (text_.starts_with(kTemplatePrefix)) {
    found = context_.assets.LoadReferenced(&AssetSource::LoadTemplate, text_.substr(kTemplatePrefix.size()));
  } else if (text_.starts_with('#')) {
    const std::string_view path = text_.substr(1);
    // The search yields the node from which the path can be followed, not the node at its end, so
    // the path is followed once more from there.
    const Node* const holder = FindNearest(context_.node, context_.top, [path](Node& node) { return node.Find(path); });
    found = holder ? holder->Find(path) : nullptr;
  } else if (Node* node = context_.node->Find(text_); node && node->IsWithin(context_.top)) {
    found = node;
  }
  if (!found) Fail("a node that exists");
  return found;
}

}  // namespace tindlewick
