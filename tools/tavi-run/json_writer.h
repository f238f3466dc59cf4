// A small JSON writer that keeps keys in the order they are added.
#pragma once

#include <string>
#include <string_view>

namespace tavi {

// A JSON string literal of a Windows-1251 text (converted to UTF-8).
std::string JsonString(std::string_view cp1251);

class JsonObject {
 public:
  JsonObject& Text(std::string_view key, std::string_view cp1251Value);
  JsonObject& Integer(std::string_view key, long long value);
  JsonObject& Boolean(std::string_view key, bool value);
  JsonObject& Null(std::string_view key);
  JsonObject& Raw(std::string_view key, std::string_view json);
  std::string Str() const { return "{" + body_ + "}"; }

 private:
  JsonObject& Key(std::string_view key);
  std::string body_;
};

}  // namespace tavi
