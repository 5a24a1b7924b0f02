#include "host/java/JniJavaSide.h"

namespace crumb {
namespace {

/// The class and one string.
constexpr jint kReferencesPerCall = 2;

/// Looks the method up and hands it to `call`, whose answer it returns; 0 when anything fails or throws. The game's
/// thread never returns to Java, which would free its local references, so each call has a frame of them to itself.
template <class Call>
jint CallStatic(JavaVM& vm, const JavaSide::Method& method, const char* signature, Call call) {
    void* environment = nullptr;
    if (vm.GetEnv(&environment, JNI_VERSION_1_6) != JNI_OK) {
        return 0;
    }
    JNIEnv& java = *static_cast<JNIEnv*>(environment);

    jint answer = 0;
    if (java.PushLocalFrame(kReferencesPerCall) == JNI_OK) {
        jclass type = java.FindClass(method.classPath.c_str());
        if (jmethodID id = type ? java.GetStaticMethodID(type, method.name.c_str(), signature) : nullptr) {
            answer = call(java, type, id);
        }
        java.PopLocalFrame(nullptr);
    }
    if (java.ExceptionCheck()) {
        java.ExceptionClear();
        return 0;
    }
    return answer;
}

template <class... Numbers>
void CallWithText(JavaVM& vm, const JavaSide::Method& method, const char* signature, const std::string& text,
                  Numbers... numbers) {
    CallStatic(vm, method, signature, [&](JNIEnv& java, jclass type, jmethodID id) {
        if (jstring javaText = java.NewStringUTF(text.c_str())) {
            java.CallStaticVoidMethod(type, id, javaText, numbers...);
        }
        return 0;
    });
}

}  // namespace

bool JniJavaSide::CallBool(const Method& method) {
    return CallStatic(m_vm, method, "()Z", [](JNIEnv& java, jclass type, jmethodID id) {
               return java.CallStaticBooleanMethod(type, id);
           }) != JNI_FALSE;
}

int JniJavaSide::CallInt(const Method& method) {
    return CallStatic(m_vm, method, "()I",
                      [](JNIEnv& java, jclass type, jmethodID id) { return java.CallStaticIntMethod(type, id); });
}

void JniJavaSide::CallVoid(const Method& method) {
    CallStatic(m_vm, method, "()V", [](JNIEnv& java, jclass type, jmethodID id) {
        java.CallStaticVoidMethod(type, id);
        return 0;
    });
}

void JniJavaSide::CallVoid(const Method& method, const std::string& text) {
    CallWithText(m_vm, method, "(Ljava/lang/String;)V", text);
}

void JniJavaSide::CallVoid(const Method& method, const std::string& text, std::int64_t number) {
    CallWithText(m_vm, method, "(Ljava/lang/String;J)V", text, static_cast<jlong>(number));
}

}  // namespace crumb
