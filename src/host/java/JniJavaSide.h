#pragma once

#include <jni.h>

#include "engine/platform/JavaSide.h"

namespace crumb {

/// Calls into a real Java VM, for a host that has one. The calling thread must be attached to it.
class JniJavaSide : public JavaSide {
public:
    explicit JniJavaSide(JavaVM& vm) : m_vm(vm) {}

    bool CallBool(const Method& method) override;
    int CallInt(const Method& method) override;
    void CallVoid(const Method& method) override;
    void CallVoid(const Method& method, const std::string& text) override;
    void CallVoid(const Method& method, const std::string& text, std::int64_t number) override;

private:
    JavaVM& m_vm;
};

}  // namespace crumb
