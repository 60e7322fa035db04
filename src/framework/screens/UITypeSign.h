#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "engine/scene/Component.h"

namespace tindlewick {

BOOST_DEFINE_ENUM_CLASS(UIType, Root, Plain, Image, Button, Text, Toggle, Slider, InputField, ScrollView, RawImage,
                        ScrollBar, Dropdown, MultiItem)

/// Marks an element of a screen's template for whoever writes its binding class. It does nothing in the game.
class UITypeSign : public Component {
 public:
  UIType Type = UIType::Plain;
  bool IsAddFunction = true;
  std::string BaseClass;
  std::string NameSpace;
  std::string ClassName;

  TEMPLATE_FIELDS(UITypeSign, Component, Type, IsAddFunction, BaseClass, NameSpace, ClassName)
};

/// What the marks mean for a binding class.
namespace MUTC {

inline constexpr std::array kKindsWithHandler = {UIType::Button,     UIType::Toggle,     UIType::Slider,
                                                 UIType::InputField, UIType::ScrollView, UIType::ScrollBar,
                                                 UIType::Dropdown};
inline constexpr std::array kKindsWithOwnClass = {UIType::Root, UIType::MultiItem};

inline bool CheckObjIsSignRootObj(std::span<UITypeSign* const> signs) {
  return std::ranges::count(signs, UIType::Root, &UITypeSign::Type) > 0;
}

}  // namespace MUTC

/// Two more marks that a template may carry; they are empty.
class MyMachineTest : public Component {};
class TestCompression : public Component {};

}  // namespace tindlewick
