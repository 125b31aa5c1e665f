#pragma once
// Kinds of goods in awards, prices and the item list: the rules library's, by their usual name.

#include "game/model/rules/GoodsKinds.h"

namespace enums {

using GoodsType = ::model::rules::GoodsType;

}  // namespace enums
