/*
 * Fills the static value table with a few cars and checks the raw values and the bar fractions
 * read back. The table is shared by the whole process, so each test calls Init before it adds
 * anything.
 */
#include <gtest/gtest.h>

#include "progression/upgrades/CarParameterValues.h"

namespace {

using game::CarParameterValues;
using Type = CarParameterValues::ValueType;

// Speeds run from 100 to 200, so 150 fills (150 - 100) / (200 - 100) = 0.5. Weight is turned
// round: the lightest car, at 1000, gets 1 and the heaviest, at 2000, gets 0.
TEST(CarParameterValuesTest, BarsSpanTheRangeOfEveryCarAddedAndLighterCarsShowFuller) {
    CarParameterValues::Init();
    CarParameterValues::AddValue(0, Type::SPEED, 100);
    CarParameterValues::AddValue(1, Type::SPEED, 150);
    CarParameterValues::AddValue(2, Type::SPEED, 200);
    CarParameterValues::AddValue(0, Type::WEIGHT, 1000);
    CarParameterValues::AddValue(1, Type::WEIGHT, 2000);
    CarParameterValues::AddValue(2, Type::WEIGHT, 1500);

    struct Case {
        int car;
        Type type;
        float value;
        float percent;
    };
    // The last row asks for a length that was not added (-1) and a car that was not added (0);
    // both bars are empty.
    const Case cases[] = {
        {0, Type::SPEED, 100, 0},   {1, Type::SPEED, 150, 0.5f}, {2, Type::SPEED, 200, 1},
        {0, Type::WEIGHT, 1000, 1}, {1, Type::WEIGHT, 2000, 0},  {2, Type::WEIGHT, 1500, 0.5f},
        {0, Type::LENGTH, -1, 0},   {7, Type::SPEED, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.car);
        EXPECT_EQ(CarParameterValues::GetValue(c.car, c.type), c.value);
        EXPECT_FLOAT_EQ(CarParameterValues::GetValuePercent(c.car, c.type), c.percent);
    }
}

// A single value leaves a range of zero width, which reads as full. Adding 60 widens it to 60
// through 120.
TEST(CarParameterValuesTest, InitStartsTheRangesAfreshAndOneValueFillsTheBar) {
    CarParameterValues::Init();
    CarParameterValues::AddValue(3, Type::SPEED, 120);
    EXPECT_FLOAT_EQ(CarParameterValues::GetValuePercent(3, Type::SPEED), 1);
    CarParameterValues::AddValue(4, Type::SPEED, 60);
    EXPECT_FLOAT_EQ(CarParameterValues::GetValuePercent(3, Type::SPEED), 1);
    EXPECT_FLOAT_EQ(CarParameterValues::GetValuePercent(4, Type::SPEED), 0);
}

}  // namespace
