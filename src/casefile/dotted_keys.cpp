#include "casefile/dotted_keys.h"

#include <string>

namespace zelvo::casefile {
namespace {

constexpr size_t kShownKeyCharacters = 40;

bool IsBareKeyCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '+';
}

// Walks the text once, keeping the line and column of where it is.
class DotScanner {
 public:
  explicit DotScanner(std::string_view text) : text_(text) {}

  std::optional<CaseError> Scan() {
    while (at_ < text_.size()) {
      if (!PassToken(text_[at_])) return Found();
    }
    return std::nullopt;
  }

 private:
  enum class Token { kNone, kPart, kDot };

  // Passes over the token at `c`; false when it is a key's second dot.
  bool PassToken(char c) {
    if (c == ' ' || c == '\t') {
      Step();
    } else if (c == '#') {
      while (at_ < text_.size() && text_[at_] != '\n') Step();
    } else if (c == '.') {
      return Dot();
    } else if (IsBareKeyCharacter(c)) {
      Part();
      while (at_ < text_.size() && IsBareKeyCharacter(text_[at_])) Step();
    } else if (c == '"' || c == '\'') {
      Quoted(c);
    } else {
      Step();
      last_ = Token::kNone;
    }
    return true;
  }

  bool Dot() {
    if (last_ != Token::kPart) {
      last_ = Token::kNone;
    } else if (++dots_ > 1) {
      return false;
    } else {
      last_ = Token::kDot;
    }
    Step();
    return true;
  }

  // A quoted part of a key, or a multi-line string, which no key is.
  void Quoted(char quote) {
    if (text_.substr(at_, 3) == std::string(3, quote)) {
      SkipMultiLineString(quote);
      last_ = Token::kNone;
    } else {
      Part();
      SkipString(quote);
    }
  }

  void Step() {
    if (text_[at_] == '\n') {
      ++line_;
      column_ = 1;
    } else {
      ++column_;
    }
    ++at_;
  }

  // A bare or quoted part of a key: after a dot it continues the key,
  // otherwise it starts one.
  void Part() {
    if (last_ != Token::kDot) {
      dots_ = 0;
      start_ = at_;
      start_line_ = line_;
      start_column_ = column_;
    }
    last_ = Token::kPart;
  }

  // A one-line string: to its closing quote or the line's end.
  void SkipString(char quote) {
    Step();
    while (at_ < text_.size() && text_[at_] != quote && text_[at_] != '\n') {
      if (quote == '"' && text_[at_] == '\\' && at_ + 1 < text_.size() && text_[at_ + 1] != '\n') {
        Step();
      }
      Step();
    }
    if (at_ < text_.size() && text_[at_] == quote) Step();
  }

  void SkipMultiLineString(char quote) {
    const std::string closing(3, quote);
    for (int i = 0; i < 3; ++i) Step();
    while (at_ < text_.size() && text_.substr(at_, 3) != closing) {
      if (quote == '"' && text_[at_] == '\\' && at_ + 1 < text_.size()) Step();
      Step();
    }
    while (at_ < text_.size() && text_[at_] == quote) Step();
  }

  CaseError Found() const {
    std::string_view key = text_.substr(start_, kShownKeyCharacters);
    key = key.substr(0, key.find_first_of("=]\r\n"));
    key = key.substr(0, key.find_last_not_of(" \t") + 1);
    const std::string shown(key);
    return {start_line_, start_column_,
            "the key " + shown +
                "... has more than one dot; a case file names a key as \"key\" in its section or "
                "as \"section.key\""};
  }

  std::string_view text_;
  size_t at_ = 0;
  int line_ = 1;
  int column_ = 1;
  Token last_ = Token::kNone;
  int dots_ = 0;
  size_t start_ = 0;
  int start_line_ = 1;
  int start_column_ = 1;
};

}  // namespace

std::optional<CaseError> KeyWithManyDots(std::string_view text) {
  return DotScanner(text).Scan();
}

}  // namespace zelvo::casefile
