#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "engine/templates/BoundEvent.h"
#include "engine/templates/Element.h"

namespace tindlewick {

class AssetSource;
class AudioClip;
class StyleSheet;
struct AnimationClip;
struct Material;
class Sprite;

/// What the text of a field is read against.
struct FieldContext {
  AssetSource& assets;
  const StyleSheet& styles;
  /// The node that carries the field, and the topmost node that a reference may reach.
  Node* node = nullptr;
  Node* top = nullptr;
};

/// Turns one attribute of a template, or one child element of a component, into the value of a field. A text that
/// does not fit throws a TemplateError. docs/templates.md lists the forms.
class FieldReader {
 public:
  FieldReader(const FieldContext& context, const Attribute& attribute)
      : context_(context), text_(attribute.value), where_(attribute.where) {}
  FieldReader(const FieldContext& context, const Element& element)
      : context_(context), where_(element.where), element_(&element) {}

  void Read(bool& value) const;
  void Read(int& value) const;
  void Read(std::int64_t& value) const;
  void Read(float& value) const;
  void Read(double& value) const;
  void Read(std::string& value) const;
  void Read(Vec2& value) const;
  void Read(Vec3& value) const;
  void Read(Edges& value) const;
  void Read(Color& value) const;
  void Read(Sprite& value) const;
  void Read(std::shared_ptr<Material>& value) const;
  void Read(std::shared_ptr<AudioClip>& value) const;
  void Read(std::shared_ptr<const AnimationClip>& value) const;
  void Read(Handle<Node>& value) const;

  template <std::derived_from<Component> T>
  void Read(Handle<T>& value) const {
    const Node* const node = ReadNode();
    value = node ? node->Get<T>() : nullptr;
    if (node && !value) Fail("a node with the right component");
  }

  template <class T>
    requires std::is_enum_v<T>
  void Read(T& value) const {
    std::string names;
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto enumerator) {
      names.append(" ").append(enumerator.name);
      if (text_ != enumerator.name) return;
      value = enumerator.value;
      found = true;
    });
    if (!found) Fail("one of" + names);
  }

  template <class T>
  void Read(std::optional<T>& value) const {
    value.reset();
    if (!text_.empty()) Read(value.emplace());
  }

  /// Items are separated by ";", or each is a child element named like the field.
  template <class T>
  void Read(std::vector<T>& list) const {
    if (element_) return Read(list.emplace_back());
    list.clear();
    for (const FieldReader& item : Split(';')) item.Read(list.emplace_back());
  }

  /// A record described with BOOST_DESCRIBE_STRUCT is a child element whose attributes are its members.
  template <class T>
    requires(boost::describe::has_describe_members<T>::value)
  void Read(T& record) const {
    if (!element_) Fail("a child element");
    for (const Attribute& attribute : element_->attributes) {
      bool found = false;
      boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto member) {
        if (attribute.name != member.name) return;
        FieldReader(context_, attribute).Read(record.*member.pointer);
        found = true;
      });
      if (!found) throw TemplateError(attribute.where, element_->tag + " has no field " + attribute.name);
    }
  }

  template <class... Args>
  void Read(BoundEvent<Args...>& event) const {
    using Argument = boost::mp11::mp_first<boost::mp11::mp_list<std::decay_t<Args>..., void>>;
    for (const FieldReader& item : Split(';')) event.Bind(item.ReadBinding(typeid(Argument)));
  }

  template <class T>
  T As() const {
    T value{};
    Read(value);
    return value;
  }

  /// The numbers of a text such as "10 -4.5".
  std::vector<float> Numbers() const;
  /// `eventArgument` is the type of what the event hands to a method for which the text gives no argument.
  Binding ReadBinding(const std::type_info& eventArgument) const;
  [[noreturn]] void Fail(std::string_view wanted) const;

 private:
  FieldReader Part(std::string_view text) const;
  std::vector<FieldReader> Split(char separator) const;
  Node* ReadNode() const;
  template <class T>
  void ReadNumber(T& value) const;

  const FieldContext& context_;
  std::string_view text_;
  const SourceLine& where_;
  const Element* element_ = nullptr;
};

}  // namespace tindlewick
