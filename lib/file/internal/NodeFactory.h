#pragma once
// Which node class a reader makes for a type code: a list's child table and a package map codes
// differently.

#include <memory>

#include "lib/file/GFileBase.h"

namespace lib::internal {

// Every code has a class; unknown ones read as plain byte nodes.
std::shared_ptr<GFileBase> makeListChild(int32_t code);
// Null for a code a package does not hold.
std::shared_ptr<GFileBase> makePackageInner(int32_t code);

}  // namespace lib::internal
