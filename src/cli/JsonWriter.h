#pragma once

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

namespace zefa::cli {

// JSON written as it is made, indented by two blanks (RapidJSON's writer), so that a long output
// never stands whole in memory as a tree of values. Objects and arrays are opened and closed
// around their members; text goes to the stream whenever flush() is called, and at the end.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out), writer_(buffer_) { writer_.SetIndent(' ', 2); }
    ~JsonWriter() { flush(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void beginObject() { writer_.StartObject(); }
    void endObject() { writer_.EndObject(); }
    void beginArray() { writer_.StartArray(); }
    void endArray() { writer_.EndArray(); }

    JsonWriter& key(std::string_view name) {
        writer_.Key(name.data(), rapidjson::SizeType(name.size()));
        return *this;
    }
    void null() { writer_.Null(); }
    void value(std::string_view text) { writer_.String(text.data(), rapidjson::SizeType(text.size())); }
    void value(const char* text) { value(std::string_view(text)); }
    void value(const std::string& text) { value(std::string_view(text)); }
    void value(bool flag) { writer_.Bool(flag); }
    void value(double number) { writer_.Double(number); }
    template <class Integer, std::enable_if_t<std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>, int> = 0>
    void value(Integer number) {
        writer_.Int64(static_cast<int64_t>(number));
    }
    // A member of the object being written.
    template <class Value>
    void field(std::string_view name, const Value& v) {
        key(name).value(v);
    }
    // An array of the values of a range.
    template <class Range>
    void array(const Range& values) {
        beginArray();
        for (const auto& v : values) value(v);
        endArray();
    }

    // What has been written so far goes to the stream.
    void flush() {
        out_.write(buffer_.GetString(), std::streamsize(buffer_.GetSize()));
        buffer_.Clear();
    }

private:
    std::ostream& out_;
    rapidjson::StringBuffer buffer_;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer_;
};

} // namespace zefa::cli
