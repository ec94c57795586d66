#pragma once
// What the packer compiled into the program: the interface's asset table and the window icon.
#include "velloran/asset_table.hpp"
#include "velloran/context.hpp"

namespace velloran::assets {

// The table packed from out/ when the program was built.
const Table& packed_table();

}  // namespace velloran::assets

namespace velloran {

// The window icon, decoded from icons/icon.ico at build time (256 by 205, RGBA).
Icon packed_icon();

}  // namespace velloran
