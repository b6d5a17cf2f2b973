/*
 * Turns JSON templates into live objects in a World, or into a list of errors. Text is parsed into
 * a Template, and a builder then walks its objects, following prefab references into further
 * templates. Work runs in a fixed order: create all objects and components, read component fields,
 * apply overrides, validate, and only then activate the roots. Problems are gathered along the way
 * rather than ending the run at the first, and a run with errors leaves no roots behind.
 * Validation follows the same path in a scratch World without activating anything.
 */
#include "engine/data/Template.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Files.h"
#include "engine/data/JsonText.h"

namespace engine {

namespace {
// No real template comes near these: the largest shipped one is under 100 KB, a few hundred
// objects and a dozen levels deep. Past them a file is damaged (or hostile), not a level.
constexpr uintmax_t kMaxTemplateBytes = 4u << 20;
// Depth starts at 0 for a root and is refused above this value, so 65 levels (0 to 64) are
// accepted.
constexpr int kMaxNesting = 64;
constexpr int kMaxPrefabNesting = 16;
// A prefab instance counts twice, once for the object that names the prefab and once for the
// prefab's own root.
constexpr size_t kMaxObjects = 50000;
}  // namespace

// `file` only labels the messages and the template; nothing is opened here. Only the outer shape
// is checked, and the entries of "objects" are left for the builder to judge.
std::shared_ptr<Template> Template::parse(const std::string& text, const std::string& file,
                                          std::string* error) {
  auto t = std::make_shared<Template>();
  t->file = file;
  try {
    t->json = JsonText::parse(text);
  } catch (const std::exception& e) {
    if (error) *error = file + ": malformed JSON: " + e.what();
    return nullptr;
  }
  if (!t->json.is_object() || !t->json.contains("objects") || !t->json["objects"].is_array()) {
    if (error) *error = file + ": a template needs an \"objects\" list";
    return nullptr;
  }
  return t;
}

std::shared_ptr<Template> Template::load(const std::string& path, std::string* error) {
  std::string why;
  auto a = Resources::load<Template>(path, &why);
  if (!a && error) *error = why;
  return a;
}

void Templates::registerAssetLoader() {
  Resources::registerLoader(
      "prefab", [](const std::string& path, std::string& error) -> std::shared_ptr<Asset> {
        // The cache is keyed by the path as asked, so "a" and "a.json" read the same file but are
        // cached as two templates.
        std::string rel = path.ends_with(".json") ? path : path + ".json";
        auto file = Resources::find(rel);
        if (!file) {
          error = "template '" + path + "' not found (looked for " + rel + " in the asset folders)";
          return nullptr;
        }
        auto bytes = Files::size(*file);
        // Checked before reading, so an oversized file is never brought into memory. A file of
        // exactly 4194304 bytes still passes.
        if (bytes && *bytes > kMaxTemplateBytes) {
          error = *file + ": " + std::to_string(*bytes) + " bytes, more than the " +
                  std::to_string(kMaxTemplateBytes) + " a template may have";
          return nullptr;
        }
        auto text = Files::read(*file);
        if (!text) {
          error = *file + ": cannot be read";
          return nullptr;
        }
        return Template::parse(*text, *file, &error);
      });
}

namespace {

// The keys allowed on an object; anything else is reported, which catches misspellings. "comment"
// is accepted but not used by the builder.
const std::set<std::string> kObjectKeys = {
    "id",    "name",       "active",   "tag",    "layer",     "position", "rotation",
    "scale", "components", "children", "prefab", "overrides", "comment"};

// A component whose fields are still to be read. `spec` points into a template's JSON and `scope`
// to a scope owned elsewhere, so both must outlive the builder's later passes.
struct PendingComponent {
  Component* component;
  const Json* spec;
  LoadContext* scope;
  std::string where;
};

// Two scopes are needed because the target is looked up among the prefab's own ids, while the
// values were written in the outer template and are read, and their errors reported, there.
struct PendingOverride {
  std::string target;  // "innerId" or "innerId#Type", in the instance's scope
  const Json* values;
  LoadContext* instanceScope;
  LoadContext* outerScope;
  std::string where;
};

// Holds the state of one instantiation. The caller sets holder_, calls build for each root, then
// resolveFields, then runChecks. Fields wait for the second step so that the scopes handed to
// Fields already list the ids of objects that come later in the template.
class Builder {
 public:
  Builder(World& world, std::vector<std::string>& errors) : world_(world), errors_(errors) {}

