// Texts in the tool's messages: escaped, quoted, shortened; places in pointer style.
#include "messages.h"

namespace setmap_run {

namespace {

// What a message writes escaped: controls and the bidirectional overrides, which reorder what follows.
bool is_escaped(char32_t code) {
  return is_control(code) || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// Appends value in hexadecimal, digits long, between prefix and suffix.
void append_hex(std::string& out, const char* prefix, unsigned value, int digits, const char* suffix, bool upper) {
  const char* const hex = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  out += prefix;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += hex[(value >> shift) & 0xFu];
  out += suffix;
}

// The letter of JSON's short escape of a control character (\n for a line feed), or 0.
char short_escape(char32_t code) {
  switch (code) {
    case '\b':
      return 'b';
    case '\f':
      return 'f';
    case '\n':
      return 'n';
    case '\r':
      return 'r';
    case '\t':
      return 't';
    default:
      return 0;
  }
}

// The number of characters of a text and the bytes of its first head characters; a stray byte counts as one.
std::size_t count_characters(std::string_view text, std::size_t head, std::size_t& head_bytes) {
  std::size_t count = 0;
  head_bytes = text.size();
  for (std::size_t i = 0; i < text.size(); ++count) {
    if (count == head) head_bytes = i;
    char32_t code = 0;
    const std::size_t length = utf8_sequence(text, i, code);
    i += length == 0 ? 1 : length;
  }
  return count;
}

bool is_identifier(std::string_view key) {
  if (key.empty() || key.size() > QUOTE_LIMIT) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char c = key[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !(digit && i > 0)) return false;
  }
  return true;
}

}  // namespace

std::size_t utf8_sequence(std::string_view text, std::size_t at, char32_t& code) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
    least = 0x10000;
  } else {
    return 0;
  }
  if (text.size() - at < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0u) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3Fu);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < least || code > 0x10FFFF || surrogate ? 0 : length;
}

bool is_control(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

bool is_blank(char32_t code) {
  return code == 0x20 || code == 0xA0 || code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x202F ||
         code == 0x205F || code == 0x3000;
}

void append_escaped(std::string& out, std::string_view text, ESCAPES escapes) {
  const bool token = escapes == ESCAPES::TOKEN;
  for (std::size_t i = 0; i < text.size();) {
    char32_t code = 0;
    const std::size_t length = utf8_sequence(text, i, code);
    if (length == 0) {
      append_hex(out, token ? "<0x" : "\\x", static_cast<unsigned char>(text[i]), 2, token ? ">" : "", token);
      ++i;
      continue;
    }
    if (escapes == ESCAPES::QUOTED && (code == '"' || code == '\\')) {
      out += '\\';
      out += static_cast<char>(code);
    } else if (!token && short_escape(code) != 0) {
      out += '\\';
      out += short_escape(code);
    } else if (is_escaped(code)) {
      append_hex(out, token ? "<U+" : "\\u", static_cast<unsigned>(code), 4, token ? ">" : "", token);
    } else {
      out.append(text.substr(i, length));
    }
    i += length;
  }
}

std::string_view shortened(std::string_view text, std::string& tail) {
  std::size_t head_bytes = 0;
  const std::size_t characters = count_characters(text, QUOTE_HEAD, head_bytes);
  if (characters <= QUOTE_LIMIT) return text;
  tail = "... (" + std::to_string(characters) + " characters)";
  return text.substr(0, head_bytes);
}

std::string quote_text(std::string_view text) {
  std::string tail;
  const std::string_view shown = shortened(text, tail);
  std::string out = "\"";
  append_escaped(out, shown, ESCAPES::QUOTED);
  return out + "\"" + tail;
}

std::string shown_name(std::string_view name) { return is_identifier(name) ? std::string(name) : quote_text(name); }

void append_key(std::string& place, std::string_view key) {
  if (!is_identifier(key)) {
    place += "[" + quote_text(key) + "]";
    return;
  }
  if (!place.empty()) place += '.';
  place += key;
}

void append_index(std::string& place, std::size_t index) {
  place += '[';
  append_decimal(place, static_cast<unsigned long long>(index));
  place += ']';
}

std::string join_place(std::string place, std::string_view key) {
  append_key(place, key);
  return place;
}

std::string shown_word(std::string_view word) {
  const bool plain = !word.empty() && word.front() != '"' && word.size() <= QUOTE_LIMIT &&
                     !holds(word, [](char32_t code) { return is_escaped(code); });
  return plain ? std::string(word) : quote_text(word);
}

std::string shown_text(std::string_view text) {
  std::string shown;
  append_escaped(shown, text, ESCAPES::PLAIN);
  return shown;
}

std::string shown_file_name(std::string_view file) { return shown_text(file); }

std::string arch_group_place(std::size_t group) {
  std::string place = "arch_groups";
  append_index(place, group);
  return place;
}

std::string group_atom_place(std::size_t group, std::size_t atom) {
  std::string place = arch_group_place(group);
  append_key(place, "atoms");
  append_index(place, atom);
  return place;
}

char* put_decimal(char* at, unsigned long long value) {
  if (value < 10) {
    *at = static_cast<char>('0' + value);
    return at + 1;
  }
  std::size_t digits = 2;
  for (unsigned long long power = 100; digits < 20 && value >= power; power *= 10) ++digits;
  // Two digits a step, from the right.
  static constexpr char PAIRS[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char* const end = at + digits;
  char* digit = end;
  while (value >= 100) {
    const auto pair = static_cast<std::size_t>(value % 100) * 2;
    value /= 100;
    *--digit = PAIRS[pair + 1];
    *--digit = PAIRS[pair];
  }
  if (value >= 10) {
    *--digit = PAIRS[value * 2 + 1];
    *--digit = PAIRS[value * 2];
  } else {
    *--digit = static_cast<char>('0' + value);
  }
  return end;
}

void append_decimal(std::string& out, unsigned long long value) {
  char digits[20];
  out.append(digits, static_cast<std::size_t>(put_decimal(digits, value) - digits));
}

void append_decimal(std::string& out, long long value) {
  if (value < 0) {
    out += '-';
    append_decimal(out, 0ull - static_cast<unsigned long long>(value));
  } else {
    append_decimal(out, static_cast<unsigned long long>(value));
  }
}

}  // namespace setmap_run
