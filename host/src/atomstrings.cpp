// User strings of enumeration values: named by the design or test, else "NAME=value".
#include <deque>
#include <map>
#include <string>
#include <utility>

#include "asmhost_strings.h"
#include "astr_strings.h"

namespace {

struct NAME_REGISTRY {
  std::map<std::pair<std::string, int>, const std::string*> names;
  std::map<std::pair<std::string, int>, const std::string*> fallbacks;
  std::deque<std::string> texts;  // append-only, so every text handed out stays valid
};

NAME_REGISTRY& registry() {
  static auto* r = new NAME_REGISTRY;
  return *r;
}

const char* user_string(const char* enum_name, int value) {
  NAME_REGISTRY& r = registry();
  const auto key = std::make_pair(std::string(enum_name), value);
  auto named = r.names.find(key);
  if (named != r.names.end()) return named->second->c_str();
  auto fallback = r.fallbacks.find(key);
  if (fallback == r.fallbacks.end()) {
    r.texts.push_back(std::string(enum_name) + "=" + std::to_string(value));
    fallback = r.fallbacks.emplace(key, &r.texts.back()).first;
  }
  return fallback->second->c_str();
}

const char* const ENUM_NAMES[] = {
#define X(NAME) #NAME,
#include "cdb_enums.def"
#undef X
};

}  // namespace

#define X(NAME) \
  const char* astr_get_user_string(NAME value) { return user_string(#NAME, static_cast<int>(value)); }
#include "cdb_enums.def"
#undef X

namespace asmhost {

bool astr_is_enum(const std::string& enum_name) {
  for (const char* name : ENUM_NAMES) {
    if (enum_name == name) return true;
  }
  return false;
}

bool astr_set_user_string(const std::string& enum_name, int value, const std::string& user_string) {
  if (!astr_is_enum(enum_name)) return false;
  NAME_REGISTRY& r = registry();
  r.texts.push_back(user_string);
  r.names[std::make_pair(enum_name, value)] = &r.texts.back();
  return true;
}

void astr_clear_user_strings() { registry().names.clear(); }

}  // namespace asmhost
