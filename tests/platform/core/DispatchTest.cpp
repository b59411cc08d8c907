// The barrier: handled exceptions go on with a single log line per place; a Boolean handler
// that threw counts as False; events without a handler do nothing.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Dispatch.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

using namespace platform;

namespace {

// Counts its calls, and returns true so that a handled event can be told from an unbound one,
// which gives False.
struct Owner : Object {
    int calls = 0;
    bool Handle(int, int) {
        ++calls;
        return true;
    }
};

// Three throws of one class and one of another at the same place: the handler is asked four times,
// but the repeated class is logged once.
TEST(DispatchTest, HandledExceptionsAreLoggedOncePerPlaceAndCounted) {
    int offered = 0;
    // The handler captures a local by reference, so it has to be taken out again before this test
    // returns. Returning true marks the exception as handled.
    SetUnhandledExceptionHandler([&](RuntimeException&, const char*) {
        ++offered;
        return true;
    });
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Dispatch("test.place", [] { throw NilObjectException("nil picture"); }));
    // A standard exception reaches the handler as well, as a RuntimeException, which makes the
    // fourth offer.
    EXPECT_FALSE(Dispatch("test.place", [] { throw std::runtime_error("plain"); }));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(offered, 4);
    // The count is kept per place and exception class, so the std::runtime_error isn't part of
    // these 3.
    EXPECT_EQ(AbsorbedExceptionCount("test.place", "NilObjectException"), 3);
    // The first and the last position are the same, so the class name isn't repeated in the log.
    EXPECT_EQ(log.find("NilObjectException"), log.rfind("NilObjectException")) << log;
    EXPECT_NE(log.find("test.place"), std::string::npos);
    EXPECT_NE(log.find("plain"), std::string::npos);
    SetUnhandledExceptionHandler(nullptr);
}

TEST(DispatchTest, ThrowingBooleanHandlerCountsAsFalse) {
    SetUnhandledExceptionHandler([](RuntimeException&, const char*) { return true; });
    testing::internal::CaptureStderr();
    EXPECT_FALSE(DispatchBool("test.bool", []() -> bool { throw RuntimeException("x"); }));
    EXPECT_TRUE(DispatchBool("test.bool", [] { return true; }));
    // Ends the capture started above; the text itself isn't needed here.
    testing::internal::GetCapturedStderr();
    SetUnhandledExceptionHandler(nullptr);
}

TEST(EventTest, BindingRulesAndDeadOwner) {
    Event<bool(int, int)> e;
    EXPECT_FALSE(e.Raise(1, 2)) << "unbound Boolean events give False";
    auto owner = New<Owner>();
    e.Bind(owner, &Owner::Handle);
    EXPECT_TRUE(e.Raise(1, 2));
    // An event takes one handler; a second Bind is refused even for the same owner and method.
    EXPECT_THROW(e.Bind(owner, &Owner::Handle), UnsupportedOperationException);
    // Drops the last Ref to the owner. The event stays bound, so raising it is now an error and
    // doesn't count as an unbound event, which would give False.
    owner = nullptr;
    EXPECT_THROW(e.Raise(1, 2), NilObjectException);
}

TEST(EventTest, AnOwnerBoundByItsOwnPointerIsHeldWeaklyToo) {
    // The way a window or container binds its controls' events: Bind(this, ...).
    Event<bool(int, int)> e;
    auto owner = New<Owner>();
    e.Bind(owner.get(), &Owner::Handle);
    EXPECT_TRUE(e.Raise(1, 2));
    // A weak pointer observes the owner without keeping it alive, so expired() shows whether the
    // binding held a strong reference.
    std::weak_ptr<Owner> watch = owner.shared();
    owner = nullptr;
    EXPECT_TRUE(watch.expired()) << "the binding keeps nothing alive";
    EXPECT_THROW(e.Raise(1, 2), NilObjectException);

    // An owner not held by a Ref is called as it is.
    Owner plain;
    // The plain owner is declared before this event and so outlives it.
    Event<bool(int, int)> f;
    f.Bind(&plain, &Owner::Handle);
    EXPECT_TRUE(f.Raise(1, 2));
}

// Both ways of reaching the object, the arrow and the star, raise the exception on a nil Ref.
TEST(RefTest, NilUseThrows) {
    Ref<Owner> nil;
    EXPECT_THROW(nil->Handle(0, 0), NilObjectException);
    EXPECT_THROW(*nil, NilObjectException);
}

}  // namespace
