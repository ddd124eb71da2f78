/*
 * Defines an empty table, with NoRows supplying its rows.
 */
#include "data/OtherDataSet.h"

namespace Qb::Kivo {

constinit const Table<OtherData> OtherDataSet::OtherDataList{BuiltOnce<NoRows<OtherData>>};

}  // namespace Qb::Kivo
