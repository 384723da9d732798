// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A JSON object written in one pass, one value after another: strings escaped, numbers in
// their shortest form, an absent value as null.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/complex.h"
#include "views/figures.h"

namespace brevanto::formats {

class JsonWriter {
 public:
  void BeginObject(std::string_view key = {});
  void EndObject();
  void BeginArray(std::string_view key = {});
  void EndArray();
  void String(std::string_view key, std::string_view text);
  // An absent value, or one that is not finite, is null.
  void Number(std::string_view key, std::optional<double> value);
  // true or false, or null.
  void Bool(std::string_view key, std::optional<bool> value);
  // A whole number with all its digits.
  void Unsigned(std::string_view key, std::uint64_t value);
  // [re, im], or null.
  void ComplexPair(std::string_view key, const std::optional<Complex>& value);
  // A number or a pair, as the figure is.
  void Figure(std::string_view key, const FigureValue& value);

  const std::string& Text() const { return out_; }

 private:
  // The comma before a value that is not the first of its container, and the key inside
  // an object.
  void Key(std::string_view key);
  void Quoted(std::string_view text);

  std::string out_;
  bool first_ = true;
};

// Every row of the table that has a JSON key, in the table's order.
template <class Source>
void Figures(JsonWriter& json, std::span<const brevanto::Figure<Source>> table,
             const Source& source) {
  for (const brevanto::Figure<Source>& figure : table) {
    if (!figure.json_key.empty()) json.Figure(figure.json_key, figure.value(source));
  }
}

}  // namespace brevanto::formats
