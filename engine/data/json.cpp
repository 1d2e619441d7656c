#include "engine/data/json.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace hexpour {
namespace {

using Document = nlohmann::ordered_json;

constexpr size_t kMaxDepth = 64;

// Builds the value straight from the parser's events, in time linear in the text.
class Builder : public nlohmann::json_sax<Document> {
 public:
  Json result;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override { return Add(value); }
  bool number_unsigned(uint64_t value) override {
    // The parser reports integers without a minus sign as unsigned. One past the int64 range
    // becomes a double: 9223372036854775808 is kept as 2^63.
    return std::in_range<int64_t>(value) ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }

  bool start_object(size_t) override { return Open(); }
  bool key(std::string& name) override {
    // The null holds the member's place until Add fills it with the value that follows. A repeated
    // key adds a second member, and Find returns the first.
    open_.back().members.emplace_back(std::move(name), Json());
    return true;
  }
  // Close pops the container before Add runs, so the finished object lands in its parent, or in
  // `result` if it was the outermost.
  bool end_object() override { return Add(Close().members); }
  bool start_array(size_t) override { return Open(); }
  bool end_array() override { return Add(Close().items); }

  bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception&) override {
    // Throwing here lets Parse ignore what sax_parse returns.
    throw JsonError("malformed JSON at byte " + std::to_string(position));
  }

 private:
  struct Container {
    Json::Object members;
    Json::Array items;
  };

  bool Open() {
    if (open_.size() == kMaxDepth) throw JsonError("JSON nested too deeply");
    open_.emplace_back();
    return true;
  }

  Container Close() {
    Container closed = std::move(open_.back());
    open_.pop_back();
    return closed;
  }

  // In an object the key arrives before its value, so an open container without members must be a
  // list.
  bool Add(Json value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (Container& parent = open_.back(); parent.members.empty()) {
      parent.items.push_back(std::move(value));
    } else {
      parent.members.back().second = std::move(value);
    }
    return true;
  }

  std::vector<Container> open_;
};

Document ToDocument(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  // Integers must be tried before IsNumber, which is true for them too: as a double, 3 would be
  // written as 3.0.
  if (json.IsInteger()) return json.AsInteger();
  if (json.IsNumber()) return json.AsNumber();
  if (json.IsString()) return json.AsString();
  // A null matches none of the cases and is returned as this default document, which is null as
  // well.
  Document document;
  if (json.IsArray()) {
    document = Document::array();
    for (const Json& item : json.AsArray()) document.push_back(ToDocument(item));
  } else if (json.IsObject()) {
    document = Document::object();
    // Appended, not looked up, so that writing too is linear.
    auto& members = document.get_ref<Document::object_t&>();
    members.reserve(json.AsObject().size());
    for (const auto& [key, value] : json.AsObject()) members.emplace_back(key, ToDocument(value));
  }
  return document;
}

// A plain cast would turn 0.1f into 0.10000000149011612. Printing the shortest digits that
// identify the float and reading them back as a double gives 0.1.
double Widen(float value) {
  char text[32];
  double wide = value;
  std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, wide);
  return wide;
}

// The reference points into the variant, so it holds only until that value is changed or
// destroyed.
template <class T>
const T& Expect(const auto& value, const char* what) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  throw JsonError(std::string("expected ") + what);
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(int64_t{value}) {}
Json::Json(int64_t value) : value_(value) {}
Json::Json(float value) : value_(Widen(value)) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array value) : value_(std::move(value)) {}
Json::Json(Object value) : value_(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
  Builder builder;
  Document::sax_parse(text, &builder);
  return std::move(builder.result);
}

std::string Json::Dump() const {
  // Invalid UTF-8 in a text is written as U+FFFD, where the library's default handler would throw.
  return ToDocument(*this).dump(-1, ' ', /*ensure_ascii=*/true, Document::error_handler_t::replace);
}

bool Json::AsBool() const { return Expect<bool>(value_, "true or false"); }
int64_t Json::AsInteger() const { return Expect<int64_t>(value_, "an integer"); }
double Json::AsNumber() const {
  return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(value_, "a number");
}
const std::string& Json::AsString() const { return Expect<std::string>(value_, "a text"); }
const Json::Array& Json::AsArray() const { return Expect<Array>(value_, "a list"); }
const Json::Object& Json::AsObject() const { return Expect<Object>(value_, "an object"); }

const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const auto& [name, value] : AsObject()) {
    if (name == key) return &value;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  // A single static null can be returned by reference, and it makes chained lookups work:
  // json["a"]["b"] is null even if "a" is missing.
  static const Json null;
  const Json* member = Find(key);
  return member ? *member : null;
}

Json& Json::Set(std::string_view key, Json value) {
  if (!IsObject()) value_ = Object();
  Object& members = std::get<Object>(value_);
  const auto member = std::ranges::find(members, key, &Object::value_type::first);
  if (member == members.end()) {
    members.emplace_back(key, std::move(value));
  } else {
    member->second = std::move(value);
  }
  return *this;
}

// Laying {"a":{"y":2},"b":3} over {"a":{"x":1}} gives {"a":{"x":1,"y":2},"b":3}. A null in `top`
// replaces a member's value but does not remove its key.
void Json::Overlay(const Json& top) {
  if (!IsObject() || !top.IsObject()) {
    *this = top;
    return;
  }
  for (const auto& [key, value] : top.AsObject()) {
    // A key that is missing here starts as null, which is no object, so the nested call simply
    // takes the value from `top`.
    Json merged = (*this)[key];
    merged.Overlay(value);
    Set(key, std::move(merged));
  }
}

// The order of members counts, and the integer 1 differs from 1.0 because the variant holds them
// as different types.
bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace hexpour
