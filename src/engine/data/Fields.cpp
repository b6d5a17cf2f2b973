/*
 * Turns JSON values into engine types and resolves the references between objects while a template
 * loads. The readers check type and range and write their target only on success, so a bad value
 * leaves the default in place and the caller reports it. References go through the ids in the
 * `LoadContext`, so an object must be listed there before a field that names it is read. After the
 * fields are read, `reportUnknown` lists the keys that nothing asked for.
 */
#include "engine/data/Fields.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Transform.h"

namespace engine {

bool readInt(const Json& j, int& v) {
  // Unsigned values are compared as unsigned, since a huge one would wrap if read as `int64_t`.
  // 4294967295 is above 2147483647 and is refused.
  if (j.is_number_unsigned()) {
    auto u = j.get<uint64_t>();
    if (u > uint64_t(std::numeric_limits<int>::max())) return false;
    v = int(u);
    return true;
  }
  if (!j.is_number_integer()) return false;
  auto i = j.get<int64_t>();
  if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
  v = int(i);
  return true;
}

bool readFloat(const Json& j, float& v) {
  if (!j.is_number()) return false;
  // Whole numbers are accepted too, rounded to float precision: 16777217 becomes 16777216.
  if (j.is_number_integer()) {
    v = j.is_number_unsigned() ? float(j.get<uint64_t>()) : float(j.get<int64_t>());
    return true;
  }
  double d = j.get<double>();
  // Checked before the cast, because converting a double outside float's range is undefined. 1e39
  // fails here.
  if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return false;
  v = float(d);
  return true;
}

bool readScalar(const Json& j, bool& v) {
  if (!j.is_boolean()) return false;
  v = j.get<bool>();
  return true;
}
bool readScalar(const Json& j, int& v) {
  return readInt(j, v);
}
bool readScalar(const Json& j, float& v) {
  return readFloat(j, v);
}
bool readScalar(const Json& j, double& v) {
  if (!j.is_number()) return false;
  double d = j.get<double>();
  if (!std::isfinite(d)) return false;
  v = d;
  return true;
}
bool readScalar(const Json& j, std::string& v) {
  if (!j.is_string()) return false;
  v = j.get<std::string>();
  return true;
}
namespace {
// `out` may be partly written when this fails, so callers pass a temporary and copy it only on
// success.
bool readFloats(const Json& j, float* out, size_t minN, size_t maxN) {
  if (!j.is_array() || j.size() < minN || j.size() > maxN) return false;
  for (size_t i = 0; i < j.size(); ++i) {
    if (!readFloat(j[i], out[i])) return false;
  }
  return true;
}
}  // namespace
bool readScalar(const Json& j, Vec2& v) {
  float f[2] = {0, 0};
  if (!readFloats(j, f, 2, 2)) return false;
  v = {f[0], f[1]};
  return true;
}
bool readScalar(const Json& j, Vec3& v) {
  float f[3] = {0, 0, 0};
  // Two numbers are enough: [1, 2] gives z = 0.
  if (!readFloats(j, f, 2, 3)) return false;
  v = {f[0], f[1], f[2]};
  return true;
}
bool readScalar(const Json& j, Color& v) {
  if (j.is_string()) {
    // Every digit is checked here: the colour maker turns a bad digit into white.
    const std::string& s = j.get_ref<const std::string&>();
    // The length is 7 for #RRGGBB or 9 with alpha.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    if (!std::all_of(s.begin() + 1, s.end(),
                     [](char c) { return std::isxdigit((unsigned char)c); }))
      return false;
    v = Color::fromHex(s.c_str());
    return true;
  }
  // Alpha stays 1 when only three numbers are given.
  float f[4] = {1, 1, 1, 1};
  if (!readFloats(j, f, 3, 4)) return false;
  v = {f[0], f[1], f[2], f[3]};
  return true;
}
bool readScalar(const Json& j, Quat& v) {
  float degrees = 0;
  if (!readFloat(j, degrees)) return false;
  v = Quat::fromEulerZ(degrees);
  return true;
}
// Whole numbers are kept as int and others as float, so 3 and 3.0 give different types. Lists and
// objects are refused.
bool readValue(const Json& j, Value& v) {
  if (j.is_null())
    v = std::monostate{};
  else if (j.is_boolean())
    v = j.get<bool>();
  else if (j.is_number_integer()) {
    int i = 0;
    if (!readInt(j, i)) return false;
    v = i;
  } else if (j.is_number()) {
    float f = 0;
    if (!readFloat(j, f)) return false;
    v = f;
  } else if (j.is_string())
    v = j.get<std::string>();
  else
    return false;
  return true;
}
// The argument only picks the overload; the text completes "expects ..." in an error.
const char* expectedName(const bool&) {
  return "a boolean";
}
const char* expectedName(const int&) {
  return "a whole number";
}
const char* expectedName(const float&) {
  return "a number";
}
const char* expectedName(const double&) {
  return "a number";
}
const char* expectedName(const std::string&) {
  return "a string";
}
const char* expectedName(const Vec2&) {
  return "[x, y]";
}
const char* expectedName(const Vec3&) {
  return "[x, y] or [x, y, z]";
}
const char* expectedName(const Color&) {
  return "\"#RRGGBB(AA)\" or [r, g, b(, a)]";
}
const char* expectedName(const Quat&) {
  return "an angle in degrees";
}