  // `depth` counts every level of nesting, children and prefabs alike; `prefabDepth` the
  // prefabs alone, so that a prefab containing itself is named as such.
  GameObject* build(const Json& spec, GameObject* parent, LoadContext& scope, int depth,
                    int prefabDepth) {
    if (!spec.is_object()) {
      scope.error("objects", "an object must be a JSON object");
      return nullptr;
    }
    std::string id;
    bool idOk = true;
    if (spec.contains("id")) {
      if (spec["id"].is_string())
        id = spec["id"].get<std::string>();
      else
        idOk = false;
    }
    std::string where = "object '" + (id.empty() ? std::string("(no id)") : id) + "'";
    if (!idOk) {
      scope.error(where, "\"id\" must be a string");
      return nullptr;
    }
    for (auto& [k, v] : spec.items())
      if (!kObjectKeys.count(k)) scope.error(where, "unknown key '" + k + "'");
    if (depth > kMaxNesting) {
      scope.error(where, "objects nest more than " + std::to_string(kMaxNesting) + " levels deep");
      return nullptr;
    }
    // Only the first object past the limit is reported; later ones return null silently, so a huge
    // template gives one message instead of thousands.
    if (++made_ > kMaxObjects) {
      if (made_ == kMaxObjects + 1)
        scope.error(where,
                    "the template makes more than " + std::to_string(kMaxObjects) + " objects");
      return nullptr;
    }

    GameObject* go = nullptr;
    if (spec.contains("prefab")) {
      if (prefabDepth > kMaxPrefabNesting) {
        scope.error(where, "prefabs nest too deeply (a prefab that contains itself?)");
        return nullptr;
      }
      if (!spec["prefab"].is_string()) {
        scope.error(where, "\"prefab\" must be a template path");
        return nullptr;
      }
      std::string why;
      auto t = Template::load(spec["prefab"].get<std::string>(), &why);
      if (!t) {
        scope.error(where, why);
        return nullptr;
      }
      // Pending entries point into this template's JSON, so it is held here even if the resource
      // cache lets it go meanwhile.
      held_.push_back(t);
      auto& roots = t->json["objects"];
      if (roots.size() != 1) {
        scope.error(where, "prefab '" + spec["prefab"].get<std::string>() +
                               "' must have exactly one root object");
        return nullptr;
      }
      // Each instance gets its own scope, so two instances of one prefab can use the same inner
      // ids. For an instance "door" with an inner "handle", the outer scope gains "door/handle";
      // without an id on the instance, its inner objects cannot be named from outside.
      scopes_.push_back(std::make_unique<LoadContext>());
      LoadContext& inner = *scopes_.back();
      inner.file = t->file;
      inner.errors = &errors_;
      go = build(roots[0], parent, inner, depth + 1, prefabDepth + 1);
      if (!go) return nullptr;
      // The outer template sees the prefab's objects as "instanceId/innerId".
      if (!id.empty())
        for (auto& [innerId, obj] : inner.ids) scope.ids[id + "/" + innerId] = obj;
      // Queued after the inner build has queued its own overrides. resolveFields runs them in that
      // order, so where both set the same value the outer template wins.
      if (spec.contains("overrides")) {
        if (!spec["overrides"].is_object()) {
          scope.error(where, "\"overrides\" must be an object");
        } else {
          for (auto& [target, values] : spec["overrides"].items())
            overrides_.push_back(
                {target, &values, &inner, &scope, where + " override '" + target + "'"});
        }
      }
    } else {
      // The name is set (and its type checked) with the other object keys below.
      go = world_.createObject(id.empty() ? std::string("Object") : id, parent);
      // holder_ is null when no parent was given, and so is a root's parent then, so this test
      // picks out the roots in both cases. It comes before any component is added.
      if (parent == holder_) go->setActive(false);  // woken only once every field is resolved
      if (spec.contains("components")) {
        if (!spec["components"].is_array()) {
          scope.error(where, "\"components\" must be a list");
        } else {
          for (auto& cs : spec["components"]) addComponent(go, cs, scope, where);
        }
      }
      // Children raise `depth` but not `prefabDepth`. A child that fails is skipped here, and its
      // recorded error makes the whole instantiation fail later.
      if (spec.contains("children")) {
        if (!spec["children"].is_array())
          scope.error(where, "\"children\" must be a list");
        else
          for (auto& child : spec["children"]) build(child, go, scope, depth + 1, prefabDepth);
      }
    }

    // For a prefab instance this runs after the prefab's root has applied its own keys, so a name
    // or position given on the instance replaces the prefab's.
    applyObjectKeys(go, spec, scope, where);
    if (!id.empty()) {
      if (scope.ids.count(id)) scope.error(where, "duplicate id '" + id + "'");
      scope.ids[id] = go;
    }
    return go;
  }

