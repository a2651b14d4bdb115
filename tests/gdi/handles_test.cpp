// The handle registry: unique values, typed lookups, permanent objects.
#include <gtest/gtest.h>

#include <memory>
#include <cstdint>
#include <set>

#include "platform/base/handles.h"

namespace {

// Exercises the handle registry with two small types of different kinds, so no real drawing object
// is needed. Objects are handed over as unique_ptr and then reached only through the returned
// value. The counting test compares with figures taken at its start, so handles that are already
// live do not disturb it.
struct Thing : plat::HandleObject {
    static constexpr plat::HandleKind kKind = plat::HandleKind::Icon;
    Thing() : HandleObject(kKind) {}
};

// Serves only as a type argument for the lookup and is not created.
struct Other : plat::HandleObject {
    static constexpr plat::HandleKind kKind = plat::HandleKind::Font;
};

}  // namespace

TEST(HandleRegistry, ValuesAreNeverReused)
{
    std::set<void*> seen;
    for (int i = 0; i < 50; ++i) {
        void* handle = plat::RegisterHandle(std::make_unique<Thing>());
        ASSERT_NE(handle, nullptr);
        // The set keeps values already released, so a value coming back in a later round makes
        // insert report false.
        EXPECT_TRUE(seen.insert(handle).second);
        EXPECT_NE(plat::UnregisterHandle(handle), nullptr);
        EXPECT_EQ(plat::LookupHandle(handle), nullptr);
        // A second release finds nothing and gives null.
        EXPECT_EQ(plat::UnregisterHandle(handle), nullptr);
    }
    EXPECT_EQ(plat::RegisterHandle(nullptr), nullptr);
}

TEST(HandleRegistry, TypedLookupChecksTheKind)
{
    void* handle = plat::RegisterHandle(std::make_unique<Thing>());
    EXPECT_NE(plat::LookupHandleAs<Thing>(handle), nullptr);
    EXPECT_EQ(plat::LookupHandleAs<Other>(handle), nullptr);
    EXPECT_EQ(plat::LookupHandle(nullptr), nullptr);
    // A made-up value must be looked up and not dereferenced, so it gives null like any unknown
    // handle.
    EXPECT_EQ(plat::LookupHandle(reinterpret_cast<void*>(std::uintptr_t(3))), nullptr);
    plat::UnregisterHandle(handle);
}

TEST(HandleRegistry, LiveCountsLeaveOutPermanentObjects)
{
    const std::size_t all = plat::LiveHandleCount();
    const std::size_t icons = plat::LiveHandleCount(plat::HandleKind::Icon);
    void* counted = plat::RegisterHandle(std::make_unique<Thing>());
    void* permanent = plat::RegisterHandle(std::make_unique<Thing>(), true);
    EXPECT_EQ(plat::LiveHandleCount(), all + 1);
    EXPECT_EQ(plat::LiveHandleCount(plat::HandleKind::Icon), icons + 1);
    EXPECT_TRUE(plat::IsPermanentHandle(permanent));
    EXPECT_FALSE(plat::IsPermanentHandle(counted));
    // A permanent object refuses to be unregistered and stays in the registry after the test. As
    // it is not counted, the totals below still return to their start.
    EXPECT_EQ(plat::UnregisterHandle(permanent), nullptr);
    EXPECT_NE(plat::LookupHandle(permanent), nullptr);
    plat::UnregisterHandle(counted);
    EXPECT_EQ(plat::LiveHandleCount(), all);
    EXPECT_EQ(plat::LiveHandleCount(plat::HandleKind::Icon), icons);
}
