// The handlers' 16-bit integer arithmetic: the remainder takes the sign of the
// dividend, and leaving 16 bits or dividing by zero is a run-time error.
#include "runtime/Arithmetic.h"
#include "runtime/RuntimeError.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// One case for Mod, with its operands held in 32 bits so that rows can lie outside the 16-bit
// range; either a remainder or an error text is expected.
struct ModRow {
    const char* what;
    std::int32_t dividend;
    std::int32_t divisor;
    std::optional<std::int16_t> result; // none: a run-time error
    // The exact what() text of the RuntimeError, used only when result is empty.
    const char* error = "";
};

// In "negative divisor", 7 by -4 gives 3: the sign follows the dividend, as with C++'s %.
const ModRow kMod[] = {
    {"wraps forward", 17 + 1, 18, 0},
    {"steps back by adding 17", 0 + 17, 18, 17},
    {"negative dividend keeps its sign", -1, 18, -1},
    {"negative divisor", 7, -4, 3},
    {"largest 16-bit dividend", 32767, 18, 32767 % 18},
    {"smallest 16-bit dividend", -32768, 18, -32768 % 18},
    {"by zero", 5, 0, std::nullopt, "Division by zero"},
    {"dividend beyond 16 bits", 32768, 18, std::nullopt, "Overflow"},
    {"dividend below 16 bits", -32769, 18, std::nullopt, "Overflow"},
    {"divisor beyond 16 bits", 5, 65536, std::nullopt, "Overflow"},
};

class Mod : public testing::TestWithParam<ModRow> {};

TEST_P(Mod, GivesTheRemainderOrTheError) {
    const ModRow& row = GetParam();
    // Rows with a result stop here; all others must throw.
    if (row.result) {
        EXPECT_EQ(runtime::Mod(row.dividend, row.divisor), *row.result);
        return;
    }
    try {
        runtime::Mod(row.dividend, row.divisor);
        // Reached only when Mod returns where an error was expected.
        FAIL() << "no error";
    } catch (const runtime::RuntimeError& error) {
        EXPECT_EQ(std::string(error.what()), row.error);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, Mod, testing::ValuesIn(kMod), testing_support::NameRowsByWhat());

// Both 16-bit limits pass through unchanged; one beyond either limit throws.
TEST(Integer, KeepsEvery16BitValueAndRefusesTheRest) {
    EXPECT_EQ(runtime::Integer(32767), 32767);
    EXPECT_EQ(runtime::Integer(-32768), -32768);
    EXPECT_THROW(runtime::Integer(32768), runtime::RuntimeError);
    EXPECT_THROW(runtime::Integer(-32769), runtime::RuntimeError);
}

} // namespace
