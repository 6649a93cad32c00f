// A small JSON reader for the frames that the tests read back from sotsugyo-text.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sotsugyo::testing {

class Json {
  public:
    enum class Kind { null, boolean, number, string, array, object };

    // The value of one JSON text; throws std::runtime_error on anything else.
    static Json parse(std::string_view text);

    Kind kind() const { return kind_; }
    bool has(const std::string& key) const;
    // A member or an element; throws std::runtime_error when there is none.
    const Json& operator[](const std::string& key) const;
    const Json& operator[](std::size_t index) const;
    std::size_t size() const;

    const std::string& text() const;
    long long number() const;
    bool boolean() const;

  private:
    friend class JsonParser;

    Kind kind_ = Kind::null;
    bool boolean_ = false;
    long long number_ = 0;
    std::string text_;
    std::vector<Json> elements_;
    std::map<std::string, Json, std::less<>> members_;
};

}  // namespace sotsugyo::testing
