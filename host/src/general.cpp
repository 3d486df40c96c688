// libzel and libbignum.
#include <limits>
#include <stdexcept>

#include "asmhost_stage.h"
#include "big_time.h"
#include "zel_enum.h"

ZEL_ENUM_BASE::ZEL_ENUM_BASE() : m_value(0) {}

ZEL_ENUM_BASE::~ZEL_ENUM_BASE() {
  if (asmhost::holder_log_enabled()) ASMHOST_LOG_CALL("destruct ZEL_ENUM_BASE");
}

BIG_TIME::BIG_TIME(const string& text, bool /*flag*/) {
  if (!parse(std::string_view(text.data(), text.size()), *this)) throw std::invalid_argument("invalid time text");
}

bool BIG_TIME::parse(std::string_view text, BIG_TIME& out) {
  std::size_t pos = 0;
  std::int64_t count = 0;
  const std::int64_t max = std::numeric_limits<std::int64_t>::max();
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    const int digit = text[pos] - '0';
    if (count > (max - digit) / 10) return false;
    count = count * 10 + digit;
    ++pos;
  }
  if (pos == 0 || pos >= text.size() || text[pos] != ' ') return false;
  const std::string_view unit = text.substr(pos + 1);
  std::int64_t scale = 0;
  if (unit == "ps") {
    scale = 1;
  } else if (unit == "ns") {
    scale = 1000;
  } else if (unit == "us") {
    scale = 1000000;
  } else {
    return false;
  }
  if (count > max / scale) return false;
  out.m_ps = count * scale;
  return true;
}