  // Serves plain objects, prefab instances and overrides of an object, so it may run several times
  // on one object, the last value winning. A key of the wrong type is reported and the current
  // value stays.
  void applyObjectKeys(GameObject* go, const Json& spec, LoadContext& scope,
                       const std::string& where) {
    if (spec.contains("name")) {
      if (spec["name"].is_string())
        go->name = spec["name"].get<std::string>();
      else
        scope.error(where, "\"name\" must be a string");
    }
    if (spec.contains("tag")) {
      if (spec["tag"].is_string())
        go->tag = spec["tag"].get<std::string>();
      else
        scope.error(where, "\"tag\" must be a string");
    }
    if (spec.contains("layer")) {
      if (!readInt(spec["layer"], go->layer))
        scope.error(where, "\"layer\" must be a whole number");
    }
    // Unknown keys are not reported through this Fields, because the spec also holds keys that are
    // not the transform's; the callers check them against kObjectKeys.
    Fields tf(spec, scope, where);
    go->transform().fields(tf);
    if (spec.contains("active")) {
      if (!spec["active"].is_boolean()) {
        scope.error(where, "\"active\" must be true or false");
      } else {
        bool active = spec["active"].get<bool>();
        // Direct children of the holder are roots. Activating one now would wake it before its
        // fields are read, so the wish is stored and a later one replaces it. Deeper objects can
        // be set at once, as their root is still inactive.
        if (go->parent() != holder_)
          go->setActive(active);
        else
          desiredActive_[go] = active;
      }
    }
  }

  void addComponent(GameObject* go, const Json& cs, LoadContext& scope, const std::string& where) {
    if (!cs.is_object() || !cs.contains("type") || !cs["type"].is_string()) {
      scope.error(where, "a component needs a \"type\"");
      return;
    }
    std::string type = cs["type"].get<std::string>();
    std::string cwhere = where + " component '" + type + "'";
    const ClassInfo* info = ClassRegistry::find(type);
    if (!info) {
      scope.error(cwhere, "unknown component type '" + type + "'");
      return;
    }
    if (!info->create) {
      scope.error(cwhere, "unknown component type '" + type +
                              "' (a base class, which cannot be created by itself)");
      return;
    }
    Component* c = nullptr;
    // Each object already has a transform, filled from its own keys, so listing one as a component
    // is refused.
    if (info->isA(Transform::staticClass())) {
      scope.error(cwhere, "the transform is given by position, rotation and scale");
      return;
    }
    c = go->addComponent(*info);
    if (!c) {
      scope.error(cwhere, "cannot be created");
      return;
    }
    if (cs.contains("enabled")) {
      if (cs["enabled"].is_boolean())
        c->setEnabled(cs["enabled"].get<bool>());
      else
        scope.error(cwhere, "\"enabled\" must be true or false");
    }
    // Only noted here; the fields are read in resolveFields, once all objects exist.
    pending_.push_back({c, &cs, &scope, cwhere});
  }

  // Reads all component fields first and applies overrides second, so an override replaces what
  // the prefab's own spec set.
  void resolveFields() {
    for (auto& p : pending_) {
      Fields f(*p.spec, *p.scope, p.where);
      p.component->fields(f);
      f.reportUnknown({"type", "enabled", "comment"});
    }
    for (auto& o : overrides_) {
      // "lamp#Light" splits into the id "lamp" and the type "Light". Without a '#', find gives
      // npos and the whole target is the id.
      std::string id = o.target.substr(0, o.target.find('#'));
      auto it = o.instanceScope->ids.find(id);
      if (it == o.instanceScope->ids.end()) {
        o.outerScope->error(o.where, "the prefab has no object '" + id + "'");
        continue;
      }
      GameObject* go = it->second;
      size_t hash = o.target.find('#');
      if (hash == std::string::npos) {
        if (!o.values->is_object()) {
          o.outerScope->error(o.where, "an override must be an object");
          continue;
        }
        // Keys that shape the object tree are refused, because by now the objects and components
        // have been made. The id is refused too, as scopes are already filled with it.
        for (auto& [k, v] : o.values->items())
          if (!kObjectKeys.count(k) || k == "components" || k == "children" || k == "prefab" ||
              k == "overrides" || k == "id")
            o.outerScope->error(o.where, "cannot override '" + k + "'");
        applyObjectKeys(go, *o.values, *o.outerScope, o.where);
        continue;
      }
      std::string type = o.target.substr(hash + 1);
      const ClassInfo* info = ClassRegistry::find(type);
      Component* c = info ? go->getComponent(*info) : nullptr;
      if (!c) {
        o.outerScope->error(o.where, "object '" + id + "' has no " + type);
        continue;
      }
      Fields f(*o.values, *o.outerScope, o.where);
      c->fields(f);
      f.reportUnknown({"enabled"});
      if (o.values->contains("enabled") && (*o.values)["enabled"].is_boolean())
        c->setEnabled((*o.values)["enabled"].get<bool>());
    }
  }

