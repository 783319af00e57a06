/*
 * Checks how templates, parameters and overrides in content come down to plain nodes, by printing
 * the expanded node as one line of text and comparing that. The fixture adds one asset file, kit,
 * whose templates build on each other, and each case writes a map that uses them. Mistakes are
 * expected as errors that give the line they stand on. The last test goes further and enters a
 * scene made from a template.
 */
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"

namespace packer {
namespace {

using engine::Node;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Prints a map as {a: 1} and a list as [1, 2], with children in the order the node keeps them, so
// the expected texts depend on that order too.
std::string Print(const Node& node) {
  if (node.isText()) return node.text();
  std::vector<std::string> parts;
  for (const Node& child : node.children()) parts.push_back((node.isMap() ? child.key + ": " : "") + Print(child));
  // The format is chosen while running, hence the runtime wrapper. Doubled braces stand for a
  // literal one, so the map's format is one pair of braces around the joined parts.
  return fmt::format(fmt::runtime(node.isMap() ? "{{{}}}" : "[{}]"), fmt::join(parts, ", "));
}

class Expansion : public testing::Test {
 protected:
  Expansion() {
    test::AddAsset("kit", R"(
      assets:
        Label: {$text: none, Text: {text: $text, size: 10}}
        button:
          $title: OK
          $icon: $none
          Button: {onClick: Sound.Play, icon: $icon}
          children:
            - {template: kit/Label, $text: "<${title}>", children: [{name: Glow, layer: 1}]}
        shop: {template: kit/button, $title: Shop, layer: 5}
        row: {abstract: true, type: Gold, count: 1}
        ring: {children: [{template: kit/ring}]}
    )");
  }

  /// What the map comes to as a field of an asset.
  static std::string Expanded(const std::string& yaml) {
    // The map is written as the field "it" of an unnamed asset and taken out again after the asset
    // is read.
    return Print(*test::MountContent().ReadAsset(test::AddUnnamedAsset("it: " + yaml))->Find("it"));
  }

  test::TestEngine engine_;
};

TEST_F(Expansion, LaysOverridesAndParametersOverTemplates) {
  // Some rules the cases hold: a field set to $none disappears, as icon does by default;
  // "onClick+" appends to the list instead of replacing it; a child named like one of the
  // template's is merged into it, while the two called Dot are both added; an inner $text hides
  // the outer one; and $4.99 stays as text. In the third, $title: Go passes through shop and
  // button to the label, which wraps it as <Go>.
  const std::pair<const char*, const char*> cases[] = {
      {"{template: kit/button}",
       "{Button: {onClick: Sound.Play}, children: [{Text: {text: <OK>, size: 10}, children: [{name: Glow, layer: 1}], "
       "name: Label}]}"},
      {"{template: kit/button, $icon: coin, Button: {onClick+: [Shop.Buy]}, /Label: $none}",
       "{Button: {onClick: [Sound.Play, Shop.Buy], icon: coin}, children: []}"},
      {"{template: KIT/shop, $title: Go, Button: $none, /Label/Glow: {layer: 2},"
       " children: [{name: Label, Text: {size: 20}}, {name: Dot}, {name: Dot}]}",
       "{children: [{Text: {text: <Go>, size: 20}, children: [{name: Glow, layer: 2}], name: Label}, {name: Dot}, "
       "{name: Dot}], layer: 5}"},
      {"{template: kit/shop, $icon: [a, b], children: $none}",
       "{Button: {onClick: Sound.Play, icon: [a, b]}, layer: 5}"},
      {"[{template: kit/row, count: 3}, {template: [kit/row, kit/label], $text: $4.99}]",
       "[{type: Gold, count: 3}, {type: Gold, count: 1, Text: {text: $4.99, size: 10}}]"},
      {"{$text: outer, a: {$text: $white, b: $text}, c: $text, d: {template: kit/label}}",
       "{a: {b: #ffffff}, c: outer, d: {Text: {text: none, size: 10}}}"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(Expanded(written), expected) << written;
}

TEST_F(Expansion, RefusesMistakesWithTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{template: kit/missing}", "inline:2: there is no template \"kit/missing\""},
      {"{template: kit/shop, $titel: Go}", "inline:2: $titel: the template has no such parameter"},
      {"{template: kit/button, /Label/Shine: {}}", "inline:2: /Label/Shine: there is no child \"Shine\""},
      {"{color: $nosuchcolor}", "inline:2: color: $nosuchcolor is neither"},
      {"{template: kit/ring}", "inline:12: \"kit/ring\" contains itself"},
      {"{a: 1, a: 2}", "inline:2: \"a\" is given twice"},
      {"{a: [1}", "inline:2: "},
  };
  for (const auto& [written, message] : cases) {
    EXPECT_THAT([&] { Expanded(std::string("\n  ") + written); }, ThrowsMessage<engine::Error>(HasSubstr(message)));
  }
}

TEST_F(Expansion, GivesScenesThatTheGameLoads) {
  test::AddAsset("props/Crate", "{$height: 1, position: [0, $height, 0], children: [{name: Lid}]}");
  engine::SceneObject& crate = test::EnterScene("[{template: props/Crate, $height: 3}]");
  EXPECT_EQ(crate.name(), "Crate");
  // The height of 3 replaces the default of 1 in the crate's position, and the lid, which has no
  // position of its own, stands where its parent does.
  EXPECT_EQ(crate.Find("Lid")->transform().position(), glm::vec3(0, 3, 0));
  EXPECT_TRUE(test::Spawn("{name: Label}", &crate).activeInHierarchy());
}

}  // namespace
}  // namespace packer
