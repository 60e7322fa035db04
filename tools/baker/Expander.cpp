/*
 * Expands a source file into a tree of plain elements. Run first gathers the templates and tables
 * of the file and its includes, then walks the remaining elements, fills in parameters and acts on
 * the control elements, while others are copied to the output. Since gathering comes first, a
 * template can be used above its definition. Parameters travel downwards in a Scope that is copied
 * for each call or loop, so nothing set inside one leaks to its siblings.
 */
#include "Expander.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <set>

#include "Expression.h"

namespace tindlewick {
namespace {

constexpr int kDeepestCall = 32;
constexpr int kLongestRepeat = 1000;

/// What an element can see: the parameters of every call and loop around it.
struct Scope {
  Attributes parameters;
  /// The innermost call and its surroundings, for `<content/>`.
  const Element* call = nullptr;
  // The scope pointed to belongs to an Expand still in progress, so a Scope must not be kept after
  // the expansion.
  const Scope* caller = nullptr;
  int depth = 0;

  Scope With(const Attributes& more) const {
    Scope inner = *this;
    // The newer value wins over an outer one of the same name. Call, caller and depth are copied
    // along, so `<content/>` also works inside a loop.
    for (const auto& [name, value] : more) inner.parameters[name] = value;
    return inner;
  }
};

bool Matches(const Attributes& values, const Attributes& wanted) {
  // A name that is missing counts as no match, and an empty `wanted` fits everything: `<each>`
  // with only a table visits all rows.
  return std::ranges::all_of(wanted, [&](const auto& entry) {
    const auto found = values.find(entry.first);
    return found != values.end() && found->second == entry.second;
  });
}

std::string Extract(Element& element, const std::string& attribute) {
  std::string value = element.Get(attribute);
  // Taking the attribute out leaves only the arguments, defaults or filter values behind.
  element.attributes.erase(attribute);
  return value;
}

class Expander {
 public:
  Element Run(const std::filesystem::path& file) {
    Element root = Element::Load(file);
    // The root file is noted too, so an include that leads back to it is skipped.
    included_.insert(file.lexically_normal());
    const std::vector<Element> body = TakeDefinitions(root, file);
    root.children.clear();
    Expand(body, {}, root.children);
    return root;
  }

 private:
  /// Notes the templates and tables of a file and of its includes; returns everything else.
  std::vector<Element> TakeDefinitions(const Element& root, const std::filesystem::path& file) {
    std::vector<Element> rest;
    for (const Element& child : root.children) {
      if (child.name == "include") {
        // The path is relative to the including file, not to the working folder.
        const std::filesystem::path path = (file.parent_path() / child.Get("file")).lexically_normal();
        if (!std::filesystem::is_regular_file(path)) child.Fail("there is no file " + path.string());
        // The path is noted before its file is read, so files that include each other do not
        // recurse forever.
        if (!included_.insert(path).second) continue;
        // The included file's other elements land where the include stood.
        std::ranges::move(TakeDefinitions(Element::Load(path), path), std::back_inserter(rest));
      } else if (child.name == "template" || child.name == "table") {
        Element definition = child;
        const std::string name = Extract(definition, "name");
        auto& definitions = child.name == "table" ? tables_ : templates_;
        if (!definitions.emplace(name, std::move(definition)).second) child.Fail(name + " is defined twice");
      } else {
        rest.push_back(child);
      }
    }
    return rest;
  }

  void Expand(const std::vector<Element>& elements, const Scope& scope, std::vector<Element>& out) {
    for (const Element& element : elements) Expand(element, scope, out);
  }

