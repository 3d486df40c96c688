// Texts in the tool's messages: one line, no raw control characters, no text of unbounded length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace setmap_run {

// A quoted text longer than QUOTE_LIMIT characters shows its first QUOTE_HEAD characters and its length.
constexpr std::size_t QUOTE_LIMIT = 80;
constexpr std::size_t QUOTE_HEAD = 64;

// The length of the UTF-8 sequence at text[at] and its code point; 0 where no valid sequence starts.
std::size_t utf8_sequence(std::string_view text, std::size_t at, char32_t& code);

// C0 and C1 controls, DEL, and the line and paragraph separators: none stands in a line of output.
bool is_control(char32_t code);
// The space and Unicode's other spaces.
bool is_blank(char32_t code);

// Whether a text holds a character for which refused answers true, or a byte that starts no character.
template <class F>
bool holds(std::string_view text, F refused) {
  for (std::size_t i = 0; i < text.size();) {
    char32_t code = 0;
    const std::size_t length = utf8_sequence(text, i, code);
    if (length == 0 || refused(code)) return true;
    i += length;
  }
  return false;
}

// How control characters and stray bytes are written: QUOTED and PLAIN as JSON writes them (\n, \u001b; QUOTED
// also escapes '"' and '\'), TOKEN as the parser writes the text it quotes (<U+001B>). A stray byte, which
// starts no UTF-8 character, is \xNN or <0xNN>. The bidirectional overrides are escaped too.
enum class ESCAPES { QUOTED, PLAIN, TOKEN };
void append_escaped(std::string& out, std::string_view text, ESCAPES escapes);

// How much of a long text a message shows; sets tail to the closing words "... (N characters)" when shortened.
std::string_view shortened(std::string_view text, std::string& tail);

// A text as a message quotes it: "text", escaped; a long one as "head"... (N characters).
std::string quote_text(std::string_view text);
// A name as a message shows it: as it is if it is a short identifier, quoted otherwise.
std::string shown_name(std::string_view name);
// A name that a message shows between blanks: as it is where nothing in it needs an escape and it is
// short, quoted otherwise.
std::string shown_word(std::string_view word);
// A text of the library's (an internal error's text, a debug message): escaped, not quoted.
std::string shown_text(std::string_view text);
// A file name as messages show it: control characters escaped, so that a message stays on one line.
std::string shown_file_name(std::string_view file);

// Places in pointer style, such as atoms[2].settings["5023"].enum: a key that is an identifier follows a
// dot, any other stands in brackets and quotes.
void append_key(std::string& place, std::string_view key);
void append_index(std::string& place, std::size_t index);
std::string join_place(std::string place, std::string_view key);

// The place of an arch group or one of its atoms, such as "arch_groups[1].atoms[0]".
std::string arch_group_place(std::size_t group);
std::string group_atom_place(std::size_t group, std::size_t atom);

// Writes the digits of value at at, which has room for 20; returns the end.
char* put_decimal(char* at, unsigned long long value);
// The digits of a number appended to out, without a temporary string.
void append_decimal(std::string& out, unsigned long long value);
void append_decimal(std::string& out, long long value);

}  // namespace setmap_run
