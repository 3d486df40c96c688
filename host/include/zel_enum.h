// libzel: the enumeration holder base.
#pragma once

#include "asmhost_api.h"

namespace asmhost {
class SETTING_READER;
}

class ASMHOST_API ZEL_ENUM_BASE {
 public:
  ZEL_ENUM_BASE();
  virtual ~ZEL_ENUM_BASE();
  int get_int_value() const { return m_value; }

 protected:
  int m_value;

 private:
  friend class asmhost::SETTING_READER;
};
