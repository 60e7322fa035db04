/*
 * Builds nodes in two passes over one Builder. Build creates each node, places it at once and
 * attaches its components, remembering the element each came from; ReadFields then fills in the
 * component fields through FieldReader. Both passes throw a TemplateError on a name they do not
 * know.
 */
#include "engine/templates/TemplateBuilder.h"

#include "engine/templates/ComponentType.h"

namespace tindlewick {
namespace {

// Anchors are fractions with 0, 0 at the lower left. Where min and max differ on an axis the node
// stretches along it: "fill-top" stretches in x and stays at 1 in y.
struct AnchorPreset {
  std::string_view name;
  Vec2 min;
  Vec2 max;
};

constexpr float kMid = 0.5f;
const AnchorPreset kAnchorPresets[] = {
    {"top-left", {0, 1}, {0, 1}},    {"top", {kMid, 1}, {kMid, 1}},          {"top-right", {1, 1}, {1, 1}},
    {"left", {0, kMid}, {0, kMid}},  {"center", {kMid, kMid}, {kMid, kMid}}, {"right", {1, kMid}, {1, kMid}},
    {"bottom-left", {0, 0}, {0, 0}}, {"bottom", {kMid, 0}, {kMid, 0}},       {"bottom-right", {1, 0}, {1, 0}},
    {"fill-top", {0, 1}, {1, 1}},    {"fill-x", {0, kMid}, {1, kMid}},       {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},   {"fill-y", {kMid, 0}, {kMid, 1}},       {"fill-right", {1, 0}, {1, 1}},
    {"fill", {0, 0}, {1, 1}},
};

// What a node may still carry once style, include and repeat are resolved. Place rejects the rest,
// which also catches an argument that no style took up.
constexpr std::string_view kNodeAttributes[] = {"name", "active", "anchor", "pivot",   "pos",
                                                "size", "margin", "scale",  "rotation"};

class Builder {
 public:
  explicit Builder(const FieldContext& context) : context_(context) {}

  void Build(const Element& element, Node* parent) {
    Node* const node = Node::Create(std::string(element.ValueOf("name")), parent);
    Place(element, *node);
    for (const Element& child : element.children) {
      if (child.tag == "node") {
        Build(child, node);
      } else if (const ComponentType* type = ComponentType::Named(child.tag)) {
        components_.emplace_back(&child, node->Attach(type->create()));
      } else {
        throw TemplateError(child.where, "unknown component " + child.tag);
      }
    }
  }

  void ReadFields() {
    for (const auto& [element, component] : components_) {
      context_.node = component->GetNode();
      for (const Attribute& attribute : element->attributes) {
        ReadField(*component, attribute.name, attribute.where, FieldReader(context_, attribute));
      }
      // The tag of a child element names the field. Several children with the same tag each add
      // one item to a vector field.
      for (const Element& child : element->children) {
        ReadField(*component, child.tag, child.where, FieldReader(context_, child));
      }
    }
  }

 private:
  static void ReadField(Component& component, const std::string& name, const SourceLine& where,
                        const FieldReader& reader) {
    // Handled ahead of the type's own fields, so it works for every component.
    if (name == "enabled") return component.SetEnabled(reader.As<bool>());
    const ComponentType& type = *ComponentType::Of(component);
    const TemplateField* const field = type.FindField(name);
    if (!field) throw TemplateError(where, type.name + " has no field " + name);
    field->read(component, reader);
  }

  template <class T>
  T Value(const Element& element, std::string_view name, T value) const {
    if (const Attribute* attribute = element.Find(name)) FieldReader(context_, *attribute).Read(value);
    return value;
  }

  void Anchor(const Attribute& attribute, Node& node) const {
    const auto* preset = std::ranges::find(kAnchorPresets, attribute.value, &AnchorPreset::name);
    if (preset != std::end(kAnchorPresets)) {
      node.anchorMin = preset->min;
      node.anchorMax = preset->max;
      // The pivot follows the preset: "top-right" gives 1, 1 and "fill-top" gives 0.5, 1.
      node.pivot = (preset->min + preset->max) * kMid;
      return;
    }
    const FieldReader reader(context_, attribute);
    const std::vector<float> numbers = reader.Numbers();
    if (numbers.size() != 2 && numbers.size() != 4) reader.Fail("an anchor");
    node.anchorMin = {numbers[0], numbers[1]};
    // With two numbers the last two are also the first two, so min equals max and the node is
    // pinned to a point. Four give min and max apart. Neither form touches the pivot.
    node.anchorMax = {numbers[numbers.size() - 2], numbers.back()};
  }

  void Place(const Element& element, Node& node) const {
    for (const Attribute& attribute : element.attributes) {
      if (std::ranges::count(kNodeAttributes, attribute.name)) continue;
      throw TemplateError(attribute.where, "a node has no attribute " + attribute.name);
    }
    // This comes first, because the pivot that a preset sets is the default for the `pivot`
    // attribute, and the loop below needs the final anchors and pivot.
    if (const Attribute* anchor = element.Find("anchor")) Anchor(*anchor, node);
    node.pivot = Value(element, "pivot", node.pivot);
    node.anchoredPosition = Value(element, "pos", Vec2(0));
    node.scale = Value(element, "scale", Vec2(1));
    node.rotation = Value(element, "rotation", 0.0f);
    node.SetActive(Value(element, "active", true));

    // The size counts along a fixed axis and the margin along a stretched one, so a style's size does no harm to a
    // node that stretches it.
    const Vec2 size = Value(element, "size", Vec2(0));
    const Edges margin = Value(element, "margin", Edges{});
    const Vec2 low(margin.left, margin.bottom);
    const Vec2 high(margin.right, margin.top);
    for (int axis = 0; axis < 2; ++axis) {
      const bool stretches = node.anchorMin[axis] != node.anchorMax[axis];
      // With margins of 10 on the left and 30 on the right and a pivot of 0.5, sizeDelta becomes
      // -40 and the position moves by 10 - 40 * 0.5 = -10. The shift is added to `pos`, which
      // therefore still counts on a stretched axis.
      node.sizeDelta[axis] = stretches ? -(low[axis] + high[axis]) : size[axis];
      if (stretches) node.anchoredPosition[axis] += low[axis] + node.sizeDelta[axis] * node.pivot[axis];
    }
  }

  // A copy of its own, since ReadFields changes `node` for each component. Readers only refer to
  // it.
  FieldContext context_;
  // The elements belong to the caller and must stay in place until ReadFields is done.
  std::vector<std::pair<const Element*, Component*>> components_;
};

}  // namespace

void BuildNodes(const std::vector<Element>& nodes, Node* parent, AssetSource& assets, const StyleSheet& styles) {
  Builder builder({assets, styles, parent, parent});
  for (const Element& node : nodes) builder.Build(node, parent);
  builder.ReadFields();
}

}  // namespace tindlewick
