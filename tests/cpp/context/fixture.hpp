#pragma once
// The asset table packed from tests/cpp/context/fixture at build time.
#include "velloran/asset_table.hpp"

namespace velloran::assets::testing {
const Table& fixture_table();
}