void Fields::reportUnknown(std::initializer_list<std::string_view> reserved) {
  const auto* members = node_.get_ptr<const Json::object_t*>();
  if (!members) return;
  for (const auto& member : *members) {
    const std::string& k = member.first;
    // Compares key addresses, not text: `claimed_` points at the keys inside this same node.
    if (std::find(claimed_.begin(), claimed_.end(), &k) != claimed_.end() ||
        std::find(reserved.begin(), reserved.end(), k) != reserved.end())
      continue;
    ctx_.error(where_, "unknown field '" + k + "'");
  }
}

GameObject* Fields::resolveObject(const std::string& ref, const std::string& field) {
  // "heart#Image" gives "heart"; without a '#' the whole string is the id.
  std::string id = ref.substr(0, ref.find('#'));
  auto it = ctx_.ids.find(id);
  if (it == ctx_.ids.end()) {
    error(field, "missing reference '" + ref + "'");
    return nullptr;
  }
  return it->second;
}

Component* Fields::resolveComponent(const std::string& ref, const ClassInfo& type,
                                    const std::string& field) {
  GameObject* go = resolveObject(ref, field);
  if (!go) return nullptr;
  const ClassInfo* want = &type;
  size_t hash = ref.find('#');
  if (hash != std::string::npos) {
    std::string typeName = ref.substr(hash + 1);
    const ClassInfo* named = ClassRegistry::find(typeName);
    if (!named) {
      error(field, "unknown component type '" + typeName + "' in reference '" + ref + "'");
      return nullptr;
    }
    // A named type must be `type` or derived from it. Callers rely on this when they cast the
    // result down without a check.
    if (!named->isA(type)) {
      error(field, "reference '" + ref + "' is a " + typeName + ", not a " + type.name);
      return nullptr;
    }
    // The search narrows to the named class, so a component of another class derived from `type`
    // isn't picked.
    want = named;
  }
  Component* c = go->getComponent(*want);
  if (!c) error(field, "object '" + ref.substr(0, hash) + "' has no " + want->name);
  return c;
}

void Transform::fields(Fields& f) {
  f("position", localPosition_);
  f("rotation", localRotationZ_);
  // A single number scales x and y alike: 2 gives {2, 2, 1}.
  if (f.has("scale") && f.node()["scale"].is_number()) {
    float s = localScale_.x;
    f("scale", s);
    localScale_ = {s, s, 1};
  } else {
    f("scale", localScale_);
    // The vector reader sets a missing z to 0, which would flatten the object, so a two-number
    // scale gets z = 1.
    if (f.has("scale") && f.node()["scale"].is_array() && f.node()["scale"].size() == 2)
      localScale_.z = 1;
  }
  // The local values were written directly, so the transform has to be told that it moved.
  markMoved();
}

}  // namespace engine
