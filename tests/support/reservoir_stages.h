#pragma once

#include "support/sheet_driver.h"

namespace test {

/// A reservoir stage table from the highest level (row 1) to the lowest (row 5), rising, falling or both by the
/// pitches given, each text as typed.
struct ReservoirStages {
    const char* highest = "130";
    const char* lowest = "100";
    const char* rising = nullptr;   ///< The rising pitch, on row 5; none: no rising stages.
    const char* falling = nullptr;  ///< The falling pitch, on row 1; none: no falling stages.
};

/// Types the table: both levels, the ticks of the directions that have a pitch on rows 1 and 5, then the pitches.
inline void TypeReservoirStages(SheetDriver& stages, const ReservoirStages& table) {
    stages.Type("湛水標高(m)", 1, table.highest);
    stages.Type("湛水標高(m)", 5, table.lowest);
    for (const int row : {1, 5}) {
        if (table.rising) {
            stages.Click(2, row);
        }
        if (table.falling) {
            stages.Click(4, row);
        }
    }
    if (table.rising) {
        stages.Type("上昇ピッチ(m)", 5, table.rising);
    }
    if (table.falling) {
        stages.Type("下降ピッチ(m)", 1, table.falling);
    }
}

}  // namespace test
