#pragma once
// A generated property for the allocation benchmarks: units with one occupant each, constants, text
// fields, cost kinds with yearly values, a meter with yearly readings, monthly prepayments and the
// allocation-key lines of a statement. Deterministic for a seed.

#include <cstdint>
#include <string>

#include "platform/db/Database.h"

namespace benchsupport {

struct PropertyShape {
    std::string client = "Bench";
    int units = 500;            // units 1 .. units of property 1, occupant accounts 10001 ..
    int propertyCostKinds = 20; // KOST01 .. at the property level
    int unitCostKinds = 10;     // UKOS01 .. at the unit level
    int firstYear = 2019;       // values of every year from here to lastYear
    int lastYear = 2023;
    std::uint32_t seed = 20240611;
};

// The key lines (40 with the default shape):
//   propertyCostKinds lines by area: base total SUMME(@WOHNFL@), base share @WOHNFL@, total @KOSTnn@,
//     share @KOSTnn@ * @WOHNFL@ / SUMME(@WOHNFL@), net with tax;
//   unitCostKinds lines of the unit's own costs, weighted by the occupant's time;
//   5 lines of the unit's water meter (consumption and amount);
//   4 lines by persons with SUMME(@PERSON@) over the occupants;
//   1 line of the prepayments.
// Fills the client's rows into a database that holds the program's schema and commits.
void GenerateProperty(platform::db::Connection& db, const PropertyShape& shape = {});

} // namespace benchsupport