  // Must follow resolveFields, so that components are judged by their final values, overrides
  // included.
  void runChecks() {
    for (auto& p : pending_) {
      std::vector<std::string> problems;
      p.component->validate(problems);
      for (auto& pr : problems) p.scope->error(p.where, pr);
    }
  }

  std::vector<GameObject*> roots_;
  // Holds only roots whose "active" was given; a root not listed here becomes active.
  std::map<GameObject*, bool> desiredActive_;
  GameObject* holder_ = nullptr;

 private:
  World& world_;
  std::vector<std::string>& errors_;
  std::vector<PendingComponent> pending_;
  std::vector<PendingOverride> overrides_;
  // Held by pointer so that a scope's address stays the same when the vector grows; pending
  // components and overrides keep that address.
  std::vector<std::unique_ptr<LoadContext>> scopes_;
  std::vector<std::shared_ptr<Template>> held_;
  size_t made_ = 0;
};

// All or nothing: on any error, or when `activate` is false, the objects made are destroyed and
// `roots` comes back empty. The errors stay in the result and are logged as well.
InstantiateResult build(World& world, const Template& t, GameObject* parent, bool activate) {
  InstantiateResult result;
  Builder b(world, result.errors);
  LoadContext scope;
  scope.file = t.file;
  scope.errors = &result.errors;
  // Roots are held inactive until every field is resolved.
  GameObject* holder = nullptr;
  // An inactive holder under the parent keeps the new objects asleep even when the parent is
  // active. Without a parent, the roots' own inactive flag does this.
  if (parent) {
    holder = world.createObject("(instantiating)", parent);
    holder->setActive(false);
  }
  b.holder_ = holder;
  for (auto& spec : t.json["objects"]) {
    GameObject* go = b.build(spec, holder, scope, 0, 0);
    if (!go) continue;
    go->setActive(false);
    b.roots_.push_back(go);
    result.roots.push_back(go);
  }
  b.resolveFields();
  b.runChecks();
  if (!result.ok() || !activate) {
    for (GameObject* r : result.roots) world.destroy(r);
    if (holder) world.destroy(holder);
    if (!result.ok()) {
      for (auto& e : result.errors) Log::error(e);
    }
    result.roots.clear();
    return result;
  }
  // Runs only after fields, overrides and checks are done for all roots, so none wakes while
  // another is half set up. Each root leaves the inactive holder first, and must do so before the
  // holder is destroyed.
  for (GameObject* r : result.roots) {
    if (holder) r->setParent(parent, false);
    auto it = b.desiredActive_.find(r);
    r->setActive(it == b.desiredActive_.end() ? true : it->second);
  }
  if (holder) world.destroy(holder);
  return result;
}

}  // namespace

InstantiateResult Templates::instantiate(World& world, const Template& t, GameObject* parent) {
  return build(world, t, parent, true);
}

// Returns the first root; any further roots stay in the world. Null means that it failed or that
// "objects" is empty.
GameObject* Templates::instantiateOne(World& world, const Template& t, GameObject* parent) {
  auto r = instantiate(world, t, parent);
  return r.roots.empty() ? nullptr : r.roots.front();
}

GameObject* Templates::instantiateOne(World& world, const std::string& path, GameObject* parent) {
  std::string why;
  auto t = Template::load(path, &why);
  if (!t) {
    Log::error(why);
    return nullptr;
  }
  return instantiateOne(world, *t, parent);
}

// Builds the template for real in a throwaway World, so prefabs are loaded and component checks
// run as in a normal instantiation. The resource loaders and component classes must therefore be
// registered first.
std::vector<std::string> Templates::validate(const Template& t) {
  World scratch;
  auto r = build(scratch, t, nullptr, false);
  return r.errors;
}

}  // namespace engine
