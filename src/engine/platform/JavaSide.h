#pragma once

#include <cstdint>
#include <string>

namespace crumb {

/// Static methods of the app's Java classes, one call for each signature. A method that is missing or throws does
/// nothing, and answers false or 0.
class JavaSide {
public:
    struct Method {
        std::string classPath;
        std::string name;
    };

    virtual ~JavaSide() = default;

    virtual bool CallBool(const Method& method) = 0;
    virtual int CallInt(const Method& method) = 0;
    virtual void CallVoid(const Method& method) = 0;
    virtual void CallVoid(const Method& method, const std::string& text) = 0;
    virtual void CallVoid(const Method& method, const std::string& text, std::int64_t number) = 0;
};

}  // namespace crumb
