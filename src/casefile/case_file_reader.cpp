#include "casefile/case_file_reader.h"

#include <toml++/toml.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "casefile/case_keys.h"
#include "casefile/case_value.h"
#include "hydraulics/typed_numbers.h"

namespace zelvo::casefile {
namespace {

CaseError ErrorAt(const toml::source_region& where, std::string message) {
  return {static_cast<int>(where.begin.line), static_cast<int>(where.begin.column),
          std::move(message)};
}

std::string TypeName(const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::string:
      return "a string";
    case toml::node_type::integer:
    case toml::node_type::floating_point:
      return "a number";
    case toml::node_type::boolean:
      return "true or false";
    case toml::node_type::array:
      return "an array";
    case toml::node_type::table:
      return "a table";
    case toml::node_type::date:
    case toml::node_type::time:
    case toml::node_type::date_time:
      return "a date or time (quote it to make it text)";
    default:
      return "something else";
  }
}

GivenValue ValueOf(const toml::node& node) {
  GivenValue value;
  if (const auto* text = node.as_string()) {
    value.type = GivenValue::Type::kString;
    value.text = text->get();
  } else if (const auto* integer = node.as_integer()) {
    value.type = GivenValue::Type::kInteger;
    value.integer = integer->get();
  } else if (const auto* real = node.as_floating_point()) {
    value.type = GivenValue::Type::kFloat;
    value.real = real->get();
  } else {
    value.text = TypeName(node);
  }
  return value;
}

Expected<void, CaseError> ReadSection(model::CaseRecord& record, std::string_view section,
                                      const toml::table& table) {
  for (const auto& [name, node] : table) {
    const CaseKey* key = FindCaseKey(section, name.str());
    if (key == nullptr) {
      return Unexpected(ErrorAt(name.source(), "unknown key \"" + std::string(name.str()) +
                                                   "\" in [" + std::string(section) + "]"));
    }
    if (Expected<void, std::string> stored = StoreValue(record, *key, ValueOf(node)); !stored) {
      return Unexpected(ErrorAt(node.source(), QualifiedName(*key) + " " + stored.error()));
    }
  }
  return {};
}

bool IsSection(std::string_view name) {
  for (std::string_view section : CaseSections()) {
    if (section == name) return true;
  }
  return false;
}

}  // namespace

void ReadTypedNumbers(model::CaseRecord& record) {
  hydraulics::ReadViscosityEntry(record);
  hydraulics::ReadEntriesAtScreenEnd(record);
}

CaseReading ParseCaseText(std::string_view text) {
  model::CaseRecord record;
  toml::table root;
  try {
    root = toml::parse(text);
  } catch (const toml::parse_error& error) {
    return Unexpected(ErrorAt(error.source(), std::string(error.description())));
  }
  for (const auto& [name, node] : root) {
    if (!IsSection(name.str())) {
      return Unexpected(ErrorAt(name.source(), "unknown section [" + std::string(name.str()) +
                                                   "]; a case file has [project], [pipe], "
                                                   "[fittings] and [fluid]"));
    }
    const toml::table* section = node.as_table();
    if (section == nullptr) {
      return Unexpected(ErrorAt(
          node.source(), std::string(name.str()) + " must be a section, not " + TypeName(node)));
    }
    if (Expected<void, CaseError> read = ReadSection(record, name.str(), *section); !read) {
      return Unexpected(std::move(read).error());
    }
  }
  ReadTypedNumbers(record);
  return record;
}

Expected<std::string, CaseError> ReadWholeFile(const std::string& path,
                                               std::uintmax_t largest_bytes) {
  std::error_code failure;
  const std::filesystem::file_status status = std::filesystem::status(path, failure);
  if (failure) {
    return Unexpected(CaseError{0, 0, "cannot read: " + failure.message()});
  }
  if (std::filesystem::is_directory(status)) {
    return Unexpected(CaseError{0, 0, "is a directory"});
  }
  if (std::filesystem::is_regular_file(status) &&
      std::filesystem::file_size(path, failure) > largest_bytes) {
    return Unexpected(
        CaseError{0, 0, "is larger than " + std::to_string(largest_bytes >> 20) + " MB"});
  }
  std::ifstream file(path, std::ios::binary);
  std::string content;
  if (file && std::filesystem::is_regular_file(status)) {
    content.resize(std::filesystem::file_size(path, failure));
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<size_t>(file.gcount()));
    if (file.eof()) file.clear();  // shorter than it was a moment ago
  } else if (file) {
    std::ostringstream stream;  // a pipe or a device: no size to go by
    stream << file.rdbuf();
    content = std::move(stream).str();
  }
  if (!file || file.bad()) {
    return Unexpected(CaseError{0, 0, std::string("cannot read: ") + std::strerror(errno)});
  }
  return content;
}

CaseReading ReadCaseFile(const std::string& path) {
  Expected<std::string, CaseError> text = ReadWholeFile(path, kLargestCaseFile);
  if (!text) return Unexpected(std::move(text).error());
  return ParseCaseText(*text);
}

}  // namespace zelvo::casefile
