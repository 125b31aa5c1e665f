#pragma once
// Lottery kinds (the `bigtype` of a draw kind): the rules library's, by their usual name.

#include "game/model/rules/GoodsKinds.h"

namespace enums {

using ChouJiangBigType = ::model::rules::ChouJiangBigType;

}  // namespace enums
