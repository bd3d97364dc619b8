// The tick count follows the machine's until a test sets it, stands or runs on from a set count,
// wraps by unsigned difference, and in test builds starts from VRN_TICK_COUNT.
#include "platform/base/tick_count.h"

#include <gtest/gtest.h>

#include <memory>

#include "testsupport/fixed_ticks.h"
#include "testsupport/scoped_variables.h"

namespace {

// Sets VRN_TICK_COUNT (or clears it, for nullptr) for one test; the count follows the caller's
// value again afterwards.
class TickVariable {
 public:
  explicit TickVariable(const char* value) : variables_(std::make_unique<ScopedVariables>()) {
    variables_->Set("VRN_TICK_COUNT", value);
    ResetTickCount();
  }
  ~TickVariable() {
    variables_.reset();
    ResetTickCount();
  }

 private:
  std::unique_ptr<ScopedVariables> variables_;
};

TEST(TickCount, TheMachinesCountAdvancesAtLeastByTheTimeSlept) {
  TickVariable none(nullptr);
  DWORD before = GetTickCount();
  Sleep(30);
  EXPECT_GE(DWORD(GetTickCount() - before), 30u);
}

TEST(TickCount, AFixedCountStandsUntilItIsAdvancedAndWrapsAsTheMachinesDoes) {
  TickVariable none(nullptr);
  FixedTicks ticks(0xFFFFFF00u);
  Sleep(20);
  EXPECT_EQ(GetTickCount(), 0xFFFFFF00u);
  ticks.Advance(0x100);
  EXPECT_EQ(GetTickCount(), 0u);
  ticks.Advance(1500);
  EXPECT_EQ(GetTickCount(), 1500u);
  EXPECT_EQ(DWORD(GetTickCount() - 0xFFFFFF00u), 1500u + 0x100);
}

TEST(TickCount, ARunningCountGoesOnFromWhereItWasSet) {
  TickVariable none(nullptr);
  SetTickCount(1000, TRUE);
  Sleep(20);
  const DWORD later = GetTickCount();
  EXPECT_GE(later, 1020u);
  AdvanceTickCount(60000);
  EXPECT_GE(GetTickCount(), later + 60000);
  ResetTickCount();
}

TEST(TickCount, AdvancingTheMachinesCountRunsOnFromItPlusTheStep) {
  TickVariable none(nullptr);
  const DWORD before = GetTickCount();
  AdvanceTickCount(3600000);
  EXPECT_GE(DWORD(GetTickCount() - before), 3600000u);
  ResetTickCount();
  EXPECT_LT(DWORD(GetTickCount() - before), 3600000u);
}

TEST(TickCount, TheVariableSetsTheCountOfEveryProgramThatStarts) {
  {
    TickVariable stands("5000");
    Sleep(20);
    EXPECT_EQ(GetTickCount(), 5000u);
    SetTickCount(7, FALSE);
    ResetTickCount();
    EXPECT_EQ(GetTickCount(), 5000u);
  }
  {
    TickVariable runs("@4294967295");
    Sleep(20);
    const DWORD now = GetTickCount();
    EXPECT_GE(now, 19u);
    EXPECT_LT(now, 60000u);  // wrapped past 0, not standing at the top
  }
}

TEST(TickCountDeathTest, AVariableThatIsNoCountStopsTheProgram) {
  for (const char* wrong : {"soon", "-5", "@", "4294967296", "12ms"}) {
    SCOPED_TRACE(wrong);
    ScopedVariables variables;
    variables.Set("VRN_TICK_COUNT", wrong);
    EXPECT_DEATH(ResetTickCount(), "VRN_TICK_COUNT=.* is not a count of milliseconds");
  }
}

}  // namespace
