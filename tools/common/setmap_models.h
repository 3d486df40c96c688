// What the run tool and the tests share about the factory's objects: ownership, as the host owns
// them, and the class name of each.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "asm_model.h"
#include "setmap.h"

namespace setmap_common {

// Frees a model through its virtual deleting destructor, as the host does.
struct MODEL_DELETER {
  void operator()(ASM_ARCH_GROUP* model) const { delete model; }
};
using MODEL_PTR = std::unique_ptr<ASM_ARCH_GROUP, MODEL_DELETER>;

// The readable name of a type, such as "ZEL_ENUM_TYPE<CDB_PLL_DLL_SRC_ENUM>".
inline std::string type_name(const std::type_info& type) {
  int status = 0;
  // Freed however the copy below ends.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
  return status == 0 && name != nullptr ? name.get() : type.name();
}

// The class name of a factory object: "ASM_ARCH_GROUP" for a plain host group, "null" for none.
inline std::string outcome_name(const ASM_ARCH_GROUP* model) {
  if (model == nullptr) return "null";
  if (dynamic_cast<const SETMAP_ARCH_GROUP*>(model) == nullptr) return "ASM_ARCH_GROUP";
  return type_name(typeid(*model));
}

}  // namespace setmap_common
