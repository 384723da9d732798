// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/json_writer.h"

#include <cmath>
#include <cstdio>

#include "formats/shortest_number.h"

namespace brevanto::formats {

// Appends JSON text to one string, each value going through Key, which puts the comma and the
// quoted key ahead of it. The shared first_ flag is the only nesting state: opening a container
// sets it, writing a value or closing a container clears it. The caller keeps Begin and End calls
// balanced and gives keys inside objects only.
void JsonWriter::BeginObject(std::string_view key) {
  Key(key);
  out_ += '{';
  first_ = true;
}

void JsonWriter::EndObject() {
  out_ += '}';
  // The closed container, even an empty one, counts as a value of its parent, so the next sibling
  // gets a comma: "a":[],"b":1.
  first_ = false;
}

void JsonWriter::BeginArray(std::string_view key) {
  Key(key);
  out_ += '[';
  first_ = true;
}

void JsonWriter::EndArray() {
  out_ += ']';
  first_ = false;
}

void JsonWriter::String(std::string_view key, std::string_view text) {
  Key(key);
  Quoted(text);
  first_ = false;
}

void JsonWriter::Number(std::string_view key, std::optional<double> value) {
  Key(key);
  out_ += value && std::isfinite(*value) ? ShortestNumber(*value) : "null";
  first_ = false;
}

void JsonWriter::Bool(std::string_view key, std::optional<bool> value) {
  Key(key);
  out_ += value ? (*value ? "true" : "false") : "null";
  first_ = false;
}

void JsonWriter::Unsigned(std::string_view key, std::uint64_t value) {
  Key(key);
  out_ += std::to_string(value);
  first_ = false;
}

void JsonWriter::ComplexPair(std::string_view key, const std::optional<Complex>& value) {
  if (!value) {
    Number(key, std::nullopt);
    return;
  }
  BeginArray(key);
  Number({}, value->re);
  // Each part is checked for itself, so an infinite im gives [1,null].
  Number({}, value->im);
  EndArray();
}

void JsonWriter::Figure(std::string_view key, const FigureValue& value) {
  if (const auto* number = std::get_if<std::optional<double>>(&value)) {
    Number(key, *number);
  } else {
    ComplexPair(key, std::get<std::optional<Complex>>(value));
  }
}

void JsonWriter::Key(std::string_view key) {
  if (!first_) out_ += ',';
  if (!key.empty()) {
    Quoted(key);
    out_ += ':';
  }
}

void JsonWriter::Quoted(std::string_view text) {
  out_ += '"';
  for (const char c : text) {
    // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and taken for control
    // characters.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out_ += '\\';
      out_ += c;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out_ += escape;
    } else {
      out_ += c;
    }
  }
  out_ += '"';
}

}  // namespace brevanto::formats
