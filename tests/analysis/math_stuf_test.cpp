/*
 * Checks that MathStuf.h compiles and brings in a working SnapZero.
 */
#include <gtest/gtest.h>
#include "MathStuf.h"
TEST(Placeholder, Builds) { EXPECT_EQ(faldoran::SnapZero(0.000001), 0.0); }
