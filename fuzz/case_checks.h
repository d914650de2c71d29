#pragma once
// What a case read from a file must be: a case whose every input its screen
// field could hold, written back as a case file that reads as the same
// case; or an error that says where and what in one line of text, with
// nothing in it that a terminal would take as a command.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "casefile/case_error.h"
#include "casefile/case_file_reader.h"
#include "casefile/case_file_writer.h"
#include "casefile/case_keys.h"
#include "fuzz_check.h"
#include "model/case_record.h"
#include "platform/text/number_text.h"

namespace zelvo::fuzzing {

// UTF-8 without control characters (C0, DEL and C1).
inline bool ShowableText(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[at]);
    const size_t length = lead < 0x80                   ? 1
                          : lead >= 0xC2 && lead < 0xE0 ? 2
                          : lead >= 0xE0 && lead < 0xF0 ? 3
                          : lead >= 0xF0 && lead < 0xF5 ? 4
                                                        : 0;
    if (length == 0 || at + length > text.size()) return false;
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
      const auto next = static_cast<std::uint8_t>(text[at + i]);
      if ((next & 0xC0) != 0x80) return false;
      character = (character << 6) | (next & 0x3F);
    }
    if (character < 0x20 || (character >= 0x7F && character < 0xA0)) return false;
    at += length;
  }
  return true;
}

// `about` makes the text that names the case.
template <typename About>
void ExpectFieldsHoldInputs(const model::CaseRecord& record, const About& about) {
  using casefile::KeyKind;
  for (const casefile::CaseKey& key : casefile::CaseKeys()) {
    const auto where = [&] { return about() + ": " + casefile::QualifiedName(key); };
    switch (key.kind) {
      case KeyKind::kText:
      case KeyKind::kDate: {
        const std::string& text = record.*key.text;
        Expect(text.size() <= static_cast<size_t>(key.width),
               [&] { return where() + " is too long"; });
        for (const char c : text) {
          const auto code = static_cast<std::uint8_t>(c);
          Expect(code >= 32 && code != 127, [&] { return where() + " holds a control character"; });
        }
        break;
      }
      case KeyKind::kChoice: {
        Expect(model::SelectorCode(record, *key.selector).empty() ||
                   casefile::ChoiceNameOf(key, record),
               [&] { return where() + " is no choice"; });
        break;
      }
      case KeyKind::kReal: {
        const double value = record.*key.real;
        const std::string mask = std::string(static_cast<size_t>(key.width - 3), '#') + ".##";
        Expect(std::isfinite(value) && value >= 0 &&
                   platform::MaskedNumber(value, mask).front() != '%',
               [&] { return where() + " holds " + platform::PlainNumberText(value); });
        break;
      }
      case KeyKind::kInteger: {
        const int value = record.*key.integer;
        Expect(value >= 0 && std::to_string(value).size() <= static_cast<size_t>(key.width),
               [&] { return where() + " holds " + std::to_string(value); });
        break;
      }
    }
  }
}

template <typename About>
void ExpectCaseOrClearError(const model::CaseRecord& record,
                            const std::optional<casefile::CaseError>& error, const About& about) {
  if (error) {
    const std::string text = casefile::ErrorText("case", *error);
    Expect(!error->message.empty() && error->line >= 0 && error->column >= 0 && ShowableText(text),
           [&] { return about() + ": error " + Shown(text); });
    return;
  }
  ExpectFieldsHoldInputs(record, about);
  const std::string written = casefile::CaseFileText(record);
  const casefile::CaseReading again = casefile::ParseCaseText(written);
  Expect(again && casefile::CaseFileText(*again) == written, [&] {
    return about() + ": written as " + Shown(written) + " it does not read back the same";
  });
}

}  // namespace zelvo::fuzzing
