#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/math/Color.h"
#include "engine/templates/Element.h"

namespace tindlewick {

/// Named colours and styles, and the expansion of `style`, `include` and `repeat` into plain nodes.
/// docs/templates.md describes the language.
class StyleSheet {
 public:
  /// Gives the root element of the template at a resource path, or none.
  using Includer = std::function<std::optional<Element>(const std::string& path)>;

  /// `shared` holds the definitions that this sheet adds to, and outlives it.
  explicit StyleSheet(Includer includer, const StyleSheet* shared = nullptr)
      : includer_(std::move(includer)), shared_(shared) {}

  /// Takes in the <style> and <color> children of a file's root element.
  void Define(const Element& file);
  /// The file's top <node>s, expanded.
  std::vector<Element> ExpandFile(const Element& file, int depth = 0) const;
  std::optional<Color> FindColor(std::string_view name) const;

 private:
  const Element* FindStyle(std::string_view name) const;
  Element Expand(Element node, int depth) const;
  void ExpandInto(std::vector<Element>& siblings, const Element& node, int depth) const;
  Element ApplyStyle(const Attribute& styleName, Element& user, int depth) const;
  Element Include(const Attribute& path, int depth) const;

  Includer includer_;
  const StyleSheet* shared_;
  std::map<std::string, Element, std::less<>> styles_;
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace tindlewick
