/*
 * Calls a small Java class through JniJavaSide in a real Java VM, to check that each signature
 * finds its method and that failures do no harm. The VM is started at first use and shared by all
 * tests, so state on the Java side carries over from one to the next.
 */
#include "host/java/JniJavaSide.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <thread>

namespace crumb {
namespace {

/// A process can start only one. Under -Xcheck:jni it aborts on a misuse.
JavaVM& TheVm() {
    static JavaVM* const vm = [] {
        // The options hold bare pointers into these strings, which must therefore live until the
        // VM has been created.
        std::string classPath = "-Djava.class.path=" CRUMB_PROBE_JAR;
        std::string checks = "-Xcheck:jni";
        std::array<JavaVMOption, 2> options{{{classPath.data(), nullptr}, {checks.data(), nullptr}}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
        JavaVM* started = nullptr;
        void* environment = nullptr;
        // This also attaches the calling thread to the VM, which is why the tests can call Java
        // without attaching first.
        if (JNI_CreateJavaVM(&started, &environment, &arguments) != JNI_OK) {
            throw std::runtime_error("cannot start a Java VM");
        }
        return started;
    }();
    return *vm;
}

JavaSide::Method Probe(const std::string& name) {
    return {"Probe", name};
}

class Jni : public testing::Test {
protected:
    JniJavaSide m_java{TheVm()};
};

TEST_F(Jni, EachSignatureReachesItsOwnMethod) {
    EXPECT_TRUE(m_java.CallBool(Probe("isSignedIn")));
    EXPECT_EQ(m_java.CallInt(Probe("getPPI")), 432);

    const int before = m_java.CallInt(Probe("countCalls"));
    m_java.CallVoid(Probe("show"));
    m_java.CallVoid(Probe("show"), "board1");
    EXPECT_FALSE(m_java.CallBool(Probe("gotTheScore")));
    // The number does not fit into 32 bits, so the score arrives intact only if it travels as a
    // Java long.
    m_java.CallVoid(Probe("show"), "board7", 5'000'000'000);
    // Taken as a difference, because the VM and its count outlive a single test.
    EXPECT_EQ(m_java.CallInt(Probe("countCalls")) - before, 111);
    EXPECT_TRUE(m_java.CallBool(Probe("gotTheScore")));
}

TEST_F(Jni, WhatIsMissingOrThrowsAnswersNothingAndLeavesTheVmUsable) {
    for (const JavaSide::Method& method : {JavaSide::Method{"no/such/Class", "isSignedIn"}, Probe("absent"),
                                           Probe("failToAnswer"), Probe("failToCount"), Probe("failToShow")}) {
        SCOPED_TRACE(method.name);
        EXPECT_FALSE(m_java.CallBool(method));
        EXPECT_EQ(m_java.CallInt(method), 0);
        m_java.CallVoid(method);
        m_java.CallVoid(method, "text", 1);
        m_java.CallVoid(method, "text");
        // A Java exception left pending would upset this call, which is known to work.
        EXPECT_EQ(m_java.CallInt(Probe("getPPI")), 432);
    }
}

TEST_F(Jni, NoReferenceOutlivesItsCall) {
    // The text must be let go both after a normal return and after a throw.
    for (const char* method : {"show", "failToShow"}) {
        m_java.CallVoid(Probe(method), "text");
        EXPECT_TRUE(m_java.CallBool(Probe("isArgumentReleased"))) << method;
    }
}

TEST_F(Jni, AThreadThatIsNotAttachedCallsNothing) {
    // The same call answers true on an attached thread, so false shows that Java was not reached.
    std::thread([this] { EXPECT_FALSE(m_java.CallBool(Probe("isSignedIn"))); }).join();
}

}  // namespace
}  // namespace crumb
