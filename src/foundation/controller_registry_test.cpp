/*
 * Checks name resolution through the public calls, using a controller with empty methods. The
 * table is static and keeps its entry after the test, hence a class name unlikely to meet another
 * registration.
 */
#include "foundation/controller_registry.h"

#include <gtest/gtest.h>

namespace {

struct CountingController : IController {
    void Initialize() override {}
    void Update() override {}
    void Release() override {}
    void RegisterEvents() override {}
    void UnRegisterEvents() override {}
};

TEST(ControllerRegistry, ResolvesFullThenPlainNameAndNothingElse) {
    ControllerRegistry::Register("ControlLayer::RegistryTestController",
                                 [] { return std::make_unique<CountingController>(); });
    EXPECT_NE(ControllerRegistry::Create("ControlLayer::RegistryTestController"), nullptr);
    EXPECT_NE(ControllerRegistry::Create("ControlLayer.RegistryTestController"), nullptr);
    EXPECT_NE(ControllerRegistry::Create("RegistryTestController"), nullptr);
    // Plain names must match whole; the trailing X makes this a different name, not a prefix
    // match.
    EXPECT_EQ(ControllerRegistry::Create("Other.RegistryTestControllerX"), nullptr);
    EXPECT_EQ(ControllerRegistry::Create(""), nullptr);
    EXPECT_EQ(ControllerRegistry::Create("std::string"), nullptr);
}

}  // namespace
