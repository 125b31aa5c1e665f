#pragma once
// The reading side of the gfile tool: open a pack, list its entries (text or JSON), and give an entry's
// stored record or its decoded body.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Status.h"
#include "lib/file/GListBase.h"

namespace gfile {

// A store when a body file is named, else a standalone list node read whole. Without `holdEntries` the
// entries keep the flags their heads store (for listing); with it they are held firmly (for extracting).
std::shared_ptr<lib::GListBase> openPack(const std::string& pack, const std::string& body, bool holdEntries);

// One line for the list, then one per entry: the path, a tab, then key=value fields.
std::string listText(const lib::GListBase& list);
// {"ver", "md5", "isRecover", "entries": [{"path", "type", ..., "offset"}]}: unambiguous for any path.
std::string listJson(const lib::GListBase& list);

// The bytes the pack holds for the entry: its record as stored, compressed by its code.
rt::Result<std::vector<uint8_t>> storedBytes(const std::string& pack, const std::string& body,
                                             const lib::GListBase& list, const lib::GFileBase& entry);
// The entry's body, decoded and written back by its node.
rt::Result<std::vector<uint8_t>> decodedBytes(lib::GListBase& list, const std::shared_ptr<lib::GFileBase>& entry);

}  // namespace gfile