  void Expand(const Element& source, const Scope& scope, std::vector<Element>& out) {
    Element head{.name = source.name, .text = Substitute(source.text, scope.parameters, source), .place = source.place};
    for (const auto& [name, value] : source.attributes) {
      head.attributes[name] = Substitute(value, scope.parameters, source);
    }

    if (head.name == "each") return Each(head, source, scope, out);
    if (head.name == "repeat") return Repeat(head, source, scope, out);
    if (head.name == "call") return Call(Extract(head, "template"), head, source, scope, out);
    // `<Lamp size="3"/>` is short for `<call template="Lamp" size="3"/>`. A run of text has an
    // empty name, whose first character reads as zero, so it passes on to be copied.
    if (std::isupper(static_cast<unsigned char>(head.name[0]))) return Call(head.name, head, source, scope, out);
    if (head.name == "with") return Expand(source.children, scope.With(head.attributes), out);
    if (head.name == "when" || head.name == "unless") {
      // "unless" is the exact opposite of "when": with two attributes it expands as soon as one of
      // them differs or is missing.
      if (Matches(scope.parameters, head.attributes) == (head.name == "when")) Expand(source.children, scope, out);
      return;
    }
    if (head.name == "content") return Content(head, scope, out);
    Expand(source.children, scope, head.children);
    out.push_back(std::move(head));
  }

  void Call(const std::string& name, const Element& head, const Element& source, const Scope& scope,
            std::vector<Element>& out) {
    const auto found = templates_.find(name);
    if (found == templates_.end()) head.Fail(fmt::format("no template is called '{}'", name));
    // The outermost call sees depth 0, so 32 calls can nest and the next one fails instead of
    // exhausting the stack.
    if (scope.depth == kDeepestCall) head.Fail(name + " calls itself without end");
    // Later values win: first the surroundings, then the template's defaults, then the call's
    // arguments. With size 1 outside and a default of 2, the template sees 2 unless the call gives
    // its own.
    Scope inner = scope.With(found->second.attributes).With(head.attributes);
    // The second call of "Lamp" gets "Lamp2-". This is set after the arguments, so a call cannot
    // override it.
    inner.parameters["id"] = fmt::format("{}{}-", name, ++calls_[name]);
    inner.call = &source;
    inner.caller = &scope;
    ++inner.depth;
    Expand(found->second.children, inner, out);
  }

  /// The call's children see the template's parameters, but keep the `{id}` of the place where they are written.
  void Content(const Element& head, const Scope& scope, std::vector<Element>& out) {
    if (!scope.call) head.Fail("<content/> stands outside a template");
    Attributes parameters = scope.parameters;
    parameters.erase("id");
    // Starting from the caller's scope also restores its call, so a `<content/>` among these
    // children means the surrounding template's content.
    Expand(scope.call->children, scope.caller->With(parameters), out);
  }

  void Each(Element& head, const Element& source, const Scope& scope, std::vector<Element>& out) {
    const std::string name = Extract(head, "table");
    const auto table = tables_.find(name);
    if (table == tables_.end()) head.Fail(fmt::format("no table is called '{}'", name));
    bool matched = false;
    for (const Element& row : table->second.children) {
      // The filter looks at the row's own attributes, not at the table's defaults, which are added
      // only below.
      if (!Matches(row.attributes, head.attributes)) continue;
      matched = true;
      Expand(source.children, scope.With(table->second.attributes).With(row.attributes), out);
    }
    if (!matched) head.Fail(fmt::format("no row of {} fits {}", name, head.ToXml()));
  }

  void Repeat(const Element& head, const Element& source, const Scope& scope, std::vector<Element>& out) {
    head.AllowOnly({"count", "words", "index", "word"});
    const std::vector<std::string> words = Words(head.Get("words", ""));
    // "words" takes precedence over "count". A fractional count rounds up: 2.5 gives the passes 0,
    // 1 and 2.
    const double count = head.Has("words") ? words.size() : head.Number("count");
    if (count > kLongestRepeat) head.Fail("too many repeats");
    for (int i = 0; i < count; ++i) {
      Scope inner = scope.With({{head.Get("index", "i"), std::to_string(i)}});
      if (!words.empty()) {
        // For words="red blue" the first pass sees i = 0, word = red and count = 2.
        inner.parameters[head.Get("word", "word")] = words[i];
        inner.parameters["count"] = std::to_string(words.size());
      }
      Expand(source.children, inner, out);
    }
  }

  std::map<std::string, Element> templates_;
  std::map<std::string, Element> tables_;
  // The counters last for the whole run, so ids stay distinct across included files as well.
  std::map<std::string, int> calls_;
  std::set<std::filesystem::path> included_;
};

}  // namespace

Element LoadExpanded(const std::filesystem::path& file) { return Expander().Run(file); }

}  // namespace tindlewick
