/*
 * Rewrites template elements until only plain nodes and their components are left. Define fills
 * the tables of a sheet first; ExpandFile then runs each top node through ExpandInto, which
 * unrolls `repeat`, and Expand, which resolves a style or an include and merges the node over the
 * result. These methods call each other recursively and pass `depth` along, which is what stops a
 * cycle.
 */
#include "engine/templates/StyleSheet.h"

#include <algorithm>
#include <charconv>

namespace tindlewick {
namespace {

constexpr int kDeepestExpansion = 64;
constexpr int kMostRepeats = 1000;

bool IsNode(const Element& element) { return element.tag == "node"; }

/// Replaces "{name}" in every attribute of the subtree. An attribute that takes a value is blamed on the value's line.
void Substitute(Element& element, const Attribute& parameter) {
  const std::string marker = "{" + parameter.name + "}";
  for (Attribute& attribute : element.attributes) {
    for (std::size_t at = attribute.value.find(marker); at != std::string::npos;) {
      attribute.value.replace(at, marker.size(), parameter.value);
      attribute.where = parameter.where;
      // Going on behind the inserted text keeps a value that contains its own marker, such as
      // x="{x}", from being replaced forever.
      at = attribute.value.find(marker, at + parameter.value.size());
    }
  }
  // A nested repeat has counters of its own, so the outer {i} and {n} stop short of it. Style
  // parameters reach all the way down.
  const bool isCounter = parameter.name == "i" || parameter.name == "n";
  for (Element& child : element.children) {
    if (!isCounter || !child.Find("repeat")) Substitute(child, parameter);
  }
}

/// Lays `top` over `base`: its attributes win, a component or a named node that both have is merged in the same way,
/// and the rest is appended.
void Merge(Element& base, const Element& top) {
  for (const Attribute& attribute : top.attributes) base.Set(attribute);
  // Matches are sought only among the children that `base` had at the start, so two equal
  // components in `top` do not merge into each other.
  const auto inherited = static_cast<std::ptrdiff_t>(base.children.size());
  for (const Element& child : top.children) {
    const auto isSame = [&](const Element& old) {
      if (old.tag != child.tag) return false;
      return !IsNode(child) || (child.Find("name") && old.ValueOf("name") == child.ValueOf("name"));
    };
    // Taken anew for each child, because push_back may move the vector.
    const auto end = base.children.begin() + inherited;
    // Under a component the children are field values, so they are all appended: two list items on
    // each side give four.
    const auto same = IsNode(top) ? std::find_if(base.children.begin(), end, isSame) : end;
    if (same != end) {
      Merge(*same, child);
    } else {
      base.children.push_back(child);
    }
  }
}

int RepeatCount(const Attribute& repeat) {
  int count = 0;
  const char* const end = repeat.value.data() + repeat.value.size();
  // The number has to reach the end of the text, so "3x" throws because parsing stops at the x. A
  // count of 0 is fine and leaves no node.
  if (std::from_chars(repeat.value.data(), end, count).ptr == end && count >= 0 && count <= kMostRepeats) return count;
  throw TemplateError(repeat.where, "repeat needs a count, not \"" + repeat.value + "\"");
}

}  // namespace

void StyleSheet::Define(const Element& file) {
  for (const Element& child : file.children) {
    if (IsNode(child)) continue;
    if (child.tag != "style" && child.tag != "color") throw TemplateError(child.where, "unknown <" + child.tag + ">");
    const std::string& name = child.Require("name").value;
    // Styles and colours share one set of names within a sheet. The shared sheet is not consulted,
    // so a file may redefine a shared name for itself.
    if (styles_.contains(name) || colors_.contains(name)) throw TemplateError(child.where, name + " is defined twice");
    if (child.tag == "style") {
      styles_.emplace(name, child);
    } else if (const std::optional<Color> color = Color::Parse(child.Require("value").value)) {
      colors_.emplace(name, *color);
    } else {
      throw TemplateError(child.where, "a colour is #rrggbb or #rrggbbaa");
    }
  }
}

std::vector<Element> StyleSheet::ExpandFile(const Element& file, int depth) const {
  std::vector<Element> nodes;
  for (const Element& child : file.children) {
    if (IsNode(child)) ExpandInto(nodes, child, depth);
  }
  return nodes;
}

std::optional<Color> StyleSheet::FindColor(std::string_view name) const {
  if (const auto own = colors_.find(name); own != colors_.end()) return own->second;
  return shared_ ? shared_->FindColor(name) : std::nullopt;
}

const Element* StyleSheet::FindStyle(std::string_view name) const {
  if (const auto own = styles_.find(name); own != styles_.end()) return &own->second;
  return shared_ ? shared_->FindStyle(name) : nullptr;
}

Element StyleSheet::Expand(Element node, int depth) const {
  // Nested nodes add to the depth, as styles and includes do.
  if (depth > kDeepestExpansion) throw TemplateError(node.where, "a style or an include leads back to itself");
  const Attribute* const style = node.Find("style");
  const Attribute* const include = node.Find("include");
  if (style && include) throw TemplateError(node.where, "a node takes a style or an include, not both");

  Element result{"node"};
  // ApplyStyle clears the node's attributes, and `style` points at one of them, hence the copy.
  if (style) result = ApplyStyle(Attribute(*style), node, depth + 1);
  if (include) result = Include(*include, depth + 1);
  node.Erase("style");
  node.Erase("include");

  std::vector<Element> children;
  for (const Element& child : node.children) ExpandInto(children, child, depth + 1);
  node.children = std::move(children);
  // After a style the node's attributes are already in `result` and only its children are left to
  // merge; after an include, or with neither, the attributes go over here too.
  Merge(result, node);
  result.where = node.where;
  return result;
}

void StyleSheet::ExpandInto(std::vector<Element>& siblings, const Element& node, int depth) const {
  const Attribute* const repeat = node.Find("repeat");
  if (!IsNode(node) || !repeat) return siblings.push_back(IsNode(node) ? Expand(node, depth) : node);
  for (int index = 0, count = RepeatCount(*repeat); index < count; ++index) {
    Element one = node;
    one.Erase("repeat");
    // Both counters go in before Expand, so they can also feed style parameters. With repeat="2",
    // name="slot{n}" gives slot1 and slot2, while {i} gives 0 and 1.
    Substitute(one, {"i", std::to_string(index), repeat->where});
    Substitute(one, {"n", std::to_string(index + 1), repeat->where});
    siblings.push_back(Expand(std::move(one), depth));
  }
}

Element StyleSheet::ApplyStyle(const Attribute& styleName, Element& user, int depth) const {
  const Element* const style = FindStyle(styleName.value);
  if (!style) throw TemplateError(styleName.where, "unknown style \"" + styleName.value + "\"");

  Element node = *style;
  node.tag = "node";
  node.Erase("name");
  std::erase_if(node.children, [](const Element& child) { return child.tag == "param"; });
  for (const Element& parameters : style->children) {
    if (parameters.tag != "param") continue;
    for (const Attribute& parameter : parameters.attributes) {
      const Attribute* const given = user.Find(parameter.name);
      // The user's value wins over the default. Parameters are replaced in the order listed, so a
      // value may hold the marker of a later one. The erasing below keeps the argument from ending
      // up as an attribute of the node.
      Substitute(node, given ? *given : parameter);
      user.Erase(parameter.name);
    }
  }
  // What is left may be meant for the parameters of the style that this one builds on.
  for (const Attribute& attribute : user.attributes) {
    // The style's own `style` attribute has to survive for the Expand below; the user's would put
    // this same style in its place.
    if (attribute.name != "style") node.Set(attribute);
  }
  user.attributes.clear();
  return Expand(std::move(node), depth);
}

Element StyleSheet::Include(const Attribute& path, int depth) const {
  const std::optional<Element> file = includer_(path.value);
  if (!file) throw TemplateError(path.where, "no template at \"" + path.value + "\"");
  // The included file sees the shared definitions and its own, but not those of the file that
  // includes it.
  StyleSheet sheet(includer_, shared_);
  sheet.Define(*file);
  std::vector<Element> nodes = sheet.ExpandFile(*file, depth);
  if (nodes.size() != 1) throw TemplateError(file->where, "a template holds exactly one top node");
  return std::move(nodes.front());
}

}  // namespace tindlewick
