#pragma once
// A shipped level template as JSON, to damage one value at a time and read what the validator
// says of it.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data/Files.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "support/Harness.h"

namespace spruce::test {

class LevelTemplateTest : public EngineTest {
 protected:
  // Loads assets/Levels/Level<number>.json into `shipped`.
  void load(int number) {
    engine::Resources::setRoots({gameAssets()});
    file = "Level" + std::to_string(number) + ".json";
    auto text = engine::Files::read(gameAssets() + "/Levels/" + file);
    ASSERT_TRUE(text) << file;
    shipped = nlohmann::json::parse(*text);
  }
  // The component of type `type` on the object with id `id`, anywhere in `node`.
  static nlohmann::json* component(nlohmann::json& node, const std::string& id,
                                   const std::string& type) {
    if (node.is_object()) {
      if (node.value("id", "") == id && node.contains("components"))
        for (auto& c : node["components"])
          if (c["type"] == type) return &c;
      for (auto& [k, v] : node.items())
        if (v.is_structured())
          if (auto* hit = component(v, id, type)) return hit;
    } else if (node.is_array()) {
      for (auto& v : node)
        if (auto* hit = component(v, id, type)) return hit;
    }
    return nullptr;
  }
  // The object with id `id`, anywhere in `node`.
  static nlohmann::json* object(nlohmann::json& node, const std::string& id) {
    if (node.is_object()) {
      if (node.value("id", "") == id) return &node;
      for (auto& [k, v] : node.items())
        if (v.is_structured())
          if (auto* hit = object(v, id)) return hit;
    } else if (node.is_array()) {
      for (auto& v : node)
        if (auto* hit = object(v, id)) return hit;
    }
    return nullptr;
  }
  // What the validator reports on `t`.
  std::vector<std::string> problems(const nlohmann::json& t) const {
    std::string why;
    auto tpl = engine::Template::parse(t.dump(), file, &why);
    EXPECT_TRUE(tpl) << why;
    return tpl ? engine::Templates::validate(*tpl) : std::vector<std::string>{"did not parse"};
  }
  // Whether one of `t`'s problems contains `what`.
  bool reports(const nlohmann::json& t, const std::string& what) const {
    auto all = problems(t);
    for (auto& p : all)
      if (p.find(what) != std::string::npos) return true;
    ADD_FAILURE() << "no problem mentions \"" << what << "\": " << testing::PrintToString(all);
    return false;
  }

  // One way to damage a template and the text its report must contain.
  struct Damage {
    const char* what;
    std::function<void(nlohmann::json&)> damage;
    const char* reported;
  };
  // Each damage, done to its own copy of the shipped template, is reported.
  void expectEachReported(const std::vector<Damage>& damages) const {
    for (const Damage& d : damages) {
      SCOPED_TRACE(d.what);
      nlohmann::json t = shipped;
      d.damage(t);
      reports(t, d.reported);
    }
  }

  std::string file;
  nlohmann::json shipped;
};

}  // namespace spruce::test
